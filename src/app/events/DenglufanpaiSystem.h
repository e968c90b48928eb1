#pragma once
// The login card flip (activity 26): the day's card is flipped once a day and
// a final reward is claimed once every card is turned. The server decides
// the cards and the rewards; the screen shows what the replies carry.

#include "app/base/replies/ReplyConventions.h"
#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class DenglufanpaiSystem : public Module<DenglufanpaiSystem> {
public:
    // The catalogue entry: asks for the cards; the reply opens the screen.
    void OpenPanel();
    // Flips today's card.
    void DceLoginPokerAction();
    // Claims the final reward.
    void DceLoginPokerFinal();

    void setData(const msg::DseLoginPokerOpen& pkg) { data_.keep(pkg); }
    const msg::DseLoginPokerOpen* getData() const { return data_.get(); }
    void setPokerActionData(const msg::DseLoginPokerAction& pkg) { action_.keep(pkg); }
    const msg::DseLoginPokerAction* getPokerActionData() const { return action_.get(); }
    void setPokerGold(int gold) { gold_ = gold; }
    int getPokerGold() const { return gold_; }

private:
    reply::Kept<msg::DseLoginPokerOpen> data_;
    reply::Kept<msg::DseLoginPokerAction> action_;
    int gold_ = 0;
};

}  // namespace kh
