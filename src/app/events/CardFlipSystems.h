#pragma once
// The two card-flip events: the refit card flip (ActivityJDGZSystem, entry
// 107) and the lucky card flip (ActivityXYFPSystem, entry 109). The server
// deals nine prize cards; the player turns them one at a time on a board of
// nine positions and may pay for a new deal. The refit flip prices each turn
// from its cost table, has free turns and may start with a blueprint put in;
// the lucky flip takes one ticket a turn, earns tickets by recharging and
// keeps a score ranking. The server decides every outcome: the controllers
// keep the current deal for the screens and work out the prices they show.

#include <map>
#include <optional>
#include <vector>

#include <google/protobuf/repeated_field.h>

#include "festival.pb.h"
#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

// The state of one deal: the nine prizes, the positions turned and what each showed.
struct CardDeal {
    std::vector<msg::DropData> dropList;      // the nine prizes dealt; empty: nothing dealt
    std::vector<int> openedPos;               // positions 1-9 turned, in turning order
    std::map<int, msg::DropData> openedAwards;  // position -> the prize shown there
    std::vector<int> openedAwardsPos;         // the server's realopenedpos

    bool isStarted() const { return !dropList.empty(); }
    int lastCardsCnt() const { return 9 - static_cast<int>(openedAwards.size()); }
    bool isGetten(int i) const;
    // Gives each turned position its prize from `rewards`, in step. Answers the
    // last position that had no prize before (the newly turned one), or 0.
    int takeAwards(const google::protobuf::RepeatedField<int>& opened, const msg::DropList& rewards);
    void clearTurns() {
        openedPos.clear();
        openedAwards.clear();
        openedAwardsPos.clear();
    }
};

class ActivityJDGZSystem : public Module<ActivityJDGZSystem> {
public:
    static constexpr int kId = 107;

    bool OpenPanel = false;  // the screen is open
    CardDeal deal;
    int putPaper = 0;   // the blueprint put into the deal; 0: none
    int freeTimes = 0;  // free turns left

    // The catalogue's tap: the blueprint list, then the info.
    void requestInfo();
    void OpenPanelFunc();
    void closePanel();
    void OpenRank(int fieldType);
    // Stores a successful reply and plays its animation on the screen.
    void SetPkgData(const msg::DseModernMod& pkg);
    // The whole reply: stores it, then opens, refreshes or shows its failure.
    void dealReply(const msg::DseModernMod& pkg);

    void sendStart(bool usePaper);
    void sendOpenItem(int pos);
    void sendRestart();

    bool isStarted() const { return deal.isStarted(); }
    int lastCardsCnt() const { return deal.lastCardsCnt(); }
    bool isGetten(int i) const { return deal.isGetten(i); }
    bool hasPut() const { return putPaper != 0; }
    int putPaperId() const;    // para position 2
    int awardPaperId() const;  // para position 3
    long long restartCost() const;
    // The price of the next turn: the cost row of (turned + 1).
    long long currentCost() const;
    // How many blueprints of para position 2 the player holds.
    int checkPaper() const;
};

class ActivityXYFPSystem : public Module<ActivityXYFPSystem> {
public:
    static constexpr int kId = 109;

    struct RankRow {
        std::string uid, name;
        int rank = 0, score = 0, region = 0;
    };

    bool OpenPanel = false;  // the screen is open
    CardDeal deal;
    int activityItemCount = 0;  // tickets held
    int charged = 0;            // gems recharged during the event
    int score = 0, rank = 0;    // the player's own ranking
    std::vector<RankRow> rankData;

    void requestInfo();  // the catalogue's tap
    void OpenPanelFunc();
    void closePanel();
    void SetPkgData(const msg::DseCenterLuckyCard& pkg);
    void dealReply(const msg::DseCenterLuckyCard& pkg);

    void sendStart();
    void sendOpenItem(int pos);
    void sendRestart();
    void sendRank();

    bool isStarted() const { return deal.isStarted(); }
    int lastCardsCnt() const { return deal.lastCardsCnt(); }
    bool isGetten(int i) const { return deal.isGetten(i); }
    long long restartCost() const;  // para position 4
    long long currentCost() const { return 1; }
    // Gems still to recharge for the next ticket.
    long long nextCost() const;
    // The gems to the next ticket for `charged` gems, the base B and step S
    // that apply beyond the recharge table.
    static long long nextCostFor(long long charged, long long base, long long step);
};

}  // namespace kh
