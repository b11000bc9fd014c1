/*
 * Holds the room table to values written out by hand, read only through the table's public
 * functions. Rules for the whole table walk the row pointers gathered by AllRows, while checks of
 * single places go through FindRoomRow and NoteTextAt by floor and room. Some rows cover one
 * position and others a range of rooms on a floor, and much of the checking concerns which of the
 * two answers a lookup. The tests change nothing, so they share no state and can run in any order.
 */
#include "house/room_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

// The loops bind each row by reference because its address is kept. Taking the address of a copied
// loop variable would leave the returned pointers dangling.
std::vector<const RoomRow*> AllRows() {
    std::vector<const RoomRow*> rows;
    for (const RoomRow& row : LowerFloorRows()) rows.push_back(&row);
    for (const RoomRow& row : UpperFloorRows()) rows.push_back(&row);
    return rows;
}

// Skips single-position rows on the same floor and gives the first range row found there, or null
// when the floor has none, so a caller has to check before using it.
const RoomRow* RangeRowOf(int floor) {
    for (const RoomRow* row : AllRows()) {
        if (row->key.range && row->key.floor == floor) return row;
    }
    return nullptr;
}

// Labels a failure with its position: floor 15, room 7 becomes "15/7".
std::string Where(int floor, int room) {
    return std::to_string(floor) + "/" + std::to_string(room);
}

// Counts only props of kind Shown. An element that the row carries under another kind, such as
// KeyUnlessHeld or Sign, gives false.
bool Shows(const RoomRow& row, Element element) {
    return std::any_of(row.props.begin(), row.props.end(), [element](const Prop& prop) {
        return prop.kind == PropKind::Shown && prop.element == element;
    });
}

bool HasEffect(const RoomRow& row, EffectKind kind) {
    return std::any_of(row.effects.begin(), row.effects.end(),
                       [kind](const RoomEffect& effect) { return effect.kind == kind; });
}

// Copies the centre pieces into a vector so that EXPECT_EQ can compare them with a written list.
// The comparison is sensitive to order as well as content.
std::vector<Centre> CentreOf(const RoomRow& row) {
    return {row.centre.begin(), row.centre.end()};
}

TEST(RoomTable, HasEveryRowOnceAndNoPositionTwice) {
    std::set<std::pair<int, int>> positions;
    int singles = 0;
    int ranges = 0;
    for (const RoomRow* row : AllRows()) {
        // Range rows are counted but kept out of the duplicate check, because a range may cover a
        // position that also has a row of its own, as on floor 15 at room 7.
        if (row->key.range) {
            ++ranges;
            continue;
        }
        ++singles;
        // The second member of insert's result is false when the position is already in the set,
        // which is how a repeated row shows up.
        EXPECT_TRUE(positions.insert({row->key.floor, row->key.firstRoom}).second)
            << Where(row->key.floor, row->key.firstRoom) << " has two rows";
    }
    // The totals catch a row that was lost or added, which the duplicate check alone would let
    // through.
    EXPECT_EQ(singles, 218);
    EXPECT_EQ(ranges, 3);
}

TEST(RoomTable, SinglePositionRowsWinOverRangeRows) {
    struct Case {
        int floor;
        int room;
        bool fromRange;
    };
    // The cases sit at the edges of the ranges. On floor -2 rooms 2 and 6 come from the range,
    // while 1 and 7 just outside it have their own rows. On floor 15 room 7 has its own row
    // although rooms 2 and 8 on both sides of it come from the range.
    const Case cases[] = {
        {-1, 1, false},  {-1, 0, true},   {-1, 19, true}, {-1, 20, false}, {-1, 21, false},
        {-2, 1, false},  {-2, 2, true},   {-2, 6, true},  {-2, 7, false},
        {15, 7, false},  {15, 2, true},   {15, 8, true},  {15, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Where(c.floor, c.room));
        const RoomRow* row = FindRoomRow(c.floor, c.room);
        // ASSERT rather than EXPECT, since the lines below dereference the row.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->key.range, c.fromRange);
        // A lookup that returned some other row with the same range flag would pass the check
        // above, so the row must also claim the position itself.
        EXPECT_TRUE(row->key.Holds(c.floor, c.room));
    }
    // These two positions lie inside a range, so their own centres prove that the single row was
    // chosen and not the range row around it.
    EXPECT_EQ(CentreOf(*FindRoomRow(-1, 1)), std::vector<Centre>{Centre::Hc});
    EXPECT_EQ(CentreOf(*FindRoomRow(15, 7)), std::vector<Centre>{Centre::Su});
    EXPECT_TRUE(Shows(*FindRoomRow(15, 2), Element::FloodWater));
}

