#pragma once
// Text operations that count UTF-8 characters. Positions are character
// positions from 0. A character begins with a byte 0x00-0x7F or 0xC2-0xF4 and
// takes every following continuation byte 0x80-0xBF; other bytes are skipped.

#include <string>
#include <string_view>
#include <vector>

namespace kh::String {

// Every byte outside 0x80-0xC1 counts as one character.
int length(std::string_view text);
std::string slice(std::string_view text, int begin = 0);
std::string slice(std::string_view text, int begin, int end);
int indexOf(std::string_view text, std::string_view search, int start = 0);
int lastIndexOf(std::string_view text, std::string_view search, int start = 0);
std::string charAt(std::string_view text, int position);
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string replace(std::string_view text, std::string_view search, std::string_view replacement);
std::string toLowerCase(std::string_view text);
std::string toUpperCase(std::string_view text);
// Characters counted by the length each lead byte announces.
int utfStrlen(std::string_view text);
// Width and height of a label's text in font-size units: the longest line's
// character count, and the number of lines, times the font size.
int getTextWidth(std::string_view text, int fontSize);
int getTextHeight(std::string_view text, int fontSize);

}  // namespace kh::String
