#pragma once
// Install attribution reports to the maker's attribution server (a build
// setting, "attribution/base", ending in "/"): activation once per device,
// activity after a login, registration of a new account. `AdsupportSystem`
// routes to the iOS reporter on the App Store channel and to the Android
// reporter on the Chinese Android channels with an advertising origin code.
//
// Reports are fire-and-forget: nothing is shown or retried, except that a
// once-only report's flag is set only when the server has accepted the
// report, so a report lost on the way goes out again next time.

#include <string>

namespace kh::platform {
class QueryBuilder;
}

namespace kh {

struct AndroidAdsupportSystem {
    static void ActivateWithIp();
    static void ActiveWithIp();
    static void RegisterWithIp();
    static void ActivateWithImei();
    static void ActiveWithImei();
    static void RegisterWithImei();
};

struct IosAdsupportSystem {
    static void ActivateWithIp();
    static void ActiveWithIp();
    static void RegisterWithIp();
    static void Activate();
    static void Active();
    static void Register();
    static void Mobvista();
    static void MatRegister();
};

struct AdsupportSystem {
    static void Activate();
    static void Active();
    static void Register();
};

// A report to the attribution server: path below its base and the query.
// With onceKey, the report goes only while that storage flag is false, and
// the flag is set when the server answers code 0.
void attributionReport(const std::string& path, const platform::QueryBuilder& query,
                       const std::string& onceKey = {});

}  // namespace kh
