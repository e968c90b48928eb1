/*
 * Runs the limited captain recruitment from one shared LimitCaptainState: openFrom() records the
 * entry and sends the requests, the setters store the figures handed to them, and view() turns the
 * state into lines, rows and buttons. setBag() and setRankData() redraw an open screen themselves,
 * while setValue() only stores, so its caller has to refresh. The draw buttons only send a
 * request; a result comes in separately through the ctor() of a result screen, which keeps its own
 * copy of the captains, pieces and score.
 */
#include "app/events/screens/LimitCaptainScreens.h"

#include <cstdio>

#include "app/base/replies/ReplyConventions.h"
#include "app/events/EventCatalogue.h"
#include "app/events/GiftEventKit.h"
#include "app/kit/DropNames.h"
#include "app/requests/SocketSender.h"

namespace kh {

namespace {


// The gems of one or ten recruitment items: the model's switch parameters 1
// and 2; an entry that sets none takes its twin's (32 and 33 are one
// recruitment, which the server prices by the one that sets them).
long long limitCaptainPrice(bool ten) {
    const auto& s = LimitCaptainState::instance();
    const long long own = giftkit::paramInt(giftkit::params(s.model), ten ? 2 : 1);
    if (own > 0) return own;
    // One and ten fall back separately: for model 33 without a positive parameter 2, the price of
    // ten comes from entry 32 while the price of one may still be its own. With no positive value
    // in either entry the result is not positive, which view() takes as no price to show.
    return giftkit::paramInt(giftkit::params(s.model == 32 ? 33 : 32), ten ? 2 : 1);
}

}  // namespace

void LimitCaptainPanel::openFrom(int model) {
    auto& s = LimitCaptainState::instance();
    s.model = model;
    // Nothing is opened here. The flag marks the screen as wanted, and it is set before the sender
    // check, so it stays set even when no request goes out.
    s.needOpen = true;
    auto* snd = giftkit::sender();
    if (!snd) return;
    // The bag first: the screen shows the recruitment items it holds.
    snd->getBagItemData();
    snd->DceCaptainPieceList();
    snd->GetRankList(kRankType);
    snd->getLimitCaptainData();
}

// lastFreeTime is in seconds on the clock of giftkit::serverTime(), since freeIn() adds a day to
// it and subtracts that time.
void LimitCaptainPanel::setValue(int rank, int totalScore, long long lastFreeTime) {
    auto& s = LimitCaptainState::instance();
    s.rank = rank;
    s.totalScore = totalScore;
    s.lastFreeTime = lastFreeTime;
}

bool LimitCaptainPanel::getNeedOpen() {
    const auto& s = LimitCaptainState::instance();
    return s.needOpen;
}

void LimitCaptainPanel::setNeedOpen(bool flag) {
    LimitCaptainState::instance().needOpen = flag;
}

void LimitCaptainPanel::setBag(const msg::DsePropList& pkg) {
    // The bag's list reaches every world of the family, with the event or without it.
    auto* s = LimitCaptainState::find();
    if (!s) return;
    // Stacks add up: entries of 3 and 10 give 13. The sum starts at zero, so a list without the
    // item clears the earlier count.
    long long held = 0;
    for (const auto& p : pkg.proplist())
        if (p.id() == kRecruitItem) held += p.count();
    s->items = held;
    // Redraws the figures and buttons only, so the ranking stays where it is scrolled.
    updateCount();
}

long long LimitCaptainPanel::getOneGold() { return limitCaptainPrice(false); }
long long LimitCaptainPanel::getTenGold() { return limitCaptainPrice(true); }

void LimitCaptainPanel::setRankData(const msg::DseRankList& pkg) {
    // The new ranking replaces the old one in the order received; view() takes the first
    // kRanksShown without sorting.
    LimitCaptainState::instance().ranks.assign(pkg.data().list().begin(), pkg.data().list().end());
    refresh();
}

long long LimitCaptainPanel::freeIn() {
    const auto& s = LimitCaptainState::instance();
    const long long now = giftkit::serverTime();
    // Without a server time or a recorded free draw there is no wait, and the draw is offered as
    // free.
    if (now <= 0 || s.lastFreeTime <= 0) return 0;
    // A free draw at 1000000 seen at 1050000 leaves 1000000 + 86400 - 1050000 = 36400 seconds,
    // which view() prints as 10:06:40.
    const long long left = s.lastFreeTime + kFreeEvery - now;
    return left > 0 ? left : 0;
}

GuildEventView LimitCaptainPanel::view() const {
    GuildEventView v;
    v.title = reply::text("panel_limit_captain_txt_8");
    const auto& s = LimitCaptainState::instance();
    v.lines = {reply::text("panel_limit_captain_place", {static_cast<long long>(s.rank),
                                                         static_cast<long long>(s.totalScore)})};
    const long long wait = freeIn();
    if (wait > 0) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", wait / 3600, wait / 60 % 60, wait % 60);
        v.lines.push_back(reply::text("panel_limit_captain_free_in") + buf);
    } else {
        v.lines.push_back(reply::text("panel_limit_captain_free_now"));
    }
    // The items held, and what one and ten cost where the entry names it.
    const long long oneGems = getOneGold(), tenGems = getTenGold();
    // The price line needs both prices; with one of them absent only the number of items held is
    // shown.
    v.lines.push_back(oneGems > 0 && tenGems > 0 ? reply::text("panel_limit_captain_items", {s.items, oneGems, tenGems})
                                         : reply::text("panel_limit_captain_items_held", {s.items}));
    for (std::size_t i = 0; i < s.ranks.size() && i < kRanksShown; ++i)
        v.rows.push_back({std::to_string(s.ranks[i].rank()) + ". " + s.ranks[i].name(),
                          reply::text("panel_ActivityLZDS_points", {static_cast<long long>(s.ranks[i].score())}), "", {}});
    // The mode is copied into the button's action, so a tap sends what the button's text offered
    // at the last redraw. secondFresh() redraws the buttons too, which turns this one into the
    // free draw once the wait has run out.
    const int one = wait > 0 ? kOne : kFree;
    // The position in this list decides the button. The first two draw captains through
    // buyLimitCaptain(), the last two buy recruitment items through getLimitCaptain(), and the two
    // calls number their types differently: 2 is one captain for the first and ten items for the
    // second.
    v.actions = {{"", "", reply::text(one == kFree ? "panel_limit_captain_draw_free" : "panel_limit_captain_draw_one"),
                  [one] {
                      if (auto* snd = giftkit::sender()) snd->buyLimitCaptain(one);
                  }},
                 {"", "", reply::text("panel_limit_captain_draw_ten"),
                  [] {
                      if (auto* snd = giftkit::sender()) snd->buyLimitCaptain(kTen);
                  }},
                 {"", "", reply::text("panel_limit_captain_buy_one"),
                  [] {
                      if (auto* snd = giftkit::sender()) snd->getLimitCaptain(kBuyOne);
                  }},
                 {"", "", reply::text("panel_limit_captain_buy_ten"), [] {
                      if (auto* snd = giftkit::sender()) snd->getLimitCaptain(kBuyTen);
                  }}};
    return v;
}

