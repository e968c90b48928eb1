#pragma once
// The portrait change, opened from the player's profile: the portraits of
// the player's camp (a touch chooses one) and a confirm button that sends
// the change; the reply hands its code to Wind_Words.

#include <vector>

#include "app/base/ReplyScreen.h"

namespace kh {

class ReHeadPanel : public ReplyScreen<ReHeadPanel> {
public:
    static constexpr const char* kLayout = "rehead_panel";
    static std::shared_ptr<ReHeadPanel> open();
    // The result of a portrait change: 0 closes the screen; every code has
    // its text ("panel_rehead_txt_" + code).
    static void Wind_Words(int res);
    int chosen = 0;  // the portrait id chosen
    std::vector<int> portraits;  // the camp's portraits, in their order on screen
    void choose(int portrait);
    void confirm();
    std::string panelName() const override { return "ReHeadPanel"; }
};

}  // namespace kh
