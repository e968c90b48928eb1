#pragma once
// The start-up module: loaded once per engine start, before any game data.
// Loading it fills the start-up globals from the build settings, builds the
// loading tips and the loading screen, and asks the web service for the
// current version. A good reply fills the globals, picks the content-delivery
// base and starts the updater; a refused or broken reply leaves the player on
// the loading screen with a status text.
//
// A transport error of the version request is tried again after a pause that
// grows with each failure (1, 2, 4, 8 s); after kQuietTries failures in a row
// a dialog offers to try again, so a dead network never spins in a loop.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/client/LoadingScreen.h"
#include "app/shell/managers/EventManager.h"
#include "platform/Json.h"
#include "platform/ModuleSet.h"

namespace kh {

class startup : public Module<startup> {
public:
    static constexpr int kQuietTries = 4;
    static constexpr const char* kCdnNoKey = "CdnNo";

    // Runs the start-up sequence; a second call in the same run does nothing.
    void load();
    bool loaded() const { return loaded_; }

    void startup_versionSend();
    void changeCdnURL();

    // The platform folder appended to a content-delivery base.
    std::string platformFolder() const;

    // The funnel beacon of the start-up steps (a POST whose reply is ignored).
    void checkNewUserStep(const std::string& step);

    LoadingScreen* screen() { return screen_.get(); }
    void setStatus(const std::string& text);
    const std::vector<std::string>& tips() const { return tips_; }
    int versionRequests() const { return versionRequests_; }

    // Once the home port has opened, the heap's free pages go back to the
    // system kTrimDelay seconds after it opens and after each time the panel
    // stack empties (a screen closed); one return waits at a time.
    static constexpr double kTrimDelay = 5;
    // What gives the pages back (the C library's trim; a test counts calls).
    std::function<void()> trimHeap;

private:
    void readBuildSettings();
    void gatherIdentifiers(std::string& url);
    void onVersionReply(int errorCode, const std::string& body);
    void onTransportError(int errorCode);
    void handleContent(const platform::Json& content);
    void trimHeapSoon();

    bool loaded_ = false;
    std::unique_ptr<LoadingScreen> screen_;  // until the home port opens
    Subscription homePortOpened_;
    Subscription panelsClosed_;  // from the home port on
    bool trimPending_ = false;
    std::vector<std::string> tips_;
    std::string deviceName_;
    std::string uniqueCode_;
    int versionRequests_ = 0;
    int failedTries_ = 0;
};

}  // namespace kh
