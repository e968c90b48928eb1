/*
 * Puts the state of two card-flip controllers on one shared nine-card layout and turns taps into
 * requests to those controllers. The wiring both boards have in common is templated on the
 * controller type, and each screen adds its own start call, rank tap and labels. The screens keep
 * no deal of their own: a redraw reads the controller's deal again, and the refresh and animation
 * entry points go through such a redraw. Opening wires the taps first and then draws once, so
 * later redraws only change texts and visibility.
 */
#include "app/events/screens/CardFlipScreens.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/CardEventKit.h"
#include "app/events/screens/CardScreenKit.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh {

namespace {

// Positions count from 1, so 3 gives "board/card_3"; callers append the child they need, "/btn"
// for the tap or "/txt_prize" for the text.
std::string cardPath(int pos) { return "board/card_" + std::to_string(pos); }

// The taps both boards share: a face-down card of a running deal turns (before
// a deal the card says the cards must be dealt first), the start and restart
// buttons deal anew.
template <class System>
void cardFlipWire(const LayoutNode* root, std::function<void()> start) {
    // The position is captured by value because the tap runs long after this loop has ended.
    for (int pos = 1; pos <= 9; ++pos)
        cardscreen::tap(root, cardPath(pos) + "/btn", [pos] {
            // The controller is read when the tap happens, not when it is wired, so one wiring at
            // open serves every later deal.
            auto& sys = System::instance();
            if (!sys.isStarted()) return reply::toast("panel_ActivityJDGZ_deal_first");
            // A card already in the opened awards is face up, and tapping it sends nothing.
            if (!sys.deal.openedAwards.contains(pos)) sys.sendOpenItem(pos);
        });
    // The start action is passed in because the two controllers take different arguments for it,
    // while a restart is the same call on both.
    cardscreen::tap(root, "btn_start/btn", std::move(start));
    cardscreen::tap(root, "btn_restart/btn", [] { System::instance().sendRestart(); });
}

// The close, the cards, the deal buttons and the captions both boards share.
template <class System>
void cardFlipCommon(const LayoutNode* root, const std::string& titleKey, std::function<void()> start) {
    // The screen's own close goes through the controller, which follows it.
    cardscreen::tap(root, "btn_close", [] { System::instance().closePanel(); });
    // The start action is moved on here and must not be used below this call.
    cardFlipWire<System>(root, std::move(start));
    cardscreen::label(root, "txt_title", reply::text(titleKey));
    cardscreen::label(root, "btn_start/txt_name", reply::text("panel_ActivityJDGZ_start"));
    cardscreen::label(root, "btn_restart/txt_name", reply::text("panel_ActivityJDGZ_restart"));
    // Only the caption is shared; each screen wires the rank tap itself, since the controllers
    // offer different calls for it.
    cardscreen::label(root, "btn_rank/txt_name", reply::text("panel_ActivityJDGZ_rank"));
}

}  // namespace

// A card is face up exactly when its position is a key of the opened awards. With only position 4
// in the map, card 4 shows its prize text and the other eight show "?".
void CardBoardView::draw(const LayoutNode* root, const CardDeal& deal) {
    for (int pos = 1; pos <= 9; ++pos) {
        const auto it = deal.openedAwards.find(pos);
        const bool up = it != deal.openedAwards.end();
        cardscreen::label(root, cardPath(pos) + "/txt_prize", up ? cardevent::prizeText(it->second) : "?");
    }
    // The two buttons exclude each other: start shows before a deal, restart during one.
    cardscreen::show(root, "btn_start", !deal.isStarted());
    cardscreen::show(root, "btn_restart", deal.isStarted());
}

// Gives a plain pointer that owns nothing, so it must not be kept beyond the layout's life. It is
// null for a null root or a path that names no node.
engine::Node* CardBoardView::cardOf(const LayoutNode* root, int pos) {
    return root ? root->findPath(cardPath(pos) + "/btn").get() : nullptr;
}

// "btn_start" resolves to "btn_start/btn", the child that takes the tap, and not to the outer node
// whose visibility the drawing switches.
engine::Node* CardBoardView::buttonOf(const LayoutNode* root, const std::string& name) {
    return root ? root->findPath(name + "/btn").get() : nullptr;
}

// ---- the refit card flip ----

std::shared_ptr<JinDaiGaiZhuangPanel> JinDaiGaiZhuangPanel::open() {
    // A screen that is already open is returned as it is, without wiring or drawing it again.
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    const auto* root = p->layout.get();
    cardFlipCommon<ActivityJDGZSystem>(root, "panel_ActivityJDGZ_title", [] {
        ActivityJDGZSystem::instance().sendStart(false);
    });
    // The paper button also starts a deal, passing true where the plain start button passes false.
    cardscreen::tap(root, "btn_paper/btn", [] {
        ActivityJDGZSystem::instance().sendStart(true);
    });
    cardscreen::tap(root, "btn_rank/btn", [] {
        ActivityJDGZSystem::instance().OpenRank(1);
    });
    cardscreen::label(root, "btn_paper/txt_name", reply::text("panel_ActivityJDGZ_put_paper"));
    // The build and wiring above set only fixed captions, so the state must be drawn once before
    // the screen is handed out.
    p->redraw();
    return p;
}

