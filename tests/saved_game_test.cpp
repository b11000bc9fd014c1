// Saved games and record files: the round trip, damaged files, durable writes and the dialogs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "game_fixture.h"
#include "windows/main_menu.h"
#include "state/record_file.h"
#include "state/saved_game_file.h"

namespace quorvane {
namespace {

using platform::Answer;

// Gives an empty vector for a file that can't be opened, so comparing two results doesn't by
// itself show that the file exists.
std::vector<unsigned char> BytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Writes raw bytes without going through RecordFile, which lets a test make contents that
// RecordFile would not produce. An existing file is replaced whole.
void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(RecordFileTest, RecordsPastTheEndReadEmptyAndWritesZeroFillAndNeverShorten) {
    RecordFile file = RecordFile::FromBytes(std::vector<unsigned char>(1000, 0xAA));
    file.WriteInt(1, -2);
    EXPECT_EQ(file.Bytes().size(), 1000u);
    // Integers take two bytes, low byte first: -2 is 0xFFFE, stored as FE FF. The byte after them
    // keeps its old 0xAA.
    EXPECT_EQ(file.Bytes()[0], 0xFE);
    EXPECT_EQ(file.Bytes()[1], 0xFF);
    EXPECT_EQ(file.Bytes()[2], 0xAA);
    EXPECT_EQ(file.ReadInt(1), -2);

    RecordFile fresh;
    EXPECT_EQ(fresh.ReadInt(5), 0);
    EXPECT_EQ(fresh.ReadText(5), std::string());
    ASSERT_TRUE(fresh.WriteText(3, "abc"));
    // Records are 128 bytes and numbered from 1, so record 3 starts at byte 256. The text adds a
    // two-byte length and three characters, 261 bytes in all; the skipped records are filled with
    // zeros.
    EXPECT_EQ(fresh.Bytes().size(), 2u * 128 + 5);
    EXPECT_EQ(fresh.Bytes()[10], 0);
    // The length takes 2 of the 128 bytes, which leaves 126 for text; 127 is refused.
    EXPECT_FALSE(fresh.WriteText(4, std::string(127, 'x')));
    EXPECT_TRUE(fresh.WriteText(4, std::string(126, 'x')));

    // A length that runs past its own record is no text, read as unsigned.
    RecordFile damaged = RecordFile::FromBytes({0xFF, 0xFF, 'a'});
    // The stored length reads as 65535. Damaged text gives no value, unlike a record past the end,
    // which gives an empty string.
    EXPECT_EQ(damaged.ReadText(1), std::nullopt);
}

// Saves and loads go through the game window's own button and menu, so the dialogs and messages
// are tested together with the file code.
class SavedGameTest : public GameFixture {
protected:
    SavedGameTest() { Start(); }

