#pragma once
// The reward display of drops, a reward window (RewardWindows.h): a line per
// drop, its name and count, under a title naming the bag item whose batch use
// gave them.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/base/EventScreen.h"
#include "common.pb.h"

namespace kh {

class BagTenOpenPanel : public EventScreen<BagTenOpenPanel> {
public:
    static constexpr const char* kLayout = "bag_ten_open_panel";
    static constexpr std::size_t kLines = 10;
    // Opens on the drops; `kind` names the occasion (19: a collection-set
    // reset); a bag item's batch use gives the item, named in the title, and
    // its mode (1: the second batch use).
    static std::shared_ptr<BagTenOpenPanel> new_(const msg::DropList& drops, int kind, int itemId = 0, int mode = 0);
    std::string panelName() const override { return "BagTenOpenPanel"; }

    int kind = 0;
    int itemId = 0, mode = 0;
    // (name, count) per drop, in the reply's order.
    std::vector<std::pair<std::string, int>> items;
    void fill() override;
};

}  // namespace kh
