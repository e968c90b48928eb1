/*
 * Drives the guard screens: the choice of a pirate line, the oil field, its first-win rewards and
 * its ranking. Panels read GuardSystem and GuardOptData when they draw, and taps call the system
 * or send a socket request. Replies reach an open panel through the static refresh methods, which
 * do nothing when it is closed. The oil field also counts a sweep down itself and asks for the
 * guard data at the end. The ranking swaps between two lists with different rows, so it must
 * rebuild its list before it redraws.
 */
#include "app/campaign/screens/GuardScreens.h"
#include "app/base/SceneKit.h"

#include <tuple>

#include "app/campaign/GuardSystem.h"
#include "app/campaign/PveCommon.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/GuardOptData.h"
#include "app/campaign/screens/PveScreenKit.h"

namespace kh {

namespace {

GuardSystem& guard() { return GuardSystem::instance(); }
const GuardOptData::State* guardState() {
    // May be null, so the callers test it and show zeros or ignore the tap.
    return GuardOptData::instance().getGuardData();
}

// The rank view's kept reply lives with the controller's module set, not in
// a static, so a restart starts without it.
std::optional<msg::DseRankList>& rankData() {
    return GuardSystem::instance().rankView;
}

}  // namespace

// ---- lines ----

int GuardPiratePanel::firstLine() const { return type == GuardSystem::TRAN_LINE_TYPE ? 4 : 1; }

std::shared_ptr<GuardPiratePanel> GuardPiratePanel::open(int type) {
    // A second open returns the open screen, wired once.
    if (auto open = panel()) return open;
    // The type counts for a newly built screen alone; one that is already open keeps its own.
    auto p = build(kLayout);
    if (!p) return nullptr;
    // Set before the loop, because firstLine() reads it to choose the lines: 4, 5 and 6 for
    // TRAN_LINE_TYPE, otherwise 1, 2 and 3. The layout groups are line_1 to line_3 in both cases.
    p->type = type;
    pvescreen::label(p->layout.get(), "txt_title",
                     pvescreen::text(type == GuardSystem::TRAN_LINE_TYPE ? "panel_pirate_title_2" : "panel_pirate_title_1"));
    for (int i = 0; i < 3; ++i) {
        const int line = p->firstLine() + i;
        const std::string group = "line_" + std::to_string(i + 1);
        // The first number is the level needed and the second the oil. A line without an entry
        // shows 0 for both, and its tap does nothing.
        const auto needs = GuardSystem::lineNeeds(line);
        pvescreen::label(p->layout.get(), group + "/txt_name", pvescreen::text("panel_pirate_line_" + std::to_string(line)));
        pvescreen::label(p->layout.get(), group + "/txt_level",
                         pvescreen::text("panel_pirate_level", {static_cast<long long>(needs ? needs->first : 0)}));
        pvescreen::label(p->layout.get(), group + "/txt_oil",
                         pvescreen::text("panel_pirate_oil", {static_cast<long long>(needs ? needs->second : 0)}));
        pvescreen::onTap(p->layout.get(), group + "/btn", [line] {
            auto& g = guard();
            const auto n = GuardSystem::lineNeeds(line);
            if (!n) return;
            // The level needed is itself enough: with 30 required, level 29 gets the toast and
            // level 30 goes on to the fight. The oil is not compared here.
            if (pve::playerLevel() < n->first) {
                reply::toast("panel_pirate_text_disciple_lv_4", {static_cast<long long>(n->first)});
                return;
            }
            g.fightLine(line);
        });
    }
    return p;
}

void GuardPiratePanel::Wind_Words(int n) { reply::toastCode("panel_pirate_wind_", n); }

// ---- oil field ----

std::shared_ptr<GuardOilFieldPanel> GuardOilFieldPanel::open() {
    // A second open returns the open screen, wired once.
    if (auto open = redrawOpen()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    // Set after the build has succeeded, so a failed open does not leave the field marked as open.
    // closePanel() is the counterpart that clears it.
    GuardOptData::instance().setIsOpen(true);
    auto* root = p->layout.get();
    pvescreen::onTap(root, "btn_fight/btn_red", [] {
        scenekit::loadingFrame(2);
        scenekit::send([](SocketSender& s) { s.enterOilBattle(); });
    });
    pvescreen::onTap(root, "btn_reset/btn_red", [] { scenekit::send([](SocketSender& s) { s.resetGuard(); }); });
    pvescreen::onTap(root, "btn_buy/btn_red", [] { scenekit::send([](SocketSender& s) { s.buyGuard(1); }); });
    pvescreen::onTap(root, "btn_sweep/btn_red", [] {
        const auto* st = guardState();
        if (!st) return;
        // The sweep is asked for up to the best stage, not the current one. The number is copied
        // so that the send does not depend on the guard state behind st.
        const int end = st->data.maxstage();
        scenekit::loadingFrame(2);
        scenekit::send([end](SocketSender& s) { s.guardStage(end, true); });
    });
    pvescreen::onTap(root, "btn_reward/btn_red", [] {
        // The reward list opens at once with what is already held and does not wait for the
        // request; refresh() fills its rows again later.
        GuardOilRewardPanel::open();
        guard().RequestNormalData();
    });
    pvescreen::onTap(root, "btn_rank/btn_red", [] {
        // Set before the request, so the flag is in place by the time a reply can be handled.
        guard().setGuardOilRankShowFlag(true);
        scenekit::send([](SocketSender& s) { s.GetRankList(1); });
    });
    p->redraw();
    return p;
}

void GuardOilFieldPanel::closePanel() {
    GuardOptData::instance().setIsOpen(false);
    ReplyScreen::closePanel();
}

void GuardOilFieldPanel::redraw() {
    auto* root = layout.get();
    const auto* st = guardState();
    const int cur = st ? st->data.curstage() : 0, max = st ? st->data.maxstage() : 0;
    pvescreen::label(root, "txt_title", pvescreen::text("panel_oilfiled_title"));
    // The current stage is shown one higher than stored, so curstage 4 reads as 5 and missing data
    // as 1. The best stage is shown as it is.
    pvescreen::label(root, "txt_curstage", pvescreen::text("panel_oilfiled_curstage", {static_cast<long long>(cur + 1)}));
    pvescreen::label(root, "txt_maxstage", pvescreen::text("panel_oilfiled_maxstage", {static_cast<long long>(max)}));
    pvescreen::label(root, "txt_battle_times",
                     pvescreen::text("panel_oilfiled_battles", {static_cast<long long>(st ? st->battleTimes : 0)}));
    pvescreen::label(root, "txt_reset_times",
                     pvescreen::text("panel_oilfiled_resets", {static_cast<long long>(st ? st->resetTimes : 0)}));
    // The guard data must say that a sweep is running and there must be seconds left; the
    // countdown alone does not show the text.
    const bool sweeping = st && st->isInSkip && sweepLeft > 0;
    pvescreen::show(root, "txt_sweep", sweeping);
    if (sweeping) pvescreen::label(root, "txt_sweep", pvescreen::text("panel_oilfiled_sweeping", {sweepLeft}));
    for (const char* b : {"btn_fight", "btn_reset", "btn_buy", "btn_sweep", "btn_reward", "btn_rank"})
        pvescreen::label(root, std::string(b) + "/txt_name", pvescreen::text(std::string("panel_oilfiled_") + b));
    pvescreen::show(root, "btn_reward/flag", guard().ifShowRewardRedPot());
}

void GuardOilFieldPanel::updateUI() {
    ifOpen([](GuardOilFieldPanel& p) { p.redraw(); });
}

void GuardOilFieldPanel::setDiffTime(long long remaining) {
    ifOpen([remaining](GuardOilFieldPanel& p) {
        // The remaining time is kept in the panel, so a value that comes while it is closed is
        // dropped.
        p.sweepLeft = remaining;
        p.redraw();
    });
}

void GuardOilFieldPanel::update() {
    ifOpen([](GuardOilFieldPanel& p) {
        // This return also makes the request below go out once per sweep: the step from 1 to 0
        // sends it, and the next call ends here.
        if (p.sweepLeft <= 0) return;
        --p.sweepLeft;
        p.redraw();
        // The sweep is over: the guard data tells where it ended.
        if (p.sweepLeft == 0) scenekit::send([](SocketSender& s) { s.EnterGuard(); });
    });
}

void GuardOilFieldPanel::refreshRedDot() {
    // Touches the flag alone and leaves the labels, for when nothing but the rewards has changed.
    ifOpen([](GuardOilFieldPanel& p) {
        pvescreen::show(p.layout.get(), "btn_reward/flag", guard().ifShowRewardRedPot());
    });
}

// ---- first-win rewards ----

std::shared_ptr<GuardOilRewardPanel> GuardOilRewardPanel::open() {
    // A second open returns the open screen, wired once.
    if (auto open = panel()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    pvescreen::label(p->layout.get(), "txt_title", pvescreen::text("panel_oilfiled_reward_title"));
    auto count = [] {
        auto& g = guard();
        // No list yet counts as zero rows. The row and tap handlers check their index against this
        // before they dereference the list.
        return g.GuardOilRewardList ? static_cast<int>(g.GuardOilRewardList->size()) : 0;
    };
    p->list_ = pvescreen::rowList(p->layout.get(), "list", kRow, 876, 146, count, [count](LayoutNode& row, int index) {
        auto& g = guard();
        if (index < 1 || index > count()) return;
        const auto& r = (*g.GuardOilRewardList)[static_cast<std::size_t>(index - 1)];
        pvescreen::label(&row, "txt_title", pvescreen::text("panel_oilfiled_reward_stage", {static_cast<long long>(r.id)}));
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string cell = "item_" + std::to_string(i + 1);
            // With two items cells 1 and 2 are shown and cell 3 is hidden, and the skip that
            // follows keeps the loop from reading past the end. Items beyond the third are not
            // drawn.
            pvescreen::show(&row, cell, i < r.itemList.size());
            if (i >= r.itemList.size()) continue;
            pvescreen::label(&row, cell + "/item_name", r.itemList[i].name);
            pvescreen::icon(&row, cell + "/item_img", r.itemList[i].icon);
            pvescreen::label(&row, cell + "/item_count/txt_num", std::to_string(r.itemList[i].count));
        }
        // Three cases come out of two constants: claimable shows the button, taken shows the mark
        // with the claimed text, and anything else shows the locked text without the mark.
        pvescreen::show(&row, "btn_red", r.state == GuardSystem::kClaimable);
        pvescreen::show(&row, "bg_lingqu", r.state == GuardSystem::kTaken);
        pvescreen::show(&row, "txt_lingqu", r.state != GuardSystem::kClaimable);
        pvescreen::label(&row, "btn_red/txt_name", pvescreen::text("panel_day_mission_btn_claim"));
        pvescreen::label(&row, "txt_lingqu", pvescreen::text(r.state == GuardSystem::kTaken ? "panel_day_mission_claimed"
                                                                                            : "panel_oilfiled_reward_locked"));
    });
    if (p->list_)
        p->list_->setOnTapFunc([count](ListRow&, int index, float, float) {
            auto& g = guard();
            if (index < 1 || index > count()) return;
            const auto& r = (*g.GuardOilRewardList)[static_cast<std::size_t>(index - 1)];
            // The state is tested again because the handler belongs to the row and is called for
            // locked and taken rewards too. The request names the reward's id, not its row.
            if (r.state == GuardSystem::kClaimable) g.RequestGetReward(r.id);
        });
    return p;
}

void GuardOilRewardPanel::refresh() {
    ifOpen([](GuardOilRewardPanel& p) {
        if (p.list_) p.list_->reset();
    });
}

// ---- ranking ----

std::shared_ptr<GuardOilRankShowPanel> GuardOilRankShowPanel::open() {
    // A second open returns the open screen, wired once.
    if (auto open = panel()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    screen::onTap(p->layout.get(), "close", [] { close(); });
    std::weak_ptr<GuardOilRankShowPanel> weak = p;
    pvescreen::onTap(p->layout.get(), "btn/btn_red", [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->weekly = !self->weekly;
        // Turning to the weekly view makes this call, turning back does not. Either way the list
        // is rebuilt at once from the data held, and refreshWeek() draws later changes.
        if (self->weekly)
            guard().LoginRequest();
        self->buildList();
        self->redraw();
    });
    p->buildList();
    p->redraw();
    return p;
}

void GuardOilRankShowPanel::buildList() {
    // The old list is taken down and its container emptied before a new one goes in, since the two
    // views use different row layouts and would otherwise overlap. On the first call there is no
    // list yet.
    if (list_) list_->destory();
    list_.reset();
    if (auto container = layout->getChild("huadong")) container->removeAllChildren();
    if (weekly) {
        auto count = [] { return static_cast<int>(guard().getOilRankWeekList().size()); };
        list_ = pvescreen::rowList(layout.get(), "huadong", kWeekRow, 868, 36, count, [count](LayoutNode& row, int index) {
            if (index < 1 || index > count()) return;
            const auto& r = guard().getOilRankWeekList()[static_cast<std::size_t>(index - 1)];
            // A row fills ten cells whatever its length: with seven strings, cells 8 to 10 are
            // blanked, so no text from an earlier bind remains.
            for (std::size_t c = 0; c < 10; ++c)
                pvescreen::label(&row, "comment_" + std::to_string(c + 1), c < r.size() ? r[c] : std::string{});
        });
        return;
    }
    // Zero until a ranking has been kept, so the row handler returns before it dereferences the
    // data.
    auto count = [] { return rankData() ? rankData()->data().list_size() : 0; };
    list_ = pvescreen::rowList(layout.get(), "huadong", kTodayRow, 864, 113, count, [count](LayoutNode& row, int index) {
        if (index < 1 || index > count()) return;
        const auto& r = rankData()->data().list(index - 1);
        pvescreen::rankRow(&row, r, pvescreen::text("panel_oilfiled_rank_stage"), std::to_string(r.score()));
    });
}

void GuardOilRankShowPanel::redraw() {
    const auto& d = rankData();
    long long rank = d ? d->rank() : 0, score = d ? d->score() : 0;
    // The weekly view replaces both values from the today reply with the pair from the system. A
    // rank of 0 or less is then shown as a dash.
    if (weekly) std::tie(rank, score) = guard().GetperserPersonData();
    pvescreen::label(layout.get(), "comment_1", pvescreen::text("panel_oilfiled_rank_mine"));
    pvescreen::label(layout.get(), "comment_2", rank > 0 ? std::to_string(rank) : std::string("-"));
    pvescreen::label(layout.get(), "comment_3", pvescreen::text("panel_oilfiled_rank_score", {score}));
    pvescreen::label(layout.get(), "btn/txt_name",
                     pvescreen::text(weekly ? "panel_oilfiled_rank_today" : "panel_oilfiled_rank_week"));
    if (list_) list_->reset();
}

void GuardOilRankShowPanel::setData(const msg::DseRankList& pkg) {
    // Kept even while the panel is closed, so that a later open() can show it. In the weekly view
    // the redraw goes on using the weekly numbers.
    rankData() = pkg;
    ifOpen([](GuardOilRankShowPanel& p) { p.redraw(); });
}

const msg::DseRankList* GuardOilRankShowPanel::data() {
    const auto& d = rankData();
    // Null until the first ranking is kept. The pointer leads into the kept reply, which setData()
    // overwrites.
    return d ? &*d : nullptr;
}

}  // namespace kh

namespace kh {

void GuardOilRankShowPanel::refreshWeek() {
    ifOpen([](GuardOilRankShowPanel& p) {
        // Today's view uses none of the weekly data, so it is left undisturbed.
        if (!p.weekly) return;
        if (p.list_) p.list_->reset();
        p.redraw();
    });
}

}  // namespace kh
