#pragma once
// The guild donation reward (catalogue entry 89): how much the player donated
// to the guild today, and the day's reward to claim. The guild activity
// replies keep every reply here and decide what the screen does.

#include "app/base/replies/ReplyConventions.h"
#include "platform/ModuleSet.h"
#include "social.pb.h"

namespace kh {

class ActivityZZCCSystem : public Module<ActivityZZCCSystem> {
public:
    static constexpr int kId = 89;

    void OpenPanel();
    void GetGift();
    void SetPkgData(const msg::DseGuildDonateRewardOp& pkg) { pkgData.keep(pkg); }

    reply::Kept<msg::DseGuildDonateRewardOp> pkgData;
    bool isOpenZHG = false;
};

}  // namespace kh
