#pragma once
// Where the window stands on the desktop and how it is shown, and the file
// that keeps it from one run to the next (a small JSON object in the
// writable folder, readable by its owner alone).

#include <filesystem>
#include <optional>
#include <string>

namespace kh::engine {

struct WindowPlace {
    bool placed = false;  // x and y hold its top-left corner; false: centred
    int x = 0, y = 0;
    int width = 1136, height = 640;  // its own size, out of fullscreen and unmaximised
    bool maximized = false;
    bool fullscreen = false;
    constexpr bool operator==(const WindowPlace&) const = default;
};

// The place a file keeps; nothing when there is no file, and nothing (with
// the reason in `why`) when it cannot be read or holds no sensible place,
// so that a damaged file opens the window where a first run does.
std::optional<WindowPlace> readWindowPlace(const std::filesystem::path& file, std::string* why = nullptr);
bool writeWindowPlace(const std::filesystem::path& file, const WindowPlace& place);

}  // namespace kh::engine
