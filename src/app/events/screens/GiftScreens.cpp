/*
 * Draws the windows of the gift events: slot machine, lucky cat, lucky wheel, card flip, Christmas
 * gift, invitation code and three notices. The event systems hold the state; the panels read it
 * from them whenever they redraw and keep little of their own. A tap goes to the system or the
 * sender, and the answer comes back through the static refresh and toast methods, which do nothing
 * while their panel is closed. An open() either returns the panel already up as it stands or
 * redraws it, so check which of the two a panel does before calling it for a refresh. Static
 * captions are mostly set once, at the build.
 */
#include "app/events/screens/GiftScreens.h"

#include <algorithm>

#include "app/base/ScreenRows.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/ActivityXMasSpGiftSystem.h"
#include "app/events/DenglufanpaiSystem.h"
#include "app/events/EventDescriptorSystems.h"
#include "app/events/GiftEventKit.h"
#include "app/events/InvitationCodeSystem.h"
#include "app/events/LaohujiSystem.h"
#include "app/events/ZhaocaimaoSystem.h"
#include "app/events/ZhuanPanSystem.h"
#include "app/events/screens/GiftScreenKit.h"
#include "app/ports/ActivityEntryFace.h"
#include "app/tables/FestivalTables.h"
#include "app/tables/LotteryTables.h"
#include "app/kit/DropNames.h"
#include "app/kit/List.h"
#include "engine/EditBox.h"

