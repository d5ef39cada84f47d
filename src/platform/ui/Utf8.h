#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

// Decodes the code point at `pos` and moves `pos` past it. A malformed byte decodes as
// U+FFFD and moves one byte, so that any input can be walked to its end.
char32_t Next(std::string_view text, std::size_t& pos);
void Append(std::string& out, char32_t cp);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
bool Valid(std::string_view text);
// Number of code points, a malformed byte counting as one.
std::size_t CodePoints(std::string_view text);
// Length in UTF-16 code units, the unit in which the game counts characters.
std::size_t Utf16Length(std::string_view text);
std::u16string ToUtf16(std::string_view text);

}  // namespace platform::utf8
