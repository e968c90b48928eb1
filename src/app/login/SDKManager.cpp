/*
 * Records each reported moment and forwards it to at most one attribution reporter, chosen by
 * platform and login channel. Most moments are one line that hands report() the name to record and
 * the event name for each edition; these can differ, as RoleRegister is sent as "Registration".
 * RoleLogin picks its reporter itself, because Android may send two events for it.
 */
#include "app/login/SDKManager.h"

#include "app/base/AppEnvironment.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/login/Reporters.h"

namespace kh {

namespace {

int edition() {
    // The game's start is reported before the start-up settings are read.
    const auto* globals = StartupGlobals::find();
    // Without the start-up settings there is no LOGIN_CHANNEL to judge by, so the answer is 0 and
    // the channel lookup is not made. find() is used so that asking does not depend on the
    // settings being there.
    if (!globals) return 0;
    return Channels::getCurUSATargetPlatform(AppEnvironment::instance().platform, globals->LOGIN_CHANNEL);
}

}  // namespace

void SDKManager::report(const char* what, const char* androidEvent, const char* iosEvent) {
    // Recorded before the edition is known, so calls() also lists moments that no reporter
    // received.
    calls_.emplace_back(what);
    int e = edition();
    // An empty name means the edition has no such event. The first character is read directly, so
    // the names must never be null.
    if (e == Channels::PLATFORM_ANDROID && *androidEvent != '\0')
        PlatformNewUSGoogle::instance().traceEvent(androidEvent);
    else if (e == Channels::PLATFORM_IOS && *iosEvent != '\0')
        PlatformIosUsAdjust::trackEvent(iosEvent);
}

void SDKManager::gameStart() { report("gameStart", "gameStart", "gameStart"); }
void SDKManager::checkVersion() { report("checkVersion", "checkVersion", "checkVersion"); }
void SDKManager::startDownload() { report("startDownload", "startDownload", "startDownload"); }
void SDKManager::LoadResource() { report("LoadResource", "LoadResource", "LoadResource"); }
void SDKManager::endDownload() { report("endDownload", "endDownload", "endDownload"); }
void SDKManager::openLoginPanel() { report("openLoginPanel", "openLoginPanel", "openLoginPanel"); }
// This and the two sign-in moments below have no iOS event: there they are recorded but not sent.
void SDKManager::RegisterConfirm() { report("RegisterConfirm", "RegisterConfirm", ""); }
void SDKManager::FbLogin() { report("FbLogin", "FbLogin", ""); }
void SDKManager::GgLogin() { report("GgLogin", "GgLogin", ""); }
void SDKManager::RoleRegister() { report("RoleRegister", "Registration", "Registration"); }
void SDKManager::FinishTutorial() { report("FinishTutorial", "Tutorial", "Tutorial"); }
// The reporters read the level that the player model holds, which is
// already the new one.
void SDKManager::LevelUp(int) { report("LevelUp", "LevelUp", "LevelUp"); }

void SDKManager::RoleLogin() {
    // This method bypasses report(), so it has to add its own record.
    calls_.emplace_back("RoleLogin");
    int e = edition();
    if (e == Channels::PLATFORM_ANDROID) PlatformNewUSGoogle::instance().RoleLogin();
    else if (e == Channels::PLATFORM_IOS) PlatformIosUsAdjust::trackEvent("iosLogin");
}

}  // namespace kh