namespace kh {

using reply::text;

namespace {

// The time left is the end time in the entry's switch record minus the server's clock, not the
// device's: an end of 1000 at server time 940 hands 60 to the countdown text. An entry without a
// record hands it 0.
std::string giftCountdown(int entry) {
    const auto rec = giftkit::switchRecord(entry);
    return reply::countdownText("panel_gift_event_time_left", rec ? rec->endTime - giftkit::serverTime() : 0);
}

}  // namespace

// ---- the slot machine ----

std::shared_ptr<LaohujiPanel> LaohujiPanel::open() {
    // A second open() returns the panel untouched, so the last spin's result stays on it. The
    // score, cash, free spin and ranking labels are not filled here; they stay as the layout has
    // them until TenFresh runs.
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    giftui::label(root, "txt_title", text("panel_yy_activite_title_15"));
    // The prices in the captions come from the system's own constants, so a changed price needs no
    // change here. The ten-fold and the blue button both show kPremiumPrice.
    giftui::label(root, "btn_red/txt_name", text("panel_laohuji_btn_1", {static_cast<long long>(LaohujiSystem::kSpinPrice)}));
    giftui::label(root, "btn_red10/txt_name", text("panel_laohuji_btn_10", {static_cast<long long>(LaohujiSystem::kPremiumPrice)}));
    giftui::label(root, "btn_blue/txt_name", text("panel_laohuji_btn_blue", {static_cast<long long>(LaohujiSystem::kPremiumPrice)}));
    giftui::label(root, "btn_again/txt_name", text("panel_laohuji_btn_again"));
    giftui::tap(root, "btn_red/btn_red", [] { LaohujiSystem::instance().RedBtnLicked(); });
    giftui::tap(root, "btn_red10/btn_red", [] { LaohujiSystem::instance().RedBtn10Licked(); });
    giftui::tap(root, "btn_blue/btn_blue", [] { LaohujiSystem::instance().BlueBtnLicked(); });
    giftui::tap(root, "btn_again/btn_red", [] { LaohujiSystem::instance().OneMorePlay(); });
    giftui::label(root, "txt_result", "");
    // An empty item list hides all three cells, as a cell without an item is not shown. Refresh
    // uses the same call to clear an earlier win.
    giftui::cells(root, "", {}, 3);
    return p;
}

// Redraws the figures around the reels and leaves the result cells alone, which are Refresh's
// part. Before the system has data, score and cash read 0 and the free spin line says there is
// none.
void LaohujiPanel::TenFresh(bool) {
    ifOpen([](LaohujiPanel& p) {
        auto& s = LaohujiSystem::instance();
        const auto* d = s.data();
        auto* root = p.layout.get();
        giftui::label(root, "txt_score", text("panel_laohuji_score", {static_cast<long long>(d ? d->score() : 0)}));
        giftui::label(root, "txt_cash", text("panel_laohuji_cash", {static_cast<long long>(d ? d->cash() : 0)}));
        // The free field is compared with a marker constant, not with zero, so its value must not
        // be read as a plain yes or no.
        const bool free = d && d->free() != LaohujiSystem::kNoFreeSpins;
        giftui::label(root, "txt_free", text(free ? "panel_laohuji_free" : "panel_laohuji_no_free"));
        std::string ranks;
        // One line a player, in the order the system gives them, with the rank number taken from
        // the record and not from the position in the list. The break goes before each line but
        // the first, so the label ends without an empty one.
        for (const auto& r : s.getRankData()) {
            if (!ranks.empty()) ranks += "\n";
            ranks += std::to_string(r.rank()) + ". " + r.name() + "  " + std::to_string(r.score());
        }
        giftui::label(root, "txt_rank", ranks);
    });
}

// Shows the outcome of the last request from RequestResult and RequestData, so the system has to
// set both before it calls this.
void LaohujiPanel::Refresh() {
    ifOpen([](LaohujiPanel& p) {
        auto& s = LaohujiSystem::instance();
        auto* root = p.layout.get();
        // A failed request also wipes the cells and the result text; otherwise the win of an
        // earlier spin would stand under the error toast.
        if (s.RequestResult != 0) {
            giftui::label(root, "txt_result", "");
            reply::toastCode("panel_laohuji_result_", s.RequestResult);
            giftui::cells(root, "", {}, 3);
            return;
        }
        // More than three drops are cut to the three cells, while the win text only asks whether
        // there was a drop at all.
        const auto items = giftui::dropItems(s.RequestData);
        giftui::cells(root, "", items, 3);
        giftui::label(root, "txt_result", text(items.empty() ? "panel_laohuji_result_none" : "panel_laohuji_result_win"));
    });
}

// A window still open is reused: its button and captions stay as wired, and the results text is
// written anew from this reply, so nothing of the earlier ten spins remains.
std::shared_ptr<LaohujiTenOpenPanel> LaohujiTenOpenPanel::open(const msg::DseOnearmedBanditTen& pkg) {
    auto p = panel();
    if (!p) {
        p = build(kLayout, PANELTYPE_LVL_3);
        if (!p) return nullptr;
        giftui::tap(p->layout.get(), "btn_ok/btn_red", [] { close(); });
        giftui::label(p->layout.get(), "txt_title", text("panel_laohuji_ten_title"));
        giftui::label(p->layout.get(), "btn_ok/txt_name", text("panel_gift_event_ok"));
    }
    std::string lines;
    for (int i = 0; i < pkg.droplist_size(); ++i) {
        const auto items = giftui::dropItems(pkg.droplist(i).droplist());
        std::string line = std::to_string(i + 1) + ". ";
        if (items.empty()) line += text("panel_laohuji_result_none");
        // Joins a spin's items with commas, an item without a name showing its number. A first
        // spin that gave 5 of A and 2 of B reads "1. A x5, B x2"; a spin without drops keeps its
        // number and gets the "none" text instead.
        for (std::size_t k = 0; k < items.size(); ++k)
            line += (k ? ", " : "") + (items[k].name.empty() ? std::to_string(items[k].item) : items[k].name) + " x" +
                    std::to_string(items[k].count);
        lines += (i ? "\n" : "") + line;
    }
    giftui::label(p->layout.get(), "txt_results", lines);
    return p;
}

// ---- the lucky cat ----

std::shared_ptr<ZhaocaimaoPanel> ZhaocaimaoPanel::open() {
    // Unlike the slot machine, an open panel is refreshed here before it is returned, so calling
    // open() again also brings the figures up to date.
    if (auto p = panel()) {
        updatelabel();
        return p;
    }
    auto p = build(kLayout);
    if (!p) return nullptr;
    giftui::label(p->layout.get(), "txt_title", text("panel_yy_activite_title_11"));
    giftui::label(p->layout.get(), "btn_zhaocai/txt_name", text("panel_zhaocaimao_btn"));
    giftui::tap(p->layout.get(), "btn_zhaocai/btn_red", [] {
        ZhaocaimaoSystem::instance().zhaocai();
    });
    updatelabel();
    return p;
}

void ZhaocaimaoPanel::updatelabel() {
    ifOpen([](ZhaocaimaoPanel& p) {
        auto& s = ZhaocaimaoSystem::instance();
        auto* root = p.layout.get();
        giftui::label(root, "txt_count", text("panel_zhaocaimao_count", {static_cast<long long>(s.count)}));
        giftui::label(root, "txt_cost", text("panel_zhaocaimao_cost", {static_cast<long long>(s.cost)}));
        giftui::label(root, "txt_cash", text("panel_zhaocaimao_cash", {s.cash}));
        giftui::label(root, "txt_last", text("panel_zhaocaimao_last", {s.lastcash}));
        giftui::label(root, "txt_time", giftCountdown(20));
    });
}

// Code 0 is success and its toast names the cash won; other codes pick their text by number. The
// labels are redrawn in both cases, so count, cost and cash follow the system after a refusal too.
void ZhaocaimaoPanel::Wind_Words(int code) {
    if (!isOpen()) return;
    if (code == 0) {
        const long long won = ZhaocaimaoSystem::instance().getCash();
        reply::toast("panel_zhaocaimao_txt_wind_0", {won});
    } else {
        reply::toastCode("panel_zhaocaimao_txt_wind_", code);
    }
    updatelabel();
}

// ---- the lucky wheel ----

std::shared_ptr<ZhuanpanPanel> ZhuanpanPanel::open() {
    // Serves as the redraw too: only the build and the title depend on the panel being new,
    // everything below runs on each call. wind_word relies on this to update the rows after a
    // draw.
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        giftui::label(p->layout.get(), "txt_title", text("panel_yy_activite_title_6"));
    }
    auto* root = p->layout.get();
    auto& s = ZhuanPanSystem::instance();
    giftui::label(root, "txt_recharge", text("panel_zhuanpan_recharge_today", {s.recharged()}));
    for (int i = 1; i <= kRewards; ++i) {
        const std::string c = "item_" + std::to_string(i);
        const auto row = LuckyWheelRewardDataLib::getDataByid(i);
        // The row number doubles as the table id. An id the table lacks hides its row, and the
        // skip keeps the lines below from reading a null record.
        giftui::show(root, c, row != nullptr);
        if (!row) continue;
        // A row names only the first item of its gift. If the gift lists no items, the drop id
        // stands in, so the row is not left blank.
        const auto items = GiftDataLib::getItemListByGiftId(row->dropid);
        giftui::label(root, c + "/item_name", items.empty() ? std::to_string(row->dropid) : items.front().name);
        giftui::label(root, c + "/txt_need",
                      text("panel_zhuanpan_need", {static_cast<long long>(row->rechargeCount.value_or(0))}));
        giftui::label(root, c + "/btn/txt_name", text("panel_zhuanpan_btn"));
        // The drawn mark and the button exclude each other, so a reward already drawn offers
        // nothing to tap.
        const bool drawn = s.drawn(i);
        giftui::show(root, c + "/dui_img", drawn);
        giftui::show(root, c + "/btn", !drawn);
        // The handler copies the row number, since the loop variable is gone when the tap comes.
        // Setting it on each redraw is fine because tap() rebinds the button and does not stack
        // handlers.
        giftui::tap(root, c + "/btn/btn_red", [i] {
            ZhuanPanSystem::instance().Choujiang(i);
        });
    }
    secondFresh();
    return p;
}

