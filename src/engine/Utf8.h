#pragma once
// UTF-8 decoding for text layout. Malformed bytes decode as U+FFFD one byte
// at a time, so bad input never loops or reads past the end.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kh::engine {

// Decodes the code point at text[pos] and advances pos past it.
char32_t decodeUtf8(std::string_view text, std::size_t& pos);
std::vector<char32_t> decodeUtf8All(std::string_view text);
void appendUtf8(std::string& out, char32_t cp);
std::size_t utf8Length(std::string_view text);
// True for characters after which a line may break without a space (CJK).
bool isWideCodePoint(char32_t cp);

}  // namespace kh::engine
