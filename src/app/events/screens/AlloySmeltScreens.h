#pragma once
// The screens of the alloy smelting event: the furnace screen (four
// furnaces with their progress and chances, or their result once smelted
// out; the gems and metal held; the task entry with its red dot), the
// furnace detail (pour one or ten, paid with metal or gems, and the
// smelt-out), the smelt-out confirmation, the task screen and the
// attributes of one alloy (the detail's advanced candidate). They own no
// event data: everything is read from ActivityAlloySmeltSystem.

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"
#include "app/events/ActivityAlloySmeltSystem.h"
#include "app/kit/List.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

class ActivityAlloySmeltPanel : public ReplyScreen<ActivityAlloySmeltPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_alloy_smelt";
    static void new_();
    static void refreshPanel();
    // The smelt-out animation, then the alloy received (in the result window
    // with the grade's stamp) and the redrawn furnaces.
    static void playOutAction(int alloyPartsId, int outResult);
    static void closeCurPanel() { close(); }
    // A tap on furnace n (1 to 4).
    void tapSlot(int n);
    std::string panelName() const override { return "ActivityAlloySmeltPanel"; }

private:
    void redraw();
    void drawCounts();
    void drawSlot(int n, const ActivityAlloySmeltSystem::Furnace& f);
    std::vector<Subscription> figures_;  // the counts follow the player's record and the bag
};

class ActivityAlloySmeltDetailPanel : public ReplyScreen<ActivityAlloySmeltDetailPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_alloy_smelt_detail";
    // What the two pour buttons cost for a furnace and the metal held.
    struct Costs {
        long long oneCount = 0;
        bool oneGems = false;
        long long tenCount = 0;
        bool tenGems = false;
        int partial = 0;  // the items a last-phase ten still takes (0: a plain ten)
    };
    // `perItem`, `onePrice` and `tenPrice`: parameters 2 to 4 of the event.
    static Costs costs(const ActivityAlloySmeltSystem::Furnace& f, long long metal, int perItem, int onePrice, int tenPrice);

    static void new_(int slot);
    static void refreshPanel();
    // After a pour reply: counts at once, the progress and chances when the pour has landed.
    static void refreshPanelWithAnim(bool ten);
    static void closeCurPanel() { close(); }
    void addOne();
    void addTen();
    void openSmeltOut();
    int slot() const { return slot_; }
    std::string panelName() const override { return "ActivityAlloySmeltDetailPanel"; }

private:
    const ActivityAlloySmeltSystem::Furnace* furnace() const;
    void drawSlot();
    void drawCounts();
    void pourToasts(bool ten);
    int slot_ = 1;
    std::vector<Subscription> figures_;  // the counts follow the player's record and the bag
};

// One alloy's attributes on top of the screen that opened it: its name in
// its grade's colour, its picture, grade, level, slot and bonuses.
class AlloyAttrShowPanel : public ReplyScreen<AlloyAttrShowPanel> {
public:
    static constexpr const char* kLayout = "panel_alloy_attr_show";
    // Opens for the alloy of that id (alloyData.txt); an id the table lacks opens nothing.
    static void new_(int alloyId);
    int alloyId() const { return alloyId_; }
    std::string panelName() const override { return "AlloyAttrShowPanel"; }

private:
    void redraw(const AlloyDataLib& alloy);
    int alloyId_ = 0;
};

class ActivityAlloySmeltOutPanel : public ReplyScreen<ActivityAlloySmeltOutPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_alloy_smelt_out";
    static void new_(int phase, const std::string& percent, int furnaceId);
    static void closeCurPanel() { close(); }
    void confirm();
    std::string panelName() const override { return "ActivityAlloySmeltOutPanel"; }

private:
    int furnaceId_ = 0;
};

class ActivityAlloySmeltRewardPanel : public ReplyScreen<ActivityAlloySmeltRewardPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_alloy_smelt_reward";
    static constexpr const char* kRow = "item_activity_alloy_smelt_reward";
    static void new_();
    // reset: rebuilt from the top in state, then id order; else the rows redrawn in place.
    static void addItemToListForShipYard(bool reset);
    static void refreshRedPot();
    // The rows shown, in order (ids).
    std::vector<int> shownIds() const;
    const std::shared_ptr<List>& list() const { return list_; }
    std::string panelName() const override { return "ActivityAlloySmeltRewardPanel"; }

private:
    std::vector<const ActivityAlloySmeltSystem::ChallengeRow*> rows_;
    std::vector<int> order_;
    std::shared_ptr<List> list_;
};

}  // namespace kh
