/*
 * Turns one activity message into the rows and cards of a paged window and keeps them drawn.
 * `new_` copies the message, `pagesOf` picks the menu, and `showPage` and `redraw` rebuild `rows`
 * and `cards`, which the list callbacks then read by an index starting at 1. Taps come back by
 * that same index to `claim`, `traineeAction`, `sign` or `refreshMystery`, which send requests and
 * leave `data` as it is. The answer arrives through `claimAnswered`, or as new data through
 * `refreshPanel` and `update`. So whatever changes `data` or `page` has to redraw afterwards, or
 * the lists go on showing the old rows.
 */
#include "app/activities/screens/ActivityPanel.h"

#include "app/activities/WelfareSystem.h"
#include "app/activities/ActivityFlags.h"

#include <algorithm>

#include "app/base/CanUseSystem.h"
#include "app/base/replies/GiftPackages.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/login/Purchase.h"
#include "app/tables/EventGoodsTables.h"
#include "app/base/ScreenPaths.h"
#include "app/base/ScreenRows.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GiftTables.h"
#include "app/tables/ShopTables.h"
#include "app/models/ServerClock.h"
#include "app/tables/TableEngine.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/kit/LayoutRowList.h"
#include "app/ports/events/EventWindowPages.h"
#include "app/ports/home/GiftRow.h"
#include "platform/Places.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh {

namespace {

// The row height also serves `showDueRowWhole`, which multiplies it to find where a row ends, so
// it has to agree with the height the list is built with.
constexpr float kActivityRowWidth = 804, kActivityRowHeight = 191;
constexpr float kActivityMenuWidth = 182, kActivityMenuHeight = 88;
constexpr float kTraineeCardWidth = 582, kTraineeCardHeight = 398;
// These numbers are used three ways: as ids in the pack table, as the products bought, and as bit
// positions in `newsoldiertypes`.
constexpr int kTraineeFirst = 2, kTraineeLast = 6;  // the recharge products of the packs
constexpr int kStartDays = 7;
constexpr int kMysteryCostGold = 1;  // a mystery offer's costType: 1 gold, else gems
constexpr int kDropOil = 14;         // the drop kind of oil
// Only the reward cell shows this amount; the claim request carries the meal's number and no
// quantity.
constexpr int kOilPerMeal = 50;      // the oil an oil meal gives, as the server grants it

std::string panelText(const std::string& key, std::initializer_list<LangArg> args = {}) {
    return Config_LocaleText::instance().lang(key, args);
}

// A tap on the push button at `path` below the row runs fn (once per button).
void panelTap(LayoutNode* root, const std::string& path, std::function<void()> fn) {
    // A null root, an unknown path or a node that is not a Button all end in null here, and the
    // tap is then simply not wired.
    auto b = root ? std::dynamic_pointer_cast<engine::Button>(root->findPath(path)) : nullptr;
    if (!b) return;
    // Rows are filled again on a redraw. Without this removal a button filled twice would hold two
    // listeners, and one click would run the action twice.
    b->removeAllEventListeners();
    // The listener owns `fn` from here on, so whatever `fn` captures lives as long as the
    // listener. That is why callers capture the window weakly.
    b->addEventListener([fn = std::move(fn)](engine::Button&, engine::Button::Event e) {
        if (e == engine::Button::Event::Click) fn();
    });
}

std::string pageName(ActivityPanel::Page page) {
    // There is no default case, so a compiler that checks enum switches can point out a page added
    // without a name. The empty return below only serves values outside the enum.
    switch (page) {
        case ActivityPanel::Page::SignIn: return panelText("panel_activity_page_signin");
        case ActivityPanel::Page::Oil: return panelText("panel_activity_page_oil");
        case ActivityPanel::Page::Start: return panelText("panel_reward_txt_comment_title_7");
        case ActivityPanel::Page::Trainee: return panelText("panel_activity_trainee_title");
        case ActivityPanel::Page::MonthSign: return panelText("panel_activity_page_monthsign");
        case ActivityPanel::Page::DailyRecharge: return panelText("panel_activity_page_mrcz");
        case ActivityPanel::Page::ArmamentExchange: return panelText("panel_activity_page_jxdh");
        case ActivityPanel::Page::Mystery: return panelText("panel_activity_page_mystery");
        case ActivityPanel::Page::Recovery: return panelText("panel_activity_page_recovery");
    }
    return {};
}

// To be asked before each `EventWindowPages::get()`; the callers here test it first and treat an
// unbound port as a page with nothing in it.
bool armamentPorts() { return ports::EventWindowPages::bound(); }

// The reward cells a row has, item_1 leftmost.
constexpr int kRewardCells = 4;

// The day `day` of the monthly sign-in of the server's month, as its table gives it.
std::vector<library::DataTables::DisplayItem> signDayRewards(int day) {
    // Without a server clock the rewards of month 1 are shown.
    const int month = ServerClock::find() ? ServerClock::instance().serverWallClock().month : 1;
    // The window draws 30 days whatever the month, so a day the table does not list gets an empty
    // result and its row shows no reward cells.
    for (const auto& row : MonthSignInLib::getDayListByMonth(month))
        if (row->index == day) return {library::DataTables::instance().displayItem(row->type, row->item, row->count)};
    return {};
}

}  // namespace

