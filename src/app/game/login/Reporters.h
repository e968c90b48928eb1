#pragma once
// The attribution reporters behind the SDK event facade: the native Adjust
// component of the new US Android edition (PlatformNewUSGoogle's events) and
// of the new US iOS edition (PlatformIosUsAdjust). Each only forwards over
// the native bridge; nothing is read back, shown or retried.

#include <string>

#include "platform/ModuleSet.h"

namespace kh {

class PlatformNewUSGoogle : public Module<PlatformNewUSGoogle> {
public:
    // The native main version code of the installed shell (0 until the
    // purchase module learns it); it opens the native services.
    int mainVersionCode = 0;
    bool isHaveAdjust() const { return mainVersionCode > 1; }
    bool isShowAIHelp() const { return mainVersionCode > 75; }

    // AdjustHelper.sendTrackEvent(event, uid, region, role name, level, openid).
    void traceEvent(const std::string& eventName) const;
    // The account channel's success event ("RegisterLoginSuccess",
    // "FbLoginSuccess", "GgLoginSuccess" or none), then "Login".
    void RoleLogin() const;
    // Which success event a stored account channel gives; empty for none.
    static std::string loginEventOf(const std::string& storedChannel);
};

struct PlatformIosUsAdjust {
    // AdjustHelper.AdjustEvent with the event's token (a build setting,
    // "adjust/ios/<event name>") and the role fields; "LoadResource" comes
    // during the update, before any login, and carries name and token only.
    static void trackEvent(const std::string& eventName);
};

}  // namespace kh
