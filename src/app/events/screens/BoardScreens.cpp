/*
 * Fills and drives the windows of four board events (march gacha, the dice board, lucky robbery
 * and Riraru) and their side panels. An open() builds a layout or a plain text notice, sets the
 * captions and tap handlers, and returns null if the window can't be made. The event's state lives
 * mostly in its system singleton: taps send requests there, and redraw() copies the current values
 * back into the labels. Static functions such as refreshPanel(), refresh() and showRoll() reach an
 * open panel through ifOpen, so their callers hold no pointer to it. Lists number their rows from
 * 1 and ask their callbacks again on reset(), so the data must be updated before the reset.
 */
#include "app/events/screens/BoardScreens.h"

#include <algorithm>

#include "app/base/ScreenPaths.h"
#include "app/base/ScreenRows.h"
#include "app/events/ActivityLuckyRobberySystem.h"
#include "app/events/ActivityMonopolySystem.h"
#include "app/events/ActivityRiraruSystem.h"
#include "app/events/BoardKit.h"
#include "app/events/MarchGachaSystem.h"
#include "app/kit/DropNames.h"
#include "engine/Label.h"
#include "app/connection/IODefines.h"
#include "app/tables/CampaignTables.h"
#include "app/tables/EventGoodsTables.h"
#include "app/tables/GiftTables.h"
#include "app/tables/LuckyRobberyTables.h"
#include "app/ports/rewards/ChestWindow.h"
#include "app/ports/services/MarchDraw.h"
#include "platform/Places.h"
#include "platform/KeyValueStore.h"

namespace kh {

namespace {


// The smallest type the dice board's rewards are set in.
constexpr float kSmallestGiftsSize = 12;

// Widens an int to long long, the number type these panels hand to screenpath::text.
long long boardNum(int v) { return static_cast<long long>(v); }

// The line of a table's reward item (a gift's or a prize cell's).
std::string itemLine(const library::DataTables::DisplayItem& it) { return dropLine(it.type, it.item, it.count); }

// The countdown of a switch's window: days, hours, minutes, seconds left.
std::string boardCountdown(int switchId) {
    // A missing model manager or a missing record for the switch counts as 0 time left, so the
    // label still gets a text.
    auto* mm = ModelManager::find();
    auto rec = mm ? mm->getModelDataByID(switchId) : std::nullopt;
    return reply::countdownText("panel_activity_board_time", rec ? rec->endTime - serverNow() : 0);
}

}  // namespace

// ---- march gacha ----

std::shared_ptr<MarchGachaPanel> MarchGachaPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    // Captions that stay the same while the window is open are written once here; redraw()
    // rewrites just the values that change.
    screenpath::label(root, "txt_title", screenpath::text("panel_activity_march_gacha"));
    screenpath::label(root, "txt_one", screenpath::text("panel_activity_march_gacha_one"));
    screenpath::label(root, "txt_ten", screenpath::text("panel_activity_march_gacha_ten"));
    // These two buttons ask the system directly, with false for the single and true for the ten
    // version. The draw buttons below go through places::open instead and carry the same flag.
    screenpath::onTap(root, "btn_one", [] { MarchGachaSystem::instance().RequestMarchData(false); });
    screenpath::onTap(root, "btn_ten", [] { MarchGachaSystem::instance().RequestMarchData(true); });
    screenpath::label(root, "txt_draw_one", screenpath::text("panel_activity_march_gacha_draw_one"));
    screenpath::label(root, "txt_draw_ten", screenpath::text("panel_activity_march_gacha_draw_ten"));
    // The draws go through the shop's blueprint draw, which prices them by the discounts.
    screenpath::onTap(root, "btn_draw_one", [] { places::open(ports::MarchDraw{false}); });
    screenpath::onTap(root, "btn_draw_ten", [] { places::open(ports::MarchDraw{true}); });
    // The first redraw fills the time, position and prices from what the system already holds,
    // without waiting for a reply.
    p->redraw();
    return p;
}

void MarchGachaPanel::refreshPanel() { ifOpen([](MarchGachaPanel& p) { p.redraw(); }); }

// Copies the system's state into the labels. The last draw is shown from the cached reply, so
// reopening the window can show it again.
void MarchGachaPanel::redraw() {
    auto& m = MarchGachaSystem::instance();
    auto* root = layout.get();
    screenpath::label(root, "txt_time", boardCountdown(MarchGachaSystem::kSwitch));
    screenpath::label(root, "txt_position", screenpath::text("panel_activity_march_gacha_position", {boardNum(m.position)}));
    screenpath::label(root, "txt_double", screenpath::text("panel_activity_march_gacha_double", {boardNum(m.doubleleft)}));
    // The switch's parameters hold the prices: 1 and 2 are the normal single and ten prices, 3 and
    // 4 the discounted ones. With onediscount set and tendiscount clear, parameters 3 and 2 are
    // read.
    const auto one = board::paraInt(MarchGachaSystem::kSwitch, m.onediscount ? 3 : 1);
    const auto ten = board::paraInt(MarchGachaSystem::kSwitch, m.tendiscount ? 4 : 2);
    screenpath::label(root, "txt_price", screenpath::text("panel_activity_march_gacha_price", {one, ten}));
    const auto* last = m.cachePkg();
    // With no cached draw there is no step, double count or drop list to read, so the result line
    // is blanked and the function stops before last is used.
    if (!last) return screenpath::label(root, "txt_result", "");
    screenpath::label(root, "txt_result",
          screenpath::text("panel_activity_march_gacha_result", {boardNum(last->step()), boardNum(last->doublenum())}));
    screenpath::label(root, "txt_drops", dropsLine(last->droplist().droplist()));
}

// ---- dice board ----

