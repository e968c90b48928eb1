#pragma once
// The slot machine (activity 31): a single spin (50 gems once the day's free
// spins are used up), a premium spin (500 gems) and ten spins (500 gems once
// the free spins are used up), with a rank list. The server decides every
// outcome; the client checks the gems first and offers the recharge screen
// when they are short.

#include <optional>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class LaohujiSystem : public Module<LaohujiSystem> {
public:
    static constexpr int kSpinPrice = 50;
    static constexpr int kPremiumPrice = 500;
    // The data reply's `free` once the day's free spins are spent.
    static constexpr int kNoFreeSpins = 3;

    // The catalogue entry: asks for the machine's data; the reply opens the screen.
    void OpenPanel();
    void setData(const msg::DseOnearmedBanditDataRequest& pkg);
    void setRequestData(const msg::DseOnearmedBanditRequest& pkg);

    // The screen's buttons. Each checks the gems first (the pay prompt when short).
    void RedBtnLicked();    // single spin
    void RedBtn10Licked();  // ten spins
    void BlueBtnLicked();   // premium spin
    // Repeats the last play; short of gems shows a toast instead of the prompt.
    void OneMorePlay();

    const msg::DseOnearmedBanditDataRequest* data() const { return data_.get(); }
    std::vector<msg::RankPlayer> getRankData() const;
    std::optional<int> PlayType;
    int RequestResult = 0;
    bool isfree = false;
    std::vector<msg::DropData> RequestData;

private:
    int freeState() const { return data_.has() ? data_->free() : 0; }
    void payPrompt();
    reply::Kept<msg::DseOnearmedBanditDataRequest> data_;
};

}  // namespace kh
