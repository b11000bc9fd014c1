// What the disk can do to a saved game and the Hall of Fame: modes the player set, a full disk,
// files that are not what they seem, no memory, and a save killed at any moment.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <new>
#include <random>

#include "frontend/hall_of_fame.h"
#include "game_fixture.h"
#include "state/record_file.h"
#include "state/saved_game_file.h"
#include "state/settings_file.h"
#include "windows/main_menu.h"

namespace quorvane {
namespace {

using platform::Answer;

constexpr const char* kHallRead = "The Hall of Fame could not be read.";
constexpr const char* kHallSaved = "The Hall of Fame could not be saved.";

// The same file as before, not written: its type, inode, size and time of change.
std::string Fingerprint(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return "missing";
    return std::to_string(info.st_mode) + " " + std::to_string(info.st_ino) + " " + std::to_string(info.st_size) + " " +
           std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
}

// Entries of the folder other than the ones named: what a save left beside its file.
int OthersIn(const std::string& folder, std::initializer_list<std::string> named) {
    int others = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        others += std::find(named.begin(), named.end(), name) == named.end();
    }
    return others;
}

// Root may write anything: as root, the child takes the ids of an unprivileged user first, so
// that file modes mean what they mean for a player.
bool BecomePlayer(const std::string& folder) {
    if (::geteuid() != 0) return true;
    const passwd* nobody = ::getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    // A process that changed its ids loses /proc/self to root; a player's game has it.
    return ::chown(folder.c_str(), uid, gid) == 0 && ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 &&
           ::setuid(uid) == 0 && ::geteuid() != 0 && ::prctl(PR_SET_DUMPABLE, 1) == 0;
}

// A small disk of its own over the folder, in a mount namespace that ends with the child.
bool MountSmallDisk(const std::string& folder) {
    return ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
           ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0;
}

// Fills the disk the folder is on, to the last byte.
void FillDisk() {
    const int fd = ::open("filler", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::vector<char> block(4096, 'f');
    for (std::size_t size = block.size(); size > 0; size /= 2) {
        while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {}
    }
    ::close(fd);
}

enum class Operation { Save, Load, MenuLoad, Win };
enum class Result { Untouched, Written, Missing };

struct FileFault {
    const char* name;
    const char* file;
    void (*setUp)(const char* file);
    Operation operation;
    const char* message;   // "": none
    Result result;
    bool smallDisk = false;
};

void ReadOnly(const char* file) { ::chmod(file, 0444); }
void ReadOnlyFolder(const char*) { ::chmod(".", 0555); }
void ReadOnlyBoth(const char* file) { ReadOnly(file), ReadOnlyFolder(file); }
void WriteOnly(const char* file) { ::chmod(file, 0200); }
void Unreadable(const char* file) { ::chmod(file, 0); }
void Fifo(const char* file) { ::unlink(file), ::mkfifo(file, 0644); }
void TooLarge(const char* file) { (void)!::truncate(file, RecordFile::kMaxFileSize + 1); }
// Reports no size at all and reads on for gigabytes.
void ReadsOnForEver(const char* file) { ::unlink(file), (void)!::symlink("/proc/self/pagemap", file); }
void NoMemory(const char*) {
    RecordFile::whileReading = [] { throw std::bad_alloc(); };
}
void FullDisk(const char*) { FillDisk(); }

const FileFault kFileFaults[] = {
    {"a read-only saved game", "game.qrv", ReadOnly, Operation::Save, kSaveErrorMessage, Result::Untouched},
    {"a saved game in a read-only folder", "game.qrv", ReadOnlyFolder, Operation::Save, "", Result::Written},
    {"a read-only saved game in a read-only folder", "game.qrv", ReadOnlyBoth, Operation::Save, kSaveErrorMessage,
     Result::Untouched},
    {"a new saved game in a read-only folder", "new.qrv", ReadOnlyFolder, Operation::Save, kSaveErrorMessage,
     Result::Missing},
    {"saving over a saved game that cannot be read", "game.qrv", WriteOnly, Operation::Save, kSaveErrorMessage,
     Result::Untouched},
    {"loading a saved game without read permission", "game.qrv", Unreadable, Operation::Load, kLoadErrorMessage,
     Result::Untouched},
    {"loading a saved game that reads on for ever", "game.qrv", ReadsOnForEver, Operation::Load, kLoadErrorMessage,
     Result::Untouched},
    {"the main menu loading one that reads on for ever", "game.qrv", ReadsOnForEver, Operation::MenuLoad,
     kLoadErrorMessage, Result::Untouched},
    {"loading with no memory left", "game.qrv", NoMemory, Operation::Load, kLoadErrorMessage, Result::Untouched},
    {"saving with no memory left", "game.qrv", NoMemory, Operation::Save, kSaveErrorMessage, Result::Untouched},
    {"saving onto a full disk", "game.qrv", FullDisk, Operation::Save, kSaveErrorMessage, Result::Untouched, true},
    {"a read-only Hall of Fame", "Quor.dat", ReadOnly, Operation::Win, kHallSaved, Result::Untouched},
    {"a Hall of Fame in a read-only folder", "Quor.dat", ReadOnlyFolder, Operation::Win, "", Result::Written},
    {"a Hall of Fame without read permission", "Quor.dat", Unreadable, Operation::Win, kHallRead, Result::Untouched},
    {"a Hall of Fame that is a FIFO", "Quor.dat", Fifo, Operation::Win, kHallRead, Result::Untouched},
    {"a Hall of Fame too large for one", "Quor.dat", TooLarge, Operation::Win, kHallRead, Result::Untouched},
    {"a Hall of Fame that reads on for ever", "Quor.dat", ReadsOnForEver, Operation::Win, kHallRead,
     Result::Untouched},
    {"a Hall of Fame with no memory left", "Quor.dat", NoMemory, Operation::Win, kHallRead, Result::Untouched},
    {"a Hall of Fame on a full disk", "Quor.dat", FullDisk, Operation::Win, kHallSaved, Result::Untouched, true},
};

// What the child saw, sent back whole through a pipe.
struct Outcome {
    char message[64] = "";
    int beeps = 0;
    bool prepared = false;
    bool injected = false;      // no disk could be mounted: the write failure was injected
    Result result = Result::Untouched;
    bool fileAsBefore = false;
    int leftBeside = 0;
    bool gameGoesOn = false;    // the game window, or the Hall of Fame's "Exit", still there
};

class FileFaultTest : public GameFixture {
protected:
    FileFaultTest() {
        Start();
        ::chmod(folder_.c_str(), 0711);
    }

    static bool IsHall(const FileFault& c) { return std::string(c.file) == "Quor.dat"; }

    static bool WriteOldFile(const FileFault& c) {
        if (IsHall(c)) {
            HallOfFameTable table{};
            table[0] = {"Old", 9000};
            return HallOfFameFile(c.file).Write(table);
        }
        SavedGame old;
        old.playerName = "Old";
        return std::string(c.file) != "game.qrv" || SaveSavedGameFile(old, c.file);
    }

    static bool ReadsAsNew(const FileFault& c) {
        if (IsHall(c)) {
            const auto hall = HallOfFameFile(c.file).Read();
            return hall && (*hall)[0].name == "New" && (*hall)[1].name == "Old";
        }
        SavedGame game;
        return LoadSavedGameFile(c.file, game) == SaveReadResult::Loaded && game.playerName == "New";
    }

    // Runs in the child, in the case's own folder, as the player.
    Outcome Run(const FileFault& c, const std::string& folder) {
        Outcome outcome;
        if (c.smallDisk) outcome.injected = !MountSmallDisk(folder);
        if (!BecomePlayer(folder) || ::chdir(folder.c_str()) != 0 || !WriteOldFile(c)) return outcome;
        // Without a disk of its own the case must not fill the machine's: the failure is injected.
        if (outcome.injected) RecordFile::failWriteAfterBytes = 0;
        else c.setUp(c.file);
        const std::string set = Fingerprint(c.file);
        outcome.prepared = true;

        State().PlayerName = "New";
        State().GameSaved = 0;
        switch (c.operation) {
            case Operation::Save:
                backend.QueueFile(std::string(c.file));
                if (PathExists(c.file)) backend.QueueAnswer({Answer::Yes});
                backend.QueueAnswer({Answer::OK});
                runtime.Click(Frame("SaveGameButton"));
                outcome.gameGoesOn = Game().GetForm().Shown() && State().GameSaved == (c.message[0] ? 0 : 1);
                break;
            case Operation::Load:
                backend.QueueFile(std::string(c.file));
                backend.QueueAnswer({Answer::OK});
                runtime.ChooseMenu(Frame("mnuFileLoad"));
                outcome.gameGoesOn = Game().GetForm().Shown() && State().PlayerName == "New";
                break;
            case Operation::MenuLoad:
                backend.QueueFile(std::string(c.file));
                backend.QueueAnswer({Answer::OK});
                runtime.Dispatch([&] { program->Menu().LoadGameFromMenu(); });
                outcome.gameGoesOn = State().LoadOnStart == 0;
                break;
            case Operation::Win:
                backend.QueueAnswer({Answer::OK});
                State().MoveCount = 100;
                State().HallOfFameViewOnly = 0;
                runtime.Dispatch([&] { program->ShowHallOfFame(); });
                outcome.gameGoesOn = program->HallOfFame().GetForm()["HallExitButton"].Visible() && !runtime.Ended();
                break;
        }
        RecordFile::whileReading = nullptr;
        RecordFile::failWriteAfterBytes = -1;
        for (const auto& box : backend.boxes) {
            if (box.text == "Replace existing file?") continue;
            std::snprintf(outcome.message, sizeof outcome.message, "%s", box.text.c_str());
        }
        outcome.beeps = backend.beeps;
        outcome.fileAsBefore = Fingerprint(c.file) == set;
        ::chmod(c.file, 0644);
        ::chmod(".", 0755);
        outcome.result = !PathExists(c.file) ? Result::Missing : ReadsAsNew(c) ? Result::Written : Result::Untouched;
        outcome.leftBeside = OthersIn(".", {c.file, "filler"});
        return outcome;
    }

    Outcome InChild(const FileFault& c) {
        const std::string folder = folder_ + "/case";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        int pipe[2];
        if (::pipe(pipe) != 0) return {};
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            const Outcome outcome = Run(c, folder);
            (void)!::write(pipe[1], &outcome, sizeof outcome);
            ::_exit(0);
        }
        ::close(pipe[1]);
        Outcome outcome;
        const bool whole = ::read(pipe[0], &outcome, sizeof outcome) == static_cast<ssize_t>(sizeof outcome);
        ::close(pipe[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(whole && WIFEXITED(status)) << c.name << ": the child did not report";
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        std::filesystem::remove_all(folder);
        return outcome;
    }
};

TEST_F(FileFaultTest, EachFaultEndsWithItsOwnMessageAndLeavesTheFileAsItWas) {
    for (const FileFault& c : kFileFaults) {
        const Outcome outcome = InChild(c);
        ASSERT_TRUE(outcome.prepared) << c.name << ": the child could not become the player";
        EXPECT_STREQ(outcome.message, c.message) << c.name;
        EXPECT_EQ(outcome.beeps, c.message[0] ? 1 : 0) << c.name;
        EXPECT_EQ(outcome.result, c.result) << c.name;
        if (c.result == Result::Untouched) {
            EXPECT_TRUE(outcome.fileAsBefore) << c.name;
        }
        EXPECT_EQ(outcome.leftBeside, 0) << c.name << ": something was left beside the file";
        EXPECT_TRUE(outcome.gameGoesOn) << c.name;
        if (outcome.injected) std::cout << c.name << ": no small disk could be mounted; the failure was injected\n";
    }
}

int chunksRead = 0;

TEST(BoundedReadTest, AFileThatReadsOnIsReadOnlyToOneBytePastTheLimit) {
    char folder[] = "/tmp/quorvane-settings-XXXXXX";
    const std::string path = std::string(::mkdtemp(folder)) + "/settings.dat";
    ASSERT_EQ(::symlink("/proc/self/pagemap", path.c_str()), 0);
    RecordFile::whileReading = [] { ++chunksRead; };
    std::string error;
    EXPECT_FALSE(RecordFile::ReadAtMost(path, 100'000, &error));
    RecordFile::whileReading = nullptr;
    EXPECT_LE(chunksRead, 100'000 / 4096 + 2) << error;

    // The settings then read as nothing set, and are not written over.
    const SettingsFile settings(path);
    EXPECT_EQ(settings.Read(SettingsFile::kSound), 0);
    EXPECT_FALSE(settings.Write(SettingsFile::kMusic, 3));
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    std::filesystem::remove_all(folder);
}

// Two whole files of different lengths: a file cut short or mixed is neither.
RecordFile Content(const char* name, int lastRecord) {
    RecordFile file;
    SavedGame game;
    game.playerName = name;
    WriteSavedGame(game, file);
    file.WriteInt(lastRecord, 1);
    return file;
}

TEST(KilledSaveTest, AHundredKillsLeaveAWholeFileAndAtMostOneTemporaryFile) {
    char made[] = "/tmp/quorvane-kills-XXXXXX";
    const std::string folder = ::mkdtemp(made);
    const std::string path = folder + "/game.qrv";
    const RecordFile first = Content("First", 18), second = Content("Second", 40);
    ASSERT_TRUE(first.Save(path));
    std::mt19937 random(20240607);
    int temporaryLeft = 0;
    for (int kill = 0; kill < 100; ++kill) {
        const long delayNs = std::uniform_int_distribution<long>(0, 5'000'000)(random);
        const pid_t child = ::fork();
        if (child == 0) {
            // The child is killed by its own timer, at a moment the parent does not wait for.
            sigevent event {};
            event.sigev_notify = SIGEV_SIGNAL;
            event.sigev_signo = SIGKILL;
            timer_t timer {};
            itimerspec at {};
            at.it_value.tv_nsec = delayNs + 1;
            if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || ::timer_settime(timer, 0, &at, nullptr) != 0) {
                ::_exit(2);
            }
            for (int i = 0;; ++i) (i % 2 ? first : second).Save(path);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill;
        const auto bytes = RecordFile::Read(path);
        ASSERT_TRUE(bytes) << "kill " << kill;
        EXPECT_TRUE(bytes->Bytes() == first.Bytes() || bytes->Bytes() == second.Bytes()) << "kill " << kill;
        const int beside = OthersIn(folder, {"game.qrv"});
        EXPECT_LE(beside, 1) << "kill " << kill;
        temporaryLeft += beside;
    }
    std::cout << temporaryLeft << " of 100 kills left the temporary file\n";
    ASSERT_TRUE(second.Save(path));
    EXPECT_EQ(OthersIn(folder, {"game.qrv"}), 0) << "the next save takes the temporary file along";
    EXPECT_EQ(RecordFile::Read(path)->Bytes(), second.Bytes());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quorvane