std::shared_ptr<ActivityMonopolyPanel> ActivityMonopolyPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    screenpath::label(root, "txt_title", screenpath::text("panel_activity_monopoly_title"));
    screenpath::label(root, "txt_roll", screenpath::text("panel_activity_monopoly_roll"));
    screenpath::label(root, "txt_take", screenpath::text("panel_activity_monopoly_take"));
    screenpath::label(root, "txt_desc", screenpath::text("panel_activity_monopoly_desc"));
    screenpath::onTap(root, "btn_desc", [] { ActivityMonopolyDescPanel::open(); });
    // The free dice are checked before sending, so a player without any gets a toast and no
    // request goes out.
    screenpath::onTap(root, "btn_roll", [] {
        auto& m = ActivityMonopolySystem::instance();
        if (!m.IfHaveFreeTimes()) return reply::toast("panel_activity_monopoly_no_dice");
        m.sendRequestDice();
    });
    screenpath::label(root, "txt_eight", screenpath::text("panel_activity_monopoly_eight"));
    // Two different refusals are told apart: no free dice at all gives the same toast as a single
    // roll, while a false from sendEightDice() is shown as the message that eight dice need four.
    screenpath::onTap(root, "btn_eight", [] {
        auto& m = ActivityMonopolySystem::instance();
        if (!m.IfHaveFreeTimes()) return reply::toast("panel_activity_monopoly_no_dice");
        if (!m.sendEightDice()) reply::toast("panel_activity_monopoly_eight_needs_four");
    });
    // Makes the tap handler for choice k: 0 takes the rewards as they are, 1 and 2 are the two
    // doubling offers that redraw() prices with GetTimesAndCost(k). The handler clears choosing
    // and redraws before it sends, so the choice buttons are hidden while the reply is on its way.
    auto take = [](int k) {
        return [k] {
            ifOpen([](ActivityMonopolyPanel& s) {
                s.choosing = false;
                s.redraw();
            });
            ActivityMonopolySystem::instance().sendRequestTimes(k);
        };
    };
    screenpath::onTap(root, "btn_take", take(0));
    screenpath::onTap(root, "btn_double1", take(1));
    screenpath::onTap(root, "btn_double2", take(2));
    std::weak_ptr<ActivityMonopolyPanel> weak = p;
    // The rank list has a fixed length of kPlaces, so places nobody holds still get a row. The
    // callbacks read the system singleton and need no link to the panel.
    p->ranks_ = screen::rowList(
        root, "list_rank", kRankRow, 333, 37, [] { return ActivityMonopolySystem::kPlaces; },
        [](LayoutNode& row, int i) {
            auto& m = ActivityMonopolySystem::instance();
            // Rows are numbered from 1 and Ranks from 0, so row 1 reads Ranks[0]. The check keeps
            // an index outside the places from reaching the array.
            if (i < 1 || i > ActivityMonopolySystem::kPlaces) return;
            const auto& place = m.Ranks[static_cast<std::size_t>(i - 1)];
            screenpath::label(&row, "txt_position", std::to_string(i));
            // An unheld place shows the "empty" text and a blank score, so a score of 0 can't be
            // mistaken for a real result.
            screenpath::label(&row, "player_name", place.ifEmpty ? screenpath::text("panel_activity_monopoly_empty") : place.name);
            screenpath::label(&row, "count", place.ifEmpty ? "" : std::to_string(place.score));
            screenpath::label(&row, "request", "");
        });
    // Runs after the rank list is stored in ranks_, because redraw() also resets that list.
    p->redraw();
    return p;
}

void ActivityMonopolyPanel::refresh() { ifOpen([](ActivityMonopolyPanel& p) { p.redraw(); }); }

// Offers the take and double buttons. The choosing flag stays on the panel, so refreshes that come
// in between keep the buttons visible until a choice is tapped.
void ActivityMonopolyPanel::ShowDouble() {
    ifOpen([](ActivityMonopolyPanel& p) {
        p.choosing = true;
        p.redraw();
    });
}

// Shows the dice just rolled; a single die's walk moves the marker on the board.
void ActivityMonopolyPanel::showRoll(const std::vector<int>& dice, bool walk) {
    // The dice vector is captured by reference, which is valid only because the callback is used
    // during this call. It must be captured by value if the work is ever deferred.
    ifOpen([&dice, walk](ActivityMonopolyPanel& p) {
        auto& m = ActivityMonopolySystem::instance();
        std::string steps;
        int walked = 0;
        // Builds the text and the sum in one pass: dice 3 and 5 give the text "3 5" and a walk of
        // 8.
        for (int s : dice) {
            steps += (steps.empty() ? "" : " ") + std::to_string(s);
            walked += s;
        }
        // Moves the shared position in the system, not just the label, and must come before
        // redraw(), which puts the brackets around that cell. The remainder wraps the marker past
        // the last cell: on a board of 20 cells, a walk of 5 from position 18 would end on
        // position 3.
        if (walk) m.currentPos = (m.currentPos + walked) % ActivityMonopolySystem::kCells;
        p.lastRoll = screenpath::text("panel_activity_monopoly_rolled", {steps});
        p.redraw();
    });
}

// Shows the dice in Steps and walks the marker by their sum.
void ActivityMonopolyPanel::StartDice() {
    showRoll(ActivityMonopolySystem::instance().Steps, true);
}

// Shows the dice in MulDice with walk off, so the marker stays where it is and only the text and
// the state already in the system are redrawn.
void ActivityMonopolyPanel::startEightDice() {
    showRoll(ActivityMonopolySystem::instance().MulDice, false);
}

// Updates the countdown label alone. A full redraw() would also reset the rank list and fit the
// gift text again, which is needless work for a clock.
void ActivityMonopolyPanel::refreshTime() {
    ifOpen([](ActivityMonopolyPanel& p) {
        screenpath::label(p.layout.get(), "txt_time", boardCountdown(ActivityMonopolySystem::kSwitch));
    });
}

