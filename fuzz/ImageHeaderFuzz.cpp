// Image headers (readImageSize) of downloaded PNG and JPEG files: the input is
// written to a file and its size read back.

#include <fstream>

#include "FuzzInput.h"
#include "TempDir.h"
#include "engine/ImageHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kh::test::TempDir dir;
    const auto path = (dir / "image").string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        KH_FUZZ_CHECK(out.good());
    }
    int width = 0, height = 0;
    std::string error;
    if (kh::engine::readImageSize(path, width, height, error)) KH_FUZZ_CHECK(width > 0 && height > 0);
    else KH_FUZZ_CHECK(!error.empty());
    return 0;
}