TEST(RoomTable, BasementCorridorIsOneRow) {
    const RoomRow* corridor = RangeRowOf(-1);
    ASSERT_NE(corridor, nullptr);
    EXPECT_EQ(corridor->bg, Bg::P);
    EXPECT_EQ(corridor->left, Side::D);
    EXPECT_EQ(corridor->right, Side::D);
    EXPECT_STREQ(corridor->exits, "RL");
    for (int room = 2; room <= 19; ++room) {
        // Compares addresses, not contents: rooms 2 to 19 must all lead to the one row, and equal
        // copies would fail.
        EXPECT_EQ(FindRoomRow(-1, room), corridor) << Where(-1, room);
    }
}

TEST(RoomTable, PositionsWithoutRowHaveNoScene) {
    // Several of these lie one step past a floor's rows: -1/22 follows the row at -1/21, and -2/0
    // comes before the one at -2/1. The lookup must answer null there and not fall back to a
    // neighbour.
    const std::pair<int, int> empty[] = {{1, 12}, {-1, 22}, {31, 1}, {15, 10}, {0, 1}, {-2, 0}};
    for (auto [floor, room] : empty) {
        EXPECT_EQ(FindRoomRow(floor, room), nullptr) << Where(floor, room);
    }
}

// Checks the link in both directions. The first loop wants a single-position row showing a note
// for each text, the second a text for each row showing a note, so neither side can gain an entry
// without the other.
TEST(RoomTable, NotesAndNoteRowsMatch) {
    for (const NoteEntry& note : NoteTexts()) {
        SCOPED_TRACE(Where(note.floor, note.room));
        const RoomRow* row = FindRoomRow(note.floor, note.room);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->key.range);
        EXPECT_TRUE(Shows(*row, Element::Note));
        // If two entries with different texts shared a position, the lookup could return only one
        // of them and the other would fail here.
        EXPECT_EQ(NoteTextAt(note.floor, note.room), note.text);
    }
    // The last check in this loop is an exclusive or of two flags: a note row must show the chair
    // or have a PlaceNote effect, and having both fails just as having neither does.
    for (const RoomRow* row : AllRows()) {
        if (!Shows(*row, Element::Note)) continue;
        SCOPED_TRACE(Where(row->key.floor, row->key.firstRoom));
        EXPECT_NE(NoteTextAt(row->key.floor, row->key.firstRoom), nullptr);
        // A note lies on its chair unless the row puts it elsewhere.
        EXPECT_NE(Shows(*row, Element::Chair), HasEffect(*row, EffectKind::PlaceNote));
    }
    EXPECT_EQ(NoteTextAt(2, 1), nullptr);  // the chair alone
}

// Pins the wording to the letter, odd spellings included, so tidying up a text in the table makes
// this test fail.
TEST(RoomTable, NoteTextsKeepTheGamesOwnWording) {
    EXPECT_STREQ(NoteTextAt(3, 8),
                 "Are you looking for the fourth floor?  If you want to find it, go six rooms to the right.");
    EXPECT_STREQ(NoteTextAt(5, 9), "If you hit the foor in here, something might appear!");
    EXPECT_NE(std::strstr(NoteTextAt(11, 9), "could have only hid the treasure"), nullptr);
    std::string password;
    // The pieces are joined in this order, not by room number. All seven rooms need a text,
    // because a null pointer cannot be appended to a string.
    for (int room : {5, 4, 1, 3, 6, 8, 9}) password += NoteTextAt(13, room);
    EXPECT_EQ(password, "K37RW2B");
}

