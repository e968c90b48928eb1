// Image headers (readImageSize) of downloaded PNG and JPEG files: the input is
// written to a file and its size read back.

#include "FuzzInput.h"
#include "TempDir.h"
#include "engine/ImageHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kh::test::TempDir dir;
    const auto path = (dir / "image").string();
    kh::fuzz::writeInput(path, data, size);
    int width = 0, height = 0;
    std::string error;
    if (kh::engine::readImageSize(path, width, height, error)) KH_FUZZ_CHECK(width > 0 && height > 0);
    else KH_FUZZ_CHECK(!error.empty());
    return 0;
}
