#include "app/events/screens/StormScreens.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/CardEventKit.h"
#include "app/events/StormSystems.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh {

namespace {

void stormLabel(const LayoutNode* root, const std::string& path, const std::string& text) {
    if (!root) return;
    if (auto l = std::dynamic_pointer_cast<engine::Label>(root->findPath(path))) l->setString(text);
}

void stormShow(const LayoutNode* root, const std::string& path, bool visible) {
    if (!root) return;
    if (auto n = root->findPath(path)) n->setVisible(visible);
}

void stormTap(const LayoutNode* root, const std::string& path, std::function<void()> fn) {
    if (!root) return;
    auto b = std::dynamic_pointer_cast<engine::Button>(root->findPath(path));
    if (!b) return;
    b->removeAllEventListeners();
    b->addEventListener([fn = std::move(fn)](engine::Button&, engine::Button::Event e) {
        if (e == engine::Button::Event::Click) fn();
    });
}

std::string stormRow(int i) { return "row_" + std::to_string(i); }

// The drops of an attack as one line.
std::string stormDrops(const msg::DropList& drops) {
    std::string out;
    for (const auto& d : drops.droplist()) out += (out.empty() ? "" : ", ") + cardevent::prizeText(d);
    return out;
}

// The score rewards with their claim buttons: reached and unclaimed rows can be claimed.
template <class State>
void stormRewardRows(const LayoutNode* root, const std::vector<StormReward>& rows, const State& state,
                     const std::function<void(int)>& claim) {
    for (int i = 1; i <= StormListView::kRows; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        const bool has = at < rows.size();
        stormShow(root, stormRow(i), has);
        if (!has) continue;
        const auto r = rows[at];
        const bool taken = state.claimed(r.id);
        stormLabel(root, stormRow(i) + "/txt",
                   reply::text(taken ? "panel_ActivityHAFB_reward_taken" : "panel_ActivityHAFB_reward_row",
                               {static_cast<long long>(r.score)}));
        stormShow(root, stormRow(i) + "/btn", !taken && r.score <= state.score());
        stormTap(root, stormRow(i) + "/btn", [claim, id = r.id] { claim(id); });
    }
}

template <class Players>
void stormRankRows(const LayoutNode* root, const Players& players, int own, int score) {
    stormLabel(root, "txt_own",
               reply::text("panel_ActivityXYFP_own_rank", {static_cast<long long>(own), static_cast<long long>(score)}));
    for (int i = 1; i <= StormListView::kRows; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        stormShow(root, stormRow(i) + "/btn", false);
        stormShow(root, stormRow(i), at < players.size());
        if (at < players.size())
            stormLabel(root, stormRow(i) + "/txt",
                       std::to_string(i) + ". " + players[at].name() + "  " + std::to_string(players[at].score()));
    }
}

}  // namespace

// ---- the coastal storm ----

std::shared_ptr<ActivityHAFBPanel> ActivityHAFBPanel::open() {
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    const auto* root = p->layout.get();
    for (int type = 1; type <= 3; ++type)
        stormTap(root, "btn_attack_" + std::to_string(type) + "/btn", [type] {
            if (auto* sys = ActivityHAFBSystem::find()) sys->Attack(type, true);
        });
    stormTap(root, "btn_reward/btn", [] { ActivityHAFBRewardPanel::open(); });
    stormTap(root, "btn_rank/btn", [] {
        if (auto* sys = ActivityHAFBSystem::find()) sys->sendRank();
    });
    stormLabel(root, "txt_title", reply::text("panel_ActivityHAFB_title"));
    for (int type = 1; type <= 3; ++type)
        stormLabel(root, "btn_attack_" + std::to_string(type) + "/txt_name",
                   reply::text("panel_ActivityHAFB_attack_" + std::to_string(type)));
    stormLabel(root, "btn_reward/txt_name", reply::text("panel_ActivityHAFB_reward"));
    stormLabel(root, "btn_rank/txt_name", reply::text("panel_ActivityJDGZ_rank"));
    p->redraw();
    return p;
}

void ActivityHAFBPanel::redraw() {
    auto* sys = ActivityHAFBSystem::find();
    if (!sys) return;
    const auto* root = layout.get();
    const auto& self = sys->state.self_info;
    stormLabel(root, "txt_score", reply::text("panel_ActivityHAFB_score", {static_cast<long long>(sys->state.score())}));
    stormLabel(root, "txt_free",
               reply::text("panel_ActivityHAFB_free", {static_cast<long long>(self ? self->free_fire() : 0),
                                                       static_cast<long long>(self ? self->free_bomb() : 0)}));
    stormLabel(root, "txt_result", result);
    stormShow(root, "btn_reward/dot", sys->FGWJFlagFunc());
    for (int type = 1; type <= 3; ++type)
        stormLabel(root, "btn_attack_" + std::to_string(type) + "/txt_cost",
                   reply::text("panel_ActivityHAFB_price", {sys->price(type)}));
}

void ActivityHAFBPanel::update() { redrawOpen(); }

void ActivityHAFBPanel::ShowAttacResult(const msg::DseCoastalStormOp& pkg) {
    if (auto p = panel()) {
        p->result = stormDrops(pkg.drop_list());
        p->redraw();
    }
}

