#pragma once
// Shared constants that the configuration table reads when it is built.

namespace kh::Constants {

// Name of the resource set in use: the folder below res/ that every fixed
// resource path assumes (res/normal/...).
inline constexpr const char* RESOURCE_NORMAL = "normal";
// Frame-count constant of the animations.
inline constexpr int FRAME_NUM_24 = 24;

}  // namespace kh::Constants