namespace {

// A recruited captain by name (its id when the table does not know it).
std::string limitCaptainName(int captain) {
    if (std::string name = captainName(captain); !name.empty()) return name;
    return reply::text("panel_limit_captain_captain", {static_cast<long long>(captain)});
}

// What a recruited captain became: a new captain, or pieces when it was had already.
std::string limitCaptainOutcome(bool owned, int piece) {
    return owned ? reply::text("panel_limit_captain_owned", {static_cast<long long>(piece)})
                 : reply::text("panel_limit_captain_new");
}

}  // namespace

// showResult() calls this only when it builds the screen anew, so the mode bound here holds for as
// long as that screen stays open.
void limitcaptain::resultButtons(LayoutNode* root, int mode, std::function<void()> ok) {
    screen::label(root, "btn_again/txt_name",
                  reply::text(mode == LimitCaptainPanel::kTen ? "panel_limit_captain_draw_ten" : "panel_limit_captain_draw_one"));
    screen::onTap(root, "btn_again/btn_red", [mode] {
        if (auto* snd = giftkit::sender()) snd->buyLimitCaptain(mode);
    });
    screen::label(root, "btn_ok/txt_name", reply::text("panel_event_draw_ok"));
    screen::onTap(root, "btn_ok/btn_red", std::move(ok));
}

