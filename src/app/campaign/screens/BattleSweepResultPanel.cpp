#include "app/campaign/screens/BattleSweepResultPanel.h"

#include <algorithm>
#include <variant>

#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "app/campaign/screens/CampaignScreenKit.h"

namespace kh {

using namespace campaignkit;

namespace {

constexpr float kTitleHeight = 80, kDropsHeight = 142, kListHeight = 400;

std::string dropName(const msg::DropData& d) { return dropShownName(d.type(), d.id()); }

}  // namespace

void drawSweepResult(LayoutNode* root, const msg::DseBattleStartBySweep& sweep, std::function<void()> close) {
    setText(root, "txt_title", numText("panel_sweep_result_title"));
    setText(root, "btn_ok/txt_name", numText("panel_sweep_result_ok"));
    onTap(root, "btn_ok/btn", std::move(close));
    engine::Node* holder = find(root, "list");
    if (!holder) return;
    auto rows = engine::Node::create();
    rows->setName("rows");
    holder->addChild(rows);
    float y = 0;
    for (int i = 0; i < sweep.battlelist_size(); ++i) {
        const auto& b = sweep.battlelist(i);
        if (auto title = LayoutLoader::load(screen::layoutPath() + "SweepItem_title")) {
            setText(title.get(), "txt_battle", numText("panel_sweep_result_times", {i + 1}));
            setText(title.get(), "txt_gold", std::to_string(b.gold()));
            setText(title.get(), "txt_exp", std::to_string(b.exp()));
            title->setPosition(0, y - kTitleHeight / 2);
            rows->addChild(title);
        }
        y -= kTitleHeight;
        if (auto drops = LayoutLoader::load(screen::layoutPath() + "SweepItem")) {
            const auto& list = b.droplist().droplist();
            for (int k = 0; k < 3; ++k) {
                const std::string cell = "item_" + std::to_string(k + 1);
                show(drops.get(), cell, k < list.size());
                if (k >= list.size()) continue;
                setText(drops.get(), cell + "/txt_name", dropName(list[k]));
                setText(drops.get(), cell + "/txt_num", std::to_string(list[k].count()));
            }
            drops->setPosition(0, y - kDropsHeight / 2);
            rows->addChild(drops);
        }
        y -= kDropsHeight;
    }
    // Many fights: the rows shrink to fit the list's height.
    const float total = -y;
    if (total > kListHeight) rows->setScale(kListHeight / total);
}

}  // namespace kh
