#pragma once
// Runs scenario files: the whole program on the headless backend, one scenario at a time, each in
// a fresh temporary current folder with a fresh settings folder.

#include <string>
#include <vector>

namespace quorvane::scenarios {

struct Token {
    std::string text;
    bool quoted = false;
};

struct Step {
    int line = 0;
    std::string source;
    std::vector<Token> tokens;
};

// Splits a scenario into its steps; blank lines and comment lines are dropped.
std::vector<Step> ParseScenario(const std::string& content, std::string* error);

struct ScenarioResult {
    bool passed = true;
    int line = 0;
    std::string step;
    std::string reason;
};

ScenarioResult RunScenarioFile(const std::string& path);
ScenarioResult RunScenarioText(const std::string& content);

// Every *.scn file named or found under the folders named, in name order.
std::vector<std::string> CollectScenarios(const std::vector<std::string>& paths, std::string* error);

}  // namespace quorvane::scenarios