void ZhuanpanPanel::secondFresh() {
    ifOpen([](ZhuanpanPanel& p) { giftui::label(p.layout.get(), "txt_time", giftCountdown(14)); });
}

// A refusal only shows its toast and leaves the rows alone. On success the toast names the first
// drop, and an empty drop list skips the toast but still redraws.
void ZhuanpanPanel::wind_word(const msg::DseLuckyWheelActivity& pkg) {
    if (!isOpen()) return;
    if (pkg.res() != 0) {
        reply::toastCode("panel_zhuanpan_txt_wind_", pkg.res());
        return;
    }
    const auto items = giftui::dropItems(pkg.plist().droplist());
    if (!items.empty())
        reply::toast("panel_zhuanpan_txt_wind_get", {items.front().name.empty() ? std::to_string(items.front().item) : items.front().name,
                                                     static_cast<long long>(items.front().count)});
    // The panel is known to be open here, so this does not build a second one; it redraws the rows
    // from what the system now holds as drawn.
    open();
}

// ---- the login card flip ----

std::shared_ptr<DenglufanpaiPanel> DenglufanpaiPanel::open() {
    // Titles and taps are set once, at the build; cards, day and button states are worked out
    // again on each call. That makes open() the way to show a new state from the server.
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        auto* root = p->layout.get();
        giftui::label(root, "txt_title", text("panel_yy_activite_title_14"));
        giftui::label(root, "btn_flip/txt_name", text("panel_denglufanpai_btn_flip"));
        giftui::label(root, "btn_final/txt_name", text("panel_denglufanpai_btn_final"));
        giftui::tap(root, "btn_flip/btn_red", [] {
            DenglufanpaiSystem::instance().DceLoginPokerAction();
        });
        giftui::tap(root, "btn_final/btn_red", [] {
            DenglufanpaiSystem::instance().DceLoginPokerFinal();
        });
    }
    auto* root = p->layout.get();
    const auto* d = DenglufanpaiSystem::instance().getData();
    for (int i = 1; i <= kCards; ++i) {
        const std::string c = "card_" + std::to_string(i) + "/txt_num";
        // A card shows its number only if the data reaches that far and the number is above 0.
        // With the numbers 5, 0, 7 the first cards read "5", "?", "7" and later ones "?"; without
        // data they all read "?".
        giftui::label(root, c, d && i <= d->nums_size() && d->nums(i - 1) > 0 ? std::to_string(d->nums(i - 1)) : "?");
    }
    giftui::label(root, "txt_today", text("panel_denglufanpai_today", {static_cast<long long>(d ? d->today() : 1)}));
    // Both buttons stay disabled without data. The flip needs a day not yet played; the final
    // reward must be reachable and not yet taken.
    giftui::enable(root, "btn_flip/btn_red", d && !d->todayhaspoker());
    giftui::enable(root, "btn_final/btn_red", d && d->cangetfinal() && !d->hasgetfinal());
    freshlabel();
    return p;
}

