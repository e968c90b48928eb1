#pragma once
// The global black market (activity 85): the player sells blueprints for
// market coins (item 1465) and exchanges them for offers that can be
// renewed. The state is the renewals made today, the offer at each position
// and which positions were exchanged; only successful replies change it.

#include <optional>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "app/requests/SocketSender.h"
#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityGlobalBlackMarketSystem : public Module<ActivityGlobalBlackMarketSystem> {
public:
    static constexpr int kSwitch = 85;
    // The chest window's source numbers: an exchanged good, the currency of a sale.
    static constexpr int kExchangeSource = 17, kSaleSource = 16;
    static constexpr int kCoinItem = 1465;
    enum Op { State = 1, Sell = 2, Refresh = 3, Exchange = 4 };

    // The market's entry: asks for the blueprints, then the state, and opens on it.
    void OpenPanel();
    void RequestRefresh();
    // At the day change while the market is open: the renewal count starts over.
    void RequestNewDayRefresh();
    // Sells blueprints; `coins` is what the screen counted the sale is worth.
    void RequestSoldPaper(const std::vector<SocketSender::PaperCount>& papers, int coins);
    void RequestNewExchange();
    // Takes an offer; the screen names what it gives, for the reward display.
    void RequestChoose(int offerId, const msg::DropData& gives);

    void DealData(const msg::DseUniversalBlackMarket& pkg);
    void RecordData(const msg::DseUniversalBlackMarket& pkg);

    int refreshCount = 0;
    std::vector<int> offers;
    std::vector<bool> exchanged;
    bool hasData = false;
    reply::OneShot openFlag;

private:
    int soldCoins_ = 0;
    std::optional<msg::DropData> chosen_;
};

}  // namespace kh
