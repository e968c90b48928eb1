#pragma once
// The refit details of one ship: its four main stats and the values of the
// two refit skills that the ship's refit slots 2 and 3 give at their stars.

#include <string>

#include "app/base/ReplyScreen.h"

namespace kh {

class RefitShipInfoPanel : public ReplyScreen<RefitShipInfoPanel> {
public:
    static constexpr const char* kLayout = "refit_ship_info_panel";
    static std::shared_ptr<RefitShipInfoPanel> open(const std::string& shipId);
    std::string panelName() const override { return "RefitShipInfoPanel"; }
};

}  // namespace kh
