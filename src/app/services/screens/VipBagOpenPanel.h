#pragma once
// What an opened gift pack gave: one row per obtained item (name, count,
// description). A second open while it is shown replaces the rows.

#include <memory>
#include <string>
#include <vector>

#include "app/services/screens/BagShopKit.h"

namespace kh {

class VipBagOpenPanel : public ReplyScreen<VipBagOpenPanel> {
public:
    static constexpr const char* kLayout = "alert_bag_vip_open";
    static constexpr const char* kRow = "bag_vip_open_item";
    // `randomIndex`: the pack's random table index (the item's randomId less 1).
    static std::shared_ptr<VipBagOpenPanel> new_(const msg::DropList& drops, int randomIndex);
    std::string panelName() const override { return "VipBagOpenPanel"; }

    struct Row {
        int count = 0;
        std::string name, desc, icon;
    };
    std::vector<Row> rows;
    int randomIndex = 0;

private:
    std::shared_ptr<List> list_;
};

}  // namespace kh
