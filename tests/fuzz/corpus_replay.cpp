// Runs every file of a fuzz target's corpus folder through the target's own check, without
// clang, so that ./test keeps the inputs the fuzzer once found interesting.
//   fuzz_corpus_replay TARGET FOLDER

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "fuzz_checks.h"

int main(int argc, char** argv) {
    const quorvane::FuzzTarget* target = nullptr;
    for (const auto& known : quorvane::kFuzzTargets) {
        if (argc == 3 && std::strcmp(known.name, argv[1]) == 0) target = &known;
    }
    if (!target) {
        std::cerr << "usage: fuzz_corpus_replay TARGET FOLDER\n";
        return 2;
    }
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(argv[2])) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    // An empty replay means a wrong folder, not a clean corpus.
    if (inputs.empty()) {
        std::cerr << "no corpus files found\n";
        return 1;
    }

    int failed = 0;
    for (const auto& input : inputs) {
        std::ifstream stream(input, std::ios::binary);
        if (!stream.is_open()) {
            std::cerr << input.filename().string() << ": cannot be read\n";
            ++failed;
            continue;
        }
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(stream), {}};
        const std::string failure = target->check(bytes.data(), bytes.size());
        if (!failure.empty()) {
            std::cerr << input.filename().string() << ": " << failure << "\n";
            ++failed;
        }
    }
    std::cout << inputs.size() - failed << " of " << inputs.size() << " " << target->name << " corpus files pass\n";
    return failed == 0 ? 0 : 1;
}