// `claimAnswered` compares an answer's id with this value for the page now open, so two pages that
// claim by gift request must not share an id. The pages with 0 never send one.
int ActivityPanel::giftId(Page page) {
    switch (page) {
        case Page::SignIn: return 1;
        case Page::Oil: return 2;
        case Page::Start: return 3;
        case Page::Trainee: return 6;
        case Page::MonthSign:
        case Page::DailyRecharge:
        case Page::ArmamentExchange:
        case Page::Mystery:
        case Page::Recovery: return 0;  // their own requests
    }
    return 0;
}

// The order of the pushes is the order of the menu and differs from the enum's numbers. The first
// three pages are there in every case, so the result is never empty and `repage` can take its
// front.
std::vector<ActivityPanel::Page> ActivityPanel::pagesOf(const msg::DseActivityData& pkg, ActivityPanelView view) {
    std::vector<Page> out{Page::MonthSign, Page::SignIn, Page::Oil};
    // The rebate view adds this page even with no start days, because `new_` opens that view on it
    // and the open page has to be in the menu. The trainee view does the same with its page.
    if (pkg.start_avalible_days() > 0 || view == ActivityPanelView::Rebate) out.push_back(Page::Start);
    if (view == ActivityPanelView::Trainee) out.push_back(Page::Trainee);
    // The bound test stands first so that `get()` is not reached on an unbound port.
    if (armamentPorts() && ports::EventWindowPages::get().dailyRechargeEnabled()) out.push_back(Page::DailyRecharge);
    if (armamentPorts() && ports::EventWindowPages::get().armamentExchangeEnabled()) out.push_back(Page::ArmamentExchange);
    if (pkg.misteryshop().shoplist_size() > 0) out.push_back(Page::Mystery);
    if (armamentPorts() && !ports::EventWindowPages::get().recoveryList().empty()) out.push_back(Page::Recovery);
    return out;
}

