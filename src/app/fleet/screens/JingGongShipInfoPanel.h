#pragma once
// The attributes a ship's precision equipment adds, set bonuses included:
// one name and value a row, eight a page. The controller hands it the rows
// it computed.

#include <string>
#include <utility>
#include <vector>

#include "app/fleet/screens/GearListPanel.h"

namespace kh {

class JingGongShipInfoPanel : public ReplyScreen<JingGongShipInfoPanel> {
public:
    static constexpr const char* kLayout = "jinggong_ship_info_panel";
    using Rows = std::vector<std::pair<std::string, std::string>>;

    static std::shared_ptr<JingGongShipInfoPanel> open(const Rows& rows);
    std::string panelName() const override { return "JingGongShipInfoPanel"; }

private:
    void draw();
    std::vector<GearRow> rows_;
    GearRows pages_;
};

}  // namespace kh
