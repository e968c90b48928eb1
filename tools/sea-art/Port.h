#pragma once
// The home port's sample art: one atlas (DIR/base.plist and its texture
// DIR/base.png) holding the port picture "base.png" (land, quays, roads and
// the buildings where the scene places them, on a 1136 x 640 screen), the
// trees, the atmosphere, the shipyard's crane trolley "Bracket.png" and each
// building's press highlight, named by the building table's icons and drawn
// in the shape of its building.

#include <filesystem>

namespace art {

bool writePortArt(const std::filesystem::path& dir);

}  // namespace art
