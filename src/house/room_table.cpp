/*
 * Keeps the rooms of the lower floors and the texts of the notes as constant tables, and looks
 * entries up by floor and room. A room search makes two rounds over both halves of the room table:
 * first for a row naming that single room, then for a row covering a range of rooms, so a room
 * with its own row is not swallowed by the range around it. Notes have a separate lookup, which
 * PutRoomRow uses when a row shows the Note piece. Both lookups go by position alone; RowMatches
 * does the test against the game state.
 */
#include "house/room_table.h"

namespace quorvane {
namespace {

using enum Centre;
using enum Element;
using enum GameTimer;
using enum KeyFlag;
using namespace rows;

// Played by kFall behind the SoundOnIs1 gate: with SoundOn at 1 the fall is heard, with 0 it still
// happens, curtain and Game Over timer included, but in silence. The pianoTuneStop flag does not
// touch this sound, because LeftOut in room_scene.cpp looks for "Quor6.Mid" and only in SendMusic
// effects.
constexpr const char* kFallSound = "Quor6.Wav";
// LeftOut in room_scene.cpp compares the file name with its own "Quor10.Wav" literal. If the name
// changes here alone, the lockedLobbySound flag no longer matches the effect of 8/4, and with
// SoundOn at 1 the sound plays on arrivals meant to skip it. The same row also starts
// DelayedSoundTimer, which has its own flag: an arrival that wants neither must set both
// lockedLobbySound and delayedSound.
constexpr const char* kLockedLobbySound = "Quor10.Wav";

// The fall at 2/9 draws its own black curtain and arms Game Over. It happens only with
// sound on or off: any other SoundOn value leaves the position without a scene.
constexpr EffectList kFall = {
    OnlyWhileSoundOnIs0Or1(),
    Show(DeathCurtain),
    StopTimer(ThunderTimer), StopTimer(BookcaseSlideTimer), StopTimer(PositionLabelTimer),
    StopTimer(BlackoutTimer), StopTimer(BombCountdownTimer),
    Sound(kFallSound, SoundGate::SoundOnIs1),
    StartTimer(GameOverTimer),
};

// Floors -50 to 8; floors 9 to 31 are in room_table_upper.cpp. A Chair and Note pair
// is the note on its chair; the bomb rooms spare an immortal player.
constexpr RoomRow kLowerFloorRows[] = {
    //  floor, room              bg        left        right       centre    props                                               exits   effects
    { {-50,  4},                 Bg::O,    Side::W,    Side::D,    {E},      {},                                                 "R",    {} },
    { {-50,  5},                 Bg::P,    Side::D,    Side::D,    {},       {Wellman, Sign("The Wellman")},                     "RL",   {StartTimer(DelayedSoundTimer)} },
    { {-50,  7},                 Bg::O,    Side::D,    Side::W,    {E},      {},                                                 "L",    {} },
    { {-20, 61},                 Bg::O,    Side::W,    Side::W,    {E},      {},                                                 "",     {} },
    { {-15, 61},                 Bg::O,    Side::W,    Side::W,    {E},      {},                                                 "",     {} },
    { {-12, 61},                 Bg::O,    Side::W,    Side::W,    {E},      {},                                                 "",     {} },
    { {-10, 61},                 Bg::O,    Side::W,    Side::W,    {E},      {},                                                 "",     {} },
    { { -5, 61},                 Bg::O,    Side::W,    Side::W,    {E},      {},                                                 "",     {} },
    { { -4, 61},                 Bg::O,    Side::W,    Side::W,    {E},      {},                                                 "",     {} },
    { { -3, 61},                 Bg::O,    Side::W,    Side::W,    {E},      {},                                                 "",     {} },
    { { -2,  1},                 Bg::O,    Side::W,    Side::D,    {Su},     {},                                                 "R",    {} },
    { { -2, RoomsBetween(1, 7)}, Bg::P,    Side::D,    Side::D,    {},       {},                                                 "RL",   {} },
    { { -2,  7},                 Bg::O,    Side::D,    Side::W,    {Su},     {},                                                 "L",    {} },
    { { -1,  1},                 Bg::P,    Side::D,    Side::W,    {Hc},     {},                                                 "LU",   {} },
    { { -1, RoomsBelow(20)},     Bg::P,    Side::D,    Side::D,    {},       {},                                                 "RL",   {} },
    { { -1, 20},                 Bg::P,    Side::D,    Side::D,    {},       {},                                                 "RL",   {} },
    { { -1, 21},                 Bg::P,    Side::W,    Side::D,    {},       {Chair, Note, FloorSpot},                           "R",    {} },
    { { -1, 50},                 Bg::O,    Side::W,    Side::W,    {Sd, Hc}, {},                                                 "U",    {} },
    { { -1, 51},                 Bg::O,    Side::W,    Side::W,    {Sd, Hc}, {},                                                 "U",    {} },
    { { -1, 52},                 Bg::P,    Side::W,    Side::W,    {Hc},     {Key(HasSecretKey)},                                "U",    {} },
    { { -1, 53},                 Bg::P,    Side::W,    Side::D,    {},       {LaundryChute, Key(HasWellKey)},                    "R",    {} },
    { { -1, 54},                 Bg::O,    Side::D,    Side::W,    {E},      {},                                                 "L",    {} },
    { { -1, 60},                 Bg::O,    Side::W,    Side::W,    {E},      {FloorSpot},                                        "",     {} },
    { { -1, 61},                 Bg::O,    Side::D,    Side::W,    {E},      {},                                                 "L",    {} },
    { {  1,  1},                 Bg::H,    Side::None, Side::None, {FD},     {},                                                 "F",    {} },
    { {  1,  2},                 Bg::O,    Side::D,    Side::D,    {BD, Ch}, {},                                                 "FRLB", {} },
    { {  1,  3},                 Bg::R,    Side::D,    Side::D,    {K},      {},                                                 "FRL",  {} },
    { {  1,  4},                 Bg::O,    Side::D,    Side::D,    {E},      {},                                                 "RL",   {} },
    { {  1,  5},                 Bg::P,    Side::D,    Side::D,    {},       {Chair, Note},                                      "RL",   {} },
    { {  1,  6},                 Bg::O,    Side::D,    Side::D,    {Su},     {},                                                 "RL",   {} },
    { {  1,  7},                 Bg::P,    Side::Dx,   Side::W,    {},       {Bomb},                                             "",     {BombUnlessImmortal(LeftDoor, 'L')} },
    { {  1,  8},                 Bg::P,    Side::D,    Side::D,    {},       {},                                                 "RL",   {} },
    { {  1,  9},                 Bg::O,    Side::W,    Side::D,    {E, Hf},  {},                                                 "RD",   {} },
    { {  1, 10},                 Bg::P,    Side::W,    Side::W,    {H},      {WallWindow},                                       "BD",   {} },
    { {  1, 11},                 Bg::P,    Side::W,    Side::W,    {},       {WallWindow, Key(HasLaundryKey)},                   "B",    {} },
    { {  2,  1},                 Bg::P,    Side::D,    Side::D,    {},       {Chair},                                            "RL",   {} },
    { {  2,  3},                 Bg::P,    Side::D,    Side::D,    {},       {WallWindow, Key(HasDoorKey1)},                     "RL",   {} },
    { {  2,  4},                 Bg::O,    Side::D,    Side::D,    {E},      {},                                                 "RL",   {} },
    { {  2,  5},                 Bg::P,    Side::D,    Side::D,    {},       {Chair, Note},                                      "RL",   {} },
    { {  2,  6},                 Bg::O,    Side::D,    Side::D,    {Sd},     {},                                                 "RL",   {} },
    { {  2,  7},                 Bg::O,    Side::D,    Side::W,    {E},      {},                                                 "L",    {} },
    { {  2,  8},                 Bg::R,    Side::D,    Side::D,    {K},      {},                                                 "FRL",  {} },
    { {  2,  9},                 Bg::None, Side::None, Side::None, {},       {},                                                 "",     kFall },
    { {  2, 12},                 Bg::P,    Side::W,    Side::W,    {H},      {WallWindow},                                       "BD",   {} },
    { {  3,  1},                 Bg::R,    Side::D,    Side::D,    {K},      {},                                                 "FRL",  {} },
    { {  3,  3},                 Bg::P,    Side::D,    Side::D,    {},       {Chair, Note, WallWindow, WallClock, FloorSpot},    "RL",   {} },
    { {  3,  4},                 Bg::P,    Side::D,    Side::D,    {},       {Chair, Note, WallWindow, WallClock},               "RL",   {} },
    { {  3,  5},                 Bg::P,    Side::D,    Side::D,    {},       {WallWindow},                                       "RL",   {} },
    { {  3,  6},                 Bg::P,    Side::D,    Side::D,    {},       {DiningTable, CoffeeCup},                           "RL",   {} },
    { {  3,  7},                 Bg::O,    Side::D,    Side::W,    {E},      {},                                                 "L",    {} },
    { {  3,  8},                 Bg::P,    Side::D,    Side::D,    {},       {Note, WallWindow},                                 "RL",   {PlaceNote(4850, 5300)} },
    { {  3,  9},                 Bg::O,    Side::W,    Side::D,    {E},      {},                                                 "R",    {} },
    { {  3, 10},                 Bg::P,    Side::W,    Side::W,    {},       {Bomb},                                             "",     {BombUnlessImmortal('B')} },
    { {  4,  1},                 Bg::O,    Side::W,    Side::D,    {E},      {},                                                 "RL",   {} },
    { {  4,  3},                 Bg::O,    Side::D,    Side::W,    {Su},     {},                                                 "L",    {} },
    { {  4,  4},                 Bg::P,    Side::D,    Side::D,    {},       {TrashCan},                                         "RL",   {} },
    { {  4,  5},                 Bg::P,    Side::D,    Side::D,    {},       {},                                                 "RL",   {} },
    { {  4,  6},                 Bg::P,    Side::D,    Side::D,    {},       {WallWindow, WallClock},                            "RL",   {} },
    { {  4,  7},                 Bg::O,    Side::D,    Side::W,    {E},      {},                                                 "L",    {} },
    { {  4,  8},                 Bg::P,    Side::D,    Side::D,    {},       {DiningTable},                                      "RL",   {} },
    { {  4,  9},                 Bg::O,    Side::W,    Side::D,    {BD},     {PaintCan},                                         "FRL",  {} },
    { {  4, 13},                 Bg::P,    Side::W,    Side::W,    {H},      {WallWindow},                                       "BD",   {} },
    { {  5,  1},                 Bg::P,    Side::D,    Side::D,    {},       {CoffeeMaker, KitchenCounter},                      "RL",   {} },
    { {  5,  3},                 Bg::O,    Side::D,    Side::D,    {Sd},     {},                                                 "RL",   {} },
    { {  5,  4},                 Bg::O,    Side::D,    Side::D,    {E},      {},                                                 "RL",   {} },
    { {  5,  5},                 Bg::P,    Side::D,    Side::D,    {},       {Chair, Note},                                      "RL",   {} },
    { {  5,  6},                 Bg::P,    Side::D,    Side::D,    {},       {Lamp, KitchenCounter},                             "RL",   {} },
    { {  5,  7},                 Bg::P,    Side::D,    Side::W,    {H},      {WallWindow},                                       "RLD",  {} },
    { {  5,  8},                 Bg::P,    Side::D,    Side::D,    {},       {Fan},                                              "RL",   {} },
    { {  5,  9},                 Bg::P,    Side::W,    Side::D,    {},       {Chair, Note, WallWindow, FloorSpot},               "RL",   {} },
    { {  6,  1},                 Bg::O,    Side::D,    Side::D,    {E},      {},                                                 "RL",   {} },
    { {  6,  3},                 Bg::P,    Side::D,    Side::D,    {},       {DiningTable, CoffeeCup},                           "RL",   {} },
    { {  6,  4},                 Bg::P,    Side::D,    Side::D,    {},       {LaundryChute},                                     "RL",   {} },
    { {  6,  5},                 Bg::O,    Side::D,    Side::D,    {E},      {},                                                 "RL",   {} },
    { {  6,  6},                 Bg::P,    Side::D,    Side::D,    {},       {WallClock, CoffeeMaker, PaintCan, KitchenCounter}, "RL",   {} },
    { {  6,  7},                 Bg::P,    Side::D,    Side::W,    {},       {Chair, Note},                                      "L",    {} },
    { {  6,  8},                 Bg::P,    Side::D,    Side::D,    {},       {Chair, Note, WallWindow},                          "RL",   {} },
    { {  6,  9},                 Bg::O,    Side::W,    Side::D,    {Su},     {},                                                 "R",    {} },
    { {  7,  1},                 Bg::O,    Side::D,    Side::D,    {E},      {},                                                 "RL",   {} },
    { {  7,  3},                 Bg::P,    Side::D,    Side::D,    {},       {WallWindow, TrashCan},                             "RL",   {} },
    { {  7,  4},                 Bg::P,    Side::D,    Side::D,    {},       {DartBoard},                                        "RL",   {} },
    { {  7,  5},                 Bg::P,    Side::D,    Side::D,    {},       {Lamp, KitchenCounter},                             "RL",   {} },
    { {  7,  6},                 Bg::P,    Side::D,    Side::D,    {},       {WallWindow},                                       "RL",   {} },
    { {  7,  7},                 Bg::O,    Side::D,    Side::W,    {E},      {Sign("The Well")},                                 "L",    {} },
    { {  7,  8},                 Bg::P,    Side::D,    Side::D,    {},       {Bomb, WallWindow, Key(HasClosetKey)},              "RL",   {BombUnlessImmortal()} },
    { {  7,  9},                 Bg::O,    Side::W,    Side::D,    {Sd},     {},                                                 "R",    {} },
    { {  8,  1},                 Bg::P,    Side::D,    Side::D,    {},       {DartBoard},                                        "RL",   {} },
    { {  8,  3},                 Bg::O,    Side::D,    Side::D,    {E},      {},                                                 "RL",   {} },
    { {  8,  4},                 Bg::O,    Side::D,    Side::D,    {E},      {},                                                 "RL",   {Sound(kLockedLobbySound, SoundGate::SoundOnIs1), StartTimer(DelayedSoundTimer)} },
    { {  8,  5},                 Bg::P,    Side::D,    Side::D,    {},       {WallWindow},                                       "RL",   {} },
    { {  8,  6},                 Bg::P,    Side::D,    Side::D,    {},       {Couch},                                            "RL",   {} },
    { {  8,  7},                 Bg::O,    Side::D,    Side::W,    {E},      {Sign("Right Tower")},                              "L",    {} },
    { {  8,  8},                 Bg::P,    Side::D,    Side::D,    {},       {Television},                                       "RL",   {} },
    { {  8,  9},                 Bg::P,    Side::W,    Side::D,    {},       {Chair, Note, BeachPainting},                       "R",    {} },
};

// The seven one-character notes of floor 13 spell the password door's "K37RW2B"
// when read walking left from the stairway room 13/7.
constexpr NoteEntry kNoteTexts[] = {
    { -1, 21, "Click on the floor. Something good might appear." },
    {  1,  5, "The next room is my favorite!" },
    {  2,  5, "There are lots of secret rooms on floor B1!" },
    {  3,  3, "Warning! The floor isn't very stable!" },
    {  3,  4, "Is this game awesome or what?!" },
    {  3,  8, "Are you looking for the fourth floor?  If you want to find it, go six rooms to the right." },
    {  5,  5, "Watch out for the 6-story drop in the next room!" },
    {  5,  9, "If you hit the foor in here, something might appear!" },
    {  6,  7, "The 'Well' is right above you on floor 7." },
    {  6,  8, "Make sure you get everything on floors 1-7 before you go see the wellman." },
    {  8,  9, "You are in section 2. In section 1, you went up floors and then went to section 2. To get to section 3, you will go up to floor 14 and go down to floor 9." },
    { 10,  9, "I think the monster is one floor below.  I am going down to check right now.  If you hear me scream, come down fast." },
    { 11,  3, "I am the owner of this house. If you want to find the treasure, get to the top. It might just be there." },
    { 11,  9, "I investigated this house even more, and something tells me that the owner could have only hid the treasure on the 30th floor. Signed, Nora Quillmere." },
    { 13,  1, "7" },
    { 13,  3, "R" },
    { 13,  4, "3" },
    { 13,  5, "K" },
    { 13,  6, "W" },
    { 13,  8, "2" },
    { 13,  9, "B" },
    { 14,  9, "To anyone who finds this note:  My name is Dr. Nora Quillmere, and I am investigating this house.  I found a monster on the ninth floor and I am studying it.  If you hear me scream, come and help me!  And beware: the monster is extremely dangerous!!!" },
    { 17,  4, "You've only made it past 17 floors. How about 30?" },
    { 18,  3, "You're almost at the attic. But remember: You might never make it there!" },
    { 18,  5, "Click on the paint can." },
    { 18,  6, "Click on the floor. I dropped some cash there." },
    { 21,  1, "BOOM!!!" },
    { 21,  7, "Hurry! Get the treasure!" },
};

// Scans one half of the table from top to bottom and returns the first row of the wanted kind that
// holds the position: single-room rows when range is false, range rows when it is true. Should two
// rows of the same kind hold the same room, the later one can't be reached. The order of the rows
// has no other effect on the search, so a new row may stand anywhere in its half.
const RoomRow* FindIn(std::span<const RoomRow> half, int floor, int room, bool range) {
    // Taken by reference, since the address of row is returned below; with a copy here the pointer
    // would dangle as soon as the function ends.
    for (const RoomRow& row : half) {
        // The kind is compared as well as the position. Row -2/7 stands after the range
        // RoomsBetween(1, 7), and in the round for single rooms that range row is passed over, so
        // -2/7 keeps its stairway and its lone "L" exit whether or not the range counts its ends.
        if (row.key.range == range && row.key.Holds(floor, room)) {
            return &row;
        }
    }
    // Not a failure yet: the search may still go on to the other half, or to the round for ranges.
    return nullptr;
}

// Runs one round, for one kind of row, over both halves. The kind is passed in instead of both
// being tried here in turn, because a single-room row of the upper half has to be tried before a
// range row of the lower half. The halves are split by floor, so which goes first matters only if
// both held the same room; the lower one would then win.
const RoomRow* FindEither(int floor, int room, bool range) {
    if (const RoomRow* row = FindIn(LowerFloorRows(), floor, room, range)) {
        return row;
    }
    return FindIn(UpperFloorRows(), floor, room, range);
}

}  // namespace

// Hands out the table as a view, with no copy. The table has static storage, so the span and any
// row pointer taken from it stay valid for the whole run, and nothing needs to be freed. The table
// itself sits in the unnamed namespace, which makes this function the way for other files to go
// through all its rows.
std::span<const RoomRow> LowerFloorRows() {
    // The length comes from the array itself, so adding or removing a row needs no count to be
    // kept in step.
    return kLowerFloorRows;
}

// Gives a view of all the notes, those of the upper floors included: the room rows are divided
// between two files, but these texts are in one array, with floors from -1 to 21. As with the
// rows, the entries are constant and live as long as the program.
std::span<const NoteEntry> NoteTexts() {
    return kNoteTexts;
}

// Finds the row for a position, or null when no row holds it, so the result needs a test before
// use. Up to four scans are made, and for a room such as 1/99 they all come up empty. A result
// means only that the position has a row: 2/9 is found whatever SoundOn is, and RowMatches decides
// afterwards if the fall may run. The row belongs to the table and must not be freed.
const RoomRow* FindRoomRow(int floor, int room) {
    // Single rooms come first. Room -1/1 has its own row with a hole and an Up exit, though it
    // also falls under RoomsBelow(20); the other way round it would come out as a plain room with
    // two doors and the exits "RL".
    if (const RoomRow* row = FindEither(floor, room, false)) {
        return row;
    }
    // Reached only by rooms without a row of their own. For -1/5 the first round finds nothing,
    // and here RoomsBelow(20) on floor -1 supplies the row, which many rooms share. Its key
    // describes the row and not the room asked for, so a caller that needs the position must keep
    // its own.
    return FindEither(floor, room, true);
}

// Looks up a note by exact floor and room; ranges play no part. For a range row PutRoomRow would
// pass the row's firstRoom, so a note there would have one text for all its rooms. In the lower
// table every row that shows a Note has an entry here, such as 3/8 with its directions to the
// fourth floor; a new row with a Note needs one too, or NoteText is set to an empty string.
const char* NoteTextAt(int floor, int room) {
    for (const NoteEntry& note : kNoteTexts) {
        // Both numbers have to agree, since room numbers repeat from floor to floor: room 5 has a
        // text on floors 1, 2, 5, 13 and 18, and NoteTextAt(13, 5) gives "K".
        if (note.floor == floor && note.room == room) {
            // The text is a string literal, so the pointer stays valid for the whole run and is
            // not to be freed.
            return note.text;
        }
    }
    // Null marks a room without an entry, as opposed to one whose text is empty. PutRoomRow turns
    // it into "" before it reaches state.NoteText.
    return nullptr;
}

}  // namespace quorvane