// Rewrites the whole board from the system's state plus two values kept on the panel: lastRoll,
// the text of the latest dice, and choosing, which shows or hides the take and double buttons.
void ActivityMonopolyPanel::redraw() {
    auto& m = ActivityMonopolySystem::instance();
    auto* root = layout.get();
    screenpath::label(root, "txt_time", boardCountdown(ActivityMonopolySystem::kSwitch));
    screenpath::label(root, "txt_score", screenpath::text("panel_activity_monopoly_score", {boardNum(m.score), boardNum(m.rank)}));
    screenpath::label(root, "txt_circle", screenpath::text("panel_activity_monopoly_circle", {boardNum(m.circle)}));
    screenpath::label(root, "txt_dice", screenpath::text("panel_activity_monopoly_dice", {boardNum(m.FreeTimes)}));
    screenpath::label(root, "txt_steps", lastRoll);
    std::string gifts;
    // The gifts are joined into one comma-separated string, because they share a single label.
    for (const auto& g : m.Gifts) gifts += (gifts.empty() ? "" : ", ") + dropLine(g.type, g.item, g.count);
    screenpath::label(root, "txt_gifts", gifts);
    // An eight-dice roll's rewards run to many lines: the type gets smaller
    // until they all stand within their block.
    if (auto l = root->getChildAs<engine::Label>("txt_gifts")) {
        // Remembers the label's font size on the first redraw, before anything has shrunk it. Read
        // later, getFont() would give the size left by an earlier fit, and the text could never
        // grow back for a short list.
        if (giftsSize_ <= 0) giftsSize_ = l->getFont().size;
        // Starts again from the full size on each redraw and goes down one unit at a time to the
        // smallest size. From 15 it would try 15, 14, 13 and 12; if even 12 is too tall, the text
        // stays at 12.
        for (float size = giftsSize_; size >= kSmallestGiftsSize; --size) {
            l->setFont(l->getFont().file, size);
            // The text is measured after setFont(), so the height belongs to the size just set;
            // the first size that fits is the largest one tried that does.
            if (l->layout().size.height <= l->getDimensions().height) break;
        }
    }
    for (int c = 0; c < ActivityMonopolySystem::kCells; ++c) {
        const auto idx = static_cast<std::size_t>(c);
        // A cell shows "-" when its Already flag is set, otherwise its reward number, or "." when
        // that number is 0. The flag is tested first, so it hides a reward number that is still
        // stored.
        std::string cell = m.Already[idx] ? "-" : (m.Rewards[idx] ? std::to_string(m.Rewards[idx]) : ".");
        // The marker's cell is put in brackets on top of its normal text, so a reward of 30 reads
        // "[30]" and a cell already marked reads "[-]".
        if (c == m.currentPos) cell = "[" + cell + "]";
        // The layout counts its cells from 1 while the arrays count from 0: index 0 goes to
        // cell_1. The position is compared with the array index, so it counts from 0 too.
        screenpath::label(root, "cell_" + std::to_string(c + 1), cell);
    }
    // Buttons and captions are separate nodes in the layout, so both have to be switched together
    // or a caption would stay behind without its button.
    for (const char* n : {"btn_take", "txt_take", "btn_double1", "txt_double1", "btn_double2", "txt_double2"})
        screenpath::show(root, n, choosing);
    for (int k = 1; k <= 2; ++k) {
        // If the table has no row for this choice, the caption falls back to a factor of 1 and a
        // cost of "0".
        const auto times = MonopolyeventDataLib::GetTimesAndCost(k);
        screenpath::label(root, "txt_double" + std::to_string(k),
              screenpath::text("panel_activity_monopoly_double", {times ? times->first : 1LL, times ? times->second : std::string("0")}));
    }
    // Makes the rank rows read Ranks again; without it the list would keep the names and scores it
    // was filled with before.
    if (ranks_) ranks_->reset();
}

// Shows the dice and rank rules. The player's own progress is read once while opening, and the two
// lists below are filled from the tables alone.
std::shared_ptr<ActivityMonopolyDescPanel> ActivityMonopolyDescPanel::open() {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    const auto& m = ActivityMonopolySystem::instance();
    screenpath::label(root, "txt_title", screenpath::text("panel_activity_monopoly_desc"));
    const long long rest = MonopolydiceDataLib::getRestByCash(m.cash);
    // A rest of 0 or less leaves the line blank, so no "0 to go" is shown.
    screenpath::label(root, "txt_rest", rest > 0 ? screenpath::text("panel_activity_monopoly_desc_rest", {rest}) : "");
    // Asks the rounds table how many laps remain after the player's current count; once none
    // remain, a separate "done" text replaces the number.
    const int laps = MonopolyroundsDataLib::getRestRounds(m.circle);
    screenpath::label(root, "txt_rounds", laps > 0 ? screenpath::text("panel_activity_monopoly_desc_rounds", {boardNum(laps)})
                                                   : screenpath::text("panel_activity_monopoly_desc_rounds_done"));
    screenpath::label(root, "txt_dice_title", screenpath::text("panel_activity_monopoly_desc_dice"));
    screenpath::label(root, "txt_rank_title", screenpath::text("panel_activity_monopoly_desc_rank"));
    // The tiers in id order; the repeating row (-1) gives its dice at every further step.
    auto tiers = [] {
        std::vector<MonopolydiceDataLib::Ptr> out;
        // Rows that are null, have an amount of 0, or have a negative amount other than -1 are
        // left out, so the row count and the row numbers refer to this filtered list and not to
        // table ids.
        for (const auto& [id, row] : MonopolydiceDataLib::getData())
            if (row && (row->Rechargeamount > 0 || row->Rechargeamount == -1)) out.push_back(row);
        return out;
    };
    // Both callbacks hold a copy of tiers and run the same filter, so the number of rows and the
    // row each index means stay in step. Changing the filter for one of them alone would shift the
    // rows.
    p->dice_ = screen::rowList(
        root, "list_dice", kDiceRow, 845, 42, [tiers] { return static_cast<int>(tiers().size()); },
        [tiers](LayoutNode& row, int i) {
            // The list is kept in a local variable because t below refers into it and is used
            // until the end of the callback.
            const auto all = tiers();
            if (i < 1 || i > static_cast<int>(all.size())) return;
            const auto& t = all[static_cast<std::size_t>(i - 1)];
            screenpath::label(&row, "txt_dice", screenpath::text("panel_activity_monopoly_desc_dice_count", {boardNum(t->dicecounts)}));
            // For the repeating row, Rechargeamount is only the mark -1, so the money text is
            // built from Length, the size of the further step.
            screenpath::label(&row, "txt_money", t->Rechargeamount == -1
                                                     ? screenpath::text("panel_activity_monopoly_desc_every", {boardNum(t->Length)})
                                                     : screenpath::text("panel_activity_monopoly_desc_money", {boardNum(t->Rechargeamount)}));
        });
    auto rewards = [] {
        std::vector<MonopolyrewardDataLib::Ptr> out;
        // Unlike the dice tiers, reward rows are dropped only when they are null.
        for (const auto& [id, row] : MonopolyrewardDataLib::getData())
            if (row) out.push_back(row);
        return out;
    };
    p->ranks_ = screen::rowList(
        root, "list_rank", kRankRow, 845, 133.85f, [rewards] { return static_cast<int>(rewards().size()); },
        [rewards](LayoutNode& row, int i) {
            const auto all = rewards();
            if (i < 1 || i > static_cast<int>(all.size())) return;
            const auto& r = all[static_cast<std::size_t>(i - 1)];
            // The rank column shows one of its labels: the places alone, or,
            // where the reward asks for points, the places over the points.
            const std::string places =
                r->Rankup == r->Rankdown
                    ? screenpath::text("panel_activity_monopoly_desc_place", {boardNum(r->Rankup)})
                    : screenpath::text("panel_activity_monopoly_desc_places", {boardNum(r->Rankup), boardNum(r->Rankdown)});
            // A need of 0 or less means the reward depends on the place alone. For example, places
            // 4 to 10 with a need of 500 fill txt_other with the places text and the points text
            // on two lines, while txt_mingci_2 is hidden and blank.
            const bool points = r->NeedPoint > 0;
            // The row layout carries several versions of the rank column. The ones not used here
            // are hidden for each row, so they can't overlap the label that is shown.
            for (const char* n : {"txt_mingci_1", "mingci_2_bg", "txt_mingci_3"}) screenpath::show(&row, n, false);
            screenpath::show(&row, "txt_mingci_2", !points);
            screenpath::show(&row, "txt_other", points);
            screenpath::label(&row, "txt_mingci_2", points ? "" : places);
            screenpath::label(&row, "txt_other",
                              points ? places + "\n" + screenpath::text("panel_activity_monopoly_desc_points", {boardNum(r->NeedPoint)})
                                     : "");
            const auto items = GiftDataLib::getItemListByGiftId(r->Reward);
            // The row has five item cells. A gift with two items fills item_1 and item_2 and hides
            // the other three; items past the fifth have no cell and are not shown.
            for (std::size_t k = 0; k < 5; ++k) {
                const std::string cell = "item_" + std::to_string(k + 1);
                screenpath::show(&row, cell, k < items.size());
                // Hides first and skips after, so an unused cell is switched off but items[k] is
                // never read past the end.
                if (k >= items.size()) continue;
                screenpath::label(&row, cell + "/item_name", items[k].name);
                screenpath::label(&row, cell + "/item_count/txt_num", std::to_string(items[k].count));
            }
        });
    return p;
}

