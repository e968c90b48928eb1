#pragma once
// Arbitrary received bytes through the frame cutter and the dispatcher, as the
// connection's receive path runs them: the first byte picks the read size, the
// rest is the stream. Shared by the libFuzzer target and the corpus runner.

#include <cstddef>
#include <cstdint>

namespace kh::fuzz {

void feedFrames(const std::uint8_t* data, std::size_t size);

}  // namespace kh::fuzz
