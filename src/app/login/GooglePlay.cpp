// Google Play purchases of the two Android Google editions: the native side
// runs the store purchase and hands back its receipt; the pay server
// verifies it. The US edition keeps every receipt as a pending order until
// the pay server accepts or refuses it.

#include "app/models/ServerClock.h"
#include "app/base/AppEnvironment.h"
#include "app/login/LoginSystem.h"
#include "app/login/LoginSystem_local.h"
#include "app/connection/IODefines.h"
#include "app/login/NativeCalls.h"
#include "app/login/Reporters.h"
#include "app/login/WebExchange.h"
#include "app/models/PlayerOptData.h"
#include "platform/Log.h"

namespace kh {

using platform::Json;
using platform::QueryBuilder;
using namespace login_local;

namespace {

// The Java class that both editions call for the purchase itself and for the pay server's
// verdicts; its name is resolved through native::androidClass at the point of use.
constexpr const char* kHelper = "GooglePlayHelper";
constexpr long long kRefused = 19;  // the pay server refused the purchase for good


// Reports a verdict for one order to the native side. The signature declares one string argument
// and no result, so it must change together with the argument array.
void helper(const char* method, const std::string& orderId) {
    native::callAndroid(native::androidClass(kHelper), method, Json::array({orderId}), "(Ljava/lang/String;)V");
}

}  // namespace

// Builds the address that asks the pay server to check a receipt; both editions use it. The login
// channel is a parameter because the editions choose it differently: the US edition passes
// loginChannel(), the other passes 55 or 56.
std::string googlePlayVerification(int loginChannelSent, const std::string& signature, const std::string& original,
                                   const std::string& gift) {
    const auto& g = StartupGlobals::instance();
    // The stored region wins; the connection's region fills in while none is stored.
    std::string region = get(LoginSystem::REGION);
    if (region.empty()) region = IODefines::instance().region;
    QueryBuilder q;
    q.add("channel", g.PAY_CHANNEL).add("login_channel", loginChannelSent).add("uid", uid());
    q.add("openid", IODefines::instance().openid).add("region", region);
    q.add("deviceType", LoginSystem::instance().GetModel());
    // The receipt goes out as the exact text the store signed. Parsing and rewriting it could
    // change spacing or key order, and the signature would no longer match.
    q.add("origin", origin()).add("signature", signature).add("signature_data", original);
    if (!gift.empty()) q.add("giftid", gift);
    return webAddress(g.PayURL, "googleplay/payCallback", q);
}

bool PlatformNewUSGoogle::gate(int above) { return native::versionGate(mainVersionCode, above); }

PendingOrders PlatformNewUSGoogle::pendingOrders() const {
    // The list is keyed by uid, so roles on one device do not share receipts. Callers drop the
    // returned object right after add or remove, which means PendingOrders has to store its
    // changes itself.
    PendingOrders orders("INCOMPLETE_ORDERS_" + uid());
    // Older clients kept four "|" lists per role.
    orders.adoptOldLists("INCOMPLETE_ORDERID_" + uid(), "INCOMPLETE_signature_" + uid(),
                         "INCOMPLETE_original_" + uid(), "INCOMPLETE_giftIDData_" + uid());
    return orders;
}

void PlatformNewUSGoogle::PayRequestForGoogle(int itemId) {
    auto callback = [](const std::string& text) {
        PlatformNewUSGoogle::instance().PayGoogleNewUSSuccessCallBack(text);
    };
    std::string id = std::to_string(itemId);
    // The first attempt also hands over the uid, hence the extra string in the signature. When
    // that call does not succeed, the plain method is tried with the same item and the same
    // callback, so both roads end in PayGoogleNewUSSuccessCallBack.
    auto r = native::callAndroid(native::androidClass(kHelper), "payForProductWithExtra", Json::array({id, "cb", uid()}),
                                 "(Ljava/lang/String;ILjava/lang/String;)V", callback);
    if (!r.ok)
        native::callAndroid(native::androidClass(kHelper), "payForProduct", Json::array({id, "cb"}),
                            "(Ljava/lang/String;I)V", callback);
}

void PlatformNewUSGoogle::PayGoogleNewUSSuccessCallBack(const std::string& value) {
    if (native::isFailureText(value)) return;
    auto parsed = platform::parseJson(value);
    if (!parsed || !parsed->is_object()) {
        hideLoadingFrame();
        return;
    }
    // "originals" is JSON held as text inside the JSON reply. It is parsed a second time just to
    // read fields, while the untouched text is what gets stored and sent.
    std::string original = platform::jsonString(*parsed, "originals");
    auto data = platform::parseJson(original);
    // A receipt text that is not an object does not stop the flow: the purchase becomes an empty
    // object and the order carries on with its signature and original text.
    Json purchase = data && data->is_object() ? *data : Json::object();
    if (purchase.contains("developerPayload") && platform::jsonString(purchase, "developerPayload") != uid()) {
        // A purchase made for another role is neither kept nor sent.
        hideLoadingFrame();
        return;
    }
    PendingOrder order{platform::jsonString(purchase, "orderId"), platform::jsonString(*parsed, "signature"), original,
                       isShowPayGiftAct() ? platform::jsonString(*parsed, "giftid") : std::string{}};
    // Stored first, sent second: if the game closes before the pay server answers, the receipt is
    // still in the list and type 1 can send it again.
    handleIncompleteOrder(2, order);
    askWebIncompleteOrder(order);
}

// Type 1 sends the whole pending list again, 2 stores the given order, 3 removes by order id. Type
// 1 ignores the order argument, and other values do nothing.
void PlatformNewUSGoogle::handleIncompleteOrder(int type, const PendingOrder& order) {
    auto orders = pendingOrders();
    if (type == 1) {
        for (const auto& o : orders.all()) askWebIncompleteOrder(o);
    } else if (type == 2) {
        orders.add(order);
    } else if (type == 3) {
        orders.remove(order.orderId);
    }
}

void PlatformNewUSGoogle::askWebIncompleteOrder(const PendingOrder& order) {
    // The gift is checked again at sending time, because a stored order may go out after the gift
    // activity has ended; its gift id is then left out.
    std::string gift = isShowPayGiftAct() ? order.gift : std::string{};
    postWeb(googlePlayVerification(loginChannel(), order.signature, order.original, gift),
            [order](const WebReply& reply) {
                PlatformNewUSGoogle::instance().onVerification(reply, order);
            });
}

void PlatformNewUSGoogle::onVerification(const WebReply& reply, const PendingOrder& sent) {
    hideLoadingFrame();
    if (reply.transportFailed()) {
        // The receipt stays pending; the native side delivers it again later.
        native::callAndroid(native::androidClass(kHelper), "requestPayDelay", Json::array(), "()V");
        return;
    }
    // An unreadable reply decides nothing, so the order is left in the list.
    if (!reply.decoded()) return;
    const Json* content = reply.content();
    std::string orderId = content && content->is_object() ? platform::jsonString(*content, "orderId") : "";
    if (reply.code() == 0) {
        auto orders = pendingOrders();
        orders.remove(orderId);
        // A purchase without an order id is known by its signature.
        if (sent.orderId.empty()) orders.remove(sent);
        helper("payWebSuccess", orderId);
    } else if (reply.code() == kRefused) {
        // The order stays: a refusal may be the pay server's passing state,
        // and it is asked again at the next login.
        helper("payWebFailedWithOpt", orderId);
    }
}

// Here the item id travels as a number, matching "(II)V", whereas the US edition sends it as text.
void PlatformGoogle::PayRequestForGoogle(int itemId) {
    native::callAndroid(native::androidClass(kHelper), "payForProduct", Json::array({itemId, "cb"}), "(II)V",
                        [](const std::string& text) { PayGoogleSuccessCallBack(text); });
}

void PlatformGoogle::PayGoogleSuccessCallBack(const std::string& value) {
    if (native::isFailureText(value)) return;
    auto parsed = platform::parseJson(value);
    if (!parsed || !parsed->is_object()) return;
    // A current channel of "1" sends 56; any other value, an empty one included, sends 55.
    int loginSent = get(LoginSystem::CHANNEL_CUR) == "1" ? 56 : 55;
    postWeb(googlePlayVerification(loginSent, platform::jsonString(*parsed, "signature"),
                                   platform::jsonString(*parsed, "originals"), ""),
            [](const WebReply& reply) {
                // Hidden before the checks, so the frame also goes away after a failed or
                // unreadable reply.
                hideLoadingFrame();
                if (reply.transportFailed() || !reply.decoded()) return;
                const Json* content = reply.content();
                std::string orderId = content && content->is_object() ? platform::jsonString(*content, "orderId") : "";
                if (reply.code() == 0) helper("payWebSuccess", orderId);
                else if (reply.code() == kRefused) helper("payWebFailedWithOpt", orderId);
            });
}

}  // namespace kh