// ---- lucky robbery ----

std::shared_ptr<ActivityLuckyRobberyPanel> ActivityLuckyRobberyPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    screenpath::label(root, "txt_title", screenpath::text("panel_activity_lucky_robbery"));
    screenpath::label(root, "txt_page1", screenpath::text("panel_activity_lucky_robbery_page_1"));
    screenpath::label(root, "txt_page2", screenpath::text("panel_activity_lucky_robbery_page_2"));
    screenpath::label(root, "txt_one", screenpath::text("panel_activity_lucky_robbery_one"));
    screenpath::label(root, "txt_five", screenpath::text("panel_activity_lucky_robbery_five"));
    screenpath::label(root, "txt_box", screenpath::text("panel_activity_lucky_robbery_box"));
    screenpath::label(root, "txt_shop", screenpath::text("panel_activity_lucky_robbery_shop"));
    screenpath::label(root, "txt_desc", screenpath::text("panel_activity_lucky_robbery_desc"));
    // The page's type is looked up when the button is tapped, not when the handler is made,
    // because the player can switch pages and a reply can change the type in the meantime.
    screenpath::onTap(root, "btn_desc", [] {
        ifOpen([](ActivityLuckyRobberyPanel& s) { ActivityLuckyRobberyDescPanel::open(s.pageTypeId()); });
    });
    screenpath::onTap(root, "btn_page1", [] { ifOpen([](ActivityLuckyRobberyPanel& s) { s.showPage(1); }); });
    screenpath::onTap(root, "btn_page2", [] { ifOpen([](ActivityLuckyRobberyPanel& s) { s.showPage(2); }); });
    // Makes the handler for a draw of the given number of times. The same code serves both
    // buttons, and the type comes from the page open at the tap.
    auto draw = [](int times) {
        return [times] {
            ifOpen([times](ActivityLuckyRobberyPanel& s) {
                ActivityLuckyRobberySystem::requestRobberyOneTime(s.pageTypeId(), times);
            });
        };
    };
    screenpath::onTap(root, "btn_one", draw(1));
    screenpath::onTap(root, "btn_five", draw(5));
    screenpath::onTap(root, "btn_box", [] {
        ifOpen([](ActivityLuckyRobberyPanel& s) { ActivityLuckyRobberyBoxPanel::open(s.pageTypeId()); });
    });
    screenpath::onTap(root, "btn_shop", [] {
        auto& r = ActivityLuckyRobberySystem::instance();
        // The shop to open is noted before the request is sent, so it is already set when the
        // reply is handled. It is the page number, 1 or 2, not the type id from the server's
        // record.
        r.openShopType = getPageType();
        r.requestShopData();
    });
    p->redraw();
    return p;
}

// Gives the page of the open panel, or 1 when there is no panel, so callers can use the result as
// a page without a check.
int ActivityLuckyRobberyPanel::getPageType() {
    auto p = panel();
    return p ? p->page : 1;
}

int ActivityLuckyRobberyPanel::pageTypeId() const {
    auto& r = ActivityLuckyRobberySystem::instance();
    const auto* rec = page == 1 ? &r.luckyParams : &r.gemParams;
    // rec points at a member and is never null itself; the real test is whether the record it
    // points at has arrived. Once it has, its index is the type that the draws, boxes and
    // description use.
    if (rec && *rec) return (*rec)->index;
    return page;  // before the first reply: the type rows are numbered by page
}

void ActivityLuckyRobberyPanel::showPage(int p) {
    // Any value other than 2 falls back to page 1, so page is always one of the two that the rest
    // of the panel tells apart.
    page = p == 2 ? 2 : 1;
    redraw();
}

void ActivityLuckyRobberyPanel::refreshPage() { ifOpen([](ActivityLuckyRobberyPanel& p) { p.redraw(); }); }

// Shows the result of a single draw in the panel and then opens the chest window with the drops.
// The arguments are captured by reference, so the callback must finish within this call.
void ActivityLuckyRobberyPanel::startActionOne(int start, int cell, const std::vector<msg::DropData>& drops) {
    ifOpen([&](ActivityLuckyRobberyPanel& p) {
        p.lastStart = start;
        // The text is stored in lastDraw, not written to the label directly, because redraw()
        // writes lastDraw to txt_result; setting it before the redraw makes it show at once and
        // survive later refreshes.
        p.lastDraw = screenpath::text("panel_activity_lucky_robbery_stop", {boardNum(cell)}) + " " + dropsLine(drops);
        p.redraw();
        // The chest window's style follows the page open when the result is shown.
        places::open(ports::ChestWindow{.drops = drops,
                                       .style = p.page == 1 ? ActivityLuckyRobberySystem::kPageOneSource
                                                            : ActivityLuckyRobberySystem::kPageTwoSource});
    });
}