void JinDaiGaiZhuangPanel::redraw() {
    auto& sys = ActivityJDGZSystem::instance();
    const auto* root = layout.get();
    draw(root, sys.deal);
    const bool started = sys.isStarted();
    // Paper can be put in only before a deal starts, and only while the controller's paper check
    // gives more than zero.
    cardscreen::show(root, "btn_paper", !started && sys.checkPaper() > 0);
    // Free turns take precedence over the price: with 2 left the label shows the free text with 2,
    // and at 0 it shows the current cost.
    cardscreen::label(root, "txt_cost",
                  sys.freeTimes > 0
                      ? reply::text("panel_ActivityJDGZ_free", {static_cast<long long>(sys.freeTimes)})
                      : reply::text("panel_ActivityJDGZ_cost", {sys.currentCost()}));
    cardscreen::label(root, "txt_count",
                  reply::text("panel_ActivityJDGZ_left", {static_cast<long long>(sys.lastCardsCnt())}));
    cardscreen::label(root, "txt_next", reply::text("panel_ActivityJDGZ_restart_cost", {sys.restartCost()}));
    // The empty text clears what an earlier draw left here once no paper is in.
    cardscreen::label(root, "txt_rank",
                  sys.hasPut() ? reply::text("panel_ActivityJDGZ_paper_in", {static_cast<long long>(sys.putPaper)})
                                : "");
    // The layout is shared with the lucky card flip, which fills these ranking rows; this screen
    // has no use for them.
    cardscreen::show(root, "rank", false);
}

void JinDaiGaiZhuangPanel::refreshLabels() { redrawOpen(); }
void JinDaiGaiZhuangPanel::refreshBtnStatus() { redrawOpen(); }

// The redraw comes first, so the animation is noted on a board that already shows the new state. A
// closed screen yields no panel and nothing is noted. This flip has no critical turns, hence the
// fixed false.
void JinDaiGaiZhuangPanel::anim(const std::string& name, int pos) {
    if (auto p = redrawOpen()) p->noteAnim(name, pos, false);
}

// Start and restart concern no single card, so they note position 0, which is outside the board's
// 1 to 9.
void JinDaiGaiZhuangPanel::animStart() { anim("start"); }
void JinDaiGaiZhuangPanel::animOpen(int pos) { anim("open", pos); }
void JinDaiGaiZhuangPanel::animRestart() { anim("restart"); }


// ---- the lucky card flip ----

std::shared_ptr<XingYunFanPaiPanel> XingYunFanPaiPanel::open() {
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    const auto* root = p->layout.get();
    cardFlipCommon<ActivityXYFPSystem>(root, "panel_ActivityXYFP_title", [] {
        ActivityXYFPSystem::instance().sendStart();
    });
    cardscreen::tap(root, "btn_rank/btn", [] {
        ActivityXYFPSystem::instance().sendRank();
    });
    // Hidden once at open is enough, because this screen's redraw never touches the paper button.
    cardscreen::show(root, "btn_paper", false);
    p->redraw();
    return p;
}

void XingYunFanPaiPanel::redraw() {
    auto& sys = ActivityXYFPSystem::instance();
    const auto* root = layout.get();
    draw(root, sys.deal);
    cardscreen::label(root, "txt_cost",
                  reply::text("panel_ActivityXYFP_tickets", {static_cast<long long>(sys.activityItemCount)}));
    cardscreen::label(root, "txt_count",
                  reply::text("panel_ActivityJDGZ_left", {static_cast<long long>(sys.lastCardsCnt())}));
    cardscreen::label(root, "txt_next", reply::text("panel_ActivityXYFP_next", {sys.nextCost()}));
    cardscreen::label(root, "txt_rank",
                  reply::text("panel_ActivityXYFP_own_rank",
                              {static_cast<long long>(sys.rank), static_cast<long long>(sys.score)}));
    // Row labels count from 1 and the ranking data from 0. Three entries fill rows 1 to 3 and
    // blank 4 and 5; entries past the fifth are not shown.
    for (int i = 1; i <= kRankRows; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        const std::string path = "rank/txt_rank_" + std::to_string(i);
        if (at < sys.rankData.size()) {
            const auto& r = sys.rankData[at];
            // The number printed is the entry's own rank, not the row it lands in.
            cardscreen::label(root, path, std::to_string(r.rank) + ". " + r.name + "  " + std::to_string(r.score));
        } else {
            cardscreen::label(root, path, "");
        }
    }
}

void XingYunFanPaiPanel::refreshLabels() { redrawOpen(); }
void XingYunFanPaiPanel::refreshBtnStatus() { redrawOpen(); }
void XingYunFanPaiPanel::refreshRank() { redrawOpen(); }

// Works as in the refit flip, but passes on whether the turn was critical.
void XingYunFanPaiPanel::anim(const std::string& name, int pos, bool critical) {
    if (auto p = redrawOpen()) p->noteAnim(name, pos, critical);
}

void XingYunFanPaiPanel::animStart() { anim("start"); }
void XingYunFanPaiPanel::animOpen(int pos, bool critical) { anim("open", pos, critical); }
void XingYunFanPaiPanel::animRestart() { anim("restart"); }


}  // namespace kh
