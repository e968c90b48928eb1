// Game-data display lookups and the start-up funnel beacons.
#include <cstdlib>

#include "app/game/controllers/GlobalSystem.h"
#include "app/game/utils/Config_LocaleText.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/UrlEncode.h"

namespace kh {

namespace {
// Without the locale module the key itself is returned, so callers get a text either way.
std::string lang(const std::string& key) {
    return Module<Config_LocaleText>::exists() ? Config_LocaleText::instance().lang(key) : key;
}
}  // namespace

// Types 1 to 8 have a text; anything else gives nullopt, so no key is built for an unknown type.
std::optional<std::string> GlobalSystem::getShipType(int type) {
    if (type < 1 || type > 8) return std::nullopt;
    return lang("GlobalSystem_ShipType_" + std::to_string(type));
}

std::optional<std::string> GlobalSystem::getPartsType(int type) {
    if (type < 1 || type > 4) return std::nullopt;
    return lang("panel_accessories_own_txt_parttype_" + std::to_string(type));
}

// Splits at the first plus and leaves the sign with the second part: "Ship+3" gives "Ship" and
// "+3". A name without a plus comes back whole with nullopt.
std::pair<std::string, std::optional<std::string>> GlobalSystem::getShipName(const std::string& name) {
    auto plus = name.find('+');
    if (plus == std::string::npos) return {name, std::nullopt};
    return {name.substr(0, plus), name.substr(plus)};
}

int GlobalSystem::getShipNameLevel(const std::string& name) {
    auto plus = name.find('+');
    return plus == std::string::npos ? 0 : static_cast<int>(toint(name.substr(plus + 1)));
}

// Indexes 105 to 116 are already in the target form and pass unchanged. Others are packed with
// four places per hundred: 203 becomes 100 + 2 * 4 + 3 = 111.
int GlobalSystem::getChangeHead(int index) {
    if (index >= 105 && index <= 116) return index;
    return 100 + (index / 100) * 4 + index % 100;
}

// Decided by length alone: 999999999 has nine digits and counts as an NPC, 1000000000 has ten and
// does not.
bool GlobalSystem::checkIsNPC(long long playerId) { return std::to_string(playerId).size() < 10; }

double GlobalSystem::getTargetYByLineFunc(double x, double startX, double startY, double targetX, double targetY) {
    // A vertical line has no y for other x: the start's y stands.
    if (targetX == startX) return startY;
    // Not clamped to the segment: from (0, 10) to (10, 30), x = 5 gives 20 and x = 20 runs on to
    // 50.
    return startY + (x - startX) / (targetX - startX) * (targetY - startY);
}

// Accepts six digits with or without "#": "#FF8000" gives 16744448. Malformed text gives 0, which
// is also the value of black, so the result cannot tell the two apart.
int GlobalSystem::getRGBBy16(const std::string& rrggbb) {
    std::string s = !rrggbb.empty() && rrggbb[0] == '#' ? rrggbb.substr(1) : rrggbb;
    if (s.size() != 6) return 0;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 16);
    return end && *end == '\0' ? static_cast<int>(v) : 0;
}

// Device and login channel must agree: an Android device on one of the iOS channels gives 0, as
// does a missing GlobalSystem.
int GlobalSystem::getCurUSATargetPlatform() {
    if (!exists()) return 0;
    const GlobalSystem& g = instance();
    const bool usa = g.LOGIN_CHANNEL == NEW_USA_ANDROID_SERVER || g.LOGIN_CHANNEL == NEW_USA_ANDROID_SERVER_FB;
    if (g.platform == TargetPlatform::Android && usa) return PLATFORM_ANDROID;
    if ((g.platform == TargetPlatform::IPhone || g.platform == TargetPlatform::IPad) &&
        (g.LOGIN_CHANNEL == NEW_USA_IOS_SERVER || g.LOGIN_CHANNEL == NEW_USA_IOS_SERVER_FB))
        return PLATFORM_IOS;
    return 0;
}

void GlobalSystem::checkNewUserStep(const std::string& step) {
    if (!exists()) return;
    GlobalSystem& g = instance();
    std::string openid;
    if (Module<platform::KeyValueStore>::exists())
        openid = platform::KeyValueStore::instance().getStringForKey("OpenIdKey", "");
    // The values are percent-encoded, so a device name with "&" or spaces
    // cannot add or break query fields.
    using platform::urlEncode;
    std::string url = g.SERVER_ADDRESS + "loss?channel=" + std::to_string(g.LOGIN_CHANNEL) +
                      "&deviceType=" + urlEncode(g.hooks.deviceName ? g.hooks.deviceName() : "") +
                      "&uniqueCode=" + urlEncode(g.hooks.uniqueCode ? g.hooks.uniqueCode() : "") +
                      "&openid=" + urlEncode(openid) + "&step=" + urlEncode(step);
    platform::logInfo(url);
    // The hooks are optional. Missing device hooks leave their fields empty, and without this one
    // the address is logged but not posted.
    if (g.hooks.postBeacon) g.hooks.postBeacon(url);
}

// The step is reported for every player; the customer support report also needs a platform other
// than 0 and its hook set.
void GlobalSystem::checkEnterGame() {
    checkNewUserStep("enterGame");
    if (exists() && getCurUSATargetPlatform() != 0 && instance().hooks.customerSupportReport)
        instance().hooks.customerSupportReport();
}

}  // namespace kh