// The counterpart of startActionOne for several draws: it lists all the stops in one line, so
// cells 3, 7 and 7 give "3 7 7", and opens the five-draw notice in place of the chest window.
void ActivityLuckyRobberyPanel::startActionFive(int start, const std::vector<int>& cells,
                                                const std::vector<msg::DropData>& drops) {
    ifOpen([&](ActivityLuckyRobberyPanel& p) {
        p.lastStart = start;
        std::string stops;
        for (int c : cells) stops += (stops.empty() ? "" : " ") + std::to_string(c);
        p.lastDraw = screenpath::text("panel_activity_lucky_robbery_stop", {stops}) + " " + dropsLine(drops);
        p.redraw();
        // The drops come as message objects, while the notice works with table display items, so
        // they are converted one by one in the same order.
        std::vector<library::DataTables::DisplayItem> items;
        for (const auto& d : drops)
            items.push_back(board::displayItem(d.type(), d.id(), d.count()));
        ActivityLuckyRobberyFivePanel::open(items, p.page);
    });
}

void ActivityLuckyRobberyPanel::redraw() {
    auto& r = ActivityLuckyRobberySystem::instance();
    auto* root = layout.get();
    screenpath::label(root, "txt_time", boardCountdown(ActivityLuckyRobberySystem::kSwitch));
    screenpath::label(root, "txt_tickets", screenpath::text("panel_activity_lucky_robbery_tickets", {boardNum(r.params.ticketnum)}));
    screenpath::label(root, "txt_cash", screenpath::text("panel_activity_lucky_robbery_cash", {boardNum(r.params.totalcash)}));
    // Picks the record of the open page. Until it has arrived, the lucky value, the draw count and
    // both free counts show as 0.
    const auto& rec = page == 1 ? r.luckyParams : r.gemParams;
    screenpath::label(root, "txt_lucky",
          screenpath::text("panel_activity_lucky_robbery_lucky", {boardNum(rec ? rec->luckyvalue : 0), boardNum(rec ? rec->totaltimes : 0)}));
    screenpath::label(root, "txt_free",
          screenpath::text("panel_activity_lucky_robbery_free", {boardNum(rec ? rec->freetimes1 : 0), boardNum(rec ? rec->freetimes5 : 0)}));
    // lastDraw belongs to the panel and not to a page, so the latest result stays visible after
    // switching pages.
    screenpath::label(root, "txt_result", lastDraw);
}

std::shared_ptr<ActivityLuckyRobberyFivePanel> ActivityLuckyRobberyFivePanel::open(
    const std::vector<library::DataTables::DisplayItem>& items, int) {
    std::string body;
    // One line per item: the line break is added only before later items, so the text neither
    // starts nor ends with an empty line.
    for (const auto& i : items)
        body += (body.empty() ? "" : "\n") + itemLine(i);
    auto p = notice(screenpath::text("panel_activity_lucky_robbery_five"), body);
    // The items are kept on the panel next to the finished text, which holds them only as words.
    if (p) p->items = items;
    return p;
}

// Composes the whole description as one text: the general rules, what is left to the next step for
// the current cash total, then a line for each prize cell of the given type.
std::shared_ptr<ActivityLuckyRobberyDescPanel> ActivityLuckyRobberyDescPanel::open(int type) {
    const auto& r = ActivityLuckyRobberySystem::instance();
    const long long cash = r.params.totalcash;
    std::string body = screenpath::text("panel_activity_lucky_robbery_desc_text");
    body += "\n" + screenpath::text("panel_activity_lucky_robbery_desc_rest",
                                    {LuckyRobberyRechargeDataLib::getRestByCash(cash)});
    for (const auto& cell : LuckyRobberyDataLib::getDataByLuckyType(type)) {
        std::string prize;
        for (const auto& it : cell.item) prize += (prize.empty() ? "" : ", ") + itemLine(it);
        // Rare cells use their own text, with the same two values: the cell's index and its prizes
        // joined by commas.
        body += "\n" + screenpath::text(cell.rare ? "panel_activity_lucky_robbery_desc_rare" : "panel_activity_lucky_robbery_desc_cell",
                                        {boardNum(cell.index), prize});
    }
    auto p = notice(screenpath::text("panel_activity_lucky_robbery_desc"), body);
    if (!p) return nullptr;
    // The notice is created from the text, so the type and body can be stored only afterwards,
    // once the panel is known to exist.
    p->type = type;
    p->body = body;
    return p;
}

std::shared_ptr<ActivityLuckyRobberyExchangePanel> ActivityLuckyRobberyExchangePanel::open(int shop) {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    // The shop is limited to 1 or 2 and set before the list is built, because the list's callbacks
    // read it to choose the offers.
    p->shop = shop == 2 ? 2 : 1;
    auto* root = p->layout.get();
    screenpath::label(root, "txt_title", screenpath::text("panel_activity_lucky_robbery_shop"));
    // The panel owns the list through list_, and the list owns its callbacks. A shared pointer
    // captured there would make a cycle that keeps the panel alive after it is closed, so the
    // callbacks hold a weak one.
    std::weak_ptr<ActivityLuckyRobberyExchangePanel> weak = p;
    auto offers = [weak] {
        auto s = weak.lock();
        // If the panel is already gone, the offers are empty and the list has no rows.
        return s ? LuckyRobberyExchangeDataLib::getShopDataByType(s->shop) : std::vector<LuckyRobberyExchangeDataLib::Offer>{};
    };
    p->list_ = screen::rowList(
        root, "huadong", kRow, 560, 70, [offers] { return static_cast<int>(offers().size()); },
        [offers](LayoutNode& row, int i) {
            const auto all = offers();
            if (i < 1 || i > static_cast<int>(all.size())) return;
            const auto& o = all[static_cast<std::size_t>(i - 1)];
            const auto& r = ActivityLuckyRobberySystem::instance();
            std::string name;
            for (const auto& it : o.itemList) name += (name.empty() ? "" : ", ") + itemLine(it);
            screenpath::label(&row, "txt_name", name);
            screenpath::label(&row, "txt_cost", screenpath::text("panel_activity_lucky_robbery_cost", {boardNum(o.costValue)}));
            // Shows bought over limit, such as "2/5". The bought count comes from the system as
            // the row is filled, so it changes only when the list is reset.
            screenpath::label(&row, "txt_times", std::to_string(r.boughtTimes(o.index)) + "/" +
                                         std::to_string(ActivityLuckyRobberySystem::getLimitCountByIndex(o.index)));
            screenpath::label(&row, "txt_buy", screenpath::text("panel_activity_lucky_robbery_exchange"));
            // The index is copied because o refers into the local vector all, which is gone by the
            // time the button is tapped.
            const int index = o.index;
            screenpath::onTap(&row, "btn_buy", [index] { ActivityLuckyRobberySystem::instance().requestShopDataExchange(index, 1); });
        });
    return p;
}

