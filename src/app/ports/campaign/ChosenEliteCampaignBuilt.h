#pragma once

namespace kh::ports {

// The campaign map built the elite campaign a blueprint source chose (its
// icon is "icon_<campaign>" in the running scene, by the next frame at the latest).
struct ChosenEliteCampaignBuilt {
    static constexpr const char* kName = "ChosenEliteCampaignBuilt";
    int campaign = 0;
};

}  // namespace kh::ports