// Gathers the positions of rows whose content depends on the game's state and compares them with
// closed lists. Adding such a row anywhere in the table fails the test until the list here names
// it too.
TEST(RoomTable, OnlyTheListedRowsTestTheGameState) {
    std::set<std::pair<int, int>> keyRooms;
    std::set<std::pair<int, int>> bombRooms;
    std::set<std::pair<int, int>> soundGuarded;
    for (const RoomRow* row : AllRows()) {
        const std::pair<int, int> at{row->key.floor, row->key.firstRoom};
        for (const Prop& prop : row->props) {
            if (prop.kind != PropKind::KeyUnlessHeld) continue;
            keyRooms.insert(at);
            const std::pair<std::pair<int, int>, KeyFlag> expected[] = {
                {{1, 11}, KeyFlag::HasLaundryKey}, {{2, 3}, KeyFlag::HasDoorKey1},
                {{-1, 52}, KeyFlag::HasSecretKey}, {{-1, 53}, KeyFlag::HasWellKey},
                {{7, 8}, KeyFlag::HasClosetKey},   {{25, 7}, KeyFlag::HasDoorKey3},
            };
            const auto* match = std::find_if(std::begin(expected), std::end(expected),
                                             [&](const auto& e) { return e.first == at; });
            // Without a match there is no flag to compare, so the test stops before match is
            // dereferenced.
            ASSERT_NE(match, std::end(expected)) << Where(at.first, at.second);
            EXPECT_EQ(prop.key, match->second) << Where(at.first, at.second);
        }
        if (HasEffect(*row, EffectKind::BombCountdownUnlessImmortal)) bombRooms.insert(at);
        if (HasEffect(*row, EffectKind::MatchOnlyWhileSoundOnIs0Or1)) {
            soundGuarded.insert(at);
            // HasEffect finds the guard at any index, so its place as the row's first effect needs
            // a check of its own.
            EXPECT_EQ(row->effects[0].kind, EffectKind::MatchOnlyWhileSoundOnIs0Or1);
        }
    }
    // Each position in the set was matched to one of the six listed above, so a size of six means
    // that none of them is missing.
    EXPECT_EQ(keyRooms.size(), 6u);
    EXPECT_EQ(bombRooms, (std::set<std::pair<int, int>>{{1, 7}, {3, 10}, {7, 8}, {12, 9}}));
    EXPECT_EQ(soundGuarded, (std::set<std::pair<int, int>>{{2, 9}}));
}

TEST(RoomTable, ExitsAreMovementButtonLetters) {
    for (const RoomRow* row : AllRows()) {
        const std::string exits = row->exits;
        SCOPED_TRACE(Where(row->key.floor, row->key.firstRoom) + " " + exits);
        // Finding no foreign letter gives npos, and so does an empty string, which lets rows
        // without exits pass.
        EXPECT_EQ(exits.find_first_not_of("FRLBUD"), std::string::npos);
        // A set drops repeated letters, so an exits string such as "RLR" would give 2 against a
        // length of 3.
        EXPECT_EQ(std::set<char>(exits.begin(), exits.end()).size(), exits.size());
    }
}

TEST(RoomTable, BombRoomsSpareTheImmortalAsWritten) {
    struct Case {
        int floor;
        int room;
        Side left;
        Side right;
        std::optional<Element> door;
        char exit;
    };
    // The effect's door and exit go together: 12/9 names RightDoor with 'R' and 1/7 names LeftDoor
    // with 'L'. A row can also give an exit without a door, as 3/10 does, or neither, as 7/8 does.
    const Case cases[] = {
        {1, 7, Side::Dx, Side::W, Element::LeftDoor, 'L'},
        {3, 10, Side::W, Side::W, std::nullopt, 'B'},
        {7, 8, Side::D, Side::D, std::nullopt, '\0'},
        {12, 9, Side::W, Side::Dx, Element::RightDoor, 'R'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Where(c.floor, c.room));
        const RoomRow& row = *FindRoomRow(c.floor, c.room);
        EXPECT_EQ(row.left, c.left);
        EXPECT_EQ(row.right, c.right);
        EXPECT_TRUE(Shows(row, Element::Bomb));
        ASSERT_EQ(row.effects.size(), 1u);
        EXPECT_EQ(row.effects[0].element, c.door);
        EXPECT_EQ(row.effects[0].exit, c.exit);
    }
    // The row at 1/7 lists no exits and carries its 'L' only in the bomb effect, while 7/8 lists
    // both of its exits in the row and none in the effect.
    EXPECT_STREQ(FindRoomRow(1, 7)->exits, "");
    EXPECT_STREQ(FindRoomRow(7, 8)->exits, "RL");
}

