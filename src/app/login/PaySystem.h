#pragma once
// The one entry of a purchase: `Recharge` looks the product up in the
// recharge catalogue, checks the month-card limit and the visitor binding,
// and sends the purchase down the road of the build's channel (a bill number
// from the account web service and then the channel's SDK, the SDK at once
// with the order payload, a channel adapter, or the newer iOS channel's pay
// server). Nothing goes to the game server: it grants the goods with its own
// messages. The App Store's purchase SDK is not part of any build this client
// makes, so an App Store build tells the player that the store is unavailable,
// as every build without a store does.
//
// Prices are decimal texts; amounts in hundredths are computed from the text
// (price::minorUnits), never through floating point. One bill-number request
// at a time: a second purchase while one waits is refused with a log line
// (the loading frame blocks taps on those roads anyway).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Json.h"
#include "platform/ModuleSet.h"
#include "platform/UrlEncode.h"

namespace kh {

struct WebReply;

// A row of the recharge catalogue as the purchase roads read it.
struct CashRow {
    int id = 0;
    std::string name;  // localised
    std::string sale;  // price in the channel currency's major unit, as text ("6", "0.99")
    int dayLimit = 0;  // month card only
    int cash = 0;      // premium currency granted
};

class PaySystem : public Module<PaySystem> {
public:
    static constexpr int kMonthCard = 7;

    // The catalogue row of a product offered on this login channel
    // (CashDataLib.getData); its price is the shortest decimal text of the
    // catalogue's number, so 0.99 stays 0.99 (99 hundredths).
    static std::optional<CashRow> cashRow(int id);
    // Pay operations of channel adapters, by LOGIN_CHANNEL.
    std::map<int, std::function<void(const CashRow&)>> adapterPays;

    void Recharge(int rechargeId);
    // The global pay-result entry of the native payments: closes the frame.
    void payResultCallBack(const std::string& result);

    // uid_openid_region_product_model_origin, with the connection's region
    // or the one given.
    static std::string orderPayload(int productId);
    static std::string orderPayload(int productId, const std::string& region);
    // serverTime_uid_openid.
    static std::string clientOrderNumber();
    bool billNumberPending() const { return billPending_; }
    // The QQ and WeChat channels' order at the account web service; its answer
    // opens the channel's payment with the order's parameters.
    void BalanceRequestForYYB(int rechargeId, const std::string& sale);

private:
    static platform::QueryBuilder billQuery(const CashRow& row);
    using BillHandler = std::function<void(const platform::Json& bill)>;
    // What a good reply's content may be: the bill's record, or also a list
    // that holds just that record.
    enum class BillForm { Record, RecordOrListOfOne };
    void billNumber(const std::string& path, const CashRow& row, BillHandler onGood);
    // onBad, when given, takes every reply that is not good instead of the
    // common error rules (billFailed).
    void billNumber(const std::string& path, const platform::QueryBuilder& query, BillHandler onGood,
                    std::function<void(const WebReply&)> onBad = {}, BillForm form = BillForm::Record);
    static void billFailed(const WebReply& reply);
    bool sdkRoad(int channel, const CashRow& row);
    void chinaMobilePay(const CashRow& row);

    bool billPending_ = false;
    // The Kuaiyong road's product name and price while its bill number is asked for.
    std::optional<std::string> kyName_, kyPrice_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace kh
