#include "app/events/screens/CardFlipScreens.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/CardEventKit.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh {

namespace {

void cardFlipLabel(const LayoutNode* root, const std::string& path, const std::string& text) {
    if (!root) return;
    if (auto l = std::dynamic_pointer_cast<engine::Label>(root->findPath(path))) l->setString(text);
}

void cardFlipShow(const LayoutNode* root, const std::string& path, bool visible) {
    if (!root) return;
    if (auto n = root->findPath(path)) n->setVisible(visible);
}

void cardFlipTap(const LayoutNode* root, const std::string& path, std::function<void()> fn) {
    if (!root) return;
    auto b = std::dynamic_pointer_cast<engine::Button>(root->findPath(path));
    if (!b) return;
    b->addEventListener([fn = std::move(fn)](engine::Button&, engine::Button::Event e) {
        if (e == engine::Button::Event::Click) fn();
    });
}

std::string cardPath(int pos) { return "board/card_" + std::to_string(pos); }

// The taps both boards share: a face-down card of a running deal turns, the
// start and restart buttons deal anew.
template <class System>
void cardFlipWire(const LayoutNode* root, std::function<void()> start) {
    for (int pos = 1; pos <= 9; ++pos)
        cardFlipTap(root, cardPath(pos) + "/btn", [pos] {
            auto* sys = System::find();
            if (sys && sys->isStarted() && !sys->deal.openedAwards.contains(pos)) sys->sendOpenItem(pos);
        });
    cardFlipTap(root, "btn_start/btn", std::move(start));
    cardFlipTap(root, "btn_restart/btn", [] {
        if (auto* sys = System::find()) sys->sendRestart();
    });
}

}  // namespace

void CardBoardView::draw(const LayoutNode* root, const CardDeal& deal) {
    for (int pos = 1; pos <= 9; ++pos) {
        const auto it = deal.openedAwards.find(pos);
        const bool up = it != deal.openedAwards.end();
        cardFlipLabel(root, cardPath(pos) + "/txt_prize", up ? cardevent::prizeText(it->second) : "?");
        cardFlipShow(root, cardPath(pos) + "/got", up && deal.isGetten(pos));
    }
    cardFlipShow(root, "btn_start", !deal.isStarted());
    cardFlipShow(root, "btn_restart", deal.isStarted());
}

// ---- the refit card flip ----

std::shared_ptr<JinDaiGaiZhuangPanel> JinDaiGaiZhuangPanel::open() {
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    const auto* root = p->layout.get();
    // The screen's own close goes through the controller, which follows it.
    if (auto b = std::dynamic_pointer_cast<engine::Button>(root->findPath("btn_close"))) b->removeAllEventListeners();
    cardFlipTap(root, "btn_close", [] {
        if (auto* sys = ActivityJDGZSystem::find())
            sys->closePanel();
        else
            close();
    });
    cardFlipWire<ActivityJDGZSystem>(root, [] {
        if (auto* sys = ActivityJDGZSystem::find()) sys->sendStart(false);
    });
    cardFlipTap(root, "btn_paper/btn", [] {
        if (auto* sys = ActivityJDGZSystem::find()) sys->sendStart(true);
    });
    cardFlipTap(root, "btn_rank/btn", [] {
        if (auto* sys = ActivityJDGZSystem::find()) sys->OpenRank(1);
    });
    cardFlipLabel(root, "txt_title", reply::text("panel_ActivityJDGZ_title"));
    cardFlipLabel(root, "btn_start/txt_name", reply::text("panel_ActivityJDGZ_start"));
    cardFlipLabel(root, "btn_paper/txt_name", reply::text("panel_ActivityJDGZ_put_paper"));
    cardFlipLabel(root, "btn_restart/txt_name", reply::text("panel_ActivityJDGZ_restart"));
    cardFlipLabel(root, "btn_rank/txt_name", reply::text("panel_ActivityJDGZ_rank"));
    p->redraw();
    return p;
}

void JinDaiGaiZhuangPanel::redraw() {
    auto* sys = ActivityJDGZSystem::find();
    if (!sys) return;
    const auto* root = layout.get();
    draw(root, sys->deal);
    const bool started = sys->isStarted();
    cardFlipShow(root, "btn_paper", !started && sys->checkPaper() > 0);
    cardFlipLabel(root, "txt_cost",
                  sys->freeTimes > 0
                      ? reply::text("panel_ActivityJDGZ_free", {static_cast<long long>(sys->freeTimes)})
                      : reply::text("panel_ActivityJDGZ_cost", {sys->currentCost()}));
    cardFlipLabel(root, "txt_count",
                  reply::text("panel_ActivityJDGZ_left", {static_cast<long long>(sys->lastCardsCnt())}));
    cardFlipLabel(root, "txt_next", reply::text("panel_ActivityJDGZ_restart_cost", {sys->restartCost()}));
    cardFlipLabel(root, "txt_rank",
                  sys->hasPut() ? reply::text("panel_ActivityJDGZ_paper_in", {static_cast<long long>(sys->putPaper)})
                                : "");
    cardFlipShow(root, "rank", false);
}

