#pragma once
// The start-up globals of the channel build: channel ids, the web-service and
// content-delivery addresses, device identifiers, the review-mode flag and
// the installed versions. The start-up module fills them from the build
// settings and the version reply; the updater and the login read them.
//
// The game's scripts name several of these with two leading underscores
// (`__downloadUrl`); C++ reserves such names, so here they drop the
// underscores (`downloadUrl`) and keep the rest letter for letter.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

class StartupGlobals : public Module<StartupGlobals> {
public:
    // From the build settings ("platform" section); never changed.
    int LOGIN_CHANNEL = 0;
    int LOGIN_PACKBAG_CHANNEL = 0;
    int PAY_CHANNEL = 0;
    int SECOND_CHANNEL = 0;
    int THIRD_CHANNEL = 0;
    long long active = 0;                  // __active
    std::optional<std::string> ISWHOLEAPP;  // __ISWHOLEAPP: any value marks a whole-app build
    // Channel ids that come with the build settings; a build without one never matches it.
    std::optional<int> DRUV_AN_CN_SERVER, QQ_AN_SERVER, WX_AN_SERVER, HAIMA_SERVER;
    // The pay roads of channels whose ids only their builds carry.
    std::optional<int> XUNLEI_SERVER, MUZHIWAN_SERVER, KY_SERVER, TB_SERVER, COOLPAD_SERVER, ANDGAME_SERVER;
    // Sets of channel ids, empty in this build.
    std::set<int> DRUV_LOGINPANEL_CHANNEL, KUAIFA_SERVER, DRUV_SERVER;

    std::string SERVER_ADDRESS;
    bool IS_OPEN_CHANNEL = true;
    std::string versionFileCode;
    std::string webServer;
    std::string downInstallURL;
    std::vector<std::string> downloadUrlList;
    std::string cdnNo;
    std::string downloadUrl;
    std::string downloadVertion;
    std::string ActiveURL;
    std::string PayURL;
    std::optional<long long> ServerBuild;
    std::optional<long long> ClientBuild;
    bool InReview = false;
    // Store review: this build has a build number and the server's is missing or lower.
    bool inStoreReview() const { return ClientBuild.has_value() && (!ServerBuild.has_value() || *ServerBuild < *ClientBuild); }
    std::optional<std::string> IDFA, MACADD, IDFV, IMEI, VISITOR_IMEI;
    bool isClickRegister = false;
    std::string SCRIPT_VERSION;
    std::string NATIVE_VERSION;
    bool isDownloaded = false;
    bool preDownloaded = false;
    bool isSaveIpaVersion = false;
    bool needRestart = false;
    // Whether the engine's sprites take shader programs from text (set once at start).
    bool CONFIG_USE_SHADER = false;

    bool isChannel(const std::optional<int>& id) const { return id && *id == LOGIN_CHANNEL; }
};

}  // namespace kh
