#include "app/login/AmazonPurchases.h"

#include "app/login/LoginSystem.h"
#include "app/login/LoginSystem_local.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/connection/IODefines.h"
#include "app/login/AccountSignIns.h"
#include "app/login/NativeCalls.h"
#include "app/login/PlatformQUERN.h"
#include "app/login/WebExchange.h"

namespace kh {

using platform::Json;
using platform::QueryBuilder;
using namespace login_local;

namespace {


std::string helper() { return native::androidClass("AmazonHelper"); }

}  // namespace

// The publisher's Amazon build sells the publisher's Android products; the
// own build names each product by its recharge id (1-6 packs, 7 month card).
std::optional<std::string> AmazonPurchases::productId(Store store, int id) {
    if (id < 1 || id > 7) return std::nullopt;
    return store == Store::Own ? std::optional<std::string>(std::to_string(id)) : PlatformQUERN::productId(id);
}

std::optional<int> AmazonPurchases::rechargeId(Store store, const std::string& product) {
    for (int id = 1; id <= 7; ++id)
        if (productId(store, id) == product) return id;
    return std::nullopt;
}

std::string AmazonPurchases::payInfo() {
    QueryBuilder q;
    q.add("login_channel", loginChannel()).add("uid", uid()).add("openid", openid()).add("region", ioRegion());
    q.add("deviceType", LoginSystem::instance().GetModel());
    q.add("origin", origin());
    return q.str();
}

void AmazonPurchases::PayRequestForAmazon(Store store, int itemId) {
    auto product = productId(store, itemId);
    // The own build names the product by the recharge id itself.
    if (store == Store::Own) product = std::to_string(itemId);
    if (!product) return;
    std::weak_ptr<int> alive = alive_;
    auto success = [this, alive](const std::string& r) {
        if (!alive.expired()) onStoreResult(r);
    };
    // The second callback is the native side's global entry: the partner
    // purchase report on the own build, none on the publisher's.
    const char* second = store == Store::Own ? "PlatformBrightloomPay" : "";
    native::callAndroid(helper(), "onPurchaseItem", Json::array({*product, "PayAmazonSuccessCallBack", second}),
                        "(Ljava/lang/String;II)V", success);
    put(kPayInfoKey, payInfo());
}

void AmazonPurchases::onStoreResult(const std::string& result) {
    auto json = native::isFailureText(result) ? std::nullopt : platform::parseJson(result);
    if (!json || !json->is_object()) return;
    const std::string base = StartupGlobals::instance().PayURL;
    QueryBuilder q;
    q.add("receiptId", signin::field(*json, "receipt", "")).add("userId", signin::field(*json, "userid", ""));
    // The identity of the last purchase started on this device (possibly
    // in an earlier run), then this receipt.
    std::string url = q.appendTo(base + "amazon/payCallback?" + get(kPayInfoKey));
    std::weak_ptr<int> alive = alive_;
    postWeb(url, [this](const WebReply& r) { onVerified(r); }, alive);
    LoadingFrame::instance().LoadingFrame_Show();
}

void AmazonPurchases::onVerified(const WebReply& reply) {
    hideLoadingFrame();
    if (reply.transportFailed() || !reply.decoded()) return;
    const Json* content = reply.content();
    if (content == nullptr || !reply.json->contains("code")) return;
    const std::string billno = signin::field(*content, "billno", "");
    native::callAndroid(helper(), reply.code() == 0 ? "payWebSuccess" : "payWebFailed", Json::array({billno}),
                        "(Ljava/lang/String;)V");
}

void AmazonPurchases::PayDelayLogin() {
    std::weak_ptr<int> alive = alive_;
    native::callAndroid(helper(), "delayPayRequest", Json::array({"PayAmazonQNSuccessCallBack", ""}), "(II)V",
                        [this, alive](const std::string& r) {
                            if (!alive.expired()) onStoreResult(r);
                        });
}

}  // namespace kh
