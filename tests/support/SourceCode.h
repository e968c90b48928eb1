#pragma once
// Reading the checkout's sources in tests that check them.

#include <filesystem>
#include <string>

namespace kh::test {

// A source with its comments and string and character literals blanked
// (line breaks kept), so that only code is searched.
std::string codeOf(const std::string& text);

// The whole file; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

}  // namespace kh::test
