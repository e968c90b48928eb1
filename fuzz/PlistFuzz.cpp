// Property lists (parsePlist, parsePlistNumbers) and the atlas frame lists
// read from them (SpriteFrameCache): the input is written as a frame list and
// loaded against a small image, as the game loads a downloaded atlas.

#include <filesystem>

#include "FuzzInput.h"
#include "TempDir.h"
#include "engine/HeadlessBackend.h"
#include "engine/PlistReader.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

using namespace kh::engine;

namespace {

// Runs the number reader over every text of a parsed list.
void readNumbers(const nlohmann::json& value) {
    if (value.is_string()) {
        float out[4];
        (void)parsePlistNumbers(value.get<std::string>(), out, 2);
        (void)parsePlistNumbers(value.get<std::string>(), out, 4);
    } else if (value.is_structured()) {
        for (const auto& child : value) readNumbers(child);
    }
}

struct World {
    kh::test::TempDir dir;
    HeadlessBackend backend;
    TextureCache textures{backend};
    SpriteFrameCache frames{textures};
    std::filesystem::path plist = dir / "atlas.plist";
    std::filesystem::path image = dir / "atlas.png";

    World() {
        // A PNG header of 64 x 32: the headless backend knows textures by size.
        static const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13,
                                            'I', 'H', 'D', 'R', 0, 0, 0, 64, 0, 0, 0, 32, 8, 6, 0, 0, 0};
        kh::fuzz::writeInput(image, png, sizeof png);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    kh::fuzz::QuietLog quiet;
    std::string xml(reinterpret_cast<const char*>(data), size);

    nlohmann::json doc;
    std::string error;
    if (parsePlist(xml, doc, error)) readNumbers(doc);
    else KH_FUZZ_CHECK(!error.empty());

    kh::fuzz::writeInput(world.plist, xml.data(), xml.size());
    if (world.frames.addSpriteFramesWithFile(world.plist.string(), world.image.string())) {
        for (const auto& name : {"a.png", "b.png", "#a.png"}) (void)world.frames.getSpriteFrameByName(name);
    }
    world.frames.removeSpriteFramesFromFile(world.plist.string());
    KH_FUZZ_CHECK(world.frames.count() == 0);
    return 0;
}
