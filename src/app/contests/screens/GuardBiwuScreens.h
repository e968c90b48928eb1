#pragma once
// The weekly tournament's screens: the tournament screen (its challenge,
// revenge and ranking tabs, the sign-up, refresh, purchase and worship
// buttons, and the hall of honour), the fight result, the fight purchase and
// the worship dialog. They draw what BiwuSystem holds and send its requests.

#include <memory>
#include <optional>
#include <string>

#include "app/base/ReplyScreen.h"
#include "app/kit/List.h"
#include "arena.pb.h"

namespace kh {

class GuardBiwuPanel : public ReplyScreen<GuardBiwuPanel> {
public:
    static constexpr const char* kLayout = "guard_biwu_panel";
    static constexpr int kChallenge = 0, kRanking = 1, kRevenge = 2, kHonour = 3;

    // Opens on a tab (the challenge tab by default); an open screen switches to it.
    static std::shared_ptr<GuardBiwuPanel> open(int tab = kChallenge);
    std::string panelName() const override { return "GuardBiwuPanel"; }
    // Redraws of the open screen's tabs; nothing while it is closed.
    static void initTZPanel(bool refreshed = false);
    static void initCDPanel();
    static void initPHPanel();
    static void ShowRongYaoDT();
    static void setSignBtnEnable(bool on);
    static void refreshChallengeTiems(int n);
    // The text of a sign-up result on the screen (and as a toast).
    static void showWords(int result);
    static void havMobaiRefresh();
    static void refresBomontText();

    int tab() const { return tab_; }
    void showTab(int tab);
    void fightRow(std::size_t index);

    const std::shared_ptr<List>& rowList() const { return list_; }

private:
    void drawHeader();
    int rowCount() const;
    void drawRow(LayoutNode& row, int index);
    std::shared_ptr<List> list_;
    int tab_ = kChallenge;
};

// The two sides of a fought tournament fight, as its result shows them.
struct BiwuFightSides {
    const msg::TacticInfo* own = nullptr;
    const msg::TacticInfo* enemy = nullptr;
};

// The result of a tournament fight or revenge fight.
class GuradBiwuOverPanel : public ReplyScreen<GuradBiwuOverPanel> {
public:
    static constexpr const char* kLayout = "guard_biwu_over";
    // With a fight reply: the outcome, the score and what the fight added,
    // and the two sides. With none (the battle flow's return) it shows the
    // stored score and no opponent.
    static std::shared_ptr<GuradBiwuOverPanel> open(int result, int score, int addScore, BiwuFightSides sides = {});
    std::string panelName() const override { return "GuradBiwuOverPanel"; }
};

// The purchase of more tournament fights: a confirmation that sends the purchase.
struct GuardBiwuBuyTimesPanel {
    static void open();
    static void refresh();
};

// Worship of the last champion, at one of two prices.
class GuardBiwuMobaiPanel : public ReplyScreen<GuardBiwuMobaiPanel> {
public:
    static constexpr const char* kLayout = "guard_biwu_mobai";
    static std::shared_ptr<GuardBiwuMobaiPanel> open();
    std::string panelName() const override { return "GuardBiwuMobaiPanel"; }
    static void refreshBtn();

private:
    // The champion worshipped: the lines over the tiers, its name, level and
    // the worships left this week.
    void drawChampion();
};

}  // namespace kh
