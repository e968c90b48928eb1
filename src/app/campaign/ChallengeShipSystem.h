#pragma once
// The armada challenge: the player's armada data (attempts, damage and gold
// totals, rank), the armada screen opened with it, the armada ranking, and
// the screen's result texts.

#include "app/base/replies/ReplyConventions.h"
#include "arena.pb.h"
#include "platform/ModuleSet.h"
#include "world.pb.h"

namespace kh {

class ChallengeShipSystem : public Module<ChallengeShipSystem> {
public:
    static constexpr int kRankType = 11;
    static constexpr int BATTLE_TYPE_CHALLENGEARMADA = 14;

    reply::Kept<msg::DseArmadaData> data;
    reply::Kept<msg::DseRankList> pkgRankListdata;

    void SocketOpen();
    // The armada reply: a success is kept and opens the screen; a refusal
    // keeps the previous data and shows the screen's text for its code.
    void setData(const msg::DseArmadaData& pkg);
    void OpenPanel();
    const msg::DseArmadaData* getData() const { return data.get(); }
    void socketRankList();
    void GetRankListData(const msg::DseRankList& pkg);
    static void Wind_Words(int code);
    // The hub card's rule: whether the mode is open by server age and level.
    static bool isOpen();
    void fight();
};

}  // namespace kh