// Shows the answer to a flip. A missing answer and a refused one are treated alike: a toast, with
// the card and the button left as they were, so the player can try again.
void DenglufanpaiPanel::LoginPokerAction() {
    if (!isOpen()) return;
    const auto* a = DenglufanpaiSystem::instance().getPokerActionData();
    if (!a || !a->sucess()) {
        reply::toast("panel_denglufanpai_wind_flip_fail");
        return;
    }
    reply::toast("panel_denglufanpai_wind_flip", {static_cast<long long>(a->num()), static_cast<long long>(a->cash())});
    // The server's next open reply carries the turned card; until then it shows here.
    auto p = panel();
    const auto* d = DenglufanpaiSystem::instance().getData();
    // The day picks the card and is held within 1 to kCards, so the path names a card that open()
    // draws: day 0 turns card 1, and a day past the last turns the last.
    const int today = d ? std::clamp(d->today(), 1, kCards) : 1;
    giftui::label(p->layout.get(), "card_" + std::to_string(today) + "/txt_num", std::to_string(a->num()));
    // Disabled by hand, because the state that open() reads may still say today's card is
    // unplayed. The next open() sets the button from the data again.
    giftui::enable(p->layout.get(), "btn_flip/btn_red", false);
}

void DenglufanpaiPanel::Wind_Words(int code) {
    if (!isOpen()) return;
    if (code == 0) {
        const long long gold = DenglufanpaiSystem::instance().getPokerGold();
        reply::toast("panel_denglufanpai_wind_0", {gold});
        // The final reward has just been paid, so its button goes dead at once. The isOpen() check
        // at the top is what lets panel() be used here without a test.
        giftui::enable(panel()->layout.get(), "btn_final/btn_red", false);
    } else {
        reply::toastCode("panel_denglufanpai_wind_", code);
    }
}

void DenglufanpaiPanel::freshlabel() {
    ifOpen([](DenglufanpaiPanel& p) { giftui::label(p.layout.get(), "txt_time", giftCountdown(26)); });
}

// ---- the Christmas special gift ----

