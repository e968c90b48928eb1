#pragma once
// The campaign's reply: one stage.

namespace kh::msg {
class DseStageData;
}  // namespace kh::msg

namespace kh::EventDefines {

struct MAINWORLD_UPDATE_STAGE {
    static constexpr const char* kName = "MAINWORLD_UPDATE_STAGE";
    const msg::DseStageData* pkg = nullptr;
};

}  // namespace kh::EventDefines
