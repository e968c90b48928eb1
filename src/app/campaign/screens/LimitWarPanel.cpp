#include "app/campaign/screens/LimitWarPanel.h"

#include "app/requests/SocketSender.h"
#include "app/tables/ProgressRewardTables.h"
#include "app/ports/campaign/LimitWarGoalClaimed.h"
#include "app/ports/campaign/LimitWarListShown.h"
#include "app/shell/managers/EventManager.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/CampaignScreenKit.h"

namespace kh {

using namespace campaignkit;

namespace {

// The goal whose claim went out last; 0 when none waits. It outlives the
// screen, so an answer that comes after a close still marks the right goal.
int asked = 0;

// The rows under the list: a node of their own, added after the layout was
// loaded, so a layout path does not reach it.
engine::Node* limitWarRows(LayoutNode* root) {
    engine::Node* list = find(root, "list");
    return list ? list->getChildByName("rows") : nullptr;
}

// A goal row's state text and claim button.
void limitWarGoalState(LayoutNode* row, const LimitDataLib& goal) {
    const bool reached = goal.completed(), taken = goal.havGotten();
    setText(row, "txt_state",
            numText(taken ? "panel_limit_war_state_taken" : reached ? "panel_limit_war_state_reached" : "panel_limit_war_state_todo"));
    show(row, "btn_get", reached && !taken);
}

}  // namespace

void LimitWarPanel::update() {
    ifOpen([](LimitWarPanel& p) {
        engine::Node* rows = limitWarRows(p.layout.get());
        if (!rows) return;
        // The rows stay where they are (a finger may be on one); only their states follow the goals.
        for (const auto& [id, goal] : LimitDataLib::getData())
            if (goal)
                if (auto* row = dynamic_cast<LayoutNode*>(rows->getChildByName("goal_" + std::to_string(goal->id)))) limitWarGoalState(row, *goal);
    });
}

std::shared_ptr<LimitWarPanel> LimitWarPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    setText(p->layout.get(), "txt_title", numText("panel_limit_war_title"));
    p->redraw();
    // Told once the rows stand, as what follows may point at the first claim.
    dispatchGameEvent(ports::LimitWarListShown{});
    return p;
}

void LimitWarPanel::claim(int goalId) {
    asked = goalId;
    scenekit::send([goalId](SocketSender& s) { s.getLimitWarGift(goalId); });
}

int LimitWarPanel::claimedGoal() { return asked; }

engine::Node* LimitWarPanel::firstClaim() {
    auto p = panel();
    engine::Node* rows = p ? limitWarRows(p->layout.get()) : nullptr;
    if (!rows) return nullptr;
    for (const auto& row : rows->getChildren()) {
        auto* get = row->getChildByName("btn_get");
        if (get && get->isVisible())
            if (auto* btn = get->getChildByName("btn")) return btn;
    }
    return nullptr;
}

void LimitWarPanel::getGiftSuccess() {
    if (asked != 0) LimitDataLib::setGottenById(asked);
    asked = 0;
    scenekit::toast(scenekit::text("panel_limit_war_get_success"));
    ifOpen([](LimitWarPanel& p) { p.redraw(); });
    dispatchGameEvent(ports::LimitWarGoalClaimed{});
}

void LimitWarPanel::redraw() {
    engine::Node* holder = find(layout.get(), "list");
    if (!holder) return;
    if (auto* old = holder->getChildByName("rows")) old->removeFromParent();
    auto rows = engine::Node::create();
    rows->setName("rows");
    holder->addChild(rows);
    float y = 0;
    for (const auto& [id, goal] : LimitDataLib::getData()) {
        if (!goal) continue;
        auto row = LayoutLoader::load(screen::layoutPath() + "limit_war_item");
        if (!row) continue;
        row->setName("goal_" + std::to_string(goal->id));
        setText(row.get(), "txt_name", goal->name);
        setText(row.get(), "btn_get/txt_name", numText("panel_limit_war_btn_get"));
        limitWarGoalState(row.get(), *goal);
        const int goalId = goal->id;
        onTap(row.get(), "btn_get/btn", [goalId] { claim(goalId); });
        row->setPosition(0, y);
        rows->addChild(row);
        y -= 60;
    }
}

}  // namespace kh
