/*
 * Handles the market's paper sales, offer refreshes and exchanges. Every operation goes out
 * through one send helper, and a good reply is first recorded, then shown according to its event
 * type. What the player sold or chose is remembered at request time, since the reward windows are
 * filled from those members and not from the reply. The offers and the exchanged marks are
 * parallel lists, matched by slot.
 */
#include "app/events/ActivityGlobalBlackMarketSystem.h"

#include <algorithm>

#include "app/events/screens/ShopEventScreens.h"
#include "platform/Places.h"
#include "app/ports/rewards/ChestWindow.h"

namespace kh {

namespace {

constexpr int kMarketDropItem = 1;
constexpr int kMarketLastCode = 9;

void marketSend(int op, const std::vector<SocketSender::PaperCount>& papers = {}, std::optional<int> id = std::nullopt,
                std::optional<int> count = std::nullopt) {
    SocketSender::instance().RequestGlobalMarket(op, papers, id, count);
}

void askPapers() {
    SocketSender::instance().getPaperList();
}

void showReward(const msg::DropData& drop, int source) {
    places::open(ports::ChestWindow{.drops = {drop}, .style = source});
}

}  // namespace

void ActivityGlobalBlackMarketSystem::OpenPanel() {
    askPapers();
    // Set before the request, so the State reply creates the panel instead of refreshing it.
    openFlag.set();
    marketSend(State);
}

void ActivityGlobalBlackMarketSystem::RequestRefresh() { marketSend(State); }

void ActivityGlobalBlackMarketSystem::RequestNewDayRefresh() {
    if (!ActivityGlobalBlackMarketPanel::checkIfOpen()) return;
    // The count restarts at once for the new day; the State reply then overwrites it with the
    // server's figure.
    refreshCount = 0;
    marketSend(State);
}

void ActivityGlobalBlackMarketSystem::RequestSoldPaper(const std::vector<SocketSender::PaperCount>& papers, int coins) {
    // Kept for the Sell reply's reward window. A second sale sent before the first reply would
    // replace the amount.
    soldCoins_ = coins;
    marketSend(Sell, papers);
}

void ActivityGlobalBlackMarketSystem::RequestNewExchange() { marketSend(Refresh); }

void ActivityGlobalBlackMarketSystem::RequestChoose(int offerId, const msg::DropData& gives) {
    // The goods are kept for the reward window of the Exchange reply; the request itself carries
    // only the offer id and a count of 1.
    chosen_ = gives;
    marketSend(Exchange, {}, offerId, 1);
}

void ActivityGlobalBlackMarketSystem::RecordData(const msg::DseUniversalBlackMarket& pkg) {
    hasData = true;
    if (pkg.eventtype() == State) {
        // A State reply sets the count even to zero. For other types zero means no figure: a
        // Refresh at count 2 with refreshnum 0 gives 3, with refreshnum 5 gives 5.
        refreshCount = pkg.refreshnum();
    } else {
        if (pkg.eventtype() == Refresh) {
            ++refreshCount;
            // New offers take over the slots, so the marks of the old ones must go before the ids
            // are stored.
            std::fill(exchanged.begin(), exchanged.end(), false);
        }
        if (pkg.refreshnum() != 0) refreshCount = pkg.refreshnum();
    }
    for (int i = 0; i < pkg.ids_size(); ++i) {
        // An id of zero or less leaves its slot as it was: 7, 0, 9 over 1, 2, 3 gives 7, 2, 9. The
        // lists grow when a slot is new and don't shrink.
        if (pkg.ids(i) <= 0) continue;
        if (offers.size() <= static_cast<std::size_t>(i)) {
            offers.resize(i + 1, 0);
            exchanged.resize(i + 1, false);
        }
        offers[i] = pkg.ids(i);
    }
    // Keeps both lists the same length, which the indexing in the last loop needs.
    exchanged.resize(offers.size(), false);
    const auto& bought = pkg.bought_ids();
    // Without a positive bought id the marks stay as they are; this also keeps a list of zeros
    // from matching an unfilled slot, whose offer is 0.
    if (std::none_of(bought.begin(), bought.end(), [](int id) { return id > 0; })) return;
    for (std::size_t i = 0; i < offers.size(); ++i)
        if (std::find(bought.begin(), bought.end(), offers[i]) != bought.end()) exchanged[i] = true;
}

void ActivityGlobalBlackMarketSystem::DealData(const msg::DseUniversalBlackMarket& pkg) {
    if (pkg.res() != 0) {
        if (pkg.res() >= 1 && pkg.res() <= kMarketLastCode) reply::toastCode("panel_activity_global_black_market_res_", pkg.res());
        return;
    }
    RecordData(pkg);
    switch (pkg.eventtype()) {
        case State:
            if (openFlag.take()) ActivityGlobalBlackMarketPanel::new_();
            else ActivityGlobalBlackMarketPanel::refreshPanel();
            break;
        case Sell: {
            ActivityGlobalBlackMarketPanel::clearSelectPaper();
            // The sale used up papers, so the list is asked for again; an exchange does the same
            // below.
            askPapers();
            msg::DropData coins;
            coins.set_type(kMarketDropItem);
            coins.set_id(kCoinItem);
            coins.set_count(soldCoins_);
            showReward(coins, kSaleSource);
            reply::toast("panel_activity_global_black_market_res_retire");
            break;
        }
        case Refresh:
            reply::toast("panel_activity_global_black_market_res_refresh");
            ActivityGlobalBlackMarketPanel::refreshPanel();
            break;
        case Exchange:
            ActivityGlobalBlackMarketPanel::refreshPanel();
            if (chosen_) showReward(*chosen_, kExchangeSource);
            askPapers();
            break;
        default: break;
    }
}

}  // namespace kh