// Works from its arguments, the clock, the tables and the event lists, not from the window. So the
// menu can call it for pages that are not open, to decide whether their dot shows.
std::vector<ActivityPanel::Row> ActivityPanel::rowsOf(Page page, const msg::DseActivityData& pkg) {
    std::vector<Row> out;
    switch (page) {
        case Page::SignIn: {
            // The day to sign in for is the one after the days already signed.
            const int day = pkg.signin() + (pkg.signin_received() ? 0 : 1);
            // With 4 days signed and today's not taken, the row reads day 5 and can be claimed.
            // After the claim the count is 5 and the flag is set, so 5 + 0 still reads day 5, now
            // stamped as claimed.
            out.push_back({panelText("panel_activity_signin_day", {static_cast<long long>(day)}),
                           !pkg.signin_received(), pkg.signin_received(), 0});
            break;
        }
        case Page::Oil: {
            // A meal's flag is set once its oil is taken today; its oil waits
            // only within its hours of the server's clock (noon 12:00-13:59,
            // evening 18:00-19:59, midnight 20:20-21:59).
            const WallClock now = ServerClock::find() ? ServerClock::instance().serverWallClock() : WallClock{};
            // Minutes since midnight make the hours plain numbers: the midnight meal runs from
            // 1220 (20:20) to 1319 (21:59), so at 22:00, minute 1320, it can no longer be claimed.
            const int minute = now.hour * 60 + now.minute;
            struct Meal {
                const char* key;
                bool taken;
                int from, to;  // minutes of the day, the last one included
            };
            const Meal meals[] = {{"panel_activity_oil_noon", pkg.oil_noon(), 12 * 60, 13 * 60 + 59},
                                  {"panel_activity_oil_evening", pkg.oil_evening(), 18 * 60, 19 * 60 + 59},
                                  {"panel_activity_oil_midnight", pkg.oil_midnight(), 20 * 60 + 20, 21 * 60 + 59}};
            // Counts 1, 2, 3 along the array. The claim sends this number and `applyClaim` turns
            // it back into the meal's flag, so the order of the meals must not change on its own.
            int type = 1;
            const auto oil = library::DataTables::instance().displayItem(kDropOil, 0, kOilPerMeal);
            for (const auto& m : meals)
                out.push_back({panelText(m.key), !m.taken && minute >= m.from && minute <= m.to, m.taken, type++, nullptr,
                               {oil}});
            break;
        }
        case Page::Start: {
            for (int d = 1; d <= kStartDays; ++d) {
                // With 2 days received and 4 available, days 1 and 2 are done, days 3 and 4 can
                // both be claimed, and days 5 to 7 are neither.
                const bool done = d <= pkg.start_received_days();
                const bool can = !done && d <= pkg.start_avalible_days();
                out.push_back({panelText("panel_activity_start_day", {static_cast<long long>(d)}), can, done, d});
            }
            break;
        }
        // This page has no rows: `redraw` fills `cards` for it instead. Its menu dot therefore
        // stays off, since the dot looks at rows only.
        case Page::Trainee: break;
        case Page::MonthSign: {
            const int taken = pkg.monthsigntake();
            const bool today = pkg.monthsign_cantake() == 1;
            // Entries are taken strictly in order. With 2 taken and today's open, rows 1 and 2 are
            // done and only row 3 can be claimed; with today's gone, no row can.
            for (int d = 1; d <= kSignDays; ++d)
                out.push_back({panelText("panel_monthSignIn_day", {static_cast<long long>(d)}), today && d == taken + 1,
                               d <= taken, d, nullptr, signDayRewards(d)});
            break;
        }
        case Page::DailyRecharge: {
            if (!armamentPorts()) break;
            // Status 1 can be claimed and 2 is done; any other value leaves the row waiting with a
            // disabled button. The task's own `claim` function travels in the row and is run by
            // `claim`.
            for (const auto& t : ports::EventWindowPages::get().tasks())
                out.push_back({panelText("panel_activity_mrcz_task", {static_cast<long long>(t.recharge),
                                                                      static_cast<long long>(t.progress)}),
                               t.status == 1, t.status == 2, t.id, t.claim, GiftDataLib::getItemListByGiftId(t.gift)});
            break;
        }
        case Page::ArmamentExchange: {
            if (!armamentPorts()) break;
            // An exchange row is never done, so its button stays in view and is merely disabled
            // once `valid` reaches 0.
            for (const auto& g : ports::EventWindowPages::get().exchangeList())
                out.push_back({panelText("panel_activity_jxdh_good", {g.name.empty() ? std::to_string(g.id) : g.name,
                                                                      static_cast<long long>(g.price)}),
                               g.valid > 0, false, g.id, g.exchange, GiftDataLib::getItemListByGiftId(g.gift)});
            break;
        }
        case Page::Mystery: {
            // One row per slot: the offer of the mystery shop's table, its price, bought or not.
            for (const auto& slot : pkg.misteryshop().shoplist()) {
                const auto offer = MisteryShopDropLib::getDataByIndex(slot.id());
                // A slot whose id the table does not know gets no row. Row numbers can therefore
                // run behind slot numbers, which is why the row keeps the slot's id as its type.
                if (!offer) continue;
                const auto shown = library::DataTables::instance().displayItem(offer->type, offer->item, offer->count);
                const std::string price = panelText(offer->costType == kMysteryCostGold ? "panel_shop_price_gold"
                                                                                        : "panel_shop_price_cash",
                                                    {static_cast<long long>(offer->costValue)});
                // `claimable` is false throughout, so these offers light no menu dot and `claim`
                // returns before it sends anything.
                out.push_back({panelText("panel_activity_mystery_offer",
                                         {shown.name.empty() ? std::to_string(offer->item) : shown.name,
                                          static_cast<long long>(offer->count), price}),
                               false, slot.hasbuy(), slot.id()});
            }
            break;
        }
        case Page::Recovery: {
            // One row per reward missed: its name and what it gives; it waits while not done.
            if (!armamentPorts()) break;
            for (const auto& e : ports::EventWindowPages::get().recoveryList()) {
                std::string gives;
                // Builds one line out of all the rewards, such as "A x2, B x1"; a reward without a
                // name shows its item number.
                for (const auto& r : e.rewards) {
                    const auto shown = library::DataTables::instance().displayItem(r.type, r.item, r.count);
                    gives += (gives.empty() ? "" : ", ") + (shown.name.empty() ? std::to_string(r.item) : shown.name) +
                             " x" + std::to_string(r.count);
                }
                // A reward waiting is recovered for gold first; once that is done, for gems.
                auto recover = e.recover;
                // State 0 sends 1 and any other state sends 2. State 2 also lands on 2, but that
                // row is not claimable, so `claim` never runs it. The callback and the option are
                // copied into the lambda, so the tap does not depend on the list entry staying in
                // place.
                const int opt = e.state == 0 ? 1 : 2;
                out.push_back({panelText("panel_activity_recovery_row", {e.name, gives}), e.state != 2, e.state == 2, e.id,
                               [recover, opt] {
                                   // Calling an empty `std::function` throws, hence the test.
                                   if (recover) recover(opt);
                               }});
            }
            break;
        }
    }
    return out;
}

