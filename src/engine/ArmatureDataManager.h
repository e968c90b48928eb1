#pragma once
// Skeletal animation data. An armature file is a small JSON description
// (whatever its extension) of armatures, their movements and, per movement,
// bones with key frames; the frames' images come from an atlas loaded with
// it. Format:
//
//   { "armatures": { "<armature>": { "movements": { "<movement>": {
//       "loop": false,                       // default when play() gets no loop
//       "bones": [ { "name": "body", "frames": [
//           { "duration": 0.1, "display": "car_001.png",
//             "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1,
//             "opacity": 255 } ] } ] } } } } }
//
// Key frames hold (no tweening); "display" "" hides the bone; bones are drawn
// in list order. A movement lasts as long as its longest bone.

#include <map>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace kh::engine {

class SpriteFrameCache;

struct ArmatureKeyFrame {
    float duration = 0.1f;
    std::string display;
    Vec2 position;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    std::uint8_t opacity = 255;
};

struct ArmatureBone {
    std::string name;
    std::vector<ArmatureKeyFrame> frames;
};

struct ArmatureMovement {
    std::string name;
    bool loop = false;
    float duration = 0;
    std::vector<ArmatureBone> bones;
};

struct ArmatureData {
    std::string name;
    std::map<std::string, ArmatureMovement> movements;
    std::vector<std::string> boneNames;  // union of all movements' bones, in first-seen order
};

class ArmatureDataManager {
public:
    explicit ArmatureDataManager(SpriteFrameCache& frames) : frames_(frames) {}

    // Loads the atlas (plist + image) and the description. false with a log
    // line when a file is missing or the description is malformed.
    bool addArmatureFileInfo(const std::string& image, const std::string& plist, const std::string& description);
    bool addArmatureDescription(const std::string& jsonText, const std::string& sourceName);
    void removeArmatureFileInfo(const std::string& description);
    const ArmatureData* getArmatureData(const std::string& name) const;
    void removeAll() { armatures_.clear(); sources_.clear(); }

private:
    SpriteFrameCache& frames_;
    std::map<std::string, ArmatureData> armatures_;
    std::map<std::string, std::vector<std::string>> sources_;  // description -> armature names
};

}  // namespace kh::engine
