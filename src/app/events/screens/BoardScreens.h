#pragma once
// The screens of the board events: the march gacha, the dice board, the
// lucky robbery (its draw screen, five-draw window and exchange shops) and
// the Riraru chapter stages (the stage screen, comic, ranking and sweep
// result). Each reads its controller; every operation does nothing while
// its screen is closed, except open.

#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/base/ScreenPaths.h"
#include "app/tables/TableEngine.h"
#include "app/kit/List.h"
#include "arena.pb.h"
#include "battle.pb.h"
#include "common.pb.h"

namespace kh {

// A small window of a title, a body text and its confirm button.
template <class Self>
class BoardNoticeScreen : public ReplyScreen<Self> {
public:
    static constexpr const char* kLayout = "panel_activity_board_notice";

protected:
    static std::shared_ptr<Self> notice(const std::string& title, const std::string& body) {
        auto p = ReplyScreen<Self>::build(kLayout, PANELTYPE_LVL_3);
        if (!p) return nullptr;
        screenpath::label(p->layout.get(), "txt_title", title);
        screenpath::label(p->layout.get(), "txt_body", body);
        screenpath::label(p->layout.get(), "txt_ok", screenpath::text("panel_activity_board_ok"));
        screenpath::onTap(p->layout.get(), "btn_ok", [] { ReplyScreen<Self>::close(); });
        return p;
    }
};

class MarchGachaPanel : public ReplyScreen<MarchGachaPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_march_gacha";
    static std::shared_ptr<MarchGachaPanel> open();
    static void refreshPanel();
    static bool checkIfOpen() { return isOpen(); }
    std::string panelName() const override { return "ActivityMarchGachaPanel"; }
    void redraw();
};

class ActivityMonopolyPanel : public ReplyScreen<ActivityMonopolyPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_monopoly";
    static constexpr const char* kRankRow = "item_activity_monopoly";
    static std::shared_ptr<ActivityMonopolyPanel> open();
    static void refresh();
    // The pending reward choice: take it plain or at one of the two multiples.
    static void ShowDouble();
    static void StartDice();
    static void startEightDice();
    // The event's countdown, once a second.
    static void refreshTime();
    std::string panelName() const override { return "ActivityMonopolyPanel"; }
    void redraw();
    bool choosing = false;
    static void showRoll(const std::vector<int>& dice, bool walk);
    // The text of the last roll ("" before any).
    std::string lastRoll;

private:
    std::shared_ptr<List> ranks_;
    // The rewards' type size from the layout: a longer list is set smaller.
    float giftsSize_ = 0;
};

// The dice board's description: the recharge still needed for the next dice,
// the laps to the next lap reward, the dice each recharge tier gives and the
// ranking rewards by place.
class ActivityMonopolyDescPanel : public ReplyScreen<ActivityMonopolyDescPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_monopoly_desc";
    static constexpr const char* kDiceRow = "item_activity_monopoly_desc";
    static constexpr const char* kRankRow = "item_activity_monopoly_rank_desc";
    static std::shared_ptr<ActivityMonopolyDescPanel> open();
    std::string panelName() const override { return "ActivityMonopolyDescPanel"; }
    const std::shared_ptr<List>& diceList() const { return dice_; }
    const std::shared_ptr<List>& rankList() const { return ranks_; }

private:
    std::shared_ptr<List> dice_, ranks_;
};

class ActivityLuckyRobberyPanel : public ReplyScreen<ActivityLuckyRobberyPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_lucky_robbery";
    static std::shared_ptr<ActivityLuckyRobberyPanel> open();
    static void refreshPage();
    // The board stops: shows the cell reached and then the drops.
    static void startActionOne(int start, int cell, const std::vector<msg::DropData>& drops);
    static void startActionFive(int start, const std::vector<int>& cells, const std::vector<msg::DropData>& drops);
    // 1 the lucky page, 2 the gem page (1 while closed).
    static int getPageType();
    std::string panelName() const override { return "ActivityLuckyRobberyPanel"; }
    void redraw();
    void showPage(int p);
    // The draw type row id of the page shown.
    int pageTypeId() const;
    int page = 1;
    std::string lastDraw;
    // The cell the last board run started from.
    int lastStart = 0;
};

class ActivityLuckyRobberyFivePanel : public BoardNoticeScreen<ActivityLuckyRobberyFivePanel> {
public:
    static std::shared_ptr<ActivityLuckyRobberyFivePanel> open(const std::vector<library::DataTables::DisplayItem>& items,
                                                                int page);
    std::string panelName() const override { return "ActivityLuckyRobberyFivePanel"; }
    std::vector<library::DataTables::DisplayItem> items;
};

