/*
 * Reads JSON descriptions into armatures found by name, and remembers which source brought which
 * names so that they can be unloaded together. Loading from files first registers the atlas, then
 * passes the text to the same parser that takes descriptions directly. Parsing is lenient: only a
 * bad outer structure fails, while malformed inner items are skipped and odd values fall back to
 * defaults.
 */
#include "engine/ArmatureDataManager.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/SpriteFrameCache.h"
#include "platform/Log.h"

namespace kh::engine {

namespace {

float num(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// A value of the wrong type is taken as missing (json::value would throw).
std::string textOf(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool flag(const nlohmann::json& j, const char* key, bool fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace

bool ArmatureDataManager::addArmatureFileInfo(const std::string& image, const std::string& plist,
                                              const std::string& description) {
    if (!frames_.addSpriteFramesWithFile(plist, image)) {
        platform::logError("armature: atlas missing: " + plist);
        return false;
    }
    std::ifstream in(description, std::ios::binary);
    if (!in) {
        platform::logError("armature: description missing: " + description);
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    // The path doubles as the source key, so removeArmatureFileInfo() must be given the same
    // string.
    return addArmatureDescription(ss.str(), description);
}

bool ArmatureDataManager::addArmatureDescription(const std::string& text, const std::string& source) {
    // With exceptions turned off, malformed text yields a discarded value, which the next check
    // catches.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    // contains() has to come before doc["armatures"], which would insert a null member if the key
    // were absent.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("armatures") || !doc["armatures"].is_object()) {
        platform::logError("armature: bad description: " + source);
        return false;
    }
    // Loading a source again appends to its list. A name listed twice does no harm, as erasing a
    // key that is already gone does nothing.
    std::vector<std::string>& names = sources_[source];
    for (const auto& [aname, a] : doc["armatures"].items()) {
        ArmatureData data;
        data.name = aname;
        // Skips just this armature; the others still load and the result stays true.
        if (!a.is_object() || !a.contains("movements") || !a["movements"].is_object()) continue;
        for (const auto& [mname, m] : a["movements"].items()) {
            if (!m.is_object()) continue;
            ArmatureMovement mv;
            mv.name = mname;
            mv.loop = flag(m, "loop", false);
            if (m.contains("bones") && m["bones"].is_array()) {
                for (const auto& b : m["bones"]) {
                    if (!b.is_object()) continue;
                    ArmatureBone bone;
                    bone.name = textOf(b, "name");
                    float total = 0;
                    if (b.contains("frames") && b["frames"].is_array()) {
                        for (const auto& f : b["frames"]) {
                            if (!f.is_object()) continue;
                            ArmatureKeyFrame k;
                            // Negative durations become 0, so the running sum never goes
                            // backwards. Such a frame is passed over unless it is the bone's last.
                            k.duration = std::max(0.0f, num(f, "duration", 0.1f));
                            k.display = textOf(f, "display");
                            k.position = {num(f, "x", 0), num(f, "y", 0)};
                            k.rotation = num(f, "rotation", 0);
                            // The axis value wins over "scale", which wins over 1: "scale" 2 with
                            // "scaleX" 3 gives 3 across and 2 down.
                            k.scaleX = num(f, "scaleX", num(f, "scale", 1));
                            k.scaleY = num(f, "scaleY", num(f, "scale", 1));
                            // Clamped before the cast, because converting an out-of-range float to
                            // an integer type is undefined; 300 becomes 255.
                            k.opacity = static_cast<std::uint8_t>(std::clamp(num(f, "opacity", 255), 0.0f, 255.0f));
                            total += k.duration;
                            bone.frames.push_back(std::move(k));
                        }
                    }
                    // Bones lasting 0.3 and 0.5 give a movement of 0.5.
                    mv.duration = std::max(mv.duration, total);
                    // Each name is kept once, since Armature creates one sprite per entry, in this
                    // order.
                    if (std::find(data.boneNames.begin(), data.boneNames.end(), bone.name) == data.boneNames.end())
                        data.boneNames.push_back(bone.name);
                    mv.bones.push_back(std::move(bone));
                }
            }
            data.movements[mname] = std::move(mv);
        }
        // An armature of the same name from an earlier description is replaced.
        armatures_[aname] = std::move(data);
        names.push_back(aname);
    }
    return true;
}

// Forgets the armatures of one source; an unknown source is ignored. The atlas frames stay in the
// cache, and existing Armature nodes carry on with their own copies.
void ArmatureDataManager::removeArmatureFileInfo(const std::string& description) {
    auto it = sources_.find(description);
    if (it == sources_.end()) return;
    for (const auto& n : it->second) armatures_.erase(n);
    sources_.erase(it);
}

// The pointer refers into the map: it survives the loading of other names but not the removal of
// this one, so callers that need the data longer must copy it.
const ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : &it->second;
}

}  // namespace kh::engine
