// The opening as the player sits through it: from process start to the main menu on the real Qt
// backend on an X11 screen (Xvfb at 1024 x 768), each in a fresh process, against the same
// opening on virtual time, where only the timers and sleeps count. Run it under Xvfb (see
// README.md); it refuses other screens.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench_support.h"
#include "frontend/intro_curtain.h"
#include "frontend/startup_notice.h"
#include "frontend/title_splash.h"
#include "platform/headless/headless_backend.h"
#include "platform/qt/qt_backend.h"
#include "windows/main_menu.h"
#include "windows/program.h"

namespace quorvane::bench {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// The moments the opening passes, in ms from its start: when each stage's last tick has run.
struct Milestones {
    std::map<std::string, long long> at;
};

// Notes the clock after every tick of the stage-ending timers; the last note of each is its end.
void Watch(platform::Runtime& runtime, platform::Form& form, std::initializer_list<const char*> timers,
           Milestones& milestones, long long start) {
    for (const char* role : timers) {
        platform::Control& timer = form[role];
        auto tick = timer.onTick;
        timer.onTick = [&runtime, &milestones, tick, role, start] {
            tick();
            milestones.at[role] = runtime.NowMs() - start;
        };
    }
}

void WatchOpening(platform::Runtime& runtime, Program& program, Milestones& milestones) {
    const long long start = runtime.NowMs();
    Watch(runtime, program.Notice().GetForm(), {"NoticeTimer"}, milestones, start);
    Watch(runtime, program.Curtain().GetForm(), {"FadeCaptionTimer"}, milestones, start);
    Watch(runtime, program.Splash().GetForm(), {"ZoomStartTimer", "ZoomTimer", "LeaveSplashTimer"}, milestones, start);
}

// The opening on virtual time at that screen: every timer and sleep, nothing else.
Milestones VirtualOpening() {
    TempFolder folder;
    platform::HeadlessBackend backend;
    platform::Runtime runtime(backend);
    backend.Attach(runtime);
    backend.SetScreen(kWidth, kHeight);
    Program program(runtime, SettingsFile(folder.File("settings.dat")));
    Milestones milestones;
    WatchOpening(runtime, program, milestones);
    program.Start();
    while (!program.Menu().GetForm().Shown() && runtime.NowMs() < 120000) backend.Wait(1);
    return milestones;
}

// The stages of the opening, each ending with the tick of that timer.
struct Stage {
    const char* name;
    const char* endsWith;
};
constexpr Stage kStages[] = {
    {"notice", "NoticeTimer"},
    {"curtain", "FadeCaptionTimer"},
    {"splash_dark", "ZoomStartTimer"},
    {"zoom_and_pause", "ZoomTimer"},
    {"welcome_lines", "LeaveSplashTimer"},
};

// One opening in this process, as a player's process runs it: nothing rendered or cached before.
// Prints each milestone as "NAME MS".
int OneOpening() {
    TempFolder folder;
    platform::QtBackend backend;
    platform::Runtime runtime(backend);
    backend.Attach(runtime);
    Program program(runtime, SettingsFile(folder.File("settings.dat")));
    Milestones milestones;
    WatchOpening(runtime, program, milestones);
    program.Start();
    while (!program.Menu().GetForm().Shown() && runtime.NowMs() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    if (!program.Menu().GetForm().Shown()) return 1;
    for (const auto& [name, ms] : milestones.at) std::printf("%s %lld\n", name.c_str(), ms);
    return 0;
}

// Runs OneOpening in a fresh process of this program.
bool ColdOpening(Milestones& milestones) {
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " --one-opening 2>/dev/null";
    FILE* child = ::popen(command.c_str(), "r");
    if (!child) return false;
    char name[64];
    long long ms = 0;
    while (std::fscanf(child, "%63s %lld", name, &ms) == 2) milestones.at[name] = ms;
    return ::pclose(child) == 0 && milestones.at.count("LeaveSplashTimer") == 1;
}

void StartupChain(benchmark::State& state) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !screen ||
        screen->size() != QSize(kWidth, kHeight)) {
        state.SkipWithError("run under Xvfb at 1024 x 768: xvfb-run -s \"-screen 0 1024x768x24\" ...");
        return;
    }
    const Milestones virtualTime = VirtualOpening();
    Milestones real;
    for (auto _ : state) {
        real = Milestones{};
        if (!ColdOpening(real)) {
            state.SkipWithError("the opening did not reach the main menu");
            return;
        }
        state.SetIterationTime(static_cast<double>(real.at.at("LeaveSplashTimer")) / 1000.0);
    }
    const double virtualTotal = static_cast<double>(virtualTime.at.at("LeaveSplashTimer"));
    const double realTotal = static_cast<double>(real.at.at("LeaveSplashTimer"));
    state.counters["virtual_ms"] = virtualTotal;
    state.counters["real_ms"] = realTotal;
    state.counters["over_pct"] = (realTotal / virtualTotal - 1.0) * 100.0;
    // Where the time beyond the timers and sleeps goes, stage by stage.
    long long virtualBefore = 0, realBefore = 0;
    for (const Stage& stage : kStages) {
        const long long v = virtualTime.at.at(stage.endsWith);
        const long long r = real.at.at(stage.endsWith);
        state.counters[std::string(stage.name) + "_over_ms"] = static_cast<double>((r - realBefore) - (v - virtualBefore));
        virtualBefore = v;
        realBefore = r;
    }
}
// Each repetition is one opening in a process of its own.
BENCHMARK(StartupChain)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane::bench

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 2 && std::string(argv[1]) == "--one-opening") return quorvane::bench::OneOpening();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
