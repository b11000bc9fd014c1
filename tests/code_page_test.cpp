// The game's single-byte texts and the screen's UTF-8, both ways.
#include <gtest/gtest.h>

#include "state/code_page.h"

namespace quorvane {
namespace {

TEST(CodePageTest, EveryByteComesBackAndMalformedTextBecomesOneMarkPerByte) {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(everyByte)), everyByte) << "the five undefined bytes included";

    const struct {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"Ann\xC3\xA9", "Ann\xE9"},            // é
        {"\xE2\x82\xAC", "\x80"},              // the euro sign
        {"\xE6\x97\xA5", "?"},                 // a character the code page lacks
        {"\xC3" "A", "?A"},                    // a cut sequence keeps the letter after it
        {"\xC0\xAF", "??"},                    // an overlong form
        {"\xED\xA0\x80", "???"},               // a surrogate
        {"\x80" "b", "?b"},                    // a stray continuation byte
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
}  // namespace quorvane
