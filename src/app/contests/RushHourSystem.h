#pragma once
// The rush-hour ladder: a monthly ranked contest between players of several
// servers. A season passes through preparation, the ranking phase (fights
// that earn stars, with a promotion fight at the top of every third grade),
// an interval, the points phase and worship. The server holds every rule and
// result; the controller keeps the last state it sent, works out the step
// from the server clock, spaces fights near the end of a phase, lights the
// red dots and hands fights to the battle replay.

#include <string>
#include <utility>
#include <vector>

#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

namespace rushhour {

constexpr int YB = 1, PWS = 2, GD = 3, JFS = 4, MB = 5;

// The ladder's calendar: row 1 of "rankBaseData.txt".
struct Calendar {
    int startDay = 1, startHour = 0, startMinute = 0;
    int ranktime1 = 1, ranktime2 = 1;
    int endHour = 0, endMinute = 0;
    long long firstStarTime = 0;
};

// The instants of the season that `now` belongs to. Times are seconds whose
// UTC calendar fields are the server's wall clock.
struct Season {
    long long start = 0;       // 00:00 of the start day
    long long rankStart = 0;   // start of the ranking phase
    long long rankEnd = 0;     // end of the ranking phase
    long long pointsStart = 0; // start of the points phase
    long long pointsEnd = 0;   // end of the points phase
};
Season seasonAt(const Calendar& c, long long now);
// The step (YB ... MB) at `now`.
int stepAt(const Calendar& c, long long now);
// The number of seasons begun since the first, counted by months.
int seasonCount(const Calendar& c, long long now);
// The last 30 minutes of the ranking phase or the last hour of the points phase.
bool lastHalfHour(const Calendar& c, long long now);
// A promotion fight is due at the top of grades 3, 6, 9, 12 and 15.
bool promotionDue(int grade, int star);
// The x offset of a grade image by the letter before its extension ("t", "s", "f"); 0 for others.
int gradeImageOffset(const std::string& image, int t, int s, int f);
// The price of the next bought fight: `costs` lists the price of each purchase
// in turn ("|10|20|40"), the last one standing for every later purchase; -1
// when the list names no price.
int fightPrice(const std::string& costs, int bought);

// What an opponent's row offers: a fight in the ranking and points phases, a
// bet on a points-phase player (for the players that phase does not list),
// or nothing to do (a defeated opponent, a bet placed, a step without fights).
enum class RowAction { Fight, Defeated, Bet, BetPlaced, BetClosed, Closed, Own };
RowAction rowAction(int step, bool inPoints, bool defeated, int betRank, bool isBetChoice, bool own = false);

}  // namespace rushhour

class RushHourSystem : public Module<RushHourSystem> {
public:
    static constexpr int YB = rushhour::YB, PWS = rushhour::PWS, GD = rushhour::GD, JFS = rushhour::JFS, MB = rushhour::MB;
    static constexpr int fight_pws_pt = 1, fight_pws_jj = 2, fight_pws_jf = 3, fight_record = 4;
    static constexpr int SecondLimit = 5;
    static constexpr int kBattleType = 24;

    // ---- state the server sent
    bool OPenPanel = false;
    int op_type = 0, cur_period = 0, challenge_count = 0, buy_challenge_count = 0;
    std::vector<int> got_challenge_rewards, got_grade_rewards, got_period_rewards;
    int period_grade_1 = 0, period_grade_2 = 0;
    bool worshiped = false;
    int grade = 0, star = 0, prom_challenge_count = 0, prom_brave_medal = 0;
    std::vector<msg::RushHourPlayerInfo> opponent_list;
    msg::TacticInfo att_tactic, def_tactic;
    msg::BattleInfo battle_info;
    bool attack_win = false;
    std::vector<msg::RushHourRankPlayer> rank_list;
    int my_rank = 0, max_rush_rank = 0;
    std::vector<msg::RushHourBattleSummary> battle_list;
    std::vector<msg::RushHourMyBtlSummary> my_battle_list;
    int rush_total_count = 0;
    std::vector<msg::RushHourHonorInfo> honor_hall;
    std::string bet_name;
    int bet_head = 0, bet_yestoday_rank = 0, bet_rank = 0;
    int type = 0;
    int Oldgrade = 0, Oldstar = 0, Oldprom_brave_medal = 0;
    std::string StepCode;
    int counter = 5;
    bool battleFlag = false, selfZB_Win = false;
    int Fight_Rank = 0;
    int fight_type = 0;
    bool welfare_state = false;
    std::vector<msg::RushHourWelfareInfo> welfare_list;
    bool isSocket = false;

    // ---- operations
    void SetPkgData(const msg::DseRushHourOp& pkg);
    void DealData(const msg::DseRushHourOp& pkg);         // the state reply
    void DealWelfare(const msg::DseRushHourWelfareOp& pkg);
    void BattleOverShow(const msg::DseRushHourOp& pkg);
    void BattleFightShow();
    void ReplayFight();
    std::pair<bool, std::string> getBattleCanUse() const;
    void FreshControl();
    void setShowActiviPanel(bool on) { showFlag_ = on; }
    bool getShowActiviPanel() const { return showFlag_; }
    void OpenPanel();
    int GetRushHourStep() const;
    bool IsJJCPanel() const { return rushhour::promotionDue(grade, star); }
    bool IsChangeToJJS() const;
    bool IsInJFS() const;
    bool IsCanFight();
    bool IsLastHalfHour() const;
    // A fight request leaves: the standing it started from, and the spacing near a phase's end.
    void fightStarts();
    void tick();  // what the main tick's `counter` step does
    bool AwardRedFlag() const;
    bool isShowFlag() const;
    // The fights left in the current phase (ranking or points).
    int fightsLeft() const;
    // Fights that may still be bought in the current phase, and the price of the next one (-1: unknown).
    int buysLeft() const;
    int nextFightPrice() const;
    // What the row of an opponent offers in the current step.
    rushhour::RowAction rowAction(const msg::RushHourPlayerInfo& player) const;
    // The closing step's worship is open to the player.
    bool canWorship() const { return GetRushHourStep() == MB && !worshiped; }
    // The ladder's purchases and choices, each with the loading frame. A bet or
    // a worship the step does not allow shows its refusal and sends nothing.
    void buyFights() { request(4, -1, "", 1); }
    void buyShopItem(int shopId) { request(7, -1, "", shopId); }
    void askHonourHall() { request(9); }
    void bet(const std::string& playerUid);
    void worship(int kind);  // 1 the plain worship, 2 the grand one
    // Sends a ladder request with the loading frame (the screens' actions).
    void request(int op, int requestType = -1, const std::string& uid = "", int param = -1);
    // The loading frame a ladder request waits under.
    static void showWait();

    rushhour::Calendar calendar() const;
    // The ladder has never run yet: its entries only say so.
    bool beforeFirstSeason() const;

private:
    bool showFlag_ = true;
};

}  // namespace kh