// The rows hold everything here that changes, so resetting the list is enough to show new bought
// counts after an exchange.
void ActivityLuckyRobberyExchangePanel::refresh() {
    ifOpen([](ActivityLuckyRobberyExchangePanel& p) {
        if (p.list_) p.list_->reset();
    });
}

std::shared_ptr<ActivityLuckyRobberyBoxPanel> ActivityLuckyRobberyBoxPanel::open(int type) {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    // The type must be set before the list is made: the row count, thresholds and gifts are all
    // looked up by it.
    p->type = type;
    auto* root = p->layout.get();
    screenpath::label(root, "txt_title", screenpath::text("panel_activity_lucky_robbery_box"));
    std::weak_ptr<ActivityLuckyRobberyBoxPanel> weak = p;
    p->list_ = screen::rowList(
        root, "huadong", kRow, 560, 90,
        [weak] {
            auto s = weak.lock();
            return s ? ActivityLuckyRobberySystem::boxCount(s->type) : 0;
        },
        [weak](LayoutNode& row, int box) {
            auto s = weak.lock();
            if (!s) return;
            // Copied into a local so that the tap handler below can capture the number and doesn't
            // have to hold the panel.
            const int type = s->type;
            const auto* rec = ActivityLuckyRobberySystem::instance().typeRecord(type);
            // A box without a threshold shows a need of 0 here, but boxState() still counts it as
            // Short, not as reached.
            const auto need = ActivityLuckyRobberySystem::boxThreshold(type, box).value_or(0);
            screenpath::label(&row, "txt_box", screenpath::text("panel_activity_lucky_robbery_box_name", {boardNum(box)}));
            screenpath::label(&row, "txt_need", screenpath::text("panel_activity_lucky_robbery_box_need",
                                                                 {boardNum(rec ? rec->totaltimes : 0), boardNum(need)}));
            std::string gift;
            for (const auto& it : GiftDataLib::getItemListByGiftId(ActivityLuckyRobberySystem::boxGiftId(type, box)))
                gift += (gift.empty() ? "" : ", ") + itemLine(it);
            screenpath::label(&row, "txt_gift", gift);
            // A claimed box swaps its button and caption for the taken mark. Ready and Short both
            // keep the button; the difference between them is told by the draw count and need in
            // txt_need.
            const auto state = s->boxState(box);
            screenpath::show(&row, "btn_get", state != Box::Claimed);
            screenpath::show(&row, "txt_get", state != Box::Claimed);
            screenpath::show(&row, "hav_flag", state == Box::Claimed);
            screenpath::label(&row, "txt_get", screenpath::text("panel_activity_lucky_robbery_box_get"));
            screenpath::label(&row, "hav_flag/comment", screenpath::text("panel_activity_lucky_robbery_box_taken"));
            screenpath::onTap(&row, "btn_get",
                              [type, box] { ActivityLuckyRobberySystem::requestRobberyExtraReward(type, box); });
        });
    p->redraw();
    return p;
}

// Works out a box's state from the system's data. Claimed is tested first, so a box once taken
// never goes back to Ready. Otherwise both a threshold and a type record are needed: with a need
// of 50, 49 draws give Short and 50 give Ready, and if either is missing the answer is Short.
ActivityLuckyRobberyBoxPanel::Box ActivityLuckyRobberyBoxPanel::boxState(int box) const {
    const auto& r = ActivityLuckyRobberySystem::instance();
    if (r.ifGetBoxIndex(type, box)) return Box::Claimed;
    const auto need = ActivityLuckyRobberySystem::boxThreshold(type, box);
    const auto* rec = r.typeRecord(type);
    return need && rec && rec->totaltimes >= *need ? Box::Ready : Box::Short;
}

void ActivityLuckyRobberyBoxPanel::redraw() {
    const auto* rec = ActivityLuckyRobberySystem::instance().typeRecord(type);
    screenpath::label(layout.get(), "txt_draws",
                      screenpath::text("panel_activity_lucky_robbery_box_draws", {boardNum(rec ? rec->totaltimes : 0)}));
    // Claims and new draws change the rows too, so they are filled again along with the total
    // above them.
    if (list_) list_->reset();
}

void ActivityLuckyRobberyBoxPanel::refresh() { ifOpen([](ActivityLuckyRobberyBoxPanel& p) { p.redraw(); }); }

// ---- Riraru ----

