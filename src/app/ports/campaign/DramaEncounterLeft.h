#pragma once

namespace kh::ports {

// The drama encounter's board was left for the home port by its return
// button (a camp war entered later starts from fresh port models).
struct DramaEncounterLeft {
    static constexpr const char* kName = "DramaEncounterLeft";
};

}  // namespace kh::ports
