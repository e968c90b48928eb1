#pragma once
// The arena as the server last told it: the player's own standing (a copy of
// the last DseArenaData), the three opponent lists of the last DseArenaList,
// the top-ten rows and the merged rows the arena screen's fight tab shows,
// the opening flags that decide which screen the next arena reply opens, and
// the opponent chosen for a fight or a sweep. Nothing is stored on disk; the
// daily pirate and transport-line attempts live with the side modes.

#include <optional>
#include <string>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "app/shell/managers/EventManager.h"
#include "arena.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ArenaSystem : public Module<ArenaSystem> {
public:
    // Where a row came from; a player in several lists keeps the later kind
    // (enemy over target over top ten).
    static constexpr int kTopTen = 1, kEnemy = 2, kTarget = 3;
    struct Entry {
        msg::RankPlayer serverData;
        int type = kTopTen;
    };
    struct Rows {
        std::vector<Entry> topTen;  // the top ten in the server's order
        std::vector<Entry> merged;  // the fight tab's rows, by rank
        // The 1-based row to scroll to; none leaves the screen where it was.
        std::optional<int> index;
    };
    // The rows of one list reply for a player of arena rank `ownRank` and user
    // id `ownUid`: below rank 10 the top ten lead the fight tab; the player's
    // own row is the scroll row above rank 10, the rank itself at 10 or less.
    static Rows mergeRows(const msg::DseArenaList& lists, int ownRank, const std::string& ownUid);

    ~ArenaSystem();

    // Registers the listeners of the three arena events (once).
    void init();

    const msg::DseArenaData* getRankData() const { return rankData_.get(); }
    const std::vector<Entry>& getItemList() const { return items_; }
    const std::vector<Entry>& getTop10List() const { return topTen_; }
    const std::vector<msg::RankPlayer>& getTarget8list() const { return targets_; }
    int remaincount() const { return rankData_.has() ? rankData_->remaincount() : 0; }

    void setIsOpenArenaFlag(bool v) { openArenaShop_ = v; }
    void setIsOpenArenaRankFlag(bool v) { openArena_ = v; }
    void SetOpenArenaPanel(bool v) { openHub_ = v; }
    // The adviser's hand-offs (ArenaOnNextData), taken by the next data.
    void markAdviserArena(bool shop) { (shop ? adviserShop_ : adviserFightList_) = true; }
    bool adviserArenaWaits() const { return adviserShop_ || adviserFightList_; }
    // Opens what the flags ask for, each flag taken: the arena with its
    // exchange, the arena, the combat-mode hub, then the adviser's hand-offs
    // (the arena over its exchange, the arena on its fight list).
    void OpenArenaPanel();

    // The opponent of the next fight, remembered for the fight-again button.
    struct Chosen {
        std::string name;
        int power = 0, camp = 0, targetRank = 0, ownRank = 0, score = 0, ownScore = 0;
        std::string targetUid;
    };
    void setArena_value(const Chosen& c) { chosen_ = c; }
    const Chosen& getArena_value() const { return chosen_; }
    // Fights the remembered opponent again (the battle result's button).
    void quickFight();
    // The sweep's opponent, written by the arena screen.
    std::string sweep_uid;
    int sweep_rank = 0, sweep_curRank = 0;

    // The three listeners.
    void onEnter(const msg::DseArenaData& pkg);
    void onList(const msg::DseArenaList& pkg);
    void onExchange(const msg::DseArenaExchange& pkg);

private:
    reply::Kept<msg::DseArenaData> rankData_;
    std::vector<msg::RankPlayer> topList_, enemies_, targets_;
    std::vector<Entry> topTen_, items_;
    bool openArenaShop_ = false, openArena_ = false, openHub_ = false;
    bool adviserShop_ = false, adviserFightList_ = false;
    Chosen chosen_;
    std::vector<Subscription> listeners_;
};

}  // namespace kh