    void Save(const std::string& path) {
        // The reply must be queued first, since the dialog opens during the click. If the file
        // exists, the test also has to queue an answer to the replace question beforehand.
        backend.QueueFile(path);
        runtime.Click(Frame("SaveGameButton"));
    }
    void Load(const std::string& path) {
        backend.QueueFile(path);
        runtime.ChooseMenu(Frame("mnuFileLoad"));
    }
};

TEST_F(SavedGameTest, AGameSavedAndLoadedComesBackAsItWas) {
    GameState& s = State();
    Goto(-50, 5);
    s.PlayerName = "Ann\xE9";   // é in the code page
    s.HasWellKey = s.HasLaundryKey = s.HasTreasureKey = 1;
    s.MoveCount = 321;
    s.TrapSeconds = 3;
    s.WellmanAsked = 1;
    s.StuckAtWell = 1;
    s.WellKeyIndex = 2;
    Save("game");
    EXPECT_EQ(s.GameSaved, 1);
    // The name was given as "game"; the dialog added the extension, and the state keeps the full
    // name.
    EXPECT_EQ(s.SaveFileName, "game.qrv");
    ASSERT_EQ(backend.dialogs.size(), 1u);
    EXPECT_EQ(backend.dialogs[0].fileName, "*.qrv");
    EXPECT_EQ(backend.dialogs[0].title, "Save Game");

    // A copy is needed because s refers to the live state, which the next line resets.
    const GameState saved = s;
    ResetGameState(s);
    Goto(1, 2);
    // Set after the save, so the 0 expected below shows that loading doesn't leave the current
    // door state in place.
    s.RightDoorOpen = 1;
    Load("game.qrv");
    EXPECT_EQ(s.PlayerName, saved.PlayerName);
    EXPECT_EQ(s.Floor, -50);
    EXPECT_EQ(s.Room, 5);
    EXPECT_EQ(s.MoveCount, 321);
    EXPECT_EQ(s.TrapSeconds, 3);
    EXPECT_EQ(s.WellmanAsked, 1);
    EXPECT_EQ(s.StuckAtWell, 1);
    EXPECT_EQ(s.WellKeyIndex, 2);
    EXPECT_EQ(s.RightDoorOpen, 0);
    // The list has its own fixed order, not the order in which the keys were set above.
    EXPECT_EQ(Frame("ItemsList").Items(), (std::vector<std::string>{"Laundry Key", "Well Key", "Treasure Key"}));
    EXPECT_TRUE(GetScene()[Element::Wellman].Visible());
    EXPECT_FALSE(Frame("LookUpButton").Enabled());
    EXPECT_TRUE(backend.boxes.empty());
}

TEST_F(SavedGameTest, DamagedFilesAreRefusedAndChangeNothing) {
    RecordFile good;
    // Starts from a valid file, so the two damaged copies differ from it only in the name's
    // length, at the start of record 2 (byte 128).
    WriteSavedGame(SavedGameOf(State()), good);
    std::vector<unsigned char> longName = good.Bytes();
    longName[128] = 127;   // the name's length: one more than a record holds
    std::vector<unsigned char> huge = good.Bytes();
    huge[128] = huge[129] = 0xFF;
    ::mkdir("folder.qrv", 0755);
    ::mkfifo("fifo.qrv", 0644);
    WriteBytes("other.qrv", {'P', 'K', 3, 4, 0, 0, 0, 0});
    WriteBytes("long.qrv", longName);
    WriteBytes("huge.qrv", huge);
    struct Case {
        const char* path;
        const char* message;
    };
    // Only the file without the signature gets the "not ours" message. The fifo has no writer, so
    // an ordinary blocking open for reading would hang the test rather than fail it.
    const Case cases[] = {
        {"other.qrv", kNotOursMessage},    {"long.qrv", kLoadErrorMessage}, {"huge.qrv", kLoadErrorMessage},
        {"folder.qrv", kLoadErrorMessage}, {"fifo.qrv", kLoadErrorMessage}, {"vanished.qrv", kLoadErrorMessage},
    };
    // Gives the state known values that differ from a fresh game's, so a load that changed
    // something before failing would show.
    Goto(2, 5);
    State().MoveCount = 9;
    for (const Case& c : cases) {
        // Boxes and beeps add up across loads, so they are cleared to let each case expect exactly
        // one of each.
        backend.boxes.clear();
        backend.beeps = 0;
        backend.QueueAnswer({Answer::OK});
        Load(c.path);
        ASSERT_EQ(backend.boxes.size(), 1u) << c.path;
        EXPECT_EQ(backend.boxes[0].text, c.message) << c.path;
        EXPECT_EQ(backend.beeps, 1) << c.path;
        EXPECT_EQ(State().Room, 5) << c.path;
        EXPECT_EQ(State().MoveCount, 9) << c.path;
        EXPECT_TRUE(GetScene()[Element::Note].Visible()) << c.path;
    }
    EXPECT_FALSE(PathExists("vanished.qrv")) << "a load never creates a file";
}

// A save ends in a rename. Renaming onto the link's own path would put a plain file in place of
// the link, so the link has to be followed to its target first.
TEST_F(SavedGameTest, ASaveThroughALinkWritesTheFileItPointsTo) {
    std::filesystem::create_directory("games");
    std::filesystem::create_symlink("games/real.qrv", "link.qrv");
    State().PlayerName = "Linked";
    Save("link.qrv");
    EXPECT_TRUE(backend.boxes.empty()) << "a link to nothing yet is no file to replace";
    EXPECT_TRUE(std::filesystem::is_symlink("link.qrv"));
    EXPECT_EQ(RecordFile::Read("games/real.qrv")->ReadText(2), std::string("Linked"));
}

TEST_F(SavedGameTest, AFileFarTooLargeForAGameIsRefusedUnread) {
    {
        RecordFile file;
        file.WriteText(1, kSaveSignature);
        // Record n starts at (n - 1) * 128, so this record begins past the size limit: with a
        // limit of 1280 bytes it would be record 12, starting at byte 1408. The signature is
        // valid, so size is the only ground for refusal.
        file.WriteInt(static_cast<int>(RecordFile::kMaxFileSize / 128) + 2, 1);
        ASSERT_TRUE(file.Save("huge.qrv"));
    }
    backend.QueueAnswer({Answer::OK});
    Load("huge.qrv");
    EXPECT_EQ(backend.boxes.back().text, kLoadErrorMessage);
}

// With only record 1 present, the later records read as 0 or empty text. The load counts as a
// success and replaces the current name with an empty one.
TEST_F(SavedGameTest, AShortFileOfOursLoadsZerosAndAnEmptyName) {
    RecordFile shortFile;
    shortFile.WriteText(1, kSaveSignature);
    ASSERT_TRUE(shortFile.Save("short.qrv"));
    State().PlayerName = "Bob";
    Load("short.qrv");
    EXPECT_TRUE(backend.boxes.empty());
    EXPECT_EQ(State().PlayerName, "");
    EXPECT_EQ(State().Floor, 0);
}

TEST_F(SavedGameTest, AFailedWriteLeavesTheOldFileByteForByte) {
    State().PlayerName = "First";
    Save("keep.qrv");
    const auto before = BytesOf("keep.qrv");
    State().PlayerName = "Second";
    // The first save set this to 1; clearing it lets the loop show that a failed save doesn't set
    // it.
    State().GameSaved = 0;
    // Breaks the write before the first byte, after one byte, at the end of the first record and
    // at two later points.
    for (long long after : {0LL, 1LL, 128LL, 1000LL, 2000LL}) {
        RecordFile::failWriteAfterBytes = after;
        // Yes agrees to replace the file, then OK closes the error message.
        backend.QueueAnswer({Answer::Yes});
        backend.QueueAnswer({Answer::OK});
        Save("keep.qrv");
        // The limit is static and would otherwise carry over into later saves; -1 turns it off.
        RecordFile::failWriteAfterBytes = -1;
        EXPECT_EQ(BytesOf("keep.qrv"), before) << after;
        EXPECT_EQ(State().GameSaved, 0) << after;
        EXPECT_EQ(backend.boxes.back().text, kSaveErrorMessage) << after;
    }
    // Only the temporary file is ever written: nothing is left of the failed attempts.
    int files = 0;
    // Each entry whose extension isn't .dat adds 1, so a leftover temporary file would raise the
    // count above the one saved game.
    for (const auto& entry : std::filesystem::directory_iterator(".")) files += entry.path().extension() != ".dat";
    EXPECT_EQ(files, 1);
}

TEST_F(SavedGameTest, AProgramKilledBeforeTheRenameLeavesTheOldFile) {
    State().PlayerName = "First";
    Save("kill.qrv");
    const auto before = BytesOf("kill.qrv");
    const pid_t child = ::fork();
    if (child == 0) {
        // Set only in the child, whose memory is separate after the fork. _exit ends it at once,
        // without destructors or exit handlers, much as a kill would. The 1 below is reached only
        // if Save returns, so status 0 proves the hook ran.
        RecordFile::beforeRename = [] { ::_exit(0); };
        RecordFile file = *RecordFile::Read("kill.qrv");
        file.WriteText(2, "Second");
        file.Save("kill.qrv");
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit status has a meaning only if the child ended by exiting rather than by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child stopped at the rename";
    EXPECT_EQ(BytesOf("kill.qrv"), before);
}

TEST_F(SavedGameTest, ReplacingAsksFirstAndNoKeepsTheOldFile) {
    WriteBytes("old.qrv", {1, 2, 3});
    backend.QueueAnswer({Answer::No});
    Save("old.qrv");
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].text, "Replace existing file?");
    // Yes and No with the second button as default, so No is the preselected answer and the old
    // file is kept.
    EXPECT_EQ(backend.boxes[0].code, 292);
    EXPECT_EQ(BytesOf("old.qrv"), (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(State().GameSaved, 0);
}

TEST_F(SavedGameTest, NamesOfOneHundredAndTwentySixBytesFitAndLongerOnesFailUntouched) {
    State().PlayerName = std::string(126, 'n');
    Save("fits.qrv");
    EXPECT_EQ(State().GameSaved, 1);
    // Cleared so that the name checked below can only have come from the file.
    State().PlayerName.clear();
    Load("fits.qrv");
    EXPECT_EQ(State().PlayerName, std::string(126, 'n'));

    State().GameSaved = 0;
    State().PlayerName = std::string(127, 'n');
    backend.QueueAnswer({Answer::OK});
    Save("toolong.qrv");
    EXPECT_FALSE(PathExists("toolong.qrv"));
    EXPECT_EQ(backend.boxes.back().text, kSaveErrorMessage);
    EXPECT_EQ(State().GameSaved, 0);
}

TEST_F(SavedGameTest, SavingFromTheLeavePromptLeavesOnlyWhenWritten) {
    State().GameSaved = 0;
    backend.QueueAnswer({Answer::Yes});
    backend.QueueFile(std::nullopt);
    runtime.Click(Frame("QuitButton"));
    EXPECT_TRUE(Game().GetForm().Shown());
    // Cancelling the dialog also drops the pending wish to leave. Otherwise the ordinary save that
    // follows would close the game window.
    EXPECT_EQ(State().AfterSaveAction, 0);
    Save("later.qrv");
    EXPECT_TRUE(Game().GetForm().Shown());

    // The save just made marked the game as saved, so it is marked unsaved again before the second
    // attempt.
    State().GameSaved = 0;
    backend.QueueAnswer({Answer::Yes});
    backend.QueueFile(std::string("leave.qrv"));
    runtime.Click(Frame("QuitButton"));
    EXPECT_FALSE(Game().GetForm().Shown());
    EXPECT_EQ(State().GameSaved, 1);
}

TEST_F(SavedGameTest, TheMainMenusLoadStartsTheGameWindowWithTheFile) {
    Goto(3, 4);
    State().PlayerName = "Menu";
    Save("menu.qrv");
    backend.QueueFile(std::nullopt);
    runtime.Dispatch([&] { program->Menu().LoadGameFromMenu(); });
    // The dialog was cancelled, yet the name is already gone.
    EXPECT_EQ(State().PlayerName, "") << "the reset comes before the dialog";

    backend.QueueFile(std::string("menu.qrv"));
    runtime.Dispatch([&] { program->Menu().LoadGameFromMenu(); });
    EXPECT_EQ(State().PlayerName, "Menu");
    EXPECT_EQ(State().Floor, 3);
    EXPECT_EQ(State().Room, 4);
    // The request to load is used up by the time the window has started, while JustLoaded is still
    // set.
    EXPECT_EQ(State().LoadOnStart, 0);
    EXPECT_EQ(State().JustLoaded, 1);
    EXPECT_TRUE(GetScene()[Element::Note].Visible());
}

TEST_F(SavedGameTest, EachLoadDialogOpensWithTheFileItsLastUsePicked) {
    std::filesystem::create_directory("games");
    State().PlayerName = "Kept";
    Save("games/kept.qrv");
    const std::string kept = folder_ + "/games/kept.qrv";
    Load(kept);
    backend.QueueFile(std::nullopt);
    runtime.ChooseMenu(Frame("mnuFileLoad"));
    backend.QueueFile(std::nullopt);
    runtime.Dispatch([&] { program->Menu().LoadGameFromMenu(); });
    backend.QueueFile(kept);
    runtime.Dispatch([&] { program->Menu().LoadGameFromMenu(); });
    backend.QueueFile(std::nullopt);
    runtime.Dispatch([&] { program->Menu().LoadGameFromMenu(); });

    std::vector<std::string> offered;
    for (const auto& dialog : backend.dialogs) offered.push_back(dialog.title + ": " + dialog.fileName);
    EXPECT_EQ(offered, (std::vector<std::string>{
                           "Save Game: *.qrv",
                           "Load Game: ",               // the game window's first load
                           "Load Game: " + kept,        // and its next, after a cancel too
                           "Load Game: ",               // the main menu's own, still unused
                           "Load Game: ",
                           "Load Game: " + kept,
                       }));
}

}  // namespace
}  // namespace quorvane
