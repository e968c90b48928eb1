#pragma once
// Share prompts and the share reward: on the four share channels, from level
// 20, at most three prompts a day of each kind until the first share; the
// share through the channel's bridge (the stand-in on the desktop); and the
// one-time reward claimed from the activity web host. A refused claim shows
// the host's code and lets the prompts come back.

#include <optional>
#include <string>

#include "platform/ModuleSet.h"

namespace kh {

class ShareSystem : public Module<ShareSystem> {
public:
    static constexpr int SHARE_TYPE_MAIN_PVE = 1;
    static constexpr int SHARE_TYPE_MAIN_SEPCIAL = 2;
    static constexpr int SHARE_TYPE_SHIP_ONE = 3;
    static constexpr int kPromptsPerDay = 3;
    static constexpr int kLevel = 20;

    static bool isShareChannel();
    bool needShow(int type);
    void ToShare();
    void requestShareReward();
    // The web host's answer to a claim (transport error code, body).
    void onShareReward(int errorCode, const std::string& body);
    void setFirstGameTime();

    std::string shareText;

private:
    static std::string key(const std::string& word);
};


}  // namespace kh