std::shared_ptr<LimitCaptainGetPanel> LimitCaptainGetPanel::ctor(int captain_, bool owned_, int piece_, int score_) {
    // The mode given is the one for drawing again: it is kOne even after a free draw. The fields
    // are filled before showResult() redraws, and the references captured here are used only
    // during this call.
    return showResult(LimitCaptainPanel::kOne, [&](LimitCaptainGetPanel& p) {
        p.captain = captain_;
        p.owned = owned_;
        p.piece = piece_;
        p.score = score_;
    });
}

void LimitCaptainGetPanel::Wind_Words(int res) { reply::toastCode("panel_limit_captain_draw_", res); }

void LimitCaptainGetPanel::redraw() {
    auto* root = layout.get();
    screen::label(root, "txt_title", reply::text("panel_limit_captain_get_title"));
    screen::label(root, "txt_captain", limitCaptainName(captain));
    screen::label(root, "txt_owned", limitCaptainOutcome(owned, piece));
    screen::label(root, "txt_score", reply::text("panel_limit_captain_score", {static_cast<long long>(score)}));
}

std::shared_ptr<LimitCaptainGetTenPanel> LimitCaptainGetTenPanel::ctor(const std::vector<int>& captains_,
                                                                       const std::vector<bool>& owned_,
                                                                       const std::vector<int>& pieces_, int score_) {
    return showResult(LimitCaptainPanel::kTen, [&](LimitCaptainGetTenPanel& p) {
        // The captains alone set the number of rows; the other two lists are looked up by the same
        // position.
        p.captains = captains_;
        p.owned = owned_;
        p.pieces = pieces_;
        p.score = score_;
    });
}

std::string LimitCaptainGetTenPanel::nameText(int i) const {
    if (i < 1 || i > static_cast<int>(captains.size())) return "";
    return limitCaptainName(captains[static_cast<std::size_t>(i - 1)]);
}

std::string LimitCaptainGetTenPanel::outcomeText(int i) const {
    if (i < 1 || i > static_cast<int>(captains.size())) return "";
    const auto k = static_cast<std::size_t>(i - 1);
    // The three lists run side by side; a short list reads as a new captain without pieces.
    return limitCaptainOutcome(k < owned.size() && owned[k], k < pieces.size() ? pieces[k] : 0);
}

void LimitCaptainGetTenPanel::redraw() {
    auto* root = layout.get();
    screen::label(root, "txt_title", reply::text("panel_limit_captain_get_ten_title"));
    screen::label(root, "txt_score", reply::text("panel_limit_captain_score", {static_cast<long long>(score)}));
    // Made once, at the first redraw. The list belongs to the screen and its callbacks hold the
    // screen weakly, since a strong pointer would make the two keep each other alive.
    if (!list_) {
        std::weak_ptr<LimitCaptainGetTenPanel> weak = std::static_pointer_cast<LimitCaptainGetTenPanel>(shared_from_this());
        list_ = screen::rowList(
            root, "list", kRow, 600, 40,
            [weak] {
                auto p = weak.lock();
                return p ? static_cast<int>(p->captains.size()) : 0;
            },
            [weak](LayoutNode& row, int i) {
                auto p = weak.lock();
                if (!p) return;
                screen::label(&row, "txt_name", p->nameText(i));
                screen::label(&row, "txt_state", p->outcomeText(i));
            });
    }
    // The callbacks read the current fields, so a further result needs a reset and not a new list.
    if (list_) list_->reset();
}

void addLimitCaptainScreen(ModuleSet& set) {
    set.add<LimitCaptainState>();
    // Both entries open the same screen; the id is captured by value because openFrom() needs it
    // to choose the prices.
    for (int model : {32, 33}) eventcatalogue::add(model, {[model] { LimitCaptainPanel::openFrom(model); }, {}});
}

}  // namespace kh
