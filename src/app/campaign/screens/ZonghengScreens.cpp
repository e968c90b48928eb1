/*
 * Draws the tower's screens and turns their taps into ZonghengSystem calls or socket requests. The
 * enemy choice and the opened boxes hold their own data; the other rows are read from the one
 * ZonghengSystem instance when they are drawn, so redrawing is enough after its data changes. The
 * list screens all go through buildList, which takes a row count, a function giving a row's texts
 * and a tap. Row numbers start at 1, so the callbacks subtract 1 to index the data.
 */
#include "app/campaign/screens/ZonghengScreens.h"

#include <array>

#include "app/base/ScreenPaths.h"
#include "app/base/SceneKit.h"

#include "app/campaign/PveCommon.h"
#include "app/campaign/ZonghengSystem.h"
#include "app/requests/SocketSender.h"
#include "app/tables/TowerPlotTables.h"
#include "app/campaign/screens/PveScreenKit.h"

namespace kh {

using pvescreen::ll;

namespace {

ZonghengSystem& tower() { return ZonghengSystem::instance(); }

// Treasure boxes are paid for in gems; the shop's goods in what their row
// names (precision equipment points or gems).
constexpr int kBoxCurrency = 4;

// "Price: 40 Precision equipment points": the amount and what it is paid in,
// as the tower sells for more than one currency.
std::string priceText(LangArg amount, int currency) {
    return pvescreen::text("panel_guard_zongheng_price", {std::move(amount), pve::rewardName(currency, 0)});
}

// A box stage's offer: the boxes it has left and the next one's price (the
// price list of its opening's row, at the stage), opened one at a time.
template <class RowOf, class Entry>
RowOf boxRow(const Entry& e, std::string name) {
    // With boxtimes 5 and openboxtimes 2 this shows 3 left and looks up the price of opening 3.
    // Without a price for that opening the row shows the count alone. RowOf is a parameter because
    // each list screen has its own nested Row type.
    std::string left = pvescreen::text("panel_guard_zongheng_boxes_left", {ll(e.data.boxtimes() - e.data.openboxtimes())});
    if (const auto price = StageTowerBoxDataLib::getPriceByStage(e.data.openboxtimes() + 1, e.stage))
        left += "  " + priceText(*price, kBoxCurrency);
    return RowOf{std::move(name), left, pvescreen::text("panel_guard_zongheng_btn_open")};
}

// The box stages the last sweep cleared that have boxes left: the `swept`
// stages from its first.
std::vector<ZonghengSystem::StageEntry> sweptBoxStages(std::size_t swept) {
    // A sweep of 3 stages from 11 covers 11 to 13. With swept 0, last falls one below first, so
    // nothing matches and the result is empty.
    const int first = tower().getSDfirststage(), last = first + static_cast<int>(swept) - 1;
    std::vector<ZonghengSystem::StageEntry> out;
    for (const auto& e : tower().getSDBuyList())
        if (e.stage >= first && e.stage <= last) out.push_back(e);
    return out;
}

}  // namespace

// ---- the tower ----

std::shared_ptr<GuardZonghengPanel> GuardZonghengPanel::open() {
    // An open panel is redrawn and returned, so the taps below are bound once per built layout.
    if (auto open = redrawOpen()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    pvescreen::onTap(root, "btn_fight/btn_red", [] {
        tower().showFight();
    });
    pvescreen::onTap(root, "btn_sweep/btn_red", [] {
        if (tower().getData()) tower().gotoSaoDang();
    });
    pvescreen::onTap(root, "btn_box/btn_red", [] {
        tower().showBaozang();
    });
    pvescreen::onTap(root, "btn_buff/btn_red", [] {
        tower().showBuff();
    });
    pvescreen::onTap(root, "btn_shop/btn_red", [] {
        tower().setZonghengShopFlag(true);
        tower().openZonghengShop();
    });
    p->redraw();
    return p;
}

void GuardZonghengPanel::redraw() {
    auto* root = layout.get();
    auto& t = tower();
    // The data may be missing; the labels then fall back to stage 1, no stars and no challenges.
    // With it, the stage shown is the one after the last finished: 7 finished shows 8.
    const auto* d = t.getData();
    pvescreen::label(root, "txt_title", pvescreen::text("panel_guard_zongheng_title"));
    pvescreen::label(root, "txt_stage", pvescreen::text("panel_guard_zongheng_stage", {ll(d ? d->finishedstage() + 1 : 1)}));
    pvescreen::label(root, "txt_stars", pvescreen::text("panel_guard_zongheng_stars", {ll(d ? d->totalstarnum() : 0)}));
    pvescreen::label(root, "txt_challenges",
                     pvescreen::text("panel_guard_zongheng_challenges", {ll(d ? d->canchallengetime() : 0)}));
    std::string multi;
    for (int m : t.getStarBeishu()) multi += (multi.empty() ? "x" : " / x") + std::to_string(m);
    pvescreen::label(root, "txt_multi", multi);
    pvescreen::show(root, "img_win", t.getShowWin());
    pvescreen::show(root, "btn_box/flag", !t.getSDBuyList().empty());
    pvescreen::show(root, "btn_buff/flag", !t.getSDBuffList().empty());
    for (const char* b : {"btn_fight", "btn_sweep", "btn_box", "btn_buff", "btn_shop"})
        pvescreen::label(root, std::string(b) + "/txt_name", pvescreen::text(std::string("panel_guard_zongheng_") + b));
}

void GuardZonghengPanel::refresh() {
    ifOpen([](GuardZonghengPanel& p) { p.redraw(); });
}

// ---- the list screens ----

template <class Self>
std::shared_ptr<Self> ZonghengListScreen<Self>::buildList(const std::string& title, std::function<int()> count,
                                                          std::function<Row(int)> row, std::function<void(int)> tap) {
    // When the screen is already open its rows are redrawn and this call's title and callbacks are
    // dropped: those of the first build stay in use. Callbacks must therefore read the current
    // data when they run and not capture data belonging to one opening.
    if (auto open = ReplyScreen<Self>::panel()) {
        open->redrawRows();
        return open;
    }
    auto p = ReplyScreen<Self>::build(kLayout);
    if (!p) return nullptr;
    pvescreen::label(p->layout.get(), "txt_title", title);
    pvescreen::label(p->layout.get(), "btn_ok/txt_name", pvescreen::text("alert_content"));
    screen::onTap(p->layout.get(), "btn_ok/btn_red", [] { ReplyScreen<Self>::close(); });
    // The length is passed as a function because it can change while the screen is open. The check
    // on index keeps row from reading past data that has shrunk, and leaves the cell untouched in
    // that case.
    p->list_ = pvescreen::rowList(p->layout.get(), "list", kRow, 880, 90, count, [count, row](LayoutNode& r, int index) {
        if (index < 1 || index > count()) return;
        const Row data = row(index);
        pvescreen::label(&r, "txt_name", data.name);
        pvescreen::label(&r, "txt_desc", data.text);
        pvescreen::show(&r, "btn_red", !data.button.empty());
        pvescreen::label(&r, "btn_red/txt_name", data.button);
    });
    // A screen without a tap action passes nullptr, and its list then gets no handler. The index
    // is checked again on a tap because the data can change after the row was drawn.
    if (p->list_ && tap)
        p->list_->setOnTapFunc([count, tap](ListRow&, int index, float, float) {
            if (index >= 1 && index <= count()) tap(index);
        });
    return p;
}

std::shared_ptr<GuardZonghengFight> GuardZonghengFight::open(const google::protobuf::RepeatedPtrField<msg::EnemyInfo>& list) {
    // The callbacks reach the enemies through panel(). The count tests it first and gives 0 rows
    // when no panel is open, so the row callback is not run then and can use panel() unchecked.
    auto p = buildList(
        pvescreen::text("panel_guard_zongheng_fight_title"),
        [] { return panel() ? static_cast<int>(panel()->enemies.size()) : 0; },
        [](int i) {
            const auto& e = panel()->enemies[static_cast<std::size_t>(i - 1)];
            return Row{e.name(), pvescreen::text("panel_guard_zongheng_enemy", {ll(e.level()), ll(e.power())}),
                       pvescreen::text("panel_guard_zongheng_btn_fight")};
        },
        [](int i) {
            auto& t = tower();
            t.selectPos(i);
            t.gotoFight();
        });
    if (p) {
        // The enemies are stored only after buildList returns, so the rows have to be drawn again.
        // This also replaces the enemies of a panel that was already open.
        p->enemies.assign(list.begin(), list.end());
        p->redrawRows();
    }
    return p;
}

std::shared_ptr<GuardZonghengBaoZangPanel> GuardZonghengBaoZangPanel::open() {
    return buildList(
        pvescreen::text("panel_guard_zongheng_box_title"),
        [] { return static_cast<int>(tower().getSDBuyList().size()); },
        [](int i) {
            const auto& e = tower().getSDBuyList()[static_cast<std::size_t>(i - 1)];
            return boxRow<Row>(e, pvescreen::text("panel_guard_zongheng_stage", {ll(e.stage)}));
        },
        [](int i) {
            const int stage = tower().getSDBuyList()[static_cast<std::size_t>(i - 1)].stage;
            (void)stage;
            scenekit::send([](SocketSender& s) { s.StageTowerPurchaseAndResurr(1, std::nullopt, std::nullopt, 1, 1, 0); });
        });
}

void GuardZonghengBaoZangPanel::refresh() {
    ifOpen([](GuardZonghengBaoZangPanel& p) { p.redrawRows(); });
}

void GuardZonghengBaoZangPanel::showGetGoods(const msg::DropList& drops) {
    std::vector<msg::DropData> list(drops.droplist().begin(), drops.droplist().end());
    // An empty drop list shows no toast, but the rows are still redrawn so that they follow the
    // tower's data.
    if (!list.empty()) reply::toast(reply::text("panel_day_mission_wind_1") + pvescreen::dropsText(list));
    refresh();
}

namespace {

// The buff a row's Buy buys: the first its stage offers (0: none).
int firstBuff(const ZonghengSystem::StageEntry& e) {
    return e.data.randbuffindexlist_size() > 0 ? e.data.randbuffindexlist(0) : 0;
}

// A buff row's name, text and button: the stage, the buff its Buy buys with
// what it does, and its price.
std::array<std::string, 3> buffRow(int i) {
    // The index is not checked here: buildList asks only for rows 1 to the list's size. If the
    // buff has no table row the text stays empty, while the stage and the Buy caption still show.
    // An array is returned because the two buff screens have different Row types.
    const auto& e = tower().getSDBuffList()[static_cast<std::size_t>(i - 1)];
    std::string text;
    if (auto row = StageTowerProDataLib::getItemById(firstBuff(e)))
        text = row->name + ": " + row->text + "  " + pvescreen::text("panel_guard_zongheng_buff_price", {ll(row->cost)});
    return {pvescreen::text("panel_guard_zongheng_stage", {ll(e.stage)}), text, pvescreen::text("panel_guard_zongheng_btn_buy")};
}

// Buys the first buff offered on the buff list's row i (the tower's own and
// the sweep's buff screens show the same list).
void buyStageBuff(int i) {
    auto& t = tower();
    if (i < 1 || static_cast<std::size_t>(i) > t.getSDBuffList().size()) return;
    const auto& e = t.getSDBuffList()[static_cast<std::size_t>(i - 1)];
    // The buff and the stage are copied out as plain numbers, so the request holds no reference to
    // an entry of the list.
    const int first = firstBuff(e);
    const int stage = e.stage;
    scenekit::send([first, stage](SocketSender& s) {
        s.StageTowerPurchaseAndResurr(2, std::nullopt, first, std::nullopt, std::nullopt, std::nullopt, stage);
    });
}

}  // namespace

std::shared_ptr<GuardZonghengBuffPanel> GuardZonghengBuffPanel::open() {
    return buildList(
        pvescreen::text("panel_guard_zongheng_buff_title"),
        [] { return static_cast<int>(tower().getSDBuffList().size()); },
        [](int i) {
            auto [name, text, button] = buffRow(i);
            return Row{name, text, button};
        },
        buyStageBuff);
}

std::shared_ptr<GuardZonghengSDResultPanel> GuardZonghengSDResultPanel::open() {
    // The swept stages' drops, the free boxes, then the boxes the swept box
    // stages have left: bought from here, their contents show in the sweep's
    // box screen.
    auto fixedRows = [] {
        auto& t = tower();
        return t.getSDstagelist().size() + (t.getSDfreeboxlist().empty() ? 0 : 1);
    };
    auto count = [fixedRows] {
        // With 3 swept stages, free boxes and 2 box stages there are 4 fixed rows and 6 in all:
        // rows 1 to 3 are stages, 4 the free boxes, 5 and 6 boxes for sale. Row 5 then gives index
        // 5 - 4 - 1 = 0, the first box stage. The row and tap callbacks below depend on this same
        // order.
        return static_cast<int>(fixedRows() + sweptBoxStages(tower().getSDstagelist().size()).size());
    };
    auto p = buildList(
        pvescreen::text("panel_guard_zongheng_sd_title"), count,
        [fixedRows](int i) {
            auto& t = tower();
            const auto& stages = t.getSDstagelist();
            if (static_cast<std::size_t>(i) <= stages.size())
                return Row{pvescreen::text("panel_guard_zongheng_stage", {ll(t.getSDfirststage() + i - 1)}),
                           pvescreen::dropsText(stages[static_cast<std::size_t>(i - 1)]), ""};
            if (static_cast<std::size_t>(i) <= fixedRows())
                return Row{pvescreen::text("panel_guard_zongheng_free_boxes"), pvescreen::dropsText(t.getSDfreeboxlist()), ""};
            const auto boxes = sweptBoxStages(stages.size());
            const auto& e = boxes[static_cast<std::size_t>(i) - fixedRows() - 1];
            return boxRow<Row>(e, pvescreen::text("panel_guard_zongheng_sd_boxes", {ll(e.stage)}));
        },
        [fixedRows](int i) {
            const auto boxes = sweptBoxStages(tower().getSDstagelist().size());
            // Taps on the stage and free-box rows do nothing. The upper test uses the list just
            // fetched, which keeps the index below within it.
            if (static_cast<std::size_t>(i) <= fixedRows() || static_cast<std::size_t>(i) > fixedRows() + boxes.size()) return;
            const int stage = boxes[static_cast<std::size_t>(i) - fixedRows() - 1].stage;
            scenekit::send([stage](SocketSender& s) { s.StageTowerPurchaseAndResurr(1, std::nullopt, std::nullopt, 1, 1, 1, stage); });
        });
    // The confirm leads on to the buffs of the swept stages still to buy.
    if (p)
        screenpath::rebind(p->layout.get(), "btn_ok/btn_red", [] {
            // This handler takes the place of the plain close that buildList bound to the button.
            // The result closes first, and the buff screen follows only if there are buffs in the
            // list.
            close();
            if (!tower().getSDBuffList().empty()) GuardZonghengSDBuffPanel::open();
        });
    return p;
}

void GuardZonghengSDResultPanel::refresh() {
    ifOpen([](GuardZonghengSDResultPanel& p) { p.redrawRows(); });
}

std::shared_ptr<GuardZonghengSDBZOpenPanel> GuardZonghengSDBZOpenPanel::open(const msg::DropList& drops, int mode) {
    auto p = buildList(
        pvescreen::text("panel_guard_zongheng_box_title"),
        [] { return panel() ? static_cast<int>(panel()->drops.size()) : 0; },
        [](int i) {
            const auto& d = panel()->drops[static_cast<std::size_t>(i - 1)];
            return Row{pvescreen::dropsText({d}), "", ""};
        },
        nullptr);
    if (p) {
        // The panel keeps its own copy of the drops, so its rows do not need the message after
        // this returns. Opening again while the panel is up replaces the earlier drops.
        p->drops.assign(drops.droplist().begin(), drops.droplist().end());
        p->mode = mode;
        p->redrawRows();
    }
    return p;
}

int& GuardZonghengSDBuffPanel::CurIndex() {
    // The reference leads into the controller, so a caller can set the page through it and the
    // value outlasts the panel.
    return tower().sdBuffIndex;
}

std::shared_ptr<GuardZonghengSDBuffPanel> GuardZonghengSDBuffPanel::open() {
    return buildList(
        pvescreen::text("panel_guard_zongheng_buff_title"),
        [] { return static_cast<int>(tower().getSDBuffList().size()); },
        [](int i) {
            auto [name, text, button] = buffRow(i);
            return Row{name, text, button};
        },
        buyStageBuff);
}

void GuardZonghengSDBuffPanel::closeCurWin() { close(); }

void GuardZonghengSDBuffPanel::refresh() {
    ifOpen([](GuardZonghengSDBuffPanel& p) { p.redrawRows(); });
}

std::shared_ptr<GuardZonghengShopPanel> GuardZonghengShopPanel::open(const msg::DseSeikoShopData&) {
    // The count is 0 while there is no shop data, so the row and tap callbacks, which run only for
    // rows within the count, can dereference getShopData() unchecked. The message given to open is
    // not read; the rows come from the controller.
    auto items = [] {
        auto& t = tower();
        return t.getShopData() ? t.getShopData()->shoplist_size() : 0;
    };
    return buildList(
        pvescreen::text("panel_guard_zongheng_shop_title"), items,
        [](int i) {
            const auto& item = tower().getShopData()->shoplist(i - 1);
            auto row = StageTowerShopDataLib::get(item.id());
            // An item without a table row shows its id as the name, with no count or price. If the
            // row exists but its reward has no name, the id is shown with both.
            std::string name = row ? pve::rewardName(row->type, row->item) : std::string{};
            if (name.empty()) name = std::to_string(item.id());
            return Row{name + (row ? " x" + std::to_string(row->count) : std::string{}),
                       row ? priceText(ll(row->costValue), row->costType) : std::string{},
                       item.hasbuy() ? std::string{} : pvescreen::text("panel_guard_zongheng_btn_buy")};
        },
        [](int i) {
            // A bought item's row has no button, but the row itself still takes taps, so the
            // purchase is stopped here.
            if (tower().getShopData()->shoplist(i - 1).hasbuy()) return;
            scenekit::send([i](SocketSender& s) { s.SeikoShopHandle(2, i); });
        });
}

void GuardZonghengShopPanel::refresh(const msg::DseSeikoShopData&) {
    ifOpen([](GuardZonghengShopPanel& p) { p.redrawRows(); });
}

void GuardZonghengShopPanel::update() {}

// The body of buildList is in this file, so these lines instantiate it for each list screen. A new
// list screen that calls it from another file needs a line here to link.
template class ZonghengListScreen<GuardZonghengFight>;
template class ZonghengListScreen<GuardZonghengBaoZangPanel>;
template class ZonghengListScreen<GuardZonghengBuffPanel>;
template class ZonghengListScreen<GuardZonghengSDResultPanel>;
template class ZonghengListScreen<GuardZonghengSDBZOpenPanel>;
template class ZonghengListScreen<GuardZonghengSDBuffPanel>;
template class ZonghengListScreen<GuardZonghengShopPanel>;

}  // namespace kh
