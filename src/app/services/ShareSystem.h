#pragma once
// Share prompts and the share reward: on the four share channels, from level
// 20, at most three prompts a day of each kind until the first share; the
// share through the channel's bridge (the stand-in on the desktop); and the
// one-time reward claimed from the activity web host. A refused claim is
// silent and the prompts stay off (the claim sent ends them).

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
    // The text the next share sends: `msg`, else the game's own invitation.
    // It opens nothing; the caller opens the share prompt.
    void showShareAlert(const std::optional<std::string>& msg = std::nullopt);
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
