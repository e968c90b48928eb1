#pragma once
// A debugging aid kept from the text-encoding helpers: it writes every byte of
// a text as a percent escape, one console line each ("tans,%E4", ...).

#include <string>
#include <string_view>

namespace kh {

class CharTransTool {
public:
    // Writes the line "tans,%XX" for each byte, in order (two upper-case hex
    // digits), and returns the text of an empty list: "".
    static std::string a2to_utf8(std::string_view text);
};

}  // namespace kh