void JinDaiGaiZhuangPanel::refreshLabels() { redrawOpen(); }
void JinDaiGaiZhuangPanel::refreshBtnStatus() { redrawOpen(); }

void JinDaiGaiZhuangPanel::anim(const std::string& name, int pos) {
    if (auto p = redrawOpen()) {
        p->lastAnim = name;
        p->lastOpened = pos;
        p->lastCritical = false;
    }
}

void JinDaiGaiZhuangPanel::animStart() { anim("start"); }
void JinDaiGaiZhuangPanel::animOpen(int pos) { anim("open", pos); }
void JinDaiGaiZhuangPanel::animRestart() { anim("restart"); }

engine::Node* JinDaiGaiZhuangPanel::card(int pos) const {
    return layout ? layout->findPath(cardPath(pos) + "/btn").get() : nullptr;
}
engine::Node* JinDaiGaiZhuangPanel::button(const std::string& name) const {
    return layout ? layout->findPath(name + "/btn").get() : nullptr;
}

// ---- the lucky card flip ----

std::shared_ptr<XingYunFanPaiPanel> XingYunFanPaiPanel::open() {
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    const auto* root = p->layout.get();
    if (auto b = std::dynamic_pointer_cast<engine::Button>(root->findPath("btn_close"))) b->removeAllEventListeners();
    cardFlipTap(root, "btn_close", [] {
        if (auto* sys = ActivityXYFPSystem::find())
            sys->closePanel();
        else
            close();
    });
    cardFlipWire<ActivityXYFPSystem>(root, [] {
        if (auto* sys = ActivityXYFPSystem::find()) sys->sendStart();
    });
    cardFlipTap(root, "btn_rank/btn", [] {
        if (auto* sys = ActivityXYFPSystem::find()) sys->sendRank();
    });
    cardFlipShow(root, "btn_paper", false);
    cardFlipLabel(root, "txt_title", reply::text("panel_ActivityXYFP_title"));
    cardFlipLabel(root, "btn_start/txt_name", reply::text("panel_ActivityJDGZ_start"));
    cardFlipLabel(root, "btn_restart/txt_name", reply::text("panel_ActivityJDGZ_restart"));
    cardFlipLabel(root, "btn_rank/txt_name", reply::text("panel_ActivityJDGZ_rank"));
    p->redraw();
    return p;
}

void XingYunFanPaiPanel::redraw() {
    auto* sys = ActivityXYFPSystem::find();
    if (!sys) return;
    const auto* root = layout.get();
    draw(root, sys->deal);
    cardFlipLabel(root, "txt_cost",
                  reply::text("panel_ActivityXYFP_tickets", {static_cast<long long>(sys->activityItemCount)}));
    cardFlipLabel(root, "txt_count",
                  reply::text("panel_ActivityJDGZ_left", {static_cast<long long>(sys->lastCardsCnt())}));
    cardFlipLabel(root, "txt_next", reply::text("panel_ActivityXYFP_next", {sys->nextCost()}));
    cardFlipLabel(root, "txt_rank",
                  reply::text("panel_ActivityXYFP_own_rank",
                              {static_cast<long long>(sys->rank), static_cast<long long>(sys->score)}));
    for (int i = 1; i <= kRankRows; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        const std::string path = "rank/txt_rank_" + std::to_string(i);
        if (at < sys->rankData.size()) {
            const auto& r = sys->rankData[at];
            cardFlipLabel(root, path, std::to_string(r.rank) + ". " + r.name + "  " + std::to_string(r.score));
        } else {
            cardFlipLabel(root, path, "");
        }
    }
}

void XingYunFanPaiPanel::refreshLabels() { redrawOpen(); }
void XingYunFanPaiPanel::refreshBtnStatus() { redrawOpen(); }
void XingYunFanPaiPanel::refreshRank() { redrawOpen(); }

void XingYunFanPaiPanel::anim(const std::string& name, int pos, bool critical) {
    if (auto p = redrawOpen()) {
        p->lastAnim = name;
        p->lastOpened = pos;
        p->lastCritical = critical;
    }
}

void XingYunFanPaiPanel::animStart() { anim("start"); }
void XingYunFanPaiPanel::animOpen(int pos, bool critical) { anim("open", pos, critical); }
void XingYunFanPaiPanel::animRestart() { anim("restart"); }

engine::Node* XingYunFanPaiPanel::card(int pos) const {
    return layout ? layout->findPath(cardPath(pos) + "/btn").get() : nullptr;
}
engine::Node* XingYunFanPaiPanel::button(const std::string& name) const {
    return layout ? layout->findPath(name + "/btn").get() : nullptr;
}

}  // namespace kh
