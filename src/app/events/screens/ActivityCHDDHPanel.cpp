/*
 * Shows the goods of the exchange table in rows of cells and sends the exchange a player asks for.
 * Opening lists the entries once for the player's level; redraw then joins them with the points
 * and the times exchanged that ActivityWelfare holds. A tap goes to press, which turns away
 * sold-out or too dear entries and sends RechargeExchange at once or through the count dialog. The
 * press itself changes no shown number; refresh does that.
 */
#include "app/events/screens/ActivityCHDDHPanel.h"

#include <algorithm>

#include "app/base/ScreenRows.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/RechargeEventKit.h"
#include "app/requests/SocketSender.h"
#include "app/tables/TableEngine.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/kit/GlobalSystem.h"
#include "app/ports/campaign/CountAsk.h"
#include "app/ports/services/Recharge.h"
#include "app/ports/activities/ActivityWelfare.h"
#include "platform/Places.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh {

namespace {

constexpr int kCzddhId = 53;

int czddhPoints() { return ports::ActivityWelfare::get().getCzddhNum(); }

// The event's dates as text, empty when the event has no record. Each instant is moved by its own
// device offset before utcFields splits it, so start and end may have different offsets; without a
// ServerClock the days are UTC.
std::string czddhWindow() {
    const auto rec = rechargekit::record(kCzddhId);
    if (!rec) return {};
    const ServerClock* clock = ServerClock::find();
    auto local = [clock](long long t) { return ServerClock::utcFields(t + (clock ? clock->deviceOffset(t) : 0)); };
    const auto from = local(rec->serverStart);
    const auto to = local(rec->serverEnd);
    const std::string m = reply::text("panel_activity1111_txt_comment_3");
    const std::string d = reply::text("panel_activity1111_txt_comment_4");
    return reply::text("panel_activity1111_txt_comment_1") + std::to_string(from.month) + m + std::to_string(from.day) +
           d + " \xE2\x80\x94 " + std::to_string(to.month) + m + std::to_string(to.day) + d +
           reply::text("panel_zhuanpan_comment_7");
}

// Virtual money and the item 1301 always show as one.
int czddhShownAmount(const rechargeExchangeDataLib& row) {
    // With 1 the row fill hides the count badge, so these goods show no number.
    if (row.itemType == DROP_TYPE_VIRTUAL || (row.itemType == DROP_TYPE_ITEM && row.itemId == 1301)) return 1;
    return row.count;
}

}  // namespace

// The sort key canBuy is 0 for an open entry, else the level it needs: at level 30, entries
// needing 20, 50 and 40 get 0, 50 and 40 and are listed as 20, 40, 50. Equal keys keep id order.
std::vector<ActivityCHDDHPanel::Entry> ActivityCHDDHPanel::listed(int level) {
    std::vector<Entry> out;
    for (int id = 1;; ++id) {
        const auto row = rechargeExchangeDataLib::getListDataById(id);
        if (!row) break;
        if (row->enable != 1) continue;
        out.push_back({row, level >= row->reqLevel ? 0 : row->reqLevel, 0});
    }
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        if (a.canBuy != b.canBuy) return a.canBuy < b.canBuy;
        return a.row->order < b.row->order;
    });
    return out;
}

// With most 12, a count of 11 gives 12 without the toast, and 12 stays 12 with it.
std::pair<int, bool> ActivityCHDDHPanel::plusOne(int q, int most) { return {std::min(q + 1, most), q + 1 > most}; }

// From 1 it goes to 10, not 11, so the counts stay round. A step cut short by the limit gives no
// toast: with most 12, 5 becomes 12 silently, and the toast is due from 12 on.
std::pair<int, bool> ActivityCHDDHPanel::plusTen(int q, int most) {
    const bool toast = q >= most;
    return {std::min(q == 1 ? 10 : q + 10, most), toast};
}

