#pragma once
// The campaign's reply: a campaign's stages.

namespace kh::msg {
class DseStageList;
}  // namespace kh::msg

namespace kh::EventDefines {

struct MAINWORLD_OPEN_CAMPAIGN {
    static constexpr const char* kName = "MAINWORLD_OPEN_CAMPAIGN";
    const msg::DseStageList* pkg = nullptr;
};

}  // namespace kh::EventDefines
