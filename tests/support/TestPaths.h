#pragma once
// The checkout and the build folder a test or benchmark runs from. CTest names
// them in the environment (KH_SOURCE_DIR, KH_BINARY_DIR); an executable started
// by hand finds the build folder above itself (the one holding CMakeCache.txt)
// and the checkout in that folder's cache. No path is compiled in, so every
// clone compiles the same objects and the compiler cache serves them all.

#include <string>

namespace kh::test {

const std::string& sourceDir();
const std::string& binaryDir();

}  // namespace kh::test
