#pragma once
// One talent: its level against its limit, what unlocks it and what its next
// level needs, its bonuses now and at the next level, and the activate or
// upgrade button (activation for a talent obtained, at level 0; an upgrade
// from level 1 to its limit). The talent tab of the science centre opens it from a row.
// Activation and upgrade replies carry no level: after a success the screen
// asks for the talent list, and every talent list redraws the open screens.

#include <vector>

#include "app/base/ReplyScreen.h"

namespace kh {


class TelentDescPanel : public ReplyScreen<TelentDescPanel> {
public:
    static constexpr const char* kLayout = "telent_desc_panel";
    static constexpr int kBonuses = 3;
    // Opens on a talent (a second open shows the new one); clears its red ball.
    static std::shared_ptr<TelentDescPanel> open(int talentId);
    // After a successful activation or upgrade: the effect plays and the
    // talent list is asked for, whose levels the redraw shows.
    static void telentAction();
    static void updateUI();
    std::string panelName() const override { return "TelentDescPanel"; }

    int talent = 0;
    // Whether the last redraw offered activation, resp. an upgrade.
    bool canActivate = false;
    bool canUpgrade = false;
    void activate();
    void upgrade();
    void fill();
};

namespace telentui {
// The talents in id order, as the talent tab lists them.
std::vector<int> talentIds();
// "Lv.L/limit" for an active talent, else the not-obtained (level -1) or
// the not-activated (level 0) text.
std::string levelText(int talentId);
}  // namespace telentui

}  // namespace kh
