// libFuzzer entry (configure with -DKH_FUZZ=ON and clang).
#include "FrameFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kh::fuzz::feedFrames(data, size);
    return 0;
}
