#pragma once
// The game's texts are single-byte Windows-1252 strings; the screen and the scenario files speak
// UTF-8. These two turn one into the other.

#include <string>

namespace quorvane {

std::string Cp1252ToUtf8(const std::string& bytes);
// Characters the code page has no byte for become '?', and so does each byte of a malformed
// sequence. Text made by Cp1252ToUtf8 comes back byte for byte.
std::string Utf8ToCp1252(const std::string& utf8);

}  // namespace quorvane
