#include "app/login/PaySystem.h"

#include <limits>

#include "app/tables/CashDataLib.h"
#include "app/login/IosNewUsa.h"

#include "app/login/LoginUI.h"
#include "app/models/ServerClock.h"
#include "app/base/AppEnvironment.h"
#include "app/login/LoginSystem.h"
#include "app/login/LoginSystem_local.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/connection/IODefines.h"
#include "app/login/NativeCalls.h"
#include "app/login/Price.h"
#include "app/login/Reporters.h"
#include "app/login/WebExchange.h"
#include "app/kit/GlobalSystem.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/core/Alerts.h"
#include "platform/Log.h"

namespace kh {

using platform::Json;
using platform::QueryBuilder;
using namespace login_local;

namespace {

constexpr const char* kText = "(Ljava/lang/String;)V";

std::string model() { return LoginSystem::instance().GetModel(); }

std::string priceText(const CashRow& row) {
    auto minor = price::minorUnits(row.sale);
    return minor ? price::text(*minor) : row.sale;
}

void android(const char* cls, const char* method, const Json& args, const char* signature = kText) {
    native::callAndroid(native::androidClass(cls), method, args, signature);
}

void frameShow() {
    LoadingFrame::instance().LoadingFrame_Show();
}

int randomUpTo999() {
    return AppEnvironment::instance().random ? AppEnvironment::instance().random(1, 999) : 1;
}

bool goodReply(const WebReply& reply) {
    return !reply.transportFailed() && reply.decoded() && reply.code() == 0 && reply.content() != nullptr;
}

}  // namespace

std::string PaySystem::orderPayload(int productId) { return orderPayload(productId, ioRegion()); }

std::string PaySystem::orderPayload(int productId, const std::string& inRegion) {
    return uid() + "_" + openid() + "_" + inRegion + "_" + std::to_string(productId) + "_" + model() + "_" +
           std::to_string(origin());
}

std::string PaySystem::clientOrderNumber() { return std::to_string(serverNow()) + "_" + uid() + "_" + openid(); }

void PaySystem::payResultCallBack(const std::string&) { hideLoadingFrame(); }

std::optional<CashRow> PaySystem::cashRow(int id) {
    for (const auto& row : CashDataLib::getData()) {
        if (!row || row->id != id) continue;
        return CashRow{row->id, row->name, row->sale ? price::decimalText(*row->sale) : "0", row->dayLimit, row->cash};
    }
    return std::nullopt;
}

void PaySystem::Recharge(int rechargeId) {
    LoadingFrame::instance().LoadingFrame_NoImg_Hide();
    std::optional<CashRow> row = cashRow(rechargeId);
    if (!row) {
        platform::logWarning("PaySystem: product " + std::to_string(rechargeId) + " is not offered on this channel");
        loginToast("panel_vippay_store_unavailable");
        return;
    }
    if (rechargeId == kMonthCard &&
        row->dayLimit <= PlayerOptData::instance().getMonthCardDate()) {
        loginToast("panel_vippay_monthLimit", {static_cast<long long>(row->dayLimit)});
        return;
    }
    const auto& g = StartupGlobals::instance();
    bool visitorCheck = g.LOGIN_CHANNEL == Channels::APPSTORE_SERVER ||
                        (g.DRUV_AN_CN_SERVER && g.LOGIN_PACKBAG_CHANNEL == *g.DRUV_AN_CN_SERVER &&
                         get(LoginSystem::CHANNEL_CUR) == "1");
    if (visitorCheck && LoginSystem::instance().checkVisitor() &&
        (!g.VISITOR_IMEI || g.VISITOR_IMEI->empty())) {
        LoginUI::openRegistBindEmail(Config_LocaleText::instance().lang("panel_passwordlogin_txt_bind_email_tip4"));
        return;
    }
    if (sdkRoad(g.LOGIN_CHANNEL, *row)) return;
    if (g.PAY_CHANNEL == Channels::NEW_USA_ANDROID_PAY) {
        PlatformNewUSGoogle::instance().PayRequestForGoogle(rechargeId);
        return;
    }
    if (g.PAY_CHANNEL == Channels::NEW_USA_IOS_PAY) {
        PlatformIOSNewUSA::instance().Pay(row->id, 1);
        return;
    }
    // No store serves this build (the desktop has none): the player is told so.
    loginToast("panel_vippay_store_unavailable");
}

bool PaySystem::sdkRoad(int channel, const CashRow& row) {
    const auto& g = StartupGlobals::instance();
    std::string payload = orderPayload(row.id);
    std::string price = priceText(row);
    switch (channel) {
    case Channels::PP_SERVER:
        billNumber("pp/billno", row, [](const Json& c) {
            std::string item = platform::jsonString(c, "itemId");
            // The price and name belong to the product the bill names.
            std::optional<CashRow> named;
            try {
                named = cashRow(std::stoi(item));
            } catch (...) {
            }
            long long minor = named ? price::minorUnits(named->sale).value_or(0) : 0;
            native::callIos("PPSystem", "exchangeGoods",
                            {{"price", static_cast<double>(minor) / 100.0},
                             {"billNO", platform::jsonString(c, "billno")},
                             {"name", named ? named->name : std::string{}}});
        });
        return true;
    case Channels::UC_SERVER:
        android("UCHelper", "ucSetInfo", Json::array({payload}));
        android("UCHelper", "ucSetPrice", Json::array({price}));
        android("UCHelper", "ucSdkPay", Json::array(), "()V");
        return true;
    case Channels::MI_SERVER:
    case Channels::DANGLE_SERVER: {
        const char* cls = channel == Channels::MI_SERVER ? "MIHelper" : "DLHelper";
        android(cls, "setPayCpUserInfo", Json::array({payload}));
        android(cls, "pay", Json::array({price}));
        return true;
    }
    case Channels::WANDOU_SERVER: {
        std::string info = std::to_string(serverNow()) + std::to_string(randomUpTo999()) + "_" + uid() + "_" + ioRegion() + "_" +
                           std::to_string(row.id) + "_" + std::to_string(origin()) + "_" + model();
        android("WandoujiaHelper", "pay", Json::array({row.name, price, info}),
                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        return true;
    }
    case Channels::JINLO_SERVER:
        frameShow();
        billNumber("gionee/billno", row, [](const Json& c) {
            android("JinliHelper", "pay",
                    Json::array({platform::jsonString(c, "billno"), platform::jsonString(c, "submit_time")}),
                    "(Ljava/lang/String;Ljava/lang/String;)V");
            AppEnvironment::instance().after(1.0, [] { hideLoadingFrame(); });
        });
        return true;
    case Channels::ANZHI_SERVER: {
        auto version = native::resultText(
            native::callAndroid(native::androidClass("AnZHelper"), "getSDKVer", Json::array(), native::kTextResult));
        if (version && *version == "new") {
            Json order{{"cpOrderId", clientOrderNumber()},
                       {"cpOrderTime", serverNow()},
                       {"amount", price::minorUnits(row.sale).value_or(0)},
                       {"cpCustomInfo", payload + "_new"},
                       {"productCount", 1},
                       {"productName", row.name},
                       {"productCode", row.id}};
            android("AnZHelper", "pay", Json::array({platform::writeJson(order)}));
        } else {
            android("AnZHelper", "setPayCpUserInfo", Json::array({payload}));
            android("AnZHelper", "setPayProductname", Json::array({row.name}));
            android("AnZHelper", "pay", Json::array({price}));
        }
        return true;
    }
    case Channels::TENCETN_SERVER:
        BalanceRequestForYYB(row.id, row.sale);
        frameShow();
        return true;
    case Channels::APPSTORE_SERVER:
        // No App Store purchase SDK in this build: the store is unavailable.
        return false;
    default: break;
    }
    if (g.isChannel(g.XUNLEI_SERVER)) {
        android("MIHelper", "setPayCpUserInfo", Json::array({payload}));
        android("MIHelper", "pay", Json::array({price}));
        return true;
    }
    if (g.isChannel(g.MUZHIWAN_SERVER)) {
        android("MZWHelper", "setPayCpUserInfo", Json::array({payload}));
        android("MZWHelper", "setPayProductname", Json::array({row.name}));
        android("MZWHelper", "pay", Json::array({price}));
        return true;
    }
    if (g.isChannel(g.KY_SERVER)) {
        // One purchase at a time: a second tap while a bill is on its way would
        // pay that bill with another product's name and price.
        if (kyName_) {
            platform::logInfo("PaySystem: a Kuaiyong purchase is already waiting for its bill number");
            return true;
        }
        // The name and the price with two decimals wait for the bill number.
        kyName_ = row.name;
        kyPrice_ = price::twoDecimals(price::minorUnits(row.sale).value_or(0));
        frameShow();
        billNumber(
            "kuaiyong/billno", billQuery(row),
            [this](const Json& bill) {
                if (kyName_ && kyPrice_)
                    native::callIos("KyHelper", "pay",
                                    {{"billno", platform::jsonString(bill, "billno")},
                                     {"name", *kyName_},
                                     {"price", *kyPrice_}});
                std::weak_ptr<int> alive = alive_;
                AppEnvironment::instance().after(1.0, [this, alive] {
                    if (alive.expired()) return;
                    kyName_.reset();
                    kyPrice_.reset();
                    hideLoadingFrame();
                });
            },
            [this](const WebReply& reply) {
                // No bill: the kept product is forgotten so that the next tap can buy.
                kyName_.reset();
                kyPrice_.reset();
                billFailed(reply);
            });
        return true;
    }
    if (g.isChannel(g.TB_SERVER)) {
        native::callIos("TbHelper", "pay",
                        {{"billno", std::to_string(serverNow()) + uid()}, {"price", price}, {"payDes", payload}});
        return true;
    }
    if (g.DRUV_AN_CN_SERVER && g.LOGIN_PACKBAG_CHANNEL == *g.DRUV_AN_CN_SERVER) {
        std::string account = get(LoginSystem::CHANNEL_CUR);
        if (account == "1") account = "49";
        android("TencentHelper", "setUseruid", Json::array({uid()}));
        android("TencentHelper", "setPayCpUserInfo", Json::array({payload + "_" + account}));
        android("TencentHelper", "setPayProductname", Json::array({row.name}));
        android("TencentHelper", "startPayhub", Json::array({price}));
        return true;
    }
    if (g.isChannel(g.COOLPAD_SERVER)) {
        android("CoolpadHelper", "CoolPadSetInfo", Json::array({payload}));
        android("CoolpadHelper", "CoolPadSetPrice", Json::array({price}));
        android("CoolpadHelper", "CoolPadSetWaresid", Json::array({std::to_string(row.id)}));
        android("CoolpadHelper", "CoolPadSetpayurl", Json::array({g.PayURL + "coolpad/payCallback"}));
        android("CoolpadHelper", "CoolPadSdkPay",
                Json::array({std::to_string(g.LOGIN_CHANNEL) + "_" + std::to_string(serverNow())}));
        return true;
    }
    if (g.isChannel(g.ANDGAME_SERVER)) {
        chinaMobilePay(row);
        return true;
    }
    auto adapter = adapterPays.find(channel);
    if (adapter != adapterPays.end() && adapter->second) {
        adapter->second(row);
        return true;
    }
    return false;
}

QueryBuilder PaySystem::billQuery(const CashRow& row) {
    QueryBuilder q;
    q.add("openid", openid()).add("region", ioRegion()).add("uid", uid()).add("deviceType", model());
    q.add("itemId", row.id).add("origin", origin());
    return q;
}

void PaySystem::billNumber(const std::string& path, const CashRow& row, BillHandler onGood) {
    billNumber(path, billQuery(row), std::move(onGood));
}

void PaySystem::billNumber(const std::string& path, const QueryBuilder& query, BillHandler onGood,
                           std::function<void(const WebReply&)> onBad, BillForm form) {
    if (billPending_) {
        platform::logInfo("PaySystem: a purchase is already waiting for its bill number");
        return;
    }
    billPending_ = true;
    std::weak_ptr<int> alive = alive_;
    postWeb(webAddress(serverAddress(), path, query),
            [this, onGood = std::move(onGood), onBad = std::move(onBad), form](const WebReply& reply) {
                billPending_ = false;
                if (goodReply(reply)) {
                    const Json& c = *reply.content();
                    if (c.is_object()) return onGood(c);
                    if (form == BillForm::RecordOrListOfOne && c.is_array() && c.size() == 1 && c[0].is_object())
                        return onGood(c[0]);
                }
                if (onBad) return onBad(reply);
                billFailed(reply);
            },
            alive);
}

void PaySystem::billFailed(const WebReply& reply) {
    // A failed bill number must not leave the frame up: hide it and say why.
    if (checkWebReply(reply) == WebVerdict::Ok) {
        hideLoadingFrame();
        loginToast("login_txt_error_3");
    }
}

void PaySystem::chinaMobilePay(const CashRow& row) {
    const std::string payload = orderPayload(row.id);
    auto sdk = [payload, row](const std::string& accountInfo) {
        const auto& g = StartupGlobals::instance();
        android("AndgameHelper", "AndGameSetAccountInfo", Json::array({accountInfo}));
        android("AndgameHelper", "AndGameSetAccountAliPayInfo", Json::array({payload}));
        android("AndgameHelper", "AndGameSetInfo", Json::array({row.name}));
        android("AndgameHelper", "AndGameSetpayurl", Json::array({g.PayURL + "alipay/payCallback"}));
        android("AndgameHelper", "AndGameSetPrice", Json::array({priceText(row)}));
        android("AndgameHelper", "pay", Json::array({std::to_string(row.id)}));
    };
    if (row.id < 1 || row.id > 7) {
        sdk(std::to_string(serverNow()) + uid() + std::to_string(randomUpTo999()) + "_" + payload);
        return;
    }
    // The products of the operator's catalogue take a bill number first; its
    // user info ends in 0 where the order payload has the origin.
    QueryBuilder q;
    q.add("userInfo", uid() + "_" + openid() + "_" + ioRegion() + "_" + std::to_string(row.id) + "_" + model() + "_0");
    billNumber(
        "chinamobile/billno", q, [sdk](const Json& bill) { sdk(platform::jsonString(bill, "billno")); },
        [](const WebReply& reply) {
            if (reply.transportFailed()) loginToast("login_txt_error_3", {static_cast<long long>(reply.errorCode)});
        },
        BillForm::RecordOrListOfOne);
}

void PaySystem::BalanceRequestForYYB(int rechargeId, const std::string& sale) {
    // The Tencent order: the account's QQ open id and its token stand beside
    // the role; the token travels in the body, never in the address.
    QueryBuilder q;
    q.add("openid", openid()).add("region", ioRegion()).add("uid", uid()).add("deviceType", model());
    q.add("itemId", rechargeId).add("sale", sale).add("origin", origin());
    q.add("token", get(LoginSystem::TOKEN_UNIQUE));
    std::weak_ptr<int> alive = alive_;
    postWeb(webAddress(serverAddress(), "tencent/balance", q),
            [](const WebReply& reply) {
                if (reply.transportFailed()) return;  // the frame's own time-out closes it
                const Json* c = reply.content();
                if (!reply.decoded() || reply.code() != 0 || c == nullptr || !c->is_object()) {
                    hideLoadingFrame();
                    return loginToast("panel_vippay_data_error");
                }
                // ret may come as a number or as its text; anything else is a
                // code we cannot read, told to the player as it came.
                const auto found = c->find("ret");
                const Json* retValue = found == c->end() ? nullptr : &*found;
                constexpr long long kUnreadable = std::numeric_limits<long long>::min();
                const long long ret = platform::jsonValueInt(retValue, kUnreadable);
                if (ret == 0) {
                    const std::string helper = native::androidClass("TencentHelper");
                    native::callAndroid(helper, "registPayCall", Json::array(), native::kCallbackOnly,
                                        [](const std::string& result) {
                                            // The platform's answer may come after the game's modules
                                            // are gone (the client closing): then it is dropped.
                                            PaySystem::with([&](PaySystem& p) { p.payResultCallBack(result); });
                                        });
                    auto paid = native::callAndroid(helper, "pay",
                                                    Json::array({platform::jsonString(*c, "url_params")}), kText);
                    if (!paid.ok) {
                        // No payment SDK answers here (the desktop has none).
                        hideLoadingFrame();
                        loginToast("panel_vippay_store_unavailable");
                    }
                    return;
                }
                hideLoadingFrame();
                if (ret == 1018) {
                    Alerts::instance().alertNormal(Config_LocaleText::instance().lang("panel_vippay_payToken"), [] {
                        native::callAndroid(native::androidClass("TencentHelper"), "loginOut", Json::array(), "()V");
                        GlobalSystem::restart();
                    });
                    return;
                }
                if (ret == kUnreadable)
                    return loginToast("panel_vippay_code",
                                      {platform::jsonValueString(retValue, retValue ? retValue->dump() : std::string{})});
                loginToast("panel_vippay_code", {ret});
            },
            alive);
}

}  // namespace kh
