// The Hall of Fame: its table file and the window in view and record mode.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "frontend/hall_of_fame.h"
#include "game_fixture.h"
#include "state/record_file.h"

namespace quorvane {
namespace {

using platform::Answer;

// Tests the score table at two levels: InsertScore on tables in memory, then ShowHallOfFame in a
// running program. The fixture puts a name and a move count into the game state, dispatches the
// call, and the tests read the result from the window's labels and buttons and from Quor.dat.
// HallOfFameViewOnly picks the mode, so it must be set before the call. The file carries ranks
// from one call to the next within a test. Tables built here hold at most ten scores, highest
// first.
HallOfFameTable TableOf(std::initializer_list<Int> scores) {
    HallOfFameTable table{};
    int rank = 0;
    for (Int score : scores) table[rank++] = {"P" + std::to_string(rank), score};
    return table;
}

TEST(HallOfFameTableTest, ScoresEnterBelowEqualOnesAndTheLastRankDrops) {
    struct Case {
        std::initializer_list<Int> stored;
        Int score;
        std::optional<int> rank;
    };
    const Case cases[] = {
        {{}, 9000, 0},                                                         // an empty table
        {{9500, 9000, 8000}, 9000, 2},                                         // a tie goes below
        {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 2, 9},                               // rank 10 only
        {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 1, std::nullopt},                    // nothing lower
        {{}, 0, std::nullopt},                                                 // a score of 0 never enters
    };
    for (const Case& c : cases) {
        HallOfFameTable table = TableOf(c.stored);
        // InsertScore changes the table in place, so the shift below can be checked only against a
        // copy taken first.
        const HallOfFameTable before = table;
        EXPECT_EQ(InsertScore(table, "New", c.score), c.rank) << c.score;
        if (c.rank) {
            EXPECT_EQ(table[*c.rank].name, "New");
            // Each lower entry moves down one rank. With 9000 entering at rank 2, the old entry at
            // 2 (8000) must now be at 3, and the old entry at 9 is gone. At rank 9 the loop has
            // nothing to check.
            for (int below = *c.rank + 1; below < 10; ++below) EXPECT_EQ(table[below].name, before[below - 1].name);
        }
    }
}

class HallOfFameTest : public GameFixture {
protected:
    HallOfFameTest() { Start(); }
    platform::Form& Hall() { return program->HallOfFame().GetForm(); }
    // The score is 10000 less the moves, so 100 moves give 9900.
    void Record(const std::string& name, Int moves) {
        State().PlayerName = name;
        State().MoveCount = moves;
        State().HallOfFameViewOnly = 0;
        runtime.Dispatch([&] { program->ShowHallOfFame(); });
    }
    void View() {
        State().HallOfFameViewOnly = 1;
        runtime.Dispatch([&] { program->ShowHallOfFame(); });
    }
};

TEST_F(HallOfFameTest, ViewModeShowsTheTableAndWritesNothing) {
    View();
    EXPECT_TRUE(Hall().Shown());
    EXPECT_TRUE(Hall()["HallCloseButton"].Visible());
    EXPECT_FALSE(Hall()["HallExitButton"].Visible());
    EXPECT_EQ(Hall()["Label22"].Caption(), "0");
    // Showing the view uses up the flag; the next call records unless it is set again.
    EXPECT_EQ(State().HallOfFameViewOnly, 0);
    EXPECT_TRUE(PathExists("Quor.dat"));
    // The view leaves the file at zero bytes; a table written out would have given it a length.
    EXPECT_EQ(std::filesystem::file_size("Quor.dat"), 0u);
    runtime.Click(Hall()["HallCloseButton"]);
    EXPECT_FALSE(Hall().Shown());
    EXPECT_TRUE(Hall()["HallExitButton"].Visible());
}

TEST_F(HallOfFameTest, RecordModeEntersTheWinnerAndRenamesCheaters) {
    Record("qrvlock", 100);
    EXPECT_EQ(State().PlayerName, "Cheater");
    EXPECT_EQ(State().Score, 9900);
    Record("qrvimm4", 12000);   // more than 10000 moves scores 0 and never enters
    EXPECT_EQ(State().Score, 0);
    Record("Second", 200);
    const auto table = HallOfFameFile().Read();
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)[0].name, "Cheater");
    EXPECT_EQ((*table)[1].name, "Second");
    EXPECT_EQ((*table)[1].score, 9800);
    EXPECT_EQ((*table)[2].score, 0);
    // Rank r has its name in label 3 + 2 * r, so Label5 is rank 1, the entry just made, and yellow
    // marks it.
    EXPECT_EQ(Hall()["Label5"].ForeColor(), platform::colors::Yellow);
    // A view that was left open does not keep "Close" for the winner.
    View();
    Record("Third", 300);
    EXPECT_TRUE(Hall()["HallExitButton"].Visible());
    EXPECT_FALSE(Hall()["HallCloseButton"].Visible());
}

