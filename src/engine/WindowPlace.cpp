/*
 * Keeps the window's place as a JSON object, read back with strict checks on type and range. A
 * width and height are required, while the position and the two flags may be absent and then keep
 * the defaults of WindowPlace. One bad value refuses the whole file, so a caller gets a complete
 * place or none.
 */
#include "engine/WindowPlace.h"

#include <system_error>

#include "platform/Files.h"
#include "platform/Json.h"

namespace kh::engine {

namespace {

// Far beyond any desktop: a larger number is no place but damage.
constexpr long long kFarthest = 1 << 16;

// False for an absent key, a fraction or a number out of range, and `out` then keeps its value.
// The range is checked as long long, before the narrowing to int.
bool whole(const platform::Json& object, const char* key, long long lo, long long hi, int& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return false;
    const long long v = it->get<long long>();
    if (v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::optional<WindowPlace> readWindowPlace(const std::filesystem::path& file, std::string* why) {
    auto fail = [&](std::string reason) -> std::optional<WindowPlace> {
        if (why != nullptr) *why = file.string() + ": " + reason;
        return std::nullopt;
    };
    std::error_code ec;
    // A missing file is no error: `why` stays untouched, which tells it from a damaged one.
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    const auto text = platform::Files::readFile(file);
    if (!text) return fail("cannot be read");
    const auto json = platform::parseJson(*text);
    if (!json || !json->is_object()) return fail("is not a JSON object");
    WindowPlace place;
    if (!whole(*json, "width", 1, kFarthest, place.width) || !whole(*json, "height", 1, kFarthest, place.height))
        return fail("no window size (\"width\" and \"height\", whole numbers above 0)");
    // One coordinate alone is refused: with "x" but no "y", the second check below fails.
    const bool hasX = json->contains("x"), hasY = json->contains("y");
    if (hasX || hasY) {
        if (!whole(*json, "x", -kFarthest, kFarthest, place.x) || !whole(*json, "y", -kFarthest, kFarthest, place.y))
            return fail("\"x\" and \"y\" are not a place on the desktop");
        place.placed = true;
    }
    for (auto [key, flag] : {std::pair{"maximized", &place.maximized}, std::pair{"fullscreen", &place.fullscreen}}) {
        const auto it = json->find(key);
        if (it == json->end()) continue;
        if (!it->is_boolean()) return fail(std::string("\"") + key + "\" is not true or false");
        *flag = it->get<bool>();
    }
    return place;
}

bool writeWindowPlace(const std::filesystem::path& file, const WindowPlace& place) {
    platform::Json json = {{"width", place.width}, {"height", place.height},
                           {"maximized", place.maximized}, {"fullscreen", place.fullscreen}};
    // The reader takes the presence of x or y as a placed window, so they are written only for
    // one.
    if (place.placed) {
        json["x"] = place.x;
        json["y"] = place.y;
    }
    return platform::Files::writeFileAtomic(file, platform::writeJson(json) + "\n");
}

}  // namespace kh::engine
