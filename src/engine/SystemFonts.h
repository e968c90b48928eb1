#pragma once
// The fonts the system has, as its font configuration (fontconfig) orders them
// for a sans-serif text: the last resort of a machine without the fonts the
// game names. The library is loaded only when asked (dlopen), since a machine
// with the game's fonts never needs it.

#include <string>
#include <vector>

namespace kh::engine {

// Font files, best match first; empty when the library or its configuration
// is missing (the reason in `why`).
std::vector<std::string> systemFontFiles(std::string* why = nullptr);

}  // namespace kh::engine