engine::Node* ActivityHAFBPanel::button(const std::string& name) const {
    return layout ? layout->findPath(name + "/btn").get() : nullptr;
}

std::shared_ptr<ActivityHAFBRewardPanel> ActivityHAFBRewardPanel::open() {
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    stormLabel(p->layout.get(), "txt_title", reply::text("panel_ActivityHAFB_reward"));
    stormLabel(p->layout.get(), "txt_own", "");
    p->redraw();
    return p;
}

void ActivityHAFBRewardPanel::refreshPanel() { redrawOpen(); }

void ActivityHAFBRewardPanel::redraw() {
    auto* sys = ActivityHAFBSystem::find();
    if (!sys) return;
    stormRewardRows(layout.get(), ActivityHAFBSystem::rewards(), sys->state, [](int id) {
        if (auto* s = ActivityHAFBSystem::find()) s->GetRewardFunc(id);
    });
}

std::shared_ptr<ActivityHAFBRankPanel> ActivityHAFBRankPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    stormLabel(p->layout.get(), "txt_title", reply::text("panel_ActivityJDGZ_rank"));
    if (auto* sys = ActivityHAFBSystem::find())
        stormRankRows(p->layout.get(), sys->state.rank_list, sys->state.rank, sys->state.score());
    return p;
}

// ---- the thunder bombing ----

std::shared_ptr<ActivityLTHZPanel> ActivityLTHZPanel::open() {
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    const auto* root = p->layout.get();
    stormTap(root, "btn_attack_1/btn", [] {
        if (auto* sys = ActivityLTHZSystem::find()) sys->sendShoot(1, false);
    });
    stormTap(root, "btn_attack_2/btn", [] {
        if (auto* sys = ActivityLTHZSystem::find()) sys->sendShoot(10, false);
    });
    stormShow(root, "btn_attack_3", false);
    stormTap(root, "btn_reward/btn", [] { ActivityLTHZRewardPanel::open(); });
    stormTap(root, "btn_rank/btn", [] {
        if (auto* sys = ActivityLTHZSystem::find()) sys->showRank();
    });
    stormLabel(root, "txt_title", reply::text("Activity_LTHZ_title"));
    stormLabel(root, "btn_attack_1/txt_name", reply::text("Activity_LTHZ_one"));
    stormLabel(root, "btn_attack_2/txt_name", reply::text("Activity_LTHZ_ten"));
    stormLabel(root, "btn_reward/txt_name", reply::text("panel_ActivityHAFB_reward"));
    stormLabel(root, "btn_rank/txt_name", reply::text("panel_ActivityJDGZ_rank"));
    p->redraw();
    return p;
}

void ActivityLTHZPanel::redraw() {
    auto* sys = ActivityLTHZSystem::find();
    if (!sys) return;
    const auto* root = layout.get();
    const auto& self = sys->state.self_info;
    stormLabel(root, "txt_score", reply::text("panel_ActivityHAFB_score", {static_cast<long long>(sys->state.score())}));
    stormLabel(root, "txt_free",
               reply::text("panel_ActivityHAFB_free", {static_cast<long long>(self ? self->free_fire() : 0),
                                                       static_cast<long long>(self ? self->free_bomb() : 0)}));
    stormLabel(root, "txt_result", result);
    stormShow(root, "btn_reward/dot", sys->canOpenNew().has_value());
    stormLabel(root, "btn_attack_1/txt_cost", reply::text("panel_ActivityHAFB_price", {sys->oneCost()}));
    stormLabel(root, "btn_attack_2/txt_cost", reply::text("panel_ActivityHAFB_price", {sys->tenCost()}));
}

void ActivityLTHZPanel::refresh() { redrawOpen(); }

void ActivityLTHZPanel::ShowAttacResult(const msg::DseThunderBombingOp& pkg) {
    if (auto p = panel()) {
        p->result = stormDrops(pkg.drop_list());
        p->redraw();
    }
}

engine::Node* ActivityLTHZPanel::button(const std::string& name) const {
    return layout ? layout->findPath(name + "/btn").get() : nullptr;
}

std::shared_ptr<ActivityLTHZRewardPanel> ActivityLTHZRewardPanel::open() {
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    stormLabel(p->layout.get(), "txt_title", reply::text("panel_ActivityHAFB_reward"));
    stormLabel(p->layout.get(), "txt_own", "");
    p->redraw();
    return p;
}

void ActivityLTHZRewardPanel::refreshPanel() { redrawOpen(); }

void ActivityLTHZRewardPanel::redraw() {
    auto* sys = ActivityLTHZSystem::find();
    if (!sys) return;
    stormRewardRows(layout.get(), ActivityLTHZSystem::rewards(), sys->state, [](int id) {
        if (auto* s = ActivityLTHZSystem::find()) s->GetRewardFunc(id);
    });
}

std::shared_ptr<ActivityLTHZRankPanel> ActivityLTHZRankPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    stormLabel(p->layout.get(), "txt_title", reply::text("panel_ActivityJDGZ_rank"));
    if (auto* sys = ActivityLTHZSystem::find())
        stormRankRows(p->layout.get(), sys->state.rank_list, sys->state.rank, sys->state.score());
    return p;
}

}  // namespace kh
