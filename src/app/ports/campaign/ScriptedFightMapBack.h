#pragma once

namespace kh::ports {

// The campaign map back from the scripted battle has stood a second.
struct ScriptedFightMapBack {
    static constexpr const char* kName = "ScriptedFightMapBack";
};

}  // namespace kh::ports
