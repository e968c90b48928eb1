#pragma once
// The world of the choice-pack tests: the welfare world (the activity
// adders in production order, every reply family) with a small item,
// super-supply and gift table - the two packs, a type 7 item that names no
// pack, a gold pack and the rewards they offer - and the screens' texts.

#include <utility>
#include <variant>

#include "WelfareWorld.h"
#include "app/tables/TableEngine.h"
#include "app/kit/GlobalSystem.h"

namespace kh::test {

struct ChoiceWorld : WelfareWorld {
    explicit ChoiceWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : WelfareWorld(std::move(backend)) {
        table("item.txt",
              "1001\tSmall Gold Pack\t2\t1\t0\t1\t0\t\t1\t100\t0\t0\t0\t0\t0\ticon_item_gold_s\tOpens for 5,000 gold.\t0\t1\t1\t0\t1\n"
              "1002\tLarge Gold Pack\t2\t3\t0\t1\t0\t\t1\t300\t0\t0\t0\t0\t0\ticon_item_gold_l\tOpens for 50,000 gold.\t0\t1\t1\t0\t2\n"
              "1005\tSpeed-up (8 h)\t1\t3\t0\t1\t0\t\t1\t300\t0\t0\t0\t0\t0\ticon_item_speed_8h\tShortens a running build or research by eight hours.\t0\t0\t0\t0\t5\n"
              "1009\tElite Captain Badge\t7\t5\t0\t1\t0\t\t1\t500\t0\t0\t0\t0\t0\ticon_item_badge\tPromotes a captain of quality 4 or above.\t0\t0\t0\t0\t9\n"
              "1951\tValue Pack 98\t7\t4\t1\t1\t0\t\t0\t0\t0\t0\t0\t0\t0\ticon_item_badge\tChoose one of two rewards.\t0\t0\t0\t0\t10\n"
              "1952\tValue Pack 328\t7\t5\t2\t1\t0\t\t0\t0\t0\t0\t0\t0\t0\ticon_item_badge\tChoose one of three rewards.\t0\t0\t0\t0\t11\n");
        table("SuperSupply.txt", "20\t5002\t5006\n");
        table("giftData.txt",
              "3\t5002\t3\t0\t50000\n"
              "4\t5002\t1\t1005\t1\n"
              "5\t5002\t1\t1003\t2\n"
              "14\t5006\t4\t0\t300\n"
              "15\t5006\t1\t1002\t2\n"
              "16\t5006\t10\t1578\t5\n"
              "17\t5006\t12\t2105\t10\n");
        // Rewards are named as the client's drop lookup names them.
        library::DataTables::instance().itemByData = [](int type, int item, int count) {
            library::DataTables::DisplayItem d{type, item, count, {}, {}, 0};
            const DropDisplay shown = GlobalSystem::getDropDataByTypeAndId(type, item, count);
            if (const auto* r = std::get_if<DropRecord>(&shown)) d.name = r->name;
            return d;
        };
        for (const auto& [key, name] : {std::pair{"Config_item_1_1951", "Value Pack 98"}, {"Config_item_1_1952", "Value Pack 328"},
                                        {"Config_item_1_1005", "Speed-up (8 h)"}, {"Config_item_1_1002", "Large Gold Pack"},
                                        {"panel_bag_ten_resource_3", "Gold"}, {"panel_bag_ten_resource_4", "Gems"}})
            text(key, name);
        text("panel_cz98_select_title", "#0#: choose one of two");
        text("panel_cz328_select_title", "#0#: choose one of three");
        text("panel_cz_select_ok", "Confirm");
        text("panel_cz_select_cancel", "Cancel");
        text("panel_cz_select_result", "You chose #0# x#1#.");
        text("panel_bag_use_2", "#0# cannot be used now.");
    }
};

}  // namespace kh::test
