#pragma once

namespace kh::ports {

// The fleet screen asked for (`open`; with the formation screen: the
// formation choice is the caller's wish only, the fleet screen opens on its
// own page), or the stage tower's line-up in place of the plain one
// (`tower`); it opens when its lists come.
struct LineUp {
    static constexpr const char* kPlace = "LineUp";
    bool open = true;
    bool formation = false;
    bool tower = false;
    bool operator==(const LineUp&) const = default;
};

}  // namespace kh::ports
