#pragma once
// The token exploration draws, each with a score ranking: the ghost-ship
// treasure (catalogue entry 11), the gold-leader exploration (entries 39 and
// 49, one controller and one screen) and the limited warship draw (13). The
// catalogue arms the screen and asks for the data and the ranking; the
// opening reply creates the screen. Short of tokens, the ghost ship and the
// gold leader first buy the full amount, then explore in the same step.

#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "arena.pb.h"
#include "common.pb.h"
#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

// The rank list the event keeps for its screen.
class DrawRankKeeper {
public:
    void setRankData(const msg::RankPlayerList& list) { rank_.assign(list.list().begin(), list.list().end()); }
    const std::vector<msg::RankPlayer>& getRankData() const { return rank_; }

private:
    std::vector<msg::RankPlayer> rank_;
};

class TanbaoSystem : public Module<TanbaoSystem>, public DrawRankKeeper {
public:
    static constexpr int kEntry = 11;
    static constexpr int kRankType = 5;
    void openFromCatalogue();
    void OnceTanbao() { explore(1, 1, 1); }
    void TenTanbao() { explore(10, 2, 2); }
    void FiftyTanbao() { explore(50, 4, 4); }
    void GetFreeTanbao();
    void OpenOneBox(const msg::DropList& list);
    void OpenTenBox(const msg::DropList& list);

    void onRankList(const msg::DseRankList& pkg);
    void onData(const msg::DseGhostShipData& pkg);
    void onExplore(const msg::DseGhostShip& pkg);
    void onBuy(const msg::DseBuyGhostShip& pkg);

    bool Open = false;
    // The screen's free flag and token count, kept for a screen not open yet.
    bool canfree = false;
    int tokens = 0;

private:
    void explore(int n, int buyType, int exploreId);
};

class JinPaiLingXiuSystem : public Module<JinPaiLingXiuSystem>, public DrawRankKeeper {
public:
    static constexpr int kEntry = 39, kSecondEntry = 49;
    static constexpr int kSecondLevel = 50;
    // The catalogue tap of entry 39 or 49.
    void openFromCatalogue(int model);
    void OnceTanbao() { explore(1); }
    void TenTanbao() { explore(10); }
    void FiftyTanbao() { explore(50); }
    void GetFreeTanbao();
    // The price of an order purchase of `num` orders, from the model's parameters.
    static long long orderPrice(int model, int num);

    void onInfo(const msg::DseGoldLeaderInfo& pkg);
    void onGetOrder(const msg::DseGoldLeaderGetOrder& pkg);
    void onExplore(const msg::DseGoldLeaderExplore& pkg);
    void onBuyOrder(const msg::DseGoldLeaderBuyOrder& pkg);

    bool Open = false;
    int model = kEntry;  // the entry that opened the screen, sent as `funcid`
    const msg::DseGoldLeaderInfo* PkgData() const { return pkg_.get(); }

private:
    void explore(int n);
    reply::Kept<msg::DseGoldLeaderInfo> pkg_;
};

class XianshizhanjianSystem : public Module<XianshizhanjianSystem>, public DrawRankKeeper {
public:
    static constexpr int kEntry = 13;
    static constexpr int kRankType = 6;
    static constexpr long long kFreeEvery = 72000;  // `Time`
    void openFromCatalogue();
    void blueClicked();
    void redClicked();
    void AutoChouJiang();
    // Free draws now: the ones left plus one when the free wait has passed.
    int freeDraws() const;
    void BuyZJL(int id, int mode);
    void setValue(int rank, int totalscore, int freetimes, int lastfreetime);
    // Hands the rank and the score to the open ten-fold result screen.
    void setOpenTenValue();

    void onRankList(const msg::DseRankList& pkg);
    void onData(const msg::DseLimitShipData& pkg);
    void onDraw(const msg::DseLimitShip& pkg);
    void onBuy(const msg::DseLimitShipBuyItem& pkg);

    bool Open = false;
    int rank = 0, totalscore = 0, freetimes = 0, lastfreetime = 0;
    int mode = 1;
};

}  // namespace kh