// The row does not carry its costs, so they are looked up by id at each draw. An id no longer in
// the list gives an empty caption.
std::string ActivityPanel::recoveryButton(int id) {
    if (!armamentPorts()) return {};
    for (const auto& e : ports::EventWindowPages::get().recoveryList())
        if (e.id == id)
            return e.state == 0 ? panelText("panel_activity_recovery_gold", {static_cast<long long>(e.costCoin)})
                                : panelText("panel_activity_recovery_gems", {static_cast<long long>(e.costCash)});
    return {};
}

std::shared_ptr<ActivityPanel> ActivityPanel::new_(const msg::DseActivityData& pkg, ActivityPanelView view) {
    // Taken before `build`, so that it tells whether a window was open before this call. If one
    // was, its lists and taps are already wired and only the data, the menu and the page change.
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->data.CopyFrom(pkg);
    // Has to be set before `showPage` below, whose redraw lets the menu read it.
    p->pages = pagesOf(pkg, view);
    const Page first = view == ActivityPanelView::Rebate    ? Page::Start
                       : view == ActivityPanelView::Trainee ? Page::Trainee
                                                            : Page::MonthSign;
    auto* root = p->layout.get();
    if (fresh) {
        screen::label(root, "txt_title", panelText("panel_activity_title"));
        // The window owns its lists, and the lists own these callbacks. A shared pointer captured
        // in them would form a cycle and keep a closed window alive.
        std::weak_ptr<ActivityPanel> weak = p;
        p->menu_ = screen::rowList(
            root, "menu", kMenuRow, kActivityMenuWidth, kActivityMenuHeight,
            [weak] {
                auto self = weak.lock();
                return self ? static_cast<int>(self->pages.size()) : 0;
            },
            [weak](LayoutNode& row, int i) {
                auto self = weak.lock();
                // List rows count from 1 and the vector from 0. The bounds are checked here
                // because `pages` can have been replaced since the list last asked for its count.
                if (!self || i < 1 || i > static_cast<int>(self->pages.size())) return;
                const Page pg = self->pages[static_cast<std::size_t>(i - 1)];
                screen::label(&row, "item_name", pageName(pg));
                screenpath::show(&row, "item/light_box", pg == self->page);
                screenpath::show(&row, "item/icon", pg != self->page);
                // The rows of each page are worked out just for its dot, from the window's current
                // data, so a claim on one page clears its dot at the next redraw.
                const auto rs = rowsOf(pg, self->data);
                bool dot = false;
                for (const auto& r : rs) dot = dot || r.claimable;
                screenpath::show(&row, "flag", dot);
            });
        // The list can be missing, so it is tested here and again at each later use.
        if (p->menu_)
            p->menu_->setOnTapFunc([weak](ListRow&, int i, float, float) {
                auto self = weak.lock();
                if (self && i >= 1 && i <= static_cast<int>(self->pages.size()))
                    self->showPage(self->pages[static_cast<std::size_t>(i - 1)]);
            });
        screen::label(root, "txt_signed_today", panelText("panel_monthSignIn_repeat"));
        // One button serves two pages. `redraw` decides when it shows and what it says, and the
        // page open at the moment of the tap decides what it does.
        panelTap(root, "btn_sign/btn_red", [weak] {
            auto self = weak.lock();
            if (!self) return;
            if (self->page == Page::Mystery) self->refreshMystery();
            else self->sign();
        });
        p->list_ = screen::rowList(
            root, "list", kRow, kActivityRowWidth, kActivityRowHeight,
            [weak] {
                auto self = weak.lock();
                return self ? static_cast<int>(self->rows.size()) : 0;
            },
            [weak](LayoutNode& row, int i) {
                auto self = weak.lock();
                if (!self || i < 1 || i > static_cast<int>(self->rows.size())) return;
                const auto& r = self->rows[static_cast<std::size_t>(i - 1)];
                screen::label(&row, "title", r.title);
                // Each cell is shown or hidden explicitly, so a row filled again keeps nothing of
                // its earlier content. Of a gift with six items only the first four are seen.
                for (int c = 1; c <= kRewardCells; ++c) {
                    const std::string cell = "item_" + std::to_string(c);
                    const bool has = c <= static_cast<int>(r.rewards.size());
                    screenpath::show(&row, cell, has);
                    if (!has) continue;
                    const auto& item = r.rewards[static_cast<std::size_t>(c - 1)];
                    screenpath::label(&row, cell + "/item_name", item.name);
                    screenpath::label(&row, cell + "/item_count/txt_num", std::to_string(item.count));
                    screenpath::icon(&row, cell + "/item_img", item.icon);
                }
                // The mystery shop's offers have no claim: a bought one shows its stamp.
                screenpath::show(&row, "btn", !r.done && self->page != Page::Mystery);
                screenpath::show(&row, "hav_flag", r.done);
                screenpath::label(&row, "btn/txt_name",
                                  self->page == Page::Recovery ? recoveryButton(r.type)
                                                               : panelText(self->page == Page::ArmamentExchange ? "panel_activity_exchange"
                                                                           : self->page == Page::MonthSign      ? "panel_monthSignIn_btn"
                                                                                                                : "panel_activity_claim"));
                screenpath::label(&row, "hav_flag/comment",
                                  panelText(self->page == Page::Mystery    ? "panel_activity_mystery_bought"
                                            : self->page == Page::Recovery ? "panel_activity_recovery_done"
                                                                           : "panel_activity_claimed"));
                // A row that is neither done nor claimable, such as a start day still to come,
                // keeps its button in view but disabled.
                if (auto b = std::dynamic_pointer_cast<engine::Button>(row.findPath("btn/btn_red")))
                    b->setEnabled(r.claimable);
                // Captures the row's number, not the row: `rows` is replaced at every redraw, and
                // a kept reference would dangle. `claim` checks the number again.
                panelTap(&row, "btn/btn_red", [weak, i] {
                    if (auto s = weak.lock()) s->claim(i);
                });
            });
        p->trainee_ = screen::rowList(
            root, "trainee", kTraineeCard, kTraineeCardWidth, kTraineeCardHeight,
            [weak] {
                auto self = weak.lock();
                return self ? static_cast<int>(self->cards.size()) : 0;
            },
            [weak](LayoutNode& card, int i) {
                auto self = weak.lock();
                if (!self || i < 1 || i > static_cast<int>(self->cards.size())) return;
                const auto& c = self->cards[static_cast<std::size_t>(i - 1)];
                screen::label(&card, "title", c.title);
                screenpath::show(&card, "level", false);
                for (int n = 1; n <= kTraineeCells; ++n) {
                    const std::string cell = "item_" + std::to_string(n);
                    const bool shown = n <= static_cast<int>(c.items.size());
                    screenpath::show(&card, cell, shown);
                    if (!shown) continue;
                    const auto& g = c.items[static_cast<std::size_t>(n - 1)];
                    const auto item = library::DataTables::instance().displayItem(g.type, g.item, g.count);
                    // An item the tables give no name for is shown by its number.
                    screenpath::label(&card, cell + "/txt_name", item.name.empty() ? std::to_string(g.item) : item.name);
                    screenpath::label(&card, cell + "/count/txt_num", std::to_string(g.count));
                }
                // One of the prices, the claim and the claimed caption stands over the button.
                screenpath::show(&card, "discount", c.state == 0);
                screenpath::label(&card, "discount/ori_price", std::to_string(c.priceHigh));
                screenpath::label(&card, "discount/now_price", std::to_string(c.priceLow));
                screenpath::show(&card, "txt_get", c.state == 1);
                screenpath::label(&card, "txt_get", panelText("panel_activity_claim"));
                screenpath::show(&card, "hav_flag", c.state == 2);
                screenpath::label(&card, "hav_flag", panelText("panel_activity_trainee_already"));
                // The same button buys in state 0 and claims in state 1, so only a claimed pack
                // disables it.
                if (auto b = std::dynamic_pointer_cast<engine::Button>(card.findPath("recharge_btn"))) b->setEnabled(c.state != 2);
                panelTap(&card, "recharge_btn", [weak, i] {
                    if (auto s = weak.lock()) s->traineeAction(i);
                });
            });
    }
    // Comes last because it fills the lists from the data and pages set above; for a window
    // already open it is also what makes the new data visible.
    p->showPage(first);
    return p;
}

