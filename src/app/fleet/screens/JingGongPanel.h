#pragma once
// The precision equipment: the pieces eight a page, fitted ones first, with
// their names, upgrade and remould levels, each with the way to its detail;
// the fragments held, and composing pieces of them. The seiko controller opens it on
// the seiko list and refreshes it on every later list and piece update; the
// lock reply hands it its outcome.

#include <optional>

#include "app/fleet/screens/GearListPanel.h"

namespace kh {

class JingGongPanel : public ReplyScreen<JingGongPanel> {
public:
    static constexpr const char* kLayout = "jinggong_panel";

    static std::shared_ptr<JingGongPanel> open();
    static void refreshCurPanel();
    // "panel_jinggong_lock_wind_" + code.
    static void lock_Wind_Words(int sucess);
    // Composes, of the first fragment kind held in the number its piece
    // takes, as many pieces as the fragments make; with none, says so.
    static void compose();
    // That kind, if any.
    static std::optional<int> composable();
    // The training of the first piece listed, over the screen; nothing
    // without a piece.
    void openTraining();
    std::string panelName() const override { return "JingGongPanel"; }

private:
    void draw();
    GearRows rows_;
    std::vector<std::string> shown_;  // instance ids of the rows, in list order
};

}  // namespace kh
