// quorvane-scenarios PATH...: runs the scenario files and folders given and closes with the
// line "N passed, N failed"; the exit status is 0 only when every scenario passed.
#include <cstdio>
#include <string>
#include <vector>

#include "runner/scenario_runner.h"

int main(int argc, char** argv) {
    using namespace quorvane::scenarios;
    std::vector<std::string> paths(argv + 1, argv + argc);
    if (paths.empty()) {
        std::fprintf(stderr, "usage: quorvane-scenarios FILE.scn|FOLDER ...\n");
        return 2;
    }
    std::string error;
    const auto files = CollectScenarios(paths, &error);
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    int passed = 0, failed = error.empty() ? 0 : 1;
    for (const auto& file : files) {
        const ScenarioResult result = RunScenarioFile(file);
        if (result.passed) {
            ++passed;
            std::printf("PASS %s\n", file.c_str());
        } else {
            ++failed;
            std::printf("FAIL %s:%d: %s\n     %s\n", file.c_str(), result.line, result.step.c_str(),
                        result.reason.c_str());
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 && passed > 0 ? 0 : 1;
}
