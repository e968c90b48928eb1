#pragma once
// The look of a frame on a disabled control that has no image of its own for
// that state: the frame name followed by a mark, asked of the frame cache.
// Only a frame source makes such frames (the development placeholders make a
// dimmed copy of theirs); with real art nothing answers and the control keeps
// its normal frame.

#include <string>
#include <string_view>

namespace kh::engine {

inline constexpr std::string_view kDisabledLookMark = "|disabled";

// The name to ask for ("" for no frame).
inline std::string disabledLookOf(const std::string& frameName) {
    if (frameName.empty() || frameName == "#") return {};
    return frameName + std::string(kDisabledLookMark);
}

}  // namespace kh::engine
