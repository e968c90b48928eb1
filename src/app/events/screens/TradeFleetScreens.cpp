/*
 * Builds the rows of the trade fleet screen and turns a tap on a row into a buy or claim request.
 * The list and the wanted flag live in TradeFleetState rather than in the panel, so setData can
 * store a reply whether or not the screen is open, and view rebuilds the rows from that state.
 * openFromBar raises the flag before it sends the list request, so it already stands when the
 * reply is handled.
 */
#include "app/events/screens/TradeFleetScreens.h"
#include "app/base/SceneKit.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/EventCatalogue.h"
#include "app/events/GiftEventKit.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ContestShopTables.h"
#include "app/tables/TableEngine.h"

namespace kh {

namespace {


// The request raises no frame of its own; the reply hides this one.
void tradeFleetAsk(int opt, int id) {
    auto* snd = giftkit::sender();
    // Leaves before the loading frame goes up, since without a sender no reply would come to hide
    // it.
    if (!snd) return;
    scenekit::loadingFrameNoImage(1);
    snd->DceTradeFleet(opt, id);
}

// The goods of a row: its item by name and count, else its id.
std::string tradeFleetGoods(int id) {
    const auto row = tradeFleetsDataLib::getDataById(id);
    if (!row) return reply::text("panel_hjmy_goods", {static_cast<long long>(id)});
    std::string name;
    name = library::DataTables::instance().displayItem(static_cast<int>(toint(row->goodsType)), row->itemId, row->num).name;
    if (name.empty()) name = reply::text("panel_hjmy_goods", {static_cast<long long>(id)});
    return name + " x" + std::to_string(row->num);
}

std::string tradeFleetPrice(int id) {
    const auto row = tradeFleetsDataLib::getDataById(id);
    return reply::text("panel_hjmy_price", {static_cast<long long>(row ? row->price : 0)});
}

}  // namespace

void ActivityHjmyPanel::openFromBar() {
    setNeedOpen(true);
    tradeFleetAsk(kList, 0);
}

void ActivityHjmyPanel::setData(const google::protobuf::RepeatedPtrField<msg::FleetShopItem>& items) {
    // Replaces the whole list, so goods absent from the new reply disappear from the screen.
    TradeFleetState::instance().items.assign(items.begin(), items.end());
}

bool ActivityHjmyPanel::needOpen() {
    const auto& s = TradeFleetState::instance();
    return s.needOpen;
}

void ActivityHjmyPanel::setNeedOpen(bool flag) {
    TradeFleetState::instance().needOpen = flag;
}

GuildEventView ActivityHjmyPanel::view() const {
    GuildEventView v;
    v.title = reply::text("panel_hjmy_title");
    const auto& s = TradeFleetState::instance();
    for (const auto& item : s.items) {
        const int id = item.id();
        GuildEventRow row{tradeFleetGoods(id), item.hasbuy() ? reply::text("panel_hjmy_bought") : tradeFleetPrice(id), "", {}};
        // An unbought row offers the purchase at its price; a bought one offers the claim only
        // while its special state is 1, and otherwise has no button.
        if (!item.hasbuy()) {
            row.action = reply::text("panel_hjmy_buy");
            // Captures the id by value, because the tap runs later, when setData may have replaced
            // the items.
            row.tap = [id] { tradeFleetAsk(kBuy, id); };
        } else if (item.specialstate() == kSpecialReady) {
            row.action = reply::text("panel_hjmy_claim");
            row.tap = [id] { tradeFleetAsk(kClaim, id); };
        }
        v.rows.push_back(std::move(row));
    }
    return v;
}

void addTradeFleetScreen(ModuleSet& set) {
    set.add<TradeFleetState>();
    eventcatalogue::add(ActivityHjmyPanel::kEntry, {[] { ActivityHjmyPanel::openFromBar(); }, {}});
}

}  // namespace kh