TEST_F(HallOfFameTest, AFullTableIsWrittenBackUnchanged) {
    // The lowest score is 9991, so the 5000 recorded below finds no rank.
    HallOfFameFile().Write(TableOf({10000, 9999, 9998, 9997, 9996, 9995, 9994, 9993, 9992, 9991}));
    RecordFile before = *RecordFile::Read("Quor.dat");
    Record("Slow", 5000);
    EXPECT_EQ(RecordFile::Read("Quor.dat")->Bytes(), before.Bytes());
    for (int rank = 0; rank < 10; ++rank) {
        EXPECT_EQ(Hall()["Label" + std::to_string(3 + 2 * rank)].ForeColor(), platform::colors::White);
    }
}

TEST_F(HallOfFameTest, FileTroubleNeverEndsTheGameOrWipesTheTable) {
    // An unreadable table is shown empty, said so and never written over.
    ::mkdir("Quor.dat", 0755);
    backend.QueueAnswer({Answer::OK});
    Record("Winner", 10);
    EXPECT_EQ(Hall()["Label3"].Caption(), "");
    EXPECT_TRUE(std::filesystem::is_directory("Quor.dat"));
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].text, "The Hall of Fame could not be read.");
    EXPECT_EQ(backend.beeps, 1);
    std::filesystem::remove("Quor.dat");

    // A write that fails (a full disk, a folder that takes no writes): a beep and a message,
    // and "Exit" still ends the program.
    RecordFile::failWriteAfterBytes = 0;
    backend.QueueAnswer({Answer::OK});
    Record("Winner", 10);
    RecordFile::failWriteAfterBytes = -1;
    EXPECT_EQ(backend.beeps, 2);
    EXPECT_EQ(backend.boxes.back().text, "The Hall of Fame could not be saved.");
    EXPECT_EQ(backend.boxes.back().code, 48);
    EXPECT_FALSE(PathExists("Quor.dat"));
    runtime.Click(Hall()["HallExitButton"]);
    EXPECT_TRUE(runtime.Ended());
}

TEST_F(HallOfFameTest, TheScoreIsCutToSixteenBitsBeforeANegativeOneBecomesNought) {
    const struct {
        Int moves;
        Int score;
    } cases[] = {{100, 9900}, {10000, 0}, {12000, 0}, {-30000, 0}, {-32768, 0}, {-5536, 15536}};
    for (const auto& c : cases) {
        Record("Player", c.moves);
        EXPECT_EQ(State().Score, c.score) << c.moves;
    }
    const auto table = HallOfFameFile().Read();
    for (const auto& entry : *table) EXPECT_GE(entry.score, 0);
}

TEST_F(HallOfFameTest, ALongNameIsStoredCutToItsRecord) {
    Record(std::string(200, 'n'), 10);
    // Of the 200 letters the first 126 are read back and the other 74 are dropped.
    EXPECT_EQ((*HallOfFameFile().Read())[0].name, std::string(126, 'n'));
}

}  // namespace
}  // namespace quorvane
