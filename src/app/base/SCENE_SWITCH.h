#pragma once
// The receiving side of a scene switch is ready: the transition resumes.

namespace kh::EventDefines {

struct SCENE_SWITCH {
    static constexpr const char* kName = "SCENE_SWITCH";
};

}  // namespace kh::EventDefines
