// Runs every file of the fuzzer's corpus folders through the fuzzer's own check, without clang,
// so that ./test keeps the inputs the fuzzer once found interesting.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "saved_game_check.h"

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        }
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
        const std::string failure = quorvane::CheckRecordFileInput(bytes.data(), bytes.size());
        if (!failure.empty()) {
            std::cerr << input.filename().string() << ": " << failure << "\n";
            ++failed;
        }
    }
    std::cout << inputs.size() - failed << " of " << inputs.size() << " corpus files pass\n";
    return failed == 0 ? 0 : 1;
}
