#pragma once
// The super supply screens: the main screen with its two pack tabs, the day
// list of a bought pack or the purchase pane of one not bought, and the two
// countdowns; the final-reward choice of day 20; the contents of either pack.
// They read the packs CJBJSystem keeps.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/base/ReplyScreen.h"

namespace kh {

class List;

class ActivityCJBJPanel : public ReplyScreen<ActivityCJBJPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_cjbj";
    static constexpr const char* kRow = "panel_activity_cjbj_qd_item";
    static constexpr int kPerRow = 4;
    static constexpr int kDescPage = 57;

    // Nothing while a screen exists; else builds it, clears the controller's
    // open request and shows the first pack (the 98 pack unless only the 328 one is bought).
    static std::shared_ptr<ActivityCJBJPanel> open();
    static void Fresh();
    static void tick();
    // The pack on show, the day last tapped and whether it is a make-up claim.
    static std::tuple<int, int, bool> GetParam();
    static bool IsCanReceive();
    static bool IsBQ();
    static bool FinalIsCanUse();
    // A day of the list is tapped (what the cell's touch does).
    static void tapDay(int day);
    void showPack(int type);

    int ShowType = 0;
    int rewardId = 0;
    bool isMend = false;
    bool windowClosed = false;
    std::shared_ptr<List> list() const { return list_; }
    std::string panelName() const override { return "ActivityCJBJPanel"; }
    void closePanel() override;

private:
    void fillPurchase(int type);
    std::shared_ptr<List> list_;
};

class ActivityCJBJSelectPanel : public ReplyScreen<ActivityCJBJSelectPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_cjbj_select";
    static constexpr int kChoices = 3;
    static std::shared_ptr<ActivityCJBJSelectPanel> open(int packType, bool isLook);
    static void onCloseBtnClicked() { close(); }
    // A tap on the reward at position i (choosing mode only).
    void choose(int i);
    void confirm();

    int packType = 0;
    bool isLook = true;
    int selectIndex = 0;
    std::string panelName() const override { return "ActivityCJBJSelectPanel"; }
};

class ActivityCJBJdescPanel : public ReplyScreen<ActivityCJBJdescPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_cjbj_desc";
    static constexpr const char* kRow = "panel_activity_cjbj_desc_item";
    static constexpr int kPerRow = 6;
    static std::shared_ptr<ActivityCJBJdescPanel> open();
    static void onCloseBtnClicked() { close(); }
    void showPack(int type);

    int ShowType = 0;
    std::shared_ptr<List> list() const { return list_; }
    std::string panelName() const override { return "ActivityCJBJdescPanel"; }
    void closePanel() override;

private:
    std::shared_ptr<List> list_;
};

// The days of the super-supply table (1, 2, 3 ... without gaps).
int superSupplyDays();
// The gift of a day for a pack (type1 for the 98 pack, type2 for the 328 pack); 0 when none.
int superSupplyGift(int day, int packType);

}  // namespace kh
