#include "app/login/AdsupportSystem.h"

#include <vector>

#include "app/login/LoginSystem_local.h"
#include "app/shell/core/Channels.h"
#include "app/connection/IODefines.h"
#include "app/login/NativeCalls.h"
#include "app/login/WebExchange.h"
#include "platform/BuildSettings.h"

namespace kh {

using platform::Json;
using platform::QueryBuilder;
using namespace login_local;

namespace {

std::string imei() {
    return StartupGlobals::instance().IMEI ? *StartupGlobals::instance().IMEI : "";
}
std::string idfa() {
    return StartupGlobals::instance().IDFA ? *StartupGlobals::instance().IDFA : "";
}
bool onAppStore() { return loginChannel() == Channels::APPSTORE_SERVER; }
QueryBuilder player() { return QueryBuilder{}.add("uid", uid()).add("openid", openid()); }

bool androidChannel() {
    const auto& g = StartupGlobals::instance();
    return g.isChannel(g.DRUV_AN_CN_SERVER) || g.isChannel(g.QQ_AN_SERVER) || g.isChannel(g.WX_AN_SERVER) ||
           g.DRUV_LOGINPANEL_CHANNEL.count(g.LOGIN_CHANNEL) > 0;
}

bool flagSet(const std::string& key) { return store() && store()->getBoolForKey(key, false); }

}  // namespace

void attributionReport(const std::string& path, const QueryBuilder& query, const std::string& onceKey) {
    std::string base = platform::BuildSettings::instance().getString("attribution/base");
    if (base.empty()) return;
    if (!onceKey.empty() && flagSet(onceKey)) return;
    postWeb(webAddress(base, path, query), [onceKey](const WebReply& reply) {
        if (!onceKey.empty() && reply.decoded() && reply.code() == 0 && store()) store()->setBoolForKey(onceKey, true);
    });
}

void AndroidAdsupportSystem::ActivateWithIp() { attributionReport("ad/ip/android/activate", {}, "android_ad_activate_ip"); }
void AndroidAdsupportSystem::ActiveWithIp() { attributionReport("ad/ip/android/active", player()); }
void AndroidAdsupportSystem::RegisterWithIp() { attributionReport("ad/ip/android/register", player()); }
void AndroidAdsupportSystem::ActivateWithImei() {
    attributionReport("ad/imei/activate", QueryBuilder{}.add("imei", imei()), "android_ad_activate_imei");
}
void AndroidAdsupportSystem::ActiveWithImei() {
    attributionReport("ad/imei/active", QueryBuilder{}.add("imei", imei()).add("uid", uid()).add("openid", openid()));
}
void AndroidAdsupportSystem::RegisterWithImei() {
    attributionReport("ad/imei/register", QueryBuilder{}.add("imei", imei()).add("uid", uid()).add("openid", openid()));
}

void IosAdsupportSystem::ActivateWithIp() {
    if (onAppStore()) attributionReport("ad/ip/activate", {}, "ad_activate_ip");
}
void IosAdsupportSystem::ActiveWithIp() {
    if (onAppStore()) attributionReport("ad/ip/active", player());
}
void IosAdsupportSystem::RegisterWithIp() {
    if (onAppStore()) attributionReport("ad/ip/register", player());
}
void IosAdsupportSystem::Activate() {
    if (onAppStore()) attributionReport("ad/idfa/activate", QueryBuilder{}.add("idfa", idfa()), "ad_activate_idfa");
}
void IosAdsupportSystem::Active() {
    if (onAppStore())
        attributionReport("ad/idfa/active", QueryBuilder{}.add("idfa", idfa()).add("uid", uid()).add("openid", openid()));
}
void IosAdsupportSystem::Register() {
    if (onAppStore())
        attributionReport("ad/idfa/register",
                          QueryBuilder{}.add("idfa", idfa()).add("uid", uid()).add("openid", openid()));
}
void IosAdsupportSystem::Mobvista() {
    auto build = StartupGlobals::instance().ClientBuild;
    if (!build || *build < 43) return;
    auto ip = native::resultText(native::callIos("SystemUtil", "getDeviceIPAdress"));
    if (!onAppStore()) return;
    QueryBuilder q;
    q.add("mobvista_pl", "ios").add("mobvista_ip", ip.value_or("")).add("mobvista_gaid", idfa());
    q.add("mobvista_devid", idfa()).add("mobvista_type", "druv");
    attributionReport("ad/mobvista/global/postback", q);
}
void IosAdsupportSystem::MatRegister() {
    if (onAppStore()) native::callIos("SystemUtil", "MATRegister", Json{{"uid", uid()}});
}

namespace {
enum class Reporter { None, Ios, AndroidIp, AndroidImei };
Reporter reporter() {
    if (onAppStore()) return Reporter::Ios;
    long long active = StartupGlobals::instance().active;
    if (androidChannel() && (active == 1101 || active == 1102)) return Reporter::AndroidIp;
    if (androidChannel() && active == 1103) return Reporter::AndroidImei;
    return Reporter::None;
}
}  // namespace

namespace {
// The calls of one moment on each reporter, in order.
struct Moment {
    std::vector<void (*)()> ios;
    void (*androidIp)();
    void (*androidImei)();
};
void report(const Moment& m) {
    switch (reporter()) {
    case Reporter::Ios:
        for (auto* call : m.ios) call();
        break;
    case Reporter::AndroidIp: m.androidIp(); break;
    case Reporter::AndroidImei: m.androidImei(); break;
    case Reporter::None: break;
    }
}
}  // namespace

void AdsupportSystem::Activate() {
    report({{IosAdsupportSystem::Activate, IosAdsupportSystem::ActivateWithIp, IosAdsupportSystem::Mobvista},
            AndroidAdsupportSystem::ActivateWithIp, AndroidAdsupportSystem::ActivateWithImei});
}

void AdsupportSystem::Active() {
    report({{IosAdsupportSystem::ActiveWithIp, IosAdsupportSystem::Active}, AndroidAdsupportSystem::ActiveWithIp,
            AndroidAdsupportSystem::ActiveWithImei});
}

void AdsupportSystem::Register() {
    report({{IosAdsupportSystem::Register, IosAdsupportSystem::RegisterWithIp, IosAdsupportSystem::MatRegister},
            AndroidAdsupportSystem::RegisterWithIp, AndroidAdsupportSystem::RegisterWithImei});
}

}  // namespace kh
