// The publisher editions beyond the login: purchases, level events and the
// Facebook features of the publisher's SDK. Sections: shared; Android;
// iOS.

#include "app/models/ServerClock.h"
#include "app/kit/GlobalSystem.h"
#include "app/login/LoginSystem.h"
#include "app/login/LoginSystem_local.h"
#include "app/login/PaySystem.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/connection/IODefines.h"
#include "app/login/NativeCalls.h"
#include "app/login/PlatformQUERN.h"
#include "app/login/Price.h"
#include "app/login/WebExchange.h"
#include "app/models/PlayerOptData.h"
#include "app/base/SceneKit.h"
#include "platform/BuildSettings.h"

namespace kh {

using platform::Json;
using platform::QueryBuilder;
using namespace login_local;

namespace {

// Java method descriptor for one String argument and no result; the argument array passed with it
// must hold exactly one text.
constexpr const char* kStringArgSignature = "(Ljava/lang/String;)V";

// Guards the level events and the menu, which do nothing on other channels. Purchases and shares
// do not ask it.
bool publisherAndroid() {
    const int ch = loginChannel();
    return ch == Channels::QN_USA_ANDROID_SERVER || ch == Channels::QN_USA_AMAZON_ANDROID_SERVER;
}
std::string activeBase() { return StartupGlobals::instance().ActiveURL; }

// The catalogue ids 1-6 are the currency packs, 7 the month card.
std::optional<std::string> fromList(const char* const (&list)[7], int rechargeId) {
    // Checked before indexing, because the ids count from 1 and the list from 0: id 1 reads entry
    // 0, id 7 reads entry 6, and 0 or 8 gives nothing.
    if (rechargeId < 1 || rechargeId > 7) return std::nullopt;
    return std::string(list[rechargeId - 1]);
}

}  // namespace

std::string publisherSetting(const char* name) {
    return platform::BuildSettings::instance().getString(std::string("publisher/") + name);
}

// ============================================================ Android

std::optional<std::string> PlatformQUERN::productId(int rechargeId) {
    // The position is the recharge id less one, so the order must not change: id 3 gives
    // "qrn.mvarlo.400.22272".
    static const char* const products[7] = {"qrn.mvarlo.40.22270",   "qrn.mvarlo.200.22271", "qrn.mvarlo.400.22272",
                                            "qrn.mvarlo.800.22273",  "qrn.mvarlo.1600.22274",
                                            "qrn.mvarlo.4000.22275", "mcard.mvarlo.300.22294"};
    return fromList(products, rechargeId);
}

void PlatformQUERN::PayRequestForQUERN(const std::string& itemName, int itemIndex, const std::string& itemSale,
                                       int itemCash) {
    // An id without a product ends the purchase before the SDK is called. Otherwise five texts go
    // out in the order the purchase page takes them; the price stays the catalogue's text and the
    // cash amount is written as text.
    auto product = productId(itemIndex);
    if (!product) return;
    native::callAndroid(native::androidClass(native::kQuernHelper), "googlePayPage",
                        Json::array({itemName, *product, itemSale, extraString(), std::to_string(itemCash)}),
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
}

void PlatformQUERN::LogLevelUpEvent(int level) {
    if (!publisherAndroid()) return;
    // logList and logToken are paired by index, so an entry added to one needs its partner at the
    // same place in the other. Level 20 is found at index 2 and sends "lv20"; a level outside the
    // list sends nothing.
    for (std::size_t i = 0; i < std::size(logList); ++i) {
        if (logList[i] != level) continue;
        const std::string key = "LV" + std::to_string(level);
        // Only a prepared mark ("0") sends; the event goes once per device.
        if (get(key) != "0") return;
        native::callAndroid(native::androidClass(native::kQuernHelper), "trackEventLevel", Json::array({logToken[i]}), kStringArgSignature);
        put(key, "1");
        return;
    }
}

void PlatformQUERN::onInvited() {
    QueryBuilder q;
    q.add("channel", loginChannel()).add("uid", uid()).add("openid", openid());
    // A report: its reply is not read.
    postWeb(webAddress(activeBase(), "/fb/invite", q), [](const WebReply&) {});
}

void PlatformQUERN::ShareFaceBookFriends(const std::string& disc, std::function<void()> onShared) {
    // The callback does not use this, but it still tests alive, so that the caller's onShared does
    // not run after the module is gone. onShared is empty by default and is tested before it is
    // called.
    std::weak_ptr<int> alive = alive_;
    native::callAndroid(native::androidClass(native::kQuernHelper), "shareFaceBookFriends",
                        Json::array({publisherSetting("shareLink"), publisherSetting("sharePicture"), kShareTitle,
                                     kShareTitle, disc}),
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                        [alive, onShared = std::move(onShared)](const std::string&) {
                            if (!alive.expired() && onShared) onShared();
                        });
}

void PlatformQUERN::ShowQNMenu() {
    if (publisherAndroid()) native::callAndroid(native::androidClass(native::kQuernHelper), "showMenu", Json::array(), "()V");
}

void PlatformQUERN::PlatformQUERNRestart() { GlobalSystem::restart(); }

// ============================================================ iOS

std::optional<std::string> PlatformQrnUsaIOS::productId(int rechargeId) {
    // The same packs as on Android under this edition's own store ids: id 7 is
    // "mcard.mvarlo.300.22295" here and "mcard.mvarlo.300.22294" there. The two tables must not be
    // swapped.
    static const char* const products[7] = {"qrn.mvarlo.40.22276",   "qrn.mvarlo.200.22277", "qrn.mvarlo.400.22278",
                                            "qrn.mvarlo.800.22279",  "qrn.mvarlo.1600.22280",
                                            "qrn.mvarlo.4000.22281", "mcard.mvarlo.300.22295"};
    return fromList(products, rechargeId);
}

std::string PlatformQrnUsaIOS::extraString() {
    // The region in this text is that of ioRegion() even when Pay replaces the server id it sends
    // beside it.
    const std::string model = LoginSystem::instance().GetModel();
    const std::string channel = std::to_string(loginChannel());
    return uid() + "_" + openid() + "_" + ioRegion() + "_" + model + "_" + std::to_string(origin()) + "_" + channel +
           "_" + channel;
}

void PlatformQrnUsaIOS::Pay(int itemid) {
    // Both lookups must succeed: the catalogue row supplies the price and productId the store's
    // name for the goods. If either is missing, nothing is sent.
    std::optional<CashRow> row = PaySystem::cashRow(itemid);
    auto product = productId(itemid);
    if (!row || !product) return;
    std::string serverId = ioRegion();
    if (StartupGlobals::instance().InReview) serverId = "10000";
    // Tested last, so it wins: with both flags set the server id is "10001". The amount sent below
    // is in hundredths, so a price of "0.99" goes out as 99, and a text that minorUnits refuses
    // goes out as 0.
    if (StartupGlobals::instance().ISWHOLEAPP) serverId = "10001";
    // Cents from the decimal price text, never through floating point.
    native::callIos("QrnUsaHelper", "Pay",
                    Json{{"productId", *product},
                         {"serverId", serverId},
                         {"roleId", uid()},
                         {"amount", price::minorUnits(row->sale).value_or(0)},
                         {"extra", extraString()}});
}

// The levels and tokens are those of the Android class, so a change to its lists changes the iOS
// events too. No mark is kept here, unlike LogLevelUpEvent: a second call with the same level
// sends the event again.
void PlatformQrnUsaIOS::setLevel(int level) {
    for (std::size_t i = 0; i < std::size(PlatformQUERN::logList); ++i) {
        if (PlatformQUERN::logList[i] != level) continue;
        native::callIos("QrnUsaHelper", "TrackEvent",
                        Json{{"eventToken", PlatformQUERN::logToken[i]},
                             {"level", std::to_string(level)},
                             {"uid", uid()},
                             {"openid", openid()},
                             {"serverId", ioRegion()}});
        return;
    }
}

void PlatformQrnUsaIOS::PlatformQrnUsaIOSInviteCallBack() {
    ++inviteTimes_;
    // The count is stored under the openid followed by "inviteTimes", so accounts on one device do
    // not overwrite each other's number.
    put(openid() + "inviteTimes", std::to_string(inviteTimes_));
    if (inviteTimes_ < kInvitesPerDay) return;
    QueryBuilder q;
    q.add("uid", uid()).add("openid", openid()).add("channel", loginChannel());
    // The frame is hidden first, whatever the reply holds. A transport failure shows its error
    // code, an undecodable reply shows another message, and a decoded reply shows none.
    postWeb(webAddress(activeBase(), "/fb/invite", q), [](const WebReply& reply) {
        hideLoadingFrame();
        if (reply.transportFailed()) loginToast("login_txt_error", {std::to_string(reply.errorCode)});
        else if (!reply.decoded()) loginToast("login_txt_error_3");
    });
    LoadingFrame::instance().LoadingFrame_Show();
}

void PlatformQrnUsaIOS::Share(const Json& shareMsg) {
    // Starts as an empty object, so a list, a number or null still reaches the helper as a valid
    // card without fields.
    Json card = Json::object();
    if (shareMsg.is_object()) card = shareMsg;
    else if (shareMsg.is_string())
        card = Json{{"description", shareMsg},
                    {"name", kShareTitle},
                    {"link", publisherSetting("shareLink")},
                    {"caption", kShareTitle},
                    {"picture", publisherSetting("sharePicture")}};
    native::callIos("QrnUsaHelper", "Shared", card);
}

// ============================================================ roads

void bindPublisherLogins(LoginSystem& login) {
    // One adapter serves both Android channels. The handlers keep references to the modules, so
    // the modules must live as long as the handlers can be called. Binding again replaces the
    // entries and adds none.
    auto& android = PlatformQUERN::instance();
    login.channelLogins[Channels::QN_USA_ANDROID_SERVER] = [&android] { android.LoginRequestForQUERN(); };
    login.channelLogins[Channels::QN_USA_AMAZON_ANDROID_SERVER] = [&android] { android.LoginRequestForQUERN(); };
    auto& ios = PlatformQrnUsaIOS::instance();
    login.channelLogins[Channels::QRN_USA_IOS_SERVER] = [&ios] { ios.Login(); };
}

void bindPublisherPays(PaySystem& pay) {
    auto& android = PlatformQUERN::instance();
    pay.adapterPays[Channels::QN_USA_ANDROID_SERVER] = [&android](const CashRow& row) {
        android.PayRequestForQUERN(row.name, row.id, row.sale, row.cash);
    };
    auto& ios = PlatformQrnUsaIOS::instance();
    // Only the id is passed on; Pay looks the row up again through PaySystem::cashRow. The Android
    // handler above uses the fields of the row it is given.
    pay.adapterPays[Channels::QRN_USA_IOS_SERVER] = [&ios](const CashRow& row) { ios.Pay(row.id); };
}

}  // namespace kh
