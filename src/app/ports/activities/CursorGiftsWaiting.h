#pragma once

namespace kh::ports {

// The cursor gift's record came: whether a day's or a week's gift waits.
struct CursorGiftsWaiting {
    static constexpr const char* kName = "CursorGiftsWaiting";
    bool waiting = false;
};

}  // namespace kh::ports
