#pragma once
// Reads the pixel size of a PNG or JPEG from its header without decoding it
// (the headless backend knows textures by size only).

#include <string>

namespace kh::engine {

bool readImageSize(const std::string& path, int& width, int& height, std::string& error);

}  // namespace kh::engine
