#pragma once
// The coastal storm (ActivityHAFBSystem, entry 97) and the thunder bombing
// (ActivityLTHZSystem, entry 127): attacks paid by free counts or gems earn
// score and drops, score thresholds unlock rewards claimed one by one, and a
// ranking lists the best scorers. The server computes every attack; the
// controllers keep the last reply for the screens, check the thresholds and,
// in the thunder bombing, choose how the drops are shown. Their `OpenPanel`
// asks the next successful info reply to build the screen.

#include <optional>
#include <string>
#include <vector>

#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

// The fields of the last successful reply, as received; one shape for both events.
template <class Reply>
struct StormState {
    using Self = std::decay_t<decltype(std::declval<Reply>().self_info())>;
    using Player = std::decay_t<decltype(std::declval<Reply>().rank_list(0))>;

    int opt = 0, sub_type = 0, res = 0;
    std::optional<Self> self_info;
    std::optional<msg::DropList> drop_list;
    int rand_fire_score = 0;
    int gift_score = 0;
    std::vector<Player> rank_list;
    int rank = 0;

    void store(const Reply& pkg) {
        opt = pkg.opt();
        sub_type = pkg.sub_type();
        res = pkg.res();
        if (pkg.has_self_info()) self_info = pkg.self_info();
        else self_info.reset();
        if (pkg.has_drop_list()) drop_list = pkg.drop_list();
        else drop_list.reset();
        rand_fire_score = pkg.rand_fire_score();
        if (pkg.opt() == 3) {
            rank_list.assign(pkg.rank_list().begin(), pkg.rank_list().end());
            rank = pkg.rank();
        } else {
            gift_score = pkg.gift_score();
        }
    }
    int score() const { return self_info ? self_info->score() : 0; }
    bool claimed(int id) const {
        if (!self_info) return false;
        for (int g : self_info->gift_list())
            if (g == id) return true;
        return false;
    }
};

// One score-reward row: its id and threshold.
struct StormReward {
    int id = 0;
    int score = 0;
    int giftid = 0;  // what the reward brings (a gift of the gift table)
};

class ActivityHAFBSystem : public Module<ActivityHAFBSystem> {
public:
    static constexpr int kId = 97;
    bool OpenPanel = false;
    StormState<msg::DseCoastalStormOp> state;
    bool isShowTX = true;
    int FightType = 1;

    // The catalogue's tap: asks for the info and the screen.
    void OpenPanelFunc();
    void GetRewardFunc(int id);
    // Refused with a toast when the player can pay neither with a free attack nor with gems.
    void Attack(int type, bool showEffect);
    void sendRank();
    void SetPkgData(const msg::DseCoastalStormOp& pkg) { state.store(pkg); }
    void dealReply(const msg::DseCoastalStormOp& pkg);
    // A reached score reward is unclaimed.
    bool FGWJFlagFunc() const;
    long long price(int type) const;  // para position type + 1
    static std::vector<StormReward> rewards();
};

class ActivityLTHZSystem : public Module<ActivityLTHZSystem> {
public:
    static constexpr int kId = 127;
    bool OpenPanel = false;
    StormState<msg::DseThunderBombingOp> state;
    bool isShowTX = true;
    bool isCostGem = false;
    int FightType = 1;  // the screen's: 1 or 10 shots

    void OpenPanelFunc();
    void requestInfo();
    void GetRewardFunc(int id);
    void sendShoot(int times, bool noAnim);
    void showRank();
    void SetPkgData(const msg::DseThunderBombingOp& pkg) { state.store(pkg); }
    void dealReply(const msg::DseThunderBombingOp& pkg);

    // The first reached, unclaimed score reward.
    std::optional<int> canOpenNew() const;
    bool isAllReceived() const;
    int receivedLast() const;
    bool canOpenBox(int id) const;
    bool isOpened(int id) const { return state.claimed(id); }

    // The free bombs left: while one is, a shot of either kind is free.
    int freeBombs() const;
    long long oneCost() const;
    long long tenCost() const;
    long long oneGold() const;
    long long tenGold() const;
    long long rechargeScore() const;
    int enterLevel() const { return 1; }
    static std::vector<StormReward> rewards();
};

}  // namespace kh