namespace {
// Sorted by id, so the order on screen does not hang on how the table stores its rows. The list
// asks for the rows anew for its count and for each row it fills, and both must see the same order
// for an index to mean the same gift.
std::vector<XmasSpecialGiftDataLib::Ptr> giftXmasRows() {
    std::vector<XmasSpecialGiftDataLib::Ptr> out;
    for (const auto& [id, row] : XmasSpecialGiftDataLib::getDataList()) out.push_back(row);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    return out;
}
}  // namespace

std::shared_ptr<ChristmasSpecialGiftPanel> ChristmasSpecialGiftPanel::open() {
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    giftui::label(p->layout.get(), "txt_title", text("panel_ActivityXMasGift_title"));
    p->list_ = screen::rowList(
        p->layout.get(), "list", kRow, 820, 150, [] { return static_cast<int>(giftXmasRows().size()); },
        [](LayoutNode& row, int i) {
            const auto rows = giftXmasRows();
            // The list counts its rows from 1, hence the shift by one below. The guard leaves a
            // row unfilled if its index no longer fits the table.
            if (i < 1 || i > static_cast<int>(rows.size())) return;
            const auto& r = rows[static_cast<std::size_t>(i - 1)];
            auto& sys = ActivityXMasSpGiftSystem::instance();
            const int taken = r->receivedTimes().value_or(0);
            // The score must reach the row's task and, where the row names a charge, that charge
            // must have been made; a charge of 0 asks for none. With a task of 100, no charge and
            // 2 times, a score of 120 enables the button after one claim and disables it after the
            // second.
            const bool unlocked = sys.currScore >= r->task && (r->charge == 0 || sys.hasCharged(r->charge));
            giftui::label(&row, "txt_name", text("panel_ActivityXMasGift_need", {static_cast<long long>(r->task)}));
            giftui::label(&row, "txt_times", text("panel_ActivityXMasGift_times", {static_cast<long long>(taken),
                                                                                   static_cast<long long>(r->times)}));
            giftui::cells(&row, "", GiftDataLib::getItemListByGiftId(r->giftid), 3);
            giftui::label(&row, "btn/txt_name", text("panel_ActivityXMasGift_btn"));
            giftui::enable(&row, "btn/btn_red", unlocked && taken < r->times);
            // The tap keeps only the id, because r points into a row vector that ends with this
            // call.
            const int id = r->id;
            giftui::tap(&row, "btn/btn_red", [id] {
                ActivityXMasSpGiftSystem::instance().sendGetAward(id);
            });
        });
    refreshItems();
    return p;
}

void ChristmasSpecialGiftPanel::refreshItems() {
    ifOpen([](ChristmasSpecialGiftPanel& p) {
        const int score = ActivityXMasSpGiftSystem::instance().currScore;
        giftui::label(p.layout.get(), "txt_score", text("panel_ActivityXMasGift_score", {static_cast<long long>(score)}));
        if (p.list_) p.list_->reset();
    });
}

// ---- the invitation code ----

namespace {
// Finds the edit box that open() puts under the "input" node. It looks at the first child only, so
// any child placed before the box would make the code read as empty.
std::shared_ptr<engine::EditBox> giftCodeEntry(const LayoutNode* root) {
    auto anchor = root ? root->findPath("input") : nullptr;
    if (!anchor || anchor->getChildren().empty()) return nullptr;
    return std::dynamic_pointer_cast<engine::EditBox>(anchor->getChildren().front());
}
}  // namespace

// An open panel is returned as it is, which keeps what the player has typed so far.
std::shared_ptr<InvitationCodePanel> InvitationCodePanel::open() {
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    // The layout only marks the place; the edit box itself is made here. Without that node the
    // panel still opens, but code() then returns an empty string.
    if (auto anchor = root->findPath("input")) {
        auto edit = engine::EditBox::create({360, 44}, "#transparent.png");
        edit->setName("edit_input");
        edit->setPlaceHolder(text("InvitationCodePanel_placeholder"));
        edit->setMaxLength(32);
        anchor->addChild(edit);
    }
    giftui::label(root, "txt_title", text("InvitationCodePanel_title"));
    giftui::label(root, "txt_tips", text("InvitationCodePanel_tips"));
    giftui::label(root, "btn_ok/txt_name", text("InvitationCodePanel_btn"));
    giftui::tap(root, "btn_close", [] { close(); });
    // The handler belongs to a button inside the panel's own layout. A shared pointer in it would
    // make the panel keep itself alive, so it holds a weak one and does nothing once the panel is
    // gone.
    std::weak_ptr<InvitationCodePanel> weak = p;
    giftui::tap(root, "btn_ok/btn_red", [weak] {
        auto s = weak.lock();
        if (s) InvitationCodeSystem::instance().invitation(s->code());
    });
    return p;
}

