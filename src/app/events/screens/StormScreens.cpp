/*
 * Draws the main, reward and ranking screens of two storm events from the state their system
 * singletons hold. Opening a main screen binds its buttons and fixed captions once, then redraw
 * rewrites what changes: score, free attacks, prices and the reward dot. Taps go to the systems,
 * and an attack's reply comes back through ShowAttacResult, which stores the result line on the
 * open panel and redraws it. The reward and ranking screens are templates over the event's system,
 * so both events share the same row code.
 */
#include "app/events/screens/StormScreens.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/CardEventKit.h"
#include "app/events/RechargeEventKit.h"
#include "app/events/StormSystems.h"
#include "app/kit/DropNames.h"
#include "app/events/screens/CardScreenKit.h"
#include "engine/Button.h"
#include "engine/Label.h"

#include <algorithm>

namespace kh {

namespace {

// Row nodes are numbered from 1, so row i shows the list entry at i - 1.
std::string stormRow(int i) { return "row_" + std::to_string(i); }

// The drops of an attack as one line, each kind once with its counts added
// (ten shots of one prize read "x10", not ten entries).
std::string stormDrops(const msg::DropList& drops) {
    std::vector<msg::DropData> kinds;
    for (const auto& d : drops.droplist()) {
        // Two drops are the same kind only when both type and id match. Counts 2, 1 and 3 for
        // kinds A, B and A become A with 5 and B with 1, in order of first appearance. The sums go
        // into the copies held in kinds, so the reply itself stays unchanged.
        auto same = std::find_if(kinds.begin(), kinds.end(),
                                 [&d](const msg::DropData& k) { return k.type() == d.type() && k.id() == d.id(); });
        if (same == kinds.end())
            kinds.push_back(d);
        else
            same->set_count(same->count() + d.count());
    }
    std::string out;
    for (const auto& d : kinds) out += (out.empty() ? "" : ", ") + cardevent::prizeText(d);
    return out;
}

// The score rewards with their claim buttons: reached and unclaimed rows can be claimed.
template <class State>
void stormRewardRows(const LayoutNode* root, const std::vector<StormReward>& rows, const State& state,
                     const std::function<void(int)>& claim) {
    // The loop runs over the layout's fixed rows, not over the rewards: spare rows are hidden, and
    // rewards beyond kRows are not shown.
    for (int i = 1; i <= StormListView::kRows; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        const bool has = at < rows.size();
        cardscreen::show(root, stormRow(i), has);
        if (!has) continue;
        const auto r = rows[at];
        const bool taken = state.claimed(r.id);
        // The points it wants and what it brings.
        cardscreen::label(root, stormRow(i) + "/txt",
                   reply::text(taken ? "panel_ActivityHAFB_reward_taken" : "panel_ActivityHAFB_reward_row",
                               {static_cast<long long>(r.score), dropsLine(rechargekit::giftDrops(r.giftid).droplist())}));
        // A reached reward not taken yet: its claim button, with its caption.
        const bool claimable = !taken && r.score <= state.score();
        // With a score of 100, an untaken reward at 80 or at exactly 100 shows its button, and one
        // at 120 does not. Both nodes are set on each pass because a redraw after a claim must
        // hide them again.
        cardscreen::show(root, stormRow(i) + "/btn", claimable);
        cardscreen::show(root, stormRow(i) + "/txt_btn", claimable);
        cardscreen::label(root, stormRow(i) + "/txt_btn", reply::text("panel_ActivityHAFB_claim"));
        // The handler runs long after this loop has ended, so it keeps its own copies of the claim
        // function and the reward id.
        cardscreen::tap(root, stormRow(i) + "/btn", [claim, id = r.id] { claim(id); });
    }
}

// The printed place is the position in the list, not a field of the player, so the list must
// already be in ranking order. The player's own rank and score come in separately and are shown
// even when the player is in none of the rows.
template <class Players>
void stormRankRows(const LayoutNode* root, const Players& players, int own, int score) {
    cardscreen::label(root, "txt_own",
               reply::text("panel_ActivityXYFP_own_rank", {static_cast<long long>(own), static_cast<long long>(score)}));
    for (int i = 1; i <= StormListView::kRows; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        // A ranking row has nothing to claim, so its button and caption are hidden whether or not
        // the row is filled.
        cardscreen::show(root, stormRow(i) + "/btn", false);
        cardscreen::show(root, stormRow(i) + "/txt_btn", false);
        cardscreen::show(root, stormRow(i), at < players.size());
        if (at < players.size())
            cardscreen::label(root, stormRow(i) + "/txt",
                       std::to_string(i) + ". " + players[at].name() + "  " + std::to_string(players[at].score()));
    }
}

// The score, the free attacks (as the event's line reads them) and the last
// attack's result of a main screen.
template <class State>
void stormHead(const LayoutNode* root, const State& state, const std::string& freeLine, const std::string& result) {
    cardscreen::label(root, "txt_score", reply::text("panel_ActivityHAFB_score", {static_cast<long long>(state.score())}));
    cardscreen::label(root, "txt_free", freeLine);
    cardscreen::label(root, "txt_result", result);
}

void stormCaptions(const LayoutNode* root) {
    cardscreen::label(root, "btn_reward/txt_name", reply::text("panel_ActivityHAFB_reward"));
    cardscreen::label(root, "btn_rank/txt_name", reply::text("panel_ActivityJDGZ_rank"));
    // The ranking has nothing to claim: no dot on it.
    cardscreen::show(root, "btn_rank/dot", false);
}

}  // namespace

// ---- the coastal storm ----

std::shared_ptr<ActivityHAFBPanel> ActivityHAFBPanel::open() {
    // A panel that is already open is returned as it is, without binding its buttons again or
    // redrawing it.
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    const auto* root = p->layout.get();
    // Each handler captures its own type by value; a reference to the loop variable would dangle
    // by the time of the tap.
    for (int type = 1; type <= 3; ++type)
        cardscreen::tap(root, "btn_attack_" + std::to_string(type) + "/btn", [type] {
            ActivityHAFBSystem::instance().Attack(type, true);
        });
    cardscreen::tap(root, "btn_reward/btn", [] { ActivityHAFBRewardPanel::open(); });
    // This tap only calls the system; unlike the reward button, it opens no screen itself.
    cardscreen::tap(root, "btn_rank/btn", [] {
        ActivityHAFBSystem::instance().sendRank();
    });
    cardscreen::label(root, "txt_title", reply::text("panel_ActivityHAFB_title"));
    for (int type = 1; type <= 3; ++type)
        cardscreen::label(root, "btn_attack_" + std::to_string(type) + "/txt_name",
                   reply::text("panel_ActivityHAFB_attack_" + std::to_string(type)));
    stormCaptions(root);
    p->redraw();
    return p;
}

void ActivityHAFBPanel::redraw() {
    auto& sys = ActivityHAFBSystem::instance();
    const auto* root = layout.get();
    // self_info can be unset, in which case both free counts read 0.
    const auto& self = sys.state.self_info;
    stormHead(root, sys.state,
              reply::text("panel_ActivityHAFB_free", {static_cast<long long>(self ? self->free_fire() : 0),
                                                      static_cast<long long>(self ? self->free_bomb() : 0)}),
              result);
    cardscreen::show(root, "btn_reward/dot", sys.FGWJFlagFunc());
    for (int type = 1; type <= 3; ++type)
        cardscreen::label(root, "btn_attack_" + std::to_string(type) + "/txt_cost",
                   reply::text("panel_ActivityHAFB_price", {sys.price(type)}));
}

void ActivityHAFBPanel::update() { redrawOpen(); }

void ActivityHAFBPanel::ShowAttacResult(const msg::DseCoastalStormOp& pkg) {
    // The result is kept on the panel, so later redraws still show it until the next attack
    // replaces it. With no panel open the drops are not displayed here.
    if (auto p = panel()) {
        p->result = stormDrops(pkg.drop_list());
        p->redraw();
    }
}

// Finds the tappable node under the named group, for example "btn_rank" gives "btn_rank/btn". The
// caller gets a plain pointer that does not own the node, and null while there is no layout.
engine::Node* ActivityHAFBPanel::button(const std::string& name) const {
    return layout ? layout->findPath(name + "/btn").get() : nullptr;
}

// ---- the thunder bombing ----

std::shared_ptr<ActivityLTHZPanel> ActivityLTHZPanel::open() {
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    const auto* root = p->layout.get();
    // The first argument is the number of shots: this button fires one and the next fires ten,
    // matching oneCost and tenCost in redraw.
    cardscreen::tap(root, "btn_attack_1/btn", [] {
        ActivityLTHZSystem::instance().sendShoot(1, false);
    });
    cardscreen::tap(root, "btn_attack_2/btn", [] {
        ActivityLTHZSystem::instance().sendShoot(10, false);
    });
    // Only two attacks are bound on this screen, so the third button is hidden.
    cardscreen::show(root, "btn_attack_3", false);
    cardscreen::tap(root, "btn_reward/btn", [] { ActivityLTHZRewardPanel::open(); });
    cardscreen::tap(root, "btn_rank/btn", [] {
        ActivityLTHZSystem::instance().showRank();
    });
    cardscreen::label(root, "txt_title", reply::text("Activity_LTHZ_title"));
    cardscreen::label(root, "btn_attack_1/txt_name", reply::text("Activity_LTHZ_one"));
    cardscreen::label(root, "btn_attack_2/txt_name", reply::text("Activity_LTHZ_ten"));
    stormCaptions(root);
    p->redraw();
    return p;
}

void ActivityLTHZPanel::redraw() {
    auto& sys = ActivityLTHZSystem::instance();
    const auto* root = layout.get();
    // The bombing's free shots are its free bombs alone: while one is left a
    // shot of either kind costs no gems, and both prices say so.
    const int freeBombs = sys.freeBombs();
    stormHead(root, sys.state, reply::text("Activity_LTHZ_free", {static_cast<long long>(freeBombs)}), result);
    // The dot depends only on whether canOpenNew returns a value; the value itself is not used.
    cardscreen::show(root, "btn_reward/dot", sys.canOpenNew().has_value());
    const auto price = [freeBombs](long long gems) {
        return freeBombs > 0 ? reply::text("Activity_LTHZ_free_shot") : reply::text("panel_ActivityHAFB_price", {gems});
    };
    cardscreen::label(root, "btn_attack_1/txt_cost", price(sys.oneCost()));
    cardscreen::label(root, "btn_attack_2/txt_cost", price(sys.tenCost()));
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

// ---- the score rewards and the rankings ----

template <class Self, class System>
std::shared_ptr<Self> StormRewardScreen<Self, System>::open() {
    if (auto p = ReplyScreen<Self>::panel()) return p;
    auto p = ReplyScreen<Self>::build(kLayout);
    if (!p) return nullptr;
    cardscreen::label(p->layout.get(), "txt_title", reply::text("panel_ActivityHAFB_reward"));
    // The ranking writes the player's own place into a label of this name; the reward list has no
    // such line, so it is blanked.
    cardscreen::label(p->layout.get(), "txt_own", "");
    p->redraw();
    return p;
}

template <class Self, class System>
void StormRewardScreen<Self, System>::redraw() {
    // The reward list comes from the system type and the claimed marks and score from its single
    // instance. A claim goes back to that same instance, so the handler needs no pointer to this
    // screen.
    stormRewardRows(this->layout.get(), System::rewards(), System::instance().state,
                    [](int id) { System::instance().GetRewardFunc(id); });
}

template <class Self, class System>
std::shared_ptr<Self> StormRankScreen<Self, System>::open() {
    auto p = ReplyScreen<Self>::build(kLayout);
    if (!p) return nullptr;
    cardscreen::label(p->layout.get(), "txt_title", reply::text("panel_ActivityJDGZ_rank"));
    // The rows are filled from the state as it stands at this call, so the ranking must have been
    // stored there before the screen is opened.
    const auto& state = System::instance().state;
    stormRankRows(p->layout.get(), state.rank_list, state.rank, state.score());
    return p;
}

// The template bodies above live in this source file, so other files can link only against the
// pairs instantiated here. Another event using these screens needs its own line.
template class StormRewardScreen<ActivityHAFBRewardPanel, ActivityHAFBSystem>;
template class StormRewardScreen<ActivityLTHZRewardPanel, ActivityLTHZSystem>;
template class StormRankScreen<ActivityHAFBRankPanel, ActivityHAFBSystem>;
template class StormRankScreen<ActivityLTHZRankPanel, ActivityLTHZSystem>;

}  // namespace kh
