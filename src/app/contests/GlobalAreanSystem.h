#pragma once
// The global arena: a weekly contest between servers in which players hold
// and raid islands spread over pages, climb a rank list, worship, chat and
// share their battle reports. One operation request (DceRobGoldOp) carries
// almost all of it; the controller keeps copies of what the replies bring,
// opens a screen only on the first reply after its opener, shows the result
// toasts, plays the contest's battles and answers the contest's day gate.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "arena.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class GlobalAreanSystem : public Module<GlobalAreanSystem> {
public:
    // The current record: what the last main-page or island-page reply said.
    struct CurData {
        std::optional<int> lv_seg_id, score, page, rob_count, rank, resourcenum;
        // The resource contest's attempts bought so far, and those left.
        std::optional<int> buychanlengnum, challengnum;
        std::optional<bool> worshiped, chat_red_point, has_new_battle;
    };
    struct BattleRecord {
        msg::TacticInfo att, def;
        msg::BattleInfo info;
        int result = 0;  // 3 won, 0 lost
        int add_gold = 0, talent_add_gold = 0;
        // The resource contest's attack: its gain (add_gold) is resource, not gold.
        bool resource = false;
    };
    struct Opponent {
        std::string name;
        long long power = 0;
        int camp = 0;
    };
    struct Reports {
        std::vector<msg::RobGoldChat> chatList;
        std::vector<msg::RobGoldBattleSummary> zbList;
    };

    static constexpr const char* kOpenTimeKey = "open_globalArean_time";

    int curPageCount = 0;  // the island page to reopen; set by the island screen
    bool isZB = false;      // the last opening came back from the report screen
    std::optional<std::string> battleId;
    bool chatbattle = false;
    bool ifBattleReview = false;

    // ---- openers
    void openGlobalAreanPanel(std::optional<bool> isFromZB = std::nullopt);
    // The main screen's way to the islands: the page's reply opens the island screen.
    void openIslandPage(int page);
    void openGlobalAreanRankPanel();
    void openGlobalAreanKjsPanel();
    void openGlobalAreandhPanel();
    void openGlobalAreanzbPanel();
    // Sends the last battle to the chat; nothing when no battle was fought.
    void shareBattle();
    // An operation of the island screens (page turns, attacks, collections).
    void sendOp(int opType, std::optional<int> page = std::nullopt, std::optional<int> islandId = std::nullopt,
                std::optional<std::string> uid = std::nullopt);

    // ---- reply intake
    void initCurData(const msg::DseRobGoldOp& pkg);
    // The resource contest's page: a page the server refuses keeps the last one.
    void initCurData(const msg::DseResourceData& pkg);
    void showResultTxt(const msg::DseRobGoldOp& pkg) const;
    // `resource`: the battle is the resource contest's, whose gain is resource.
    void setBattleData(const msg::DseRobGoldOp& pkg, bool resource = false);
    // A resource contest's attack the server let through (codes 0 to 2) plays
    // its battle; a refused one opens the dialog of its refusal.
    void onResourceAttack(const msg::DseResourceAttack& pkg);
    void setCurzbData(const msg::DseRobGoldChatOp& pkg);
    void setCurRankData(const std::vector<msg::RobGoldPlayer>& list) { rankList_ = list; }
    // The resource contest's three rankings, kept whole.
    void setCurRankData(const msg::DseResourceRanklist& pkg) { resourceRank_.keep(pkg); }
    // The resource contest's battle reports.
    void setResourceReports(const msg::DseResourceReport& pkg) { resourceReports_.keep(pkg); }
    void setCurKjsData(const msg::DseResourceScience& pkg) { science_.keep(pkg); }
    void setCurdhData(const std::vector<msg::buyinfo>& info) { exchange_ = info; }
    void setCurData_count(int count);
    void showGlobalAreanPanel(int openType);
    void showGlobalAreanRankPanel();
    void showGlobalAreanKjsPanel();
    void showGlobalAreandhPanel();

    // ---- queries
    const std::optional<CurData>& getCurData() const { return cur_; }
    const std::optional<std::vector<msg::RobGoldIslandInfo>>& getDYDataList() const { return islands_; }
    const std::optional<std::vector<msg::RobGoldPlayer>>& getCurRankData() const { return rankList_; }
    const msg::DseResourceRanklist* getResourceRankData() const { return resourceRank_.get(); }
    const msg::DseResourceReport* getResourceReports() const { return resourceReports_.get(); }
    const std::vector<msg::EnemyPlayer>& getEnemyList() const { return enemies_; }
    const msg::DseResourceScience* getCurKjsData() const { return science_.get(); }
    const std::optional<std::vector<msg::buyinfo>>& getCurdhData() const { return exchange_; }
    const Reports& getCurzbData() const { return reports_; }
    std::pair<std::optional<int>, std::optional<int>> getScoreRank() const { return {addScore_, curRank_}; }
    std::optional<int> getTSGoodsid() const { return eventId_; }
    std::optional<int> getTSGoldCount() const { return eventGold_; }
    const std::optional<Opponent>& getChoosePerson_value() const { return opponent_; }
    const std::optional<BattleRecord>& getBattleRecord() const { return battle_; }
    void setGgaFromFlag(bool v) { fromReport_ = v; }
    bool getOverflag() const { return over_; }
    bool isShowFlag() const { return redDot_; }
    void setGlobalAreanFlag(bool v) { redDot_ = v; }
    int getCurdhServerCountByid(int id) const;
    // The purchase of attempts that comes next (those bought so far + 1).
    int nextPurchase() const { return (cur_ ? cur_->buychanlengnum.value_or(0) : 0) + 1; }

    // ---- time and gate
    std::pair<bool, std::string> getGlobalAreanCanUse() const;
    bool isInBeginTime() const { return true; }
    std::pair<long long, long long> getCurOpenDate() const;
    bool isOver() const;

    // ---- battle
    void initGlobalBattle();
    void startGlobalBattle();

private:
    // The island-page fields of operations 1 to 7.
    void takePage(const msg::DseRobGoldOp& pkg);
    CurData& cur();

    std::optional<CurData> cur_;
    std::optional<std::vector<msg::RobGoldIslandInfo>> islands_;
    std::optional<std::vector<msg::RobGoldPlayer>> rankList_;
    std::optional<int> eventId_, eventGold_, addScore_, curRank_;
    std::optional<BattleRecord> battle_;
    std::optional<Opponent> opponent_;
    reply::Kept<msg::DseResourceScience> science_;
    reply::Kept<msg::DseResourceRanklist> resourceRank_;
    reply::Kept<msg::DseResourceReport> resourceReports_;
    std::vector<msg::EnemyPlayer> enemies_;
    std::optional<std::vector<msg::buyinfo>> exchange_;
    Reports reports_;
    reply::OneShot opening_, rankOpen_, scienceOpen_, exchangeOpen_;
    bool fromReport_ = false, redDot_ = false;
    // Set by the first page after the week's end; told: the end was shown in this end window.
    bool over_ = false, overTold_ = false;
};

}  // namespace kh
