#pragma once
// Purchases of the Amazon app store builds: the own Amazon build (pay
// channel 144, store products named by the recharge id) and the publisher's
// Amazon build (login channel 244, the publisher's product ids, and the
// delayed purchases asked for once per run after the login).
//
// The store hands over a receipt; the client sends it with the buying role's
// identity to the pay server and tells the store helper whether the pay
// server accepted it. The identity is the one stored when the last purchase
// started (one slot, "amazon puchase message"), so a receipt that comes back
// in a later run still names the role that bought. No receipt, identity or
// address is written to a log.

#include <memory>
#include <optional>
#include <string>

#include "platform/ModuleSet.h"

namespace kh {

struct WebReply;

class AmazonPurchases : public Module<AmazonPurchases> {
public:
    static constexpr const char* kPayInfoKey = "amazon puchase message";
    enum class Store { Own, Publisher };

    // The store product of a recharge id (the maps gAmazonProductIdByTovyId
    // and gAmazonQNProductIdByTovyId); nothing for an id the store does not sell.
    static std::optional<std::string> productId(Store store, int rechargeId);
    // The recharge id of a store product (the inverse maps).
    static std::optional<int> rechargeId(Store store, const std::string& productId);
    // login_channel, uid, openid, region, deviceType, origin of this moment.
    static std::string payInfo();

    // PlatformAmazon / PlatformAmazonQN.PayRequestForAmazon.
    void PayRequestForAmazon(Store store, int itemId);
    // PayAmazonSuccessCallBack / PayAmazonQNSuccessCallBack: one character,
    // or a text that is not a JSON object, is a store failure; else
    // {receipt, userid}.
    void onStoreResult(const std::string& result);
    // PlatformAmazonQN.PayDelayLogin: the delayed purchases of the publisher build.
    void PayDelayLogin();

private:
    void onVerified(const WebReply& reply);
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace kh
