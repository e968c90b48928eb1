// The chest display drawn with the placeholder art by the SDL2 backend
// (offscreen driver) after a find of a bag item, gold and gems on the plot
// board, compared with the committed reference in data/
// (KH_UPDATE_REFERENCE=1 rewrites it).

#include "PveWorld.h"
#include "PveScreenshot.h"
#include "app/tables/ModelTableLookups.h"
#include "app/base/BagChestOpenPanel.h"

namespace kh::test {
namespace {

TEST(BagChestOpenScreenshot, AFindOfAnItemAndTwoResources) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    PveWorld w(std::move(backend));
    GuiManager::initStart();
    w.modules->addContract<ModelTables, ModelTableLookups>();
    w.table("item.txt", "1001\t\t2\t4\t0\t1\t0\t\t0\t0\t0\t0\t0\t0\t0\ticon_item_gold_s\t\t0\t0\t0\t0\t0\n");
    for (const auto& [k, v] : std::vector<std::pair<const char*, const char*>>{
             {"Config_item_1_1001", "Repair Kit"},
             {"Config_item_16_1001", "Mends the damage of one ship at sea."},
             {"panel_bag_ten_resource_3", "Gold"},
             {"panel_bag_ten_resource_4", "Gems"},
             {"panel_bag_chest_title", "Items obtained"},
             {"panel_bag_chest_ok", "OK"},
             {"panel_bag_chest_count", "Qty:"},
         })
        w.text(k, v);
    std::vector<msg::DropData> drops(3);
    drops[0].set_type(1);
    drops[0].set_id(1001);
    drops[0].set_count(2);
    drops[1].set_type(3);
    drops[1].set_count(5000);
    drops[2].set_type(4);
    drops[2].set_count(30);
    ASSERT_TRUE(BagChestOpenPanel::open(drops, 0, 6));

    compareFrameWithReference(w, "bag_chest_open.png");
}

}  // namespace
}  // namespace kh::test
