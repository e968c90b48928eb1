#pragma once
// The quick sweeps: every three-star stage of the normal or the elite
// campaign (QuickSweepPanel) or of the world campaign (QuickWorldSweepPanel)
// in one list, each with its fights left today, a sweep of as many fights as
// the day and the VIP level allow, and the purchase of more fights; the
// player's oil is shown and redrawn on every user-data reply.

#include <memory>
#include <vector>

#include "app/kit/List.h"
#include "app/base/ReplyScreen.h"

namespace kh {

class QuickSweepPanel : public ReplyScreen<QuickSweepPanel> {
public:
    static constexpr const char* kLayout = "panel_quick_sweep";
    static constexpr const char* kRow = "quick_sweep_item";
    static constexpr int kLevel = 20;
    // The head-up display's button: the VIP level and player level gates, then the screen.
    static void tryOpen(bool normal);
    static std::shared_ptr<QuickSweepPanel> open(bool normal);
    static bool panelIsOpen() { return isOpen(); }
    // Whether the open screen lists normal stages (a bought attempt applies to it).
    static bool isNoralSweep();
    // The stage id of the row last swept or bought for (0 without).
    static int getCurNormalData();
    // A bought attempt: the current stage's fights start again.
    static void applyPurchase();
    // A sweep's result arrived: the current stage counts its fights.
    static void sweepDone(int fights);
    static void refreshCurItem();
    static void refreshOil();

    bool normal = true;
    int cur = 0;                 // stage id of the current row
    std::vector<int> stageIds;   // normal stage ids or elite stage ids
    std::string panelName() const override { return "QuickSweepPanel"; }

private:
    void rebuild();
    void sweep(int stageId);
    std::shared_ptr<List> list_;
};

class QuickWorldSweepPanel : public ReplyScreen<QuickWorldSweepPanel> {
public:
    static constexpr const char* kLayout = "panel_quick_sweep";
    static constexpr const char* kRow = "quick_sweep_item";
    static constexpr int kMostFights = 5;
    static void tryOpen();
    static std::shared_ptr<QuickWorldSweepPanel> open();
    static void refreshCurItem();
    static void refreshOil();

    int cur = 0;
    std::vector<int> stageIds;
    std::string panelName() const override { return "QuickWorldSweepPanel"; }

private:
    void rebuild();
    std::shared_ptr<List> list_;
};

}  // namespace kh
