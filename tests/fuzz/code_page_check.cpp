// The game's single-byte texts and UTF-8: every byte comes back, and malformed UTF-8 is marked.
#include "fuzz_checks.h"
#include "state/code_page.h"

namespace quorvane {

namespace {
// Counts the characters of well-formed UTF-8 (RFC 3629), or -1; written apart from the game's own.
long CharactersOf(const std::string& text) {
    long count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto b = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
        const unsigned lead = b(i);
        auto tail = [&](std::size_t k) { return (b(k) & 0xC0) == 0x80; };
        if (lead < 0x80) {
            i += 1;
        } else if (lead >= 0xC2 && lead <= 0xDF && tail(i + 1)) {
            i += 2;
        } else if (lead >= 0xE0 && lead <= 0xEF && tail(i + 1) && tail(i + 2) &&
                   !(lead == 0xE0 && b(i + 1) < 0xA0) && !(lead == 0xED && b(i + 1) >= 0xA0)) {
            i += 3;
        } else if (lead >= 0xF0 && lead <= 0xF4 && tail(i + 1) && tail(i + 2) && tail(i + 3) &&
                   !(lead == 0xF0 && b(i + 1) < 0x90) && !(lead == 0xF4 && b(i + 1) >= 0x90)) {
            i += 4;
        } else {
            return -1;
        }
    }
    return count;
}
}  // namespace

std::string CheckCodePageInput(const unsigned char* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string shown = Cp1252ToUtf8(bytes);
    if (CharactersOf(shown) != static_cast<long>(size)) return "a byte did not become one well-formed character";
    if (Utf8ToCp1252(shown) != bytes) return "a text did not come back byte for byte";

    const std::string typed = Utf8ToCp1252(bytes);
    const long characters = CharactersOf(bytes);
    if (characters >= 0 && typed.size() != static_cast<std::size_t>(characters)) {
        return "a character of well-formed UTF-8 did not become one byte";
    }
    if (characters < 0 && typed.size() > size) return "malformed UTF-8 grew";
    if (typed.find('?') == std::string::npos && characters < 0) return "malformed UTF-8 went unmarked";
    return {};
}

}  // namespace quorvane