// The state comes from three sources, and the furthest one wins: the bought products give 1, the
// claimed bits give 2, and the hub can raise either.
std::vector<ActivityPanel::TraineeCard> ActivityPanel::traineeCards(const msg::DseActivityData& pkg) {
    std::vector<SpecialRecruitsDataLib::Ptr> packs;
    for (int id = kTraineeFirst; id <= kTraineeLast; ++id)
        if (auto row = SpecialRecruitsDataLib::getDataById(id)) packs.push_back(row);
    // Stable, so packs with the same `order` stay in the order of their ids.
    std::stable_sort(packs.begin(), packs.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    const auto& bought = PlayerOptData::instance().getFirstRechargeList();
    const auto& known = ActivityHub::instance().traineeBought;
    std::vector<TraineeCard> out;
    for (const auto& row : packs) {
        TraineeCard c{.id = row->id, .title = row->name, .items = giftPackageRows(row->giftId),
                      .priceHigh = row->priceHigh, .priceLow = row->priceLow};
        if (std::find(bought.begin(), bought.end(), row->id) != bought.end()) c.state = 1;
        // A value of 12 (binary 1100) marks packs 2 and 3 as claimed. The range test keeps the
        // shift defined and off the sign bit of an int. This runs after the bought test, so
        // claimed replaces bought.
        if (row->id >= 0 && row->id < 31 && (pkg.newsoldiertypes() & (1 << row->id)) != 0) c.state = 2;
        // The larger value is kept: a hub entry of 1 cannot take a pack the server reports as
        // claimed back from 2, while an entry of 2 lifts a pack still at 1.
        if (auto at = known.find(row->id); at != known.end()) c.state = std::max(c.state, at->second);
        out.push_back(std::move(c));
    }
    return out;
}

void ActivityPanel::traineeAction(int card) {
    // Outside the trainee page `cards` is empty, so a late tap ends here.
    if (card < 1 || card > static_cast<int>(cards.size())) return;
    const auto& c = cards[static_cast<std::size_t>(card - 1)];
    if (c.state == 0) {
        // A pack is bought with the recharge of its product.
        places::open(ports::Purchase{c.id});
    } else if (c.state == 1) {
        if (auto* sender = SocketSender::find()) {
            // Shown only once a sender is found, so the loading frame never stands without a
            // request behind it.
            LoadingFrame::instance().LoadingFrame_NoImg_Show();
            // The card keeps its state after sending; `TraineeSetData` or new welfare data moves
            // it to claimed.
            sender->DceWeal(2, c.id);
        }
    }
}

void ActivityPanel::refreshPanel(const msg::DseActivityData& pkg, int code) {
    (void)code;
    ifOpen([&pkg](ActivityPanel& p) {
        p.data.CopyFrom(pkg);
        p.repage();
    });
}

// Takes the view the hub holds now, not the one the window was opened with.
void ActivityPanel::repage() {
    // A switch that turned on or off, or offers that came or went, add or drop a page.
    auto next = pagesOf(data, ActivityHub::instance().view());
    // If the open page is gone, for instance the mystery page after its last offer, the window
    // falls back to the first page, the monthly sign-in. This has to be settled before `next` is
    // moved away.
    if (std::find(next.begin(), next.end(), page) == next.end()) page = next.front();
    pages = std::move(next);
    redraw();
}

// Changes only the message it is given, so the same step can be applied to the window's copy and
// to the kept one.
void ActivityPanel::applyClaim(msg::DseActivityData& data, Page page, int type) {
    switch (page) {
        case Page::SignIn:
            // Makes a second call harmless: without it the same day would be counted twice.
            if (data.signin_received()) return;
            data.set_signin(data.signin() + 1);
            data.set_signin_received(true);
            return;
        case Page::Oil:
            // A meal's flag is set once its oil is taken.
            if (type == 1) data.set_oil_noon(true);
            // The numbers are the ones `rowsOf` hands out along its meals: 1 noon, 2 evening, 3
            // midnight.
            if (type == 2) data.set_oil_evening(true);
            if (type == 3) data.set_oil_midnight(true);
            return;
        case Page::Start:
            // The field marks every day up to it as done, so it must not go back: an answer for
            // day 2 after day 4 leaves it at 4.
            data.set_start_received_days(std::max(data.start_received_days(), type));
            return;
        // The remaining pages are not claimed by the gift request, or keep their state elsewhere,
        // as the trainee packs do in the hub.
        default: return;
    }
}

void ActivityPanel::claimAnswered(int id, int res) {
    ifOpen([id, res](ActivityPanel& p) {
        const int row = p.pendingRow_;
        // Cleared before the checks, so a failed claim is forgotten too and a second answer finds
        // 0 and changes nothing.
        p.pendingRow_ = 0;
        // The id test drops an answer that comes in after the player has moved to another page,
        // where the remembered number would point at a different row.
        if (res != 0 || id != giftId(p.page) || row < 1 || row > static_cast<int>(p.rows.size())) return;
        // The server sends no new welfare state for a claim: the kept state takes the claim, so
        // that the window's next redraw (and the home port's marks) show it taken.
        const int type = p.rows[static_cast<std::size_t>(row - 1)].type;
        applyClaim(p.data, p.page, type);
        auto& stored = CanUseSystem::instance();
        if (const auto* kept = stored.getActivityData()) {
            // The kept message can only be read through this pointer, so the change is made on a
            // copy that then replaces it as a whole.
            msg::DseActivityData next(*kept);
            applyClaim(next, p.page, type);
            stored.setActivityData(next);
            ActivityFlags::instance().OldApkFlag(next.isiosbagaward());
        }
        p.redraw();
    });
}

void ActivityPanel::ShowGrowupBuyWord(int res) { reply::toastCode("panel_activity_growup_buy_", res); }
void ActivityPanel::ShowGrowupHavWord(int res) { reply::toastCode("panel_activity_growup_hav_", res); }
void ActivityPanel::ShowSRWord(int res) { reply::toastCode("panel_activity_sr_word_", res); }
void ActivityPanel::Wind_Words(int res) { reply::toastCode("panel_activity_wind_word_", res); }

// The hub's map outlives the window, so the state is remembered with the window closed and
// `traineeCards` finds it at the next opening.
void ActivityPanel::TraineeSetData(int id, int n) {
    ActivityHub::instance().traineeBought[id] = n;
    redrawOpen();
}

void ActivityPanel::update() {
    ifOpen([](ActivityPanel& p) {
        // With nothing kept, the window stays on its own copy but still goes through `repage`,
        // since the event lists may have changed.
        if (CanUseSystem::instance().getActivityData())
            p.data.CopyFrom(*CanUseSystem::instance().getActivityData());
        p.repage();
    });
}

void ActivityPanel::resultToast(int res) {
    // The code becomes part of the text's key: 0 looks up `panel_activity_result_0`.
    Alerts::instance().Wind_Words(panelText("panel_activity_result_" + std::to_string(res)));
}

void ActivityPanel::showPanelByIndex(int index) {
    auto p = panel();
    if (!p) {
        // Not open: the window opens on that page with the next data.
        ActivityHub::instance().setActivityPanelFlag(true);
        // The flag above is set first, so it is already in place when the answer to this request
        // arrives.
        if (auto* s = SocketSender::find()) s->ActivityData();
        return;
    }
    // The index counts the pages offered now, not the enum: 3 is the start page while that is
    // offered, otherwise whichever page follows the oil page. An index outside the menu changes
    // nothing.
    if (index >= 0 && index < static_cast<int>(p->pages.size())) p->showPage(p->pages[static_cast<std::size_t>(index)]);
}

// Does not check that the menu offers the page. The callers here take it from `pages`, or from the
// view whose page `pagesOf` has added.
void ActivityPanel::showPage(Page pg) {
    page = pg;
    redraw();
}

void ActivityPanel::redraw() {
    // Rows and cards are rebuilt before the lists are reset further down, because the list
    // callbacks take both their count and their content from them.
    rows = rowsOf(page, data);
    const bool trainee = page == Page::Trainee;
    // Emptied on every other page, so cards of an earlier visit cannot be acted on.
    cards = trainee ? traineeCards(data) : std::vector<TraineeCard>{};
    screenpath::show(layout.get(), "list", !trainee);
    screenpath::show(layout.get(), "trainee", trainee);
    screen::label(layout.get(), "txt_tip", pageName(page));
    auto* root = layout.get();
    const bool signPage = page == Page::MonthSign;
    const bool canSign = data.monthsign_cantake() == 1;
    screenpath::show(root, "txt_signed", signPage);
    screen::label(root, "txt_signed",
                  panelText("panel_monthSignIn_count", {static_cast<long long>(data.monthsigntake())}));
    const bool mystery = page == Page::Mystery;
    // On the sign-in page the button gives way to the "signed today" text once the entry is taken;
    // on the mystery page it always shows.
    screenpath::show(root, "btn_sign", (signPage && canSign) || mystery);
    screenpath::show(root, "txt_signed_today", signPage && !canSign);
    // The refresh says what it costs: a free one while any is left, else gems.
    const int free = data.misteryshop().freetimes();
    // With 2 free refreshes left the caption carries the 2; at 0 it switches to the text for gems.
    screen::label(root, "btn_sign/txt_name",
                  !mystery   ? panelText("panel_monthSignIn_btn")
                  : free > 0 ? panelText("panel_activity_mystery_refresh_free", {static_cast<long long>(free)})
                             : panelText("panel_activity_mystery_refresh_gems"));
    if (menu_) menu_->reset();
    if (list_) list_->reset();
    if (trainee_) trainee_->reset();
    // Runs after the reset, so that it scrolls a list that already has the new rows.
    showDueRowWhole();
}

// The list shows two rows and a half: a row to claim below them (the monthly
// sign-in's third day and later) would stand cut through its button at the
// list's lower edge, so the list opens scrolled to bring that row whole into
// view at its bottom.
void ActivityPanel::showDueRowWhole() {
    if (!list_ || page == Page::Trainee) return;
    // Only the first claimable row counts; later ones may still lie below the edge.
    const auto due = std::find_if(rows.begin(), rows.end(), [](const Row& r) { return r.claimable; });
    if (due == rows.end()) return;
    const int shownTo = static_cast<int>(due - rows.begin()) + 1;
    const auto view = layout ? layout->getChild("list") : nullptr;
    const float height = view ? view->getContentSize().height : 0;
    // In a view 480 high, row 2 ends at 382 and the list stays put, while row 3 ends at 573 and is
    // rolled to. A height of 0 means that no list node was found, and nothing is scrolled.
    if (height > 0 && static_cast<float>(shownTo) * kActivityRowHeight > height) list_->rollListByindex(shownTo);
}

// A claimable row for which the list gives no item is passed over in favour of the next one. The
// pointer is borrowed from the row, so it should not be kept across a redraw.
engine::Node* ActivityPanel::claimButton() const {
    if (!list_) return nullptr;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (rows[static_cast<std::size_t>(i)].claimable)
            if (auto row = std::dynamic_pointer_cast<LayoutRow>(list_->getItemAt(i + 1)))
                return row->node().findPath("btn/btn_red").get();
    return nullptr;
}

void ActivityPanel::claim(int row) {
    if (row < 1 || row > static_cast<int>(rows.size())) return;
    const auto& r = rows[static_cast<std::size_t>(row - 1)];
    // The disabled button already stops taps; this also stops calls that do not come from the
    // button.
    if (!r.claimable) return;
    switch (page) {
        // The row number is not needed: only the next entry can be claimed, and `sign` works it
        // out from the data.
        case Page::MonthSign: sign(); return;
        case Page::DailyRecharge:
        case Page::ArmamentExchange:
        case Page::Recovery:
            // These claims go through the event's own request and leave `pendingRow_` alone, so
            // `claimAnswered` has no part in them.
            if (r.eventClaim) r.eventClaim();
            return;
        default: break;
    }
    auto* sender = SocketSender::find();
    if (!sender) return;
    // A successful claim shows what it gave in the reward display.
    WelfareSystem::instance().setActivityShowPanelFlag(true, 0);
    // Noted before sending, since the answer names the page's gift id but not the row.
    pendingRow_ = row;
    // The evening oil sends 2 and 2, start day 3 sends 3 and 3. The daily sign-in has type 0 and
    // sends its id alone.
    if (r.type != 0)
        sender->getActivityGift(giftId(page), r.type);
    else
        sender->getActivityGift(giftId(page));
}

void ActivityPanel::sign() {
    // Tested here as well as in the drawing, because `sign` is public and can be called while its
    // button is hidden.
    if (data.monthsign_cantake() != 1) {
        reply::toast("panel_monthSignIn_repeat");
        return;
    }
    // With 2 entries taken it asks for the 3rd, the same one `rowsOf` marks as claimable. The
    // count itself is not raised here but changes with the next data.
    if (auto* sender = SocketSender::find()) sender->DceMonthSignTake(data.monthsigntake() + 1);
}

void ActivityPanel::refreshMystery() {
    // Sends neither a price nor a slot; whether the refresh is free only affects the caption drawn
    // by `redraw`.
    if (auto* sender = SocketSender::find()) sender->misteryShopRefresh();
}

engine::Node* ActivityPanel::signButton() const { return layout ? layout->findPath("btn_sign/btn_red").get() : nullptr; }

engine::Node* ActivityPanel::menuRow(Page pg) const {
    if (!menu_) return nullptr;
    const auto at = std::find(pages.begin(), pages.end(), pg);
    if (at == pages.end()) return nullptr;
    // The vector counts from 0 and the list from 1, so a page at position 2 is item 3.
    const auto row = menu_->getItemAt(static_cast<int>(at - pages.begin()) + 1);
    return row ? row->view().get() : nullptr;
}

}  // namespace kh