std::string InvitationCodePanel::code() const {
    auto e = giftCodeEntry(layout.get());
    return e ? e->getText() : std::string();
}

// The system is told first, while the panel has not yet been closed by the base class.
void InvitationCodePanel::closePanel() {
    InvitationCodeSystem::instance().onClosePanel();
    ReplyScreen<InvitationCodePanel>::closePanel();
}

// ---- the descriptor events' notices ----

namespace {

// Puts a break before a line only when there is text already: "a" and "b" give two lines, while
// empty entries at the start leave no blank line.
std::string giftLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += (out.empty() ? "" : "\n") + l;
    return out;
}

}  // namespace

std::shared_ptr<RewardDoublePanel> RewardDoublePanel::open() {
    auto p = panel() ? panel() : build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    giftui::label(root, "txt_title", text(RewardDoubleSystem::getUITitleStr()));
    giftui::label(root, "txt_desc", text(RewardDoubleSystem::getLobbyTitleStr()));
    giftui::label(root, "btn_ok/txt_name", text("panel_rewarddouble_btn_normal"));
    giftui::label(root, "btn_2/txt_name", text("panel_rewarddouble_btn_special"));
    // Set explicitly because this notice has two choices; the two notices below hide the same
    // node.
    giftui::show(root, "btn_2", true);
    giftui::tap(root, "btn_ok/btn_red", [] {
        close();
        RewardDoubleSystem::instance().goToNormalBattle();
    });
    giftui::tap(root, "btn_2/btn_blue", [] {
        // The level is checked before the notice closes, so a player below it gets a toast with
        // the level needed and can still take the normal battle.
        if (giftkit::level() < RewardDoubleSystem::kSpecialLv) {
            reply::toast("ui_main_function_scientific", {static_cast<long long>(RewardDoubleSystem::kSpecialLv)});
            return;
        }
        close();
        RewardDoubleSystem::instance().goToSpecialBattle();
    });
    return p;
}

// The title is the event entry's own name and stays empty without an entry. The claim button sends
// the request and leaves the notice open; without a sender the tap does nothing.
std::shared_ptr<ThreeYearsPanel> ThreeYearsPanel::open() {
    auto p = panel() ? panel() : build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    const auto face = ActivityThreeYearsSystem::face();
    giftui::label(root, "txt_title", face ? face->name : std::string());
    giftui::label(root, "btn_ok/txt_name", text("panel_tree_yaers_btn"));
    giftui::show(root, "btn_2", false);
    giftui::tap(root, "btn_ok/btn_red", [] {
        if (auto* s = giftkit::sender()) s->DceGetThreeYearGift();
    });
    refresh();
    return p;
}

void ThreeYearsPanel::refresh() {
    ifOpen([](ThreeYearsPanel& p) {
        // The gift by its name: the blueprint its switch names, which the claim gives.
        const auto gift = static_cast<int>(ActivityThreeYearsSystem::GetActivityPara());
        giftui::label(p.layout.get(), "txt_desc",
                      text("panel_tree_yaers_desc", {dropShownName(ActivityThreeYearsSystem::kGiftType, gift)}));
    });
}

// The visit is noted only after the panel exists, so a failed build leaves the red dot alone.
std::shared_ptr<ActivityJJCDoublePanel> ActivityJJCDoublePanel::open() {
    auto p = panel() ? panel() : build(kLayout);
    if (!p) return nullptr;
    // Today's visit: the entry's red dot goes until tomorrow.
    AnnualDoubleSystem::setSecondChapterRedPot();
    auto* root = p->layout.get();
    giftui::label(root, "txt_title", text("panel_activity_jjc_double_title"));
    giftui::label(root, "txt_desc", giftLines(AnnualDoubleSystem::textsOf(4, 2)));
    giftui::label(root, "btn_ok/txt_name", text("panel_gift_event_ok"));
    giftui::show(root, "btn_2", false);
    giftui::tap(root, "btn_ok/btn_red", [] { close(); });
    return p;
}

}  // namespace kh
