#pragma once
// The precision equipment: the pieces eight a page, fitted ones first, with
// their names, upgrade and remould levels, each with the way to its detail. The seiko controller opens it on
// the seiko list and refreshes it on every later list and piece update; the
// lock reply hands it its outcome.

#include "app/fleet/screens/GearListPanel.h"

namespace kh {

class JingGongPanel : public ReplyScreen<JingGongPanel> {
public:
    static constexpr const char* kLayout = "jinggong_panel";

    static std::shared_ptr<JingGongPanel> open();
    static void refreshCurPanel();
    // "panel_jinggong_lock_wind_" + code.
    static void lock_Wind_Words(int sucess);
    std::string panelName() const override { return "JingGongPanel"; }

private:
    void draw();
    GearRows rows_;
    std::vector<std::string> shown_;  // instance ids of the rows, in list order
};

}  // namespace kh