std::shared_ptr<ActivityRiraruPanel> ActivityRiraruPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    screenpath::label(root, "txt_title", screenpath::text("panel_activity_riraru_title"));
    screenpath::label(root, "txt_rank_btn", screenpath::text("panel_activity_riraru_rank"));
    screenpath::label(root, "txt_prev", screenpath::text("panel_activity_riraru_prev"));
    screenpath::label(root, "txt_next", screenpath::text("panel_activity_riraru_next"));
    screenpath::label(root, "txt_buff_choose", screenpath::text("panel_activity_riraru_buff_choose"));
    screenpath::onTap(root, "btn_rank", [] { ActivityRiraruSystem::instance().RequestRiraruRankList(); });
    // The neighbouring chapter is passed on without a check, because showChapter() brings it back
    // into range.
    screenpath::onTap(root, "btn_prev", [] { ifOpen([](ActivityRiraruPanel& s) { s.showChapter(s.chapter - 1); }); });
    screenpath::onTap(root, "btn_next", [] { ifOpen([](ActivityRiraruPanel& s) { s.showChapter(s.chapter + 1); }); });
    screenpath::onTap(root, "btn_buff", [] {
        // The value is both a flag and an id: 0 means no buff is waiting to be chosen, anything
        // else is the stage the choice belongs to.
        if (const int stage = ActivityRiraruSystem::instance().GetIfChosenBuff()) ActivityRiraruChooseBuffPanel::open(stage);
    });
    std::weak_ptr<ActivityRiraruPanel> weak = p;
    p->list_ = screen::rowList(
        root, "huadong", kRow, 620, 64,
        [weak] {
            auto s = weak.lock();
            return s ? static_cast<int>(s->stages.size()) : 0;
        },
        [weak](LayoutNode& row, int i) {
            auto s = weak.lock();
            auto& r = ActivityRiraruSystem::instance();
            // The panel may be gone or the chapter may have changed, so the row is checked against
            // the current stages before it is used.
            if (!s || i < 1 || i > static_cast<int>(s->stages.size())) return;
            const int id = s->stages[static_cast<std::size_t>(i - 1)];
            const auto* st = r.stage(id);
            if (!st) return;
            auto data = CartoonstageDataLib::getDataById(id);
            // The stage id stands in as the name when the table has no row for the stage or its
            // name is empty.
            screenpath::label(&row, "txt_name", data && !data->roundname.empty() ? data->roundname : std::to_string(id));
            screenpath::label(&row, "txt_wins", screenpath::text("panel_activity_riraru_wins", {boardNum(st->serverData.winnum)}));
            // A stage can be fought up to one past MaxStageIndex, or if it was won before. With
            // MaxStageIndex at 103, stage 104 is open, while 105 is open only if it already has a
            // win.
            const bool open = id <= r.MaxStageIndex + 1 || st->serverData.winnum > 0;
            screenpath::show(&row, "btn_fight", open);
            screenpath::show(&row, "btn_sweep", st->serverData.winnum > 0);
            // State 1 is a reward ready to be taken. It opens the reward panel for the chapter,
            // where the request itself is made.
            screenpath::show(&row, "btn_reward", st->serverData.state == 1);
            screenpath::show(&row, "btn_comic", r.GetCanShowComicByStageId(id));
            // The captions are separate from the buttons, so a hidden button's caption is emptied
            // as well.
            screenpath::label(&row, "txt_fight", open ? screenpath::text("panel_activity_riraru_fight") : "");
            screenpath::label(&row, "txt_sweep", st->serverData.winnum > 0 ? screenpath::text("panel_activity_riraru_sweep") : "");
            screenpath::label(&row, "txt_reward", st->serverData.state == 1 ? screenpath::text("panel_activity_riraru_reward") : "");
            screenpath::label(&row, "txt_comic", r.GetCanShowComicByStageId(id) ? screenpath::text("panel_activity_riraru_comic") : "");
            screenpath::onTap(&row, "btn_fight", [id] { ActivityRiraruSystem::instance().RequestChallenge(id); });
            screenpath::onTap(&row, "btn_sweep", [id] { ActivityRiraruSystem::instance().RequestSweep(id); });
            // The reward panel works by chapter, taken here from the stage id by whole-number
            // division: stage 305 gives chapter 3. This relies on ids being the chapter times 100
            // plus a number below 100.
            screenpath::onTap(&row, "btn_reward", [id] { ActivityRiraruRewardPanel::open(id / 100); });
            screenpath::onTap(&row, "btn_comic", [id] { ActivityRiraruSystem::instance().RequestRiraruComic(id); });
        });
    auto& r = ActivityRiraruSystem::instance();
    // Opens on the furthest chapter reached. showChapter() also does the first redraw, so it has
    // to come after list_ is set.
    p->showChapter(r.MaxChapter);
    return p;
}

void ActivityRiraruPanel::refreshPanel() { ifOpen([](ActivityRiraruPanel& p) { p.redraw(); }); }

void ActivityRiraruPanel::showChapter(int c) {
    auto& r = ActivityRiraruSystem::instance();
    const int most = r.MaxChapter;
    // Keeps the chapter between 1 and MaxChapter: with a maximum of 3, "next" on chapter 3 asks
    // for 4 and stays at 3. The inner max keeps the upper bound at 1 or more, because std::clamp
    // needs the lower bound not to exceed the upper one, even when MaxChapter is 0.
    chapter = std::clamp(c, 1, std::max(1, most));
    redraw();
}

void ActivityRiraruPanel::redraw() {
    auto& r = ActivityRiraruSystem::instance();
    // The stages of the chapter are collected anew before the list is reset at the end, because
    // the row callbacks index into this vector.
    stages.clear();
    for (const auto& [id, s] : r.stageList)
        if (s.chapter == chapter) stages.push_back(id);
    auto* root = layout.get();
    screenpath::label(root, "txt_time", boardCountdown(ActivityRiraruSystem::kSwitch));
    screenpath::label(root, "txt_chapter", screenpath::text("panel_activity_riraru_chapter", {boardNum(chapter)}));
    screenpath::label(root, "txt_score", screenpath::text("panel_activity_riraru_score", {boardNum(r.myScore), boardNum(r.myRank)}));
    const auto buffs = r.GetBuffTotal();
    screenpath::label(root, "txt_buff", screenpath::text("panel_activity_riraru_buff_total", {buffs.first, buffs.second}));
    // The buff button and its caption appear only while a stage is waiting for a choice, the same
    // test the button's handler makes.
    const bool choose = r.GetIfChosenBuff() != 0;
    for (const char* n : {"btn_buff", "txt_buff_choose"}) screenpath::show(root, n, choose);
    if (list_) list_->reset();
}

std::shared_ptr<ActivityRiraruChooseBuffPanel> ActivityRiraruChooseBuffPanel::open(int stage) {
    const auto* s = ActivityRiraruSystem::instance().stage(stage);
    // An unknown stage has no buffs to offer, so this ends before a window is built.
    if (!s) return nullptr;
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    p->stage = stage;
    auto* root = p->layout.get();
    screenpath::label(root, "txt_title", screenpath::text("panel_activity_riraru_buff_choose"));
    auto data = CartoonstageDataLib::getDataById(stage);
    screenpath::label(root, "txt_stage", data && !data->roundname.empty() ? data->roundname : std::to_string(stage));
    // Each buff is a pair of buff id and value; a stage without it offers nothing there.
    const std::vector<std::string>* buffs[] = {&s->buff1, &s->buff2};
    // b counts 1 and 2 as the node names and the request do, while the array counts from 0, so
    // buff 1 is buffs[0].
    for (int b = 1; b <= 2; ++b) {
        const auto& pair = *buffs[b - 1];
        const std::string n = std::to_string(b);
        // Only a pair of exactly two entries is an offer. pair[1], the value, is read only in that
        // case, so an empty or shorter list is never indexed.
        const bool offered = pair.size() == 2;
        screenpath::show(root, "btn_buff" + n, offered);
        screenpath::label(root, "txt_buff" + n,
                          offered ? screenpath::text("panel_activity_riraru_buff_value",
                                                     {screenpath::text("panel_activity_riraru_buff_choose_" + n), pair[1]})
                                  : "");
        // The handler keeps copies of the stage and the choice number, not the pointer s into the
        // system's stage data, which may change before the tap.
        screenpath::onTap(root, "btn_buff" + n, [stage, b] { ActivityRiraruSystem::instance().RequestChooseBuff(stage, b); });
    }
    return p;
}

