#pragma once
// The exchange view of the final refit: the ship's present lines beside the
// newly drawn ones; taking them sends the exchange (its reply closes this
// view and plays the grade effect), cancelling keeps the present lines.

#include <string>

#include "app/base/ReplyScreen.h"

namespace kh {

class RefitGengHuanPanel : public ReplyScreen<RefitGengHuanPanel> {
public:
    static constexpr const char* kLayout = "refit_genghuan_panel";
    // Opens for the ship of the open final refit (RefitGengHuanPanel.new).
    static std::shared_ptr<RefitGengHuanPanel> open();
    std::string panelName() const override { return "RefitGengHuanPanel"; }
    // Redraws the open view from the ship's record; nothing while closed.
    static void update();

    std::string shipId;
};

}  // namespace kh
