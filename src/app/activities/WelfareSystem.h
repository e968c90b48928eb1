#pragma once
// The welfare controller: the open-on-reply flags of the general welfare
// event and the reward display (the welfare window itself is the general
// activity window, opened by the activity hub); the shared exchange screen's
// data and the recharge exchange's points and counts. Every flag is a one-shot that its reply takes; the general welfare event's waits past a refusal.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class WelfareSystem : public Module<WelfareSystem> {
public:
    // ---- the reward display of a claim in the welfare window ----
    // Arms the display of the next successful claim with the item it shows.
    void setActivityShowPanelFlag(bool on, int itemId = 0);
    bool activityShowPanelFlag() const { return showFlag_.isSet(); }
    // Shows the claimed reward when armed (and disarms).
    void openActivityShowPanel(int activityId);

    // ---- the general welfare event ----
    void openQMFLPanel();  // arms its screen and asks for the state
    void showQMFLPanel(const msg::DseGeneralWelfareOp& pkg);
    // A refused reply opens nothing and keeps the previous state; the open request waits for
    // the next state the server sends.
    void showQMFLPanelRefused() {}
    const msg::DseGeneralWelfareOp* generalWelfare() const { return welfare_.get(); }

    // ---- exchanges ----
    struct ExchangeData {
        int spyscore = 0;
        std::vector<int> ids, times;
    };
    void openSuperDH(int kind);  // arms the shared screen and asks for the exchange's data
    void setDHSuperData(const msg::DseConsumeExchangeData& pkg);
    void setCapDHSuperData(const msg::DseSuperExchangeInfo& pkg);
    void openSuperDHPanel(int kind);
    const ExchangeData& exchangeData() const { return exchange_; }

    void openCzddhPanel();
    void showCzddhPanel(const msg::DseRechargeExchangeOpen& pkg);
    int rechargePoints() const { return ownPoint_; }
    const std::map<int, int>& rechargeExchangeTimes() const { return exchangeTimes_; }


    // ---- recharge events ----
    // The recharge-every-day data opens its screen when its bar entry asked
    // for it (the flag set, the data requested); the login clears the flag
    // before its own silent request of a new player's data.
    void openRechargeEvery();
    void SetRechargeEveryFlag(bool on) { rechargeEveryOpen_.set(on); }
    bool takeRechargeEvery() { return rechargeEveryOpen_.take(); }
    // The recharge gift's data request went out: its next data reply was
    // asked for (read and cleared by that reply).
    void markRechargeGiftAsked() { rechargeGiftAsked_.set(true); }
    bool takeRechargeGiftAsked() { return rechargeGiftAsked_.take(); }

private:
    reply::OneShot showFlag_, qmflOpen_, superDHOpen_, czddhOpen_, rechargeEveryOpen_, rechargeGiftAsked_;
    int showItem_ = 0;
    reply::Kept<msg::DseGeneralWelfareOp> welfare_;
    ExchangeData exchange_;
    int ownPoint_ = 0;
    std::map<int, int> exchangeTimes_;
};

// The toast text of one reward of a recharge gift (drop kind, item, count):
// currencies show their name, merit its count and name, the rest the name and
// " X " count (one for the kinds that come as a single grant); "" when the
// reward has no display record.
std::string rechargeRewardText(int type, int item, int count);

}  // namespace kh