std::shared_ptr<ActivityRiraruRewardPanel> ActivityRiraruRewardPanel::open(int chapter) {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    p->chapter = chapter;
    p->stages.clear();
    // The chapter's stage ids are collected once, when the panel opens. Their reward states are
    // not stored but read from the system whenever a row is filled.
    for (const auto& [id, s] : ActivityRiraruSystem::instance().stageList)
        if (s.chapter == chapter) p->stages.push_back(id);
    auto* root = p->layout.get();
    screenpath::label(root, "txt_title", screenpath::text("panel_activity_riraru_reward_title", {boardNum(chapter)}));
    std::weak_ptr<ActivityRiraruRewardPanel> weak = p;
    p->list_ = screen::rowList(
        root, "huadong", kRow, 647, 202,
        [weak] {
            auto s = weak.lock();
            return s ? static_cast<int>(s->stages.size()) : 0;
        },
        [weak](LayoutNode& row, int i) {
            auto s = weak.lock();
            auto& r = ActivityRiraruSystem::instance();
            if (!s || i < 1 || i > static_cast<int>(s->stages.size())) return;
            const int id = s->stages[static_cast<std::size_t>(i - 1)];
            const auto* st = r.stage(id);
            auto data = CartoonstageDataLib::getDataById(id);
            // A row needs both the player's stage record, for the state, and the table row, for
            // the name and the gift; without either one it is left unfilled.
            if (!st || !data) return;
            screenpath::label(&row, "title", data->roundname.empty() ? std::to_string(id) : data->roundname);
            const auto items = GiftDataLib::getItemListByGiftId(data->WinReward);
            // Three item cells here, handled as in the dice board's reward list: cells without an
            // item are hidden, and items past the third are not shown.
            for (std::size_t k = 0; k < 3; ++k) {
                const std::string cell = "item_" + std::to_string(k + 1);
                screenpath::show(&row, cell, k < items.size());
                if (k >= items.size()) continue;
                screenpath::label(&row, cell + "/item_name", items[k].name);
                screenpath::label(&row, cell + "/item_count/txt_num", std::to_string(items[k].count));
            }
            // State 1 shows the button, state 2 the taken mark, and in any other state neither is
            // shown, so only the reward's contents can be seen.
            screenpath::show(&row, "btn", st->serverData.state == 1);
            screenpath::show(&row, "hav_flag", st->serverData.state == 2);
            screenpath::label(&row, "btn/txt_name", screenpath::text("panel_activity_riraru_reward"));
            screenpath::label(&row, "hav_flag/comment", screenpath::text("panel_activity_riraru_reward_taken"));
            screenpath::onTap(&row, "btn/btn_red", [id] { ActivityRiraruSystem::instance().RequestGetReward(id); });
        });
    return p;
}

// Resetting the list makes the rows read the states again, which turns a button into the taken
// mark once the system's record says 2.
void ActivityRiraruRewardPanel::refreshPanel(int) {
    ifOpen([](ActivityRiraruRewardPanel& p) {
        if (p.list_) p.list_->reset();
    });
}

std::shared_ptr<ActivityRiraruComicPanel> ActivityRiraruComicPanel::open(int stage, bool) {
    auto data = CartoonstageDataLib::getDataById(stage);
    // The stage's name, or its id if there is none, becomes the title and the table's remarks the
    // text; a stage without a table row still opens, with an empty text.
    auto p = notice(data && !data->roundname.empty() ? data->roundname : std::to_string(stage),
                                                   data && !data->remarks.empty() ? data->remarks : "");
    if (!p) return nullptr;
    p->stage = stage;
    // Seen once: the stage's comic mark for this player.
    if (auto* store = platform::KeyValueStore::find()) store->setStringForKey(ActivityRiraruSystem::comicKey(stage), "1");
    return p;
}

std::shared_ptr<ActivityRiraruRankPanel> ActivityRiraruRankPanel::open(const msg::DseRankList& list) {
    std::string body;
    // Makes one line per entry, such as "1. Name  300", in the order in which the message lists
    // them.
    for (const auto& e : list.data().list())
        body += (body.empty() ? "" : "\n") + std::to_string(e.rank()) + ". " + e.name() + "  " + std::to_string(e.score());
    // An empty list would leave a blank notice, so the dice board's "empty" text is borrowed for
    // it.
    if (body.empty()) body = screenpath::text("panel_activity_monopoly_empty");
    auto p = notice(screenpath::text("panel_activity_riraru_rank"), body);
    // The entries are copied into the panel because the list belongs to the caller's message,
    // which the panel may outlive.
    if (p) p->rows.assign(list.data().list().begin(), list.data().list().end());
    return p;
}

std::shared_ptr<RiraruSweepResultPanel> RiraruSweepResultPanel::open(const msg::DseBattleStartBySweep& sweep) {
    std::string body;
    int n = 0;
    for (const auto& f : sweep.battlelist()) {
        // n is raised as the text is built, so the fights are numbered from 1 in the order of the
        // reply, each followed by its own drops.
        body += (body.empty() ? "" : "\n") + screenpath::text("panel_activity_riraru_sweep_fight", {boardNum(++n)}) + " " +
                dropsLine(f.droplist().droplist());
    }
    auto p = notice(screenpath::text("panel_activity_riraru_sweep"), body);
    // Keeps a copy of the fights for the same reason as the rank rows: the reply is only borrowed
    // for this call.
    if (p) p->fights.assign(sweep.battlelist().begin(), sweep.battlelist().end());
    return p;
}

}  // namespace kh