std::shared_ptr<ActivityCHDDHPanel> ActivityCHDDHPanel::new_() {
    if (auto open = panel()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    rechargekit::label(root, "chongzhi/txt_name", reply::text("panel_activity1111_btn_pay"));
    screen::onTap(static_cast<LayoutNode*>(root->findPath("chongzhi").get()), "btn", [] {
        close();
        places::open(ports::Recharge{});
    });
    rechargekit::label(root, "comment_1", czddhWindow());
    rechargekit::label(root, "comment_3", reply::text("panel_activity_czddh_txt_2"));
    rechargekit::label(root, "comment_4", reply::text("panel_activity_czddh_txt_3"));
    rechargekit::label(root, "comment_5", reply::text("panel_activity_czddh_txt_4") + reply::text("panel_activity_czddh_txt_5"));
    // Listed once, so cells keep their places while the screen is open; the level is read again
    // when a row is filled.
    p->entries = listed(PlayerOptData::instance().getLevel());
    // The panel owns the list, so the list's callbacks hold the panel weakly; a shared pointer
    // would form a cycle and keep both alive.
    std::weak_ptr<ActivityCHDDHPanel> weak = p;
    p->list_ = screen::rowList(
        root, "list", kRow, 675, 160,
        [weak] {
            auto self = weak.lock();
            // Rounded up: 9 entries make (9 + 3) / 4 = 3 rows.
            return self ? static_cast<int>((self->entries.size() + kCells - 1) / kCells) : 0;
        },
        [weak](LayoutNode& row, int r) {
            auto self = weak.lock();
            if (!self) return;
            const int level = PlayerOptData::instance().getLevel();
            for (int c = 1; c <= kCells; ++c) {
                // Rows and cells count from 1: row 2, cell 3 is entry 7.
                const int index = (r - 1) * kCells + c;
                const std::string cell = "item_" + std::to_string(c);
                const bool has = index <= static_cast<int>(self->entries.size());
                rechargekit::show(&row, cell, has);
                auto button = std::dynamic_pointer_cast<engine::Button>(row.findPath(cell + "/btn/btn"));
                // Cleared before the empty-cell test, so a refilled row neither keeps an old
                // listener nor answers one tap twice.
                if (button) button->removeAllEventListeners();
                if (!has) continue;
                const auto& e = self->entries[static_cast<std::size_t>(index - 1)];
                rechargekit::label(&row, cell + "/item/item_name", e.row->name);
                const int amount = czddhShownAmount(*e.row);
                rechargekit::show(&row, cell + "/item/item_count", amount != 1);
                rechargekit::label(&row, cell + "/item/item_count/txt_num", std::to_string(amount));
                rechargekit::show(&row, cell + "/count", e.row->countLimit > 0 && !e.soldOut());
                rechargekit::label(&row, cell + "/count/commen",
                           reply::text("panel_activity_czddh_txt_8",
                                       {static_cast<long long>(e.row->countLimit - e.serverNum)}));
                rechargekit::show(&row, cell + "/flag", e.soldOut());
                rechargekit::label(&row, cell + "/flag/txt", reply::text("panel_activity_czddh_txt_12"));
                const bool allowed = level >= e.row->reqLevel;
                if (button) button->setEnabled(allowed);
                rechargekit::label(&row, cell + "/btn/name",
                           allowed ? reply::text("panel_activity_czddh_txt_6", {static_cast<long long>(e.row->saleValue)})
                                   : reply::text("panel_activity_czddh_txt_7", {static_cast<long long>(e.row->reqLevel)}));
                // The listener carries the entry's place, and press looks the entry up again. A
                // locked entry gets none, as press does not test the level.
                if (button && allowed)
                    button->addEventListener([weak, index](engine::Button&, engine::Button::Event ev) {
                        if (ev != engine::Button::Event::Click) return;
                        if (auto s = weak.lock()) s->press(index);
                    });
            }
        });
    p->redraw(false);
    return p;
}

void ActivityCHDDHPanel::refresh(bool ret) {
    if (auto p = panel()) p->redraw(ret);
}

// The counts are set in entries before the list is touched, because the row callback reads them
// there. An id absent from the server's map counts as 0 exchanged.
void ActivityCHDDHPanel::redraw(bool ret) {
    rechargekit::label(layout.get(), "comment_2", reply::text("panel_activity_czddh_txt_1", {static_cast<long long>(czddhPoints())}));
    const auto times = ports::ActivityWelfare::get().getCzddhData();
    for (auto& e : entries) {
        const auto it = times.find(e.row->id);
        e.serverNum = it == times.end() ? 0 : it->second;
    }
    if (!list_) return;
    if (ret)
        list_->updateCurrentItemsData();
    else
        list_->reset();
}

void ActivityCHDDHPanel::press(int index) {
    if (index < 1 || index > static_cast<int>(entries.size())) return;
    const auto e = entries[static_cast<std::size_t>(index - 1)];
    // A sold-out entry is not exchanged; its stamp's words say why.
    if (e.soldOut()) {
        reply::toast("panel_activity_czddh_txt_12");
        return;
    }
    const int points = czddhPoints();
    if (e.row->saleValue > points) {
        reply::toast("panel_activity_czddh_show_txt_5");
        return;
    }
    chosen = e.row->id;
    const int id = e.row->id;
    // A limit of 1 that is not sold out leaves one to take, so no count is asked.
    if (e.row->countLimit == 1) {
        if (auto* s = rechargekit::sender()) s->RechargeExchange(1, id);
        return;
    }
    ports::CountAsk ask;
    ask.title = reply::text("panel_DHtrade_title");
    ask.comment = reply::text("panel_activity_czddh_txt_11", {static_cast<long long>(points)});
    ask.max = e.most();
    const int price = e.row->saleValue;
    // Widened before multiplying: 3,000,000 times 999 would not fit a 32-bit int.
    ask.price = [price](int q) { return static_cast<long long>(price) * q; };
    const int most = ask.max;
    ask.plusOne = [most](int q) { return plusOne(q, most); };
    ask.plusTen = [most](int q) { return plusTen(q, most); };
    // Read at each call, so points that change while the dialog is open are counted.
    ask.cash = [] { return static_cast<long long>(czddhPoints()); };
    ask.confirm = [id](int q) {
        if (auto* s = rechargekit::sender()) s->RechargeExchange(q, id);
    };
    ask.limitToast = "panel_activity_czddh_txt_10";
    ask.cashToast = "panel_activity_czddh_show_txt_5";
    places::open(ask);
}

void ActivityCHDDHPanel::closePanel() {
    chosen.reset();
    ReplyScreen<ActivityCHDDHPanel>::closePanel();
}

}  // namespace kh