// Effects are checked by index because their order is part of what the table promises. Inserting
// one in the middle shifts the later ones and fails the test.
TEST(RoomTable, TheFallAndTheSnakeRoomActInTheirOrder) {
    const RoomRow& fall = *FindRoomRow(2, 9);
    EXPECT_EQ(fall.bg, Bg::None);
    EXPECT_STREQ(fall.exits, "");
    ASSERT_EQ(fall.effects.size(), 9u);
    EXPECT_EQ(fall.effects[1].kind, EffectKind::Show);
    EXPECT_EQ(fall.effects[1].element, Element::DeathCurtain);
    EXPECT_EQ(fall.effects[7].kind, EffectKind::PlaySound);
    EXPECT_STREQ(fall.effects[7].file, "Quor6.Wav");
    // This sound is tied to SoundOnIs1, whereas the snake room's first sound below has the gate
    // Always.
    EXPECT_EQ(fall.effects[7].gate, SoundGate::SoundOnIs1);
    EXPECT_EQ(fall.effects[8].kind, EffectKind::StartTimer);
    EXPECT_EQ(fall.effects[8].timer, GameTimer::GameOverTimer);

    const RoomRow& snake = *FindRoomRow(9, 8);
    // Eight effects: the sound at index 0, six music stops at 1 to 6 and the timer at 7.
    ASSERT_EQ(snake.effects.size(), 8u);
    EXPECT_EQ(snake.effects[0].gate, SoundGate::Always);
    EXPECT_STREQ(snake.effects[0].file, "Quor14.Wav");
    const char* stopped[] = {"Quor.Mid", "Quor4.Mid", "Quor5.Mid", "Quor7.Mid", "Quor8.Mid", "Quor6.Mid"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(snake.effects[i + 1].kind, EffectKind::SendMusic);
        // The trailing space belongs to the verb and is compared as well.
        EXPECT_STREQ(snake.effects[i + 1].verb, "Stop ");
        EXPECT_STREQ(snake.effects[i + 1].file, stopped[i]);
    }
    EXPECT_EQ(snake.effects[7].timer, GameTimer::SnakeEncounterTimer);
}

TEST(RoomTable, SpotChecksAgainstTheWrittenRows) {
    struct Case {
        int floor;
        int room;
        Bg bg;
        Side left;
        Side right;
        std::vector<Centre> centre;
        const char* exits;
    };
    // An empty centre or exits string is an expectation too: 31/3 must have neither, and 22/7 must
    // have a centre but no exits.
    const Case cases[] = {
        {1, 1, Bg::H, Side::None, Side::None, {Centre::FD}, "F"},
        {1, 2, Bg::O, Side::D, Side::D, {Centre::BD, Centre::Ch}, "FRLB"},
        {1, 9, Bg::O, Side::W, Side::D, {Centre::E, Centre::Hf}, "RD"},
        {-1, 50, Bg::O, Side::W, Side::W, {Centre::Sd, Centre::Hc}, "U"},
        {5, 7, Bg::P, Side::D, Side::W, {Centre::H}, "RLD"},
        {16, 9, Bg::O, Side::W, Side::WS, {Centre::EFront}, "R"},
        {22, 1, Bg::P, Side::D, Side::W, {Centre::Hc}, "LU"},
        {22, 3, Bg::P, Side::W, Side::D, {Centre::Hf}, "RD"},
        {22, 7, Bg::O, Side::D, Side::None, {Centre::E}, ""},
        {23, 1, Bg::P, Side::D, Side::W, {Centre::Hf}, "LD"},
        {29, 3, Bg::P, Side::W, Side::D, {Centre::Hc}, "RU"},
        {24, 7, Bg::O, Side::W, Side::W, {Centre::E, Centre::H}, "D"},
        {30, 3, Bg::O, Side::W, Side::W, {Centre::Su, Centre::Hf}, ""},
        {31, 3, Bg::A, Side::None, Side::None, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Where(c.floor, c.room));
        const RoomRow* row = FindRoomRow(c.floor, c.room);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->bg, c.bg);
        EXPECT_EQ(row->left, c.left);
        EXPECT_EQ(row->right, c.right);
        EXPECT_EQ(CentreOf(*row), c.centre);
        EXPECT_STREQ(row->exits, c.exits);
    }

    const RoomRow& rooftop = *FindRoomRow(22, 8);
    EXPECT_TRUE(Shows(rooftop, Element::RoomKey));
    ASSERT_EQ(rooftop.effects.size(), 1u);
    EXPECT_EQ(rooftop.effects[0].kind, EffectKind::BringToFront);
    EXPECT_EQ(rooftop.effects[0].element, Element::RoomKey);

    const RoomRow& dark = *FindRoomRow(9, 4);
    // The row has no background of its own. It shows a backdrop element instead, and its first
    // effect is SendToBack.
    EXPECT_EQ(dark.bg, Bg::None);
    EXPECT_TRUE(Shows(dark, Element::DarkRoomBackdrop));
    EXPECT_EQ(dark.effects[0].kind, EffectKind::SendToBack);

    const RoomRow& well = *FindRoomRow(-50, 5);
    // Taken by index, so the sign has to stay the second prop of this row.
    const Prop& sign = well.props[1];
    EXPECT_EQ(sign.kind, PropKind::Sign);
    EXPECT_STREQ(sign.caption, "The Wellman");
}

}  // namespace
}  // namespace quorvane
