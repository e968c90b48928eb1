// Armature descriptions (ArmatureDataManager::addArmatureDescription): the
// JSON files of skeletal animations, downloaded with the game's resources.

#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "engine/ArmatureDataManager.h"
#include "engine/HeadlessBackend.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

using namespace kh::engine;

// Loads the input as an armature description, checks that no movement or bone frame it stored has
// a negative duration, then removes the description and checks that a lookup finds nothing. The
// backend and caches outlive each input, but the manager is new every time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static HeadlessBackend backend;
    static TextureCache textures{backend};
    static SpriteFrameCache frames{textures};
    kh::fuzz::QuietLog quiet;

    ArmatureDataManager manager(frames);
    std::string text(reinterpret_cast<const char*>(data), size);
    if (manager.addArmatureDescription(text, "fuzz.json")) {
        // Parsed again only to learn which armature names to look up.
        auto doc = nlohmann::json::parse(text, nullptr, false);
        for (const auto& [name, a] : doc["armatures"].items()) {
            const ArmatureData* armature = manager.getArmatureData(name);
            if (armature == nullptr) continue;
            for (const auto& [mname, m] : armature->movements) {
                // NaN compares false with 0, so it passes here, while -1 aborts.
                KH_FUZZ_CHECK(!(m.duration < 0));
                for (const auto& bone : m.bones)
                    for (const auto& k : bone.frames) KH_FUZZ_CHECK(!(k.duration < 0));
            }
        }
    }
    // Also reached when the description was refused, so removal is exercised without a successful
    // load.
    manager.removeArmatureFileInfo("fuzz.json");
    KH_FUZZ_CHECK(manager.getArmatureData("car") == nullptr);
    return 0;
}