// The rules of the lucky robbery with what the page's board holds (each
// cell's prize, rare cells marked) and the recharge still needed for the
// next tickets.
class ActivityLuckyRobberyDescPanel : public BoardNoticeScreen<ActivityLuckyRobberyDescPanel> {
public:
    static std::shared_ptr<ActivityLuckyRobberyDescPanel> open(int type);
    std::string panelName() const override { return "ActivityLuckyRobberyDescPanel"; }
    int type = 1;
    std::string body;
};

class ActivityLuckyRobberyExchangePanel : public ReplyScreen<ActivityLuckyRobberyExchangePanel> {
public:
    static constexpr const char* kLayout = "panel_activity_lucky_robbery_exchange";
    static constexpr const char* kRow = "item_activity_lucky_robbery_exchange";
    static std::shared_ptr<ActivityLuckyRobberyExchangePanel> open(int shop);
    static void refresh();
    std::string panelName() const override { return "ActivityLuckyRobberyExchangePanel"; }
    int shop = 1;

private:
    std::shared_ptr<List> list_;
};

// The lucky boxes of one draw type: per box the draws it needs against the
// draws made, its gift, and the claim button or the claimed mark. The server
// decides a claim; a box short of draws is refused with its code.
class ActivityLuckyRobberyBoxPanel : public ReplyScreen<ActivityLuckyRobberyBoxPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_lucky_robbery_box";
    static constexpr const char* kRow = "item_activity_lucky_robbery_box";
    enum class Box { Short, Ready, Claimed };
    static std::shared_ptr<ActivityLuckyRobberyBoxPanel> open(int type);
    // Redraws the boxes from the controller's last reply.
    static void refresh();
    std::string panelName() const override { return "ActivityLuckyRobberyBoxPanel"; }
    // The state of box `box` (from 1) of the type shown.
    Box boxState(int box) const;
    const std::shared_ptr<List>& list() const { return list_; }
    int type = 1;

private:
    void redraw();
    std::shared_ptr<List> list_;
};

class ActivityRiraruPanel : public ReplyScreen<ActivityRiraruPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_riraru";
    static constexpr const char* kRow = "item_activity_riraru_stage";
    static std::shared_ptr<ActivityRiraruPanel> open();
    static void refreshPanel();
    std::string panelName() const override { return "ActivityRiraruPanel"; }
    void redraw();
    void showChapter(int c);
    List* list() const { return list_.get(); }
    int chapter = 1;
    // The stage ids of the chapter shown.
    std::vector<int> stages;

private:
    std::shared_ptr<List> list_;
};

// The stage list is part of the Riraru screen; these are its operations.
struct ActivityRiraruStagePanel {
    static void StageFresh() { ActivityRiraruPanel::refreshPanel(); }
    static void closePanel() { ActivityRiraruPanel::close(); }
};

// The buff choice of a won stage: its two buffs with their values; a tap asks
// for that buff, and the choice's reply closes the window.
class ActivityRiraruChooseBuffPanel : public ReplyScreen<ActivityRiraruChooseBuffPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_riraru_choose_buff";
    static std::shared_ptr<ActivityRiraruChooseBuffPanel> open(int stage);
    static void closePanelByOther() { close(); }
    std::string panelName() const override { return "ActivityRiraruChooseBuffPanel"; }
    int stage = 0;
};

// The stage rewards of a chapter: per stage its win reward and the claim
// button (state 1) or the claimed stamp (state 2).
class ActivityRiraruRewardPanel : public ReplyScreen<ActivityRiraruRewardPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_riraru_reward";
    static constexpr const char* kRow = "item_activity_riraru_award_reward";
    static std::shared_ptr<ActivityRiraruRewardPanel> open(int chapter);
    // Redraws the rows after the reward of `stage` was claimed.
    static void refreshPanel(int stage);
    std::string panelName() const override { return "ActivityRiraruRewardPanel"; }
    List* list() const { return list_.get(); }
    int chapter = 1;
    std::vector<int> stages;

private:
    std::shared_ptr<List> list_;
};

class ActivityRiraruComicPanel : public BoardNoticeScreen<ActivityRiraruComicPanel> {
public:
    // Shows the stage's comic and marks it seen for this player.
    static std::shared_ptr<ActivityRiraruComicPanel> open(int stage, bool replay);
    std::string panelName() const override { return "ActivityRiraruComicPanel"; }
    int stage = 0;
};

class ActivityRiraruRankPanel : public BoardNoticeScreen<ActivityRiraruRankPanel> {
public:
    static std::shared_ptr<ActivityRiraruRankPanel> open(const msg::DseRankList& list);
    std::string panelName() const override { return "ActivityRiraruRankPanel"; }
    std::vector<msg::RankPlayer> rows;
};

class RiraruSweepResultPanel : public BoardNoticeScreen<RiraruSweepResultPanel> {
public:
    static std::shared_ptr<RiraruSweepResultPanel> open(const msg::DseBattleStartBySweep& sweep);
    std::string panelName() const override { return "RiraruSweepResultPanel"; }
    std::vector<msg::DseBattleStart> fights;
};

}  // namespace kh
