#pragma once
// The medals one ship wears (up to eight rows: name, level and cap,
// property) and the sum of their levels.

#include <vector>

#include "app/fleet/DecorationShipInfoSystem.h"
#include "app/base/ReplyScreen.h"

namespace kh {

class DecorationShipInfoPanel : public ReplyScreen<DecorationShipInfoPanel> {
public:
    static constexpr const char* kLayout = "decoration_ship_info_panel";
    static constexpr int kRows = 8;

    static std::shared_ptr<DecorationShipInfoPanel> open(const std::vector<msg::SoulData>& medals);
    int shown() const { return shown_; }

    void closePanel() override;
    std::string panelName() const override { return "DecorationShipInfoPanel"; }

private:
    int shown_ = 0;
};

}  // namespace kh
