#pragma once
// The chest display and the gift display, reward windows (RewardWindows.h)
// that list the same rows of what a drop gave:
// - the chest display (BagChestOpenPanel): what a chest, a find or a claim
//   gave, one row per obtained item with its name, count and description. A
//   second open while it is shown replaces the rows (the newest drops are the
//   ones the player must see). A stamp given with the drops (a grade
//   obtained) is pressed over them;
// - the gift display (VipBagOpenPanel): what an opened gift pack, or a gift
//   a screen previews, holds, one row per item with its name, count and
//   description. A second open while it is shown replaces the rows.

#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/kit/List.h"
#include "common.pb.h"

namespace kh::ports {
struct ChestStamp;
}

namespace kh {

class BagChestOpenPanel : public ReplyScreen<BagChestOpenPanel> {
public:
    static constexpr const char* kLayout = "alert_bag_item_chests_open";
    static constexpr const char* kRow = "bag_item_chests_open_item";

    // One obtained item as the rows show it.
    struct Entry {
        int type = 0, id = 0, count = 0;
        std::string name, desc, icon;
    };

    // Opens on the drops; `itemId` is the bag item that was opened (0 for
    // none) and `kind` names the occasion (6 the plot board's finds, 4 an
    // exchange, 19 an anniversary gift, ...). An empty list opens nothing.
    static std::shared_ptr<BagChestOpenPanel> open(const std::vector<msg::DropData>& drops, int itemId = 0, int kind = 0);
    // The same with a stamp over the drops (an alloy's grade, say) in `stamp`.
    static std::shared_ptr<BagChestOpenPanel> open(const std::vector<msg::DropData>& drops, int itemId, int kind,
                                                   const ports::ChestStamp& stamp);
    static std::shared_ptr<BagChestOpenPanel> open(const msg::DropList& drops, int itemId = 0, int kind = 0);
    std::string panelName() const override { return "BagChestOpenPanel"; }

    // What a drop shows: the lookup's name and description, or the
    // resource's name, or "type:id" for a drop nothing knows.
    static Entry entryOf(const msg::DropData& drop);

    int itemId = 0, kind = 0;
    std::vector<Entry> entries;

private:
    void redraw();
    // Draws the stamp over the drops afresh; none clears it.
    void drawStamp(const ports::ChestStamp* stamp);
    std::shared_ptr<List> list_;
};

class VipBagOpenPanel : public ReplyScreen<VipBagOpenPanel> {
public:
    static constexpr const char* kLayout = "alert_bag_vip_open";
    static constexpr const char* kRow = "bag_vip_open_item";
    // `randomIndex`: the pack's random table index (the item's randomId less
    // 1; 0 for a gift that is only shown). An empty list opens nothing.
    static std::shared_ptr<VipBagOpenPanel> new_(const msg::DropList& drops, int randomIndex);
    std::string panelName() const override { return "VipBagOpenPanel"; }

    // A row shows what a chest row shows of the same drop.
    using Row = BagChestOpenPanel::Entry;
    std::vector<Row> rows;
    int randomIndex = 0;

private:
    std::shared_ptr<List> list_;
};

}  // namespace kh
