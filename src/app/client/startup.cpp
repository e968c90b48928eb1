/*
 * Runs the client's start up to the updater. load reads the build settings, shows the loading
 * screen, opens notices about unreadable or lost data, and asks for the version after the next
 * frame. startup_versionSend posts that request and onVersionReply sorts the answer: transport
 * errors go to onTransportError, which tries again, and good content goes to handleContent, which
 * fills StartupGlobals and starts the upgrade. StartupGlobals carries the results between these
 * steps, so the order in which its fields are set matters.
 */
#include "app/client/startup.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/base/AppEnvironment.h"
#include "app/base/SceneSystem.h"
#include "app/client/upgrade.h"
#include "app/kit/KitEvents.h"
#include "app/kit/UiLayers.h"
#include "app/login/LoginSystem.h"
#include "app/login/NativeCalls.h"
#include "app/ports/home/BASE_ENTER.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/GameTimer.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "platform/BuildSettings.h"
#include "platform/Files.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/NativeBridge.h"
#include "platform/TextCaps.h"
#include "platform/UrlEncode.h"

namespace kh {

using platform::Json;

namespace {

constexpr const char* kAndroidBridge = "com/morrowdale/games/keelhaven/Keelhaven";
// The JNI descriptor of a method that takes no arguments and returns a String; the Android calls
// below pass an empty argument list to match.
constexpr const char* kStringSignature = "()Ljava/lang/String;";

void print(const std::string& line) { platform::logInfo(line); }

std::string lang(const std::string& key) {
    return Config_LocaleText::instance().lang(key);
}

// The text of a key, or `english` (processed alike) when the texts lack it:
// for the notice that the texts themselves could not be read.
std::string langOr(const std::string& key, const char* english, std::initializer_list<LangArg> args = {}) {
    // The key is looked up first, so the English text is used just when the key has no entry. Both
    // ways fill in args, so #0# works in either text.
    const auto& texts = Config_LocaleText::instance();
    return texts.entry(key) ? texts.lang(key, args) : Config_LocaleText::process(english, args);
}

platform::KeyValueStore* store() {
    return &platform::KeyValueStore::instance();
}

// What the player is told of the store at the start: why nothing of this run
// can be kept, or that values of a damaged store were lost.
std::optional<std::string> storeNotice(const platform::KeyValueStore& kv) {
    auto* files = platform::Files::find();
    // Without the files service the notice falls back to the store's plain path.
    const std::string name = files != nullptr ? files->nameForPlayer(kv.file()) : kv.file().string();
    using Unwritable = platform::KeyValueStore::Unwritable;
    // Being unable to write is reported ahead of lost values, so a store with both troubles gives
    // one notice, the one about saving.
    if (kv.readOnly()) {
        switch (kv.unwritable()) {
            case Unwritable::IsFolder:
                return langOr("alert_store_is_folder",
                              "Your settings on this device cannot be saved: #0# is a folder, where the game keeps "
                              "its saved data in a file. The game runs, but nothing of this session is kept until "
                              "the folder is moved away.",
                              {name});
            case Unwritable::NoAccess:
                return langOr("alert_store_no_access",
                              "Your settings on this device cannot be saved: the game may not write #0#. The game "
                              "runs, but nothing of this session is kept until the file may be written again.",
                              {name});
            // These two reasons name no file and share the general text below.
            case Unwritable::DiskFull:
            case Unwritable::None: break;
        }
        return lang("alert_store_not_saved");
    }
    if (kv.lostValues())
        return langOr("alert_store_lost",
                      "The game's saved data on this device was damaged and could not be recovered in full (#0#): "
                      "you may be signed in as a new visitor and your settings are back to their defaults. The "
                      "damaged file is kept beside it.",
                      {name});
    return std::nullopt;
}

std::optional<std::string> bridgeText(const platform::BridgeResult& r) { return native::resultText(r); }

// Accepts the forms in which the server may send a whole number: 12 and "12" both give 12, and
// 12.7 is cut to 12. Booleans, null, lists and objects give nothing.
std::optional<long long> asWhole(const Json& v) {
    if (v.is_number_integer() || v.is_number_unsigned()) return v.get<long long>();
    if (v.is_number_float()) return static_cast<long long>(v.get<double>());
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s.empty()) return std::nullopt;
        std::size_t used = 0;
        // stoll throws for text that starts with no number and for one out of range; both end as
        // nothing. It also stops at the first foreign character, so "12a" reads two of three
        // characters and is turned down by the length check.
        try {
            long long n = std::stoll(s, &used);
            if (used == s.size()) return n;
        } catch (...) {
        }
    }
    return std::nullopt;
}

// Null becomes an empty text, which callers test for; other values that are neither text nor
// integers become their JSON form, such as "1.5" or "true".
std::string asText(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer() || v.is_number_unsigned()) return std::to_string(v.get<long long>());
    if (v.is_null()) return {};
    return v.dump();
}

int randomRnd() {
    auto& env = AppEnvironment::instance();
    return env.random ? env.random(0, 10000) : 0;
}

}  // namespace

void startup::readBuildSettings() {
    auto& g = StartupGlobals::instance();
    const auto& s = platform::BuildSettings::instance();
    g.LOGIN_CHANNEL = g.LOGIN_PACKBAG_CHANNEL = static_cast<int>(s.getInt("platform/channel"));
    g.PAY_CHANNEL = static_cast<int>(s.getInt("platform/paychannel"));
    g.SECOND_CHANNEL = static_cast<int>(s.getInt("platform/sceondchannel"));
    g.THIRD_CHANNEL = static_cast<int>(s.getInt("platform/thirdchannel"));
    // Request names such as "version" are appended directly to this address, so it has to end in a
    // slash. handleContent adds one when it puts the server's own address here.
    g.SERVER_ADDRESS = s.getString("platform/web");
    // Starting values; handleContent replaces both once the server has named its download
    // addresses.
    g.downloadUrl = g.downloadVertion = s.getString("platform/downloadUrl");
    g.active = s.getInt("platform/active");
    // Without the key ISWHOLEAPP keeps the value it had.
    if (s.has("platform/iswhole")) g.ISWHOLEAPP = s.getString("platform/iswhole", "whole");
    auto optionalId = [&](const char* key) -> std::optional<int> {
        std::string path = std::string("platform/") + key;
        // A missing key stays unset instead of becoming 0, so a channel that is not configured can
        // be told from one with the number 0.
        if (!s.has(path)) return std::nullopt;
        return static_cast<int>(s.getInt(path));
    };
    g.DRUV_AN_CN_SERVER = optionalId("DRUV_AN_CN_SERVER");
    g.QQ_AN_SERVER = optionalId("QQ_AN_SERVER");
    g.WX_AN_SERVER = optionalId("WX_AN_SERVER");
    g.HAIMA_SERVER = optionalId("HAIMA_SERVER");
    g.XUNLEI_SERVER = optionalId("XUNLEI_SERVER");
    g.MUZHIWAN_SERVER = optionalId("MUZHIWAN_SERVER");
    g.KY_SERVER = optionalId("KY_SERVER");
    g.TB_SERVER = optionalId("TB_SERVER");
    g.COOLPAD_SERVER = optionalId("COOLPAD_SERVER");
    g.ANDGAME_SERVER = optionalId("ANDGAME_SERVER");
}

void startup::load() {
    // A second call does nothing, so the loading screen, the listeners and the version request are
    // set up once.
    if (loaded_) return;
    loaded_ = true;
    readBuildSettings();
#if defined(__GLIBC__)
    // A function set before load is kept. Without glibc none is supplied here, and trimHeapSoon
    // then does nothing unless one was set elsewhere.
    if (!trimHeap) trimHeap = [] { malloc_trim(0); };
#endif

    tips_.clear();
    for (int i = 1; i <= 35; ++i) {
        // Number 16 is left out, which makes 34 tips. From there on the position no longer follows
        // the number: LoadingTips_15 is at index 14 and LoadingTips_17 at index 15.
        if (i == 16) continue;
        tips_.push_back(lang("LoadingTips_" + std::to_string(i)));
    }

    // Both values are kept for the whole start, because the version request and the step reports
    // send them. They must be read before the request scheduled at the end of load.
    deviceName_ = LoginSystem::instance().getDeviceName();
    uniqueCode_ = LoginSystem::instance().getUniqueCode();

    screen_ = std::make_unique<LoadingScreen>();
    screen_->setTip(lang("LoadingTips_0"));
    auto& director = engine::Engine::current().director();
    // The first scene has to be run; once one is running, a new one can only take its place.
    if (director.getRunningScene() == nullptr) director.runWithScene(screen_->scene());
    else director.replaceScene(screen_->scene());
    SceneSystem::instance().rootScene = screen_->layer();
    // Dialogs of the start-up (alert frames) open on the kit's layers over the loading screen.
    UiLayers::instance().attach(screen_->scene().get());
    // Once the home port is open the start-up's screen is not shown again:
    // what it alone held (its picture, its atlases) is let go, after the
    // screens before the home port (the login picture shares its picture).
    listen<EventDefines::BASE_ENTER>(homePortOpened_, [](const EventDefines::BASE_ENTER&) {
        // The screen is let go from a timer and not inside the event's own handling. The object is
        // looked up again when the timer fires, as it may be gone by then.
        GameTimer::after(0, [] {
            if (auto* self = startup::find()) self->screen_.reset();
        });
        // What the way here built and let go (tables read whole, the
        // screens left, the pictures of the start-up) leaves free pages
        // inside the heap that the allocator keeps; once the home port has
        // settled they go back to the system (measured: a few MiB at once,
        // about 1.6 MiB of them for good), and so do those each screen
        // leaves when it closes.
        auto* self = startup::find();
        if (self == nullptr) return;
        self->trimHeapSoon();
        // The home port's event can come more than once, while the listener for closed panels is
        // registered a single time.
        if (!self->panelsClosed_)
            listen<PanelStackEmptied>(self->panelsClosed_, [](const PanelStackEmptied&) {
                if (auto* s = startup::find()) s->trimHeapSoon();
            });
    });

    // A store that cannot be written (a full disk, a folder in its place)
    // serves what it held but keeps nothing of this run, and a damaged one
    // whose values could not all be recovered has lost the player's
    // settings and perhaps the identity: the player is told before playing on.
    if (auto* store = platform::KeyValueStore::find()) {
        if (auto text = storeNotice(*store)) {
            auto notice = AlertRequest::buttons(*text, langOr("alert_ok", "OK"), "");
            notice.title = langOr("alert_title", "Notice");
            Alerts::instance().openDialog(std::move(notice));
        }
    }

    // A settings file that cannot be read is named, so that a check failing
    // without its addresses is not taken for a network fault.
    for (const std::string& problem : platform::BuildSettings::instance().problems())
        Alerts::instance().openDialog(
            AlertRequest::buttons(Config_LocaleText::instance().lang("alert_settings_unread", {problem}), lang("alert_ok"), ""));
    // A texts file that gave no text leaves the screens with bare keys.
    for (const std::string& file : Config_LocaleText::instance().problems()) {
        auto notice = AlertRequest::buttons(
            langOr("alert_texts_unread",
                   "The game's texts could not be read, so its screens show text keys in their place: #0# is "
                   "damaged or empty. Reinstalling the game restores it.",
                   {file}),
            langOr("alert_ok", "OK"), "");
        notice.title = langOr("alert_title", "Notice");
        Alerts::instance().openDialog(std::move(notice));
    }
    // So is a setting left out for its type, with its file and key.
    for (const std::string& value : platform::BuildSettings::instance().refused())
        Alerts::instance().openDialog(AlertRequest::buttons(
            Config_LocaleText::instance().lang("alert_settings_wrong_type", {value}), lang("alert_ok"), ""));

    // The version is asked once the loading screen is on screen: the web
    // client loads libcurl and the thirty-odd libraries it brings, which the
    // first frame does not need.
    engine::Engine::current().director().afterNextFrame([] {
        // The object is looked up when the frame is over instead of being captured, so nothing is
        // sent if it has gone meanwhile.
        if (auto* self = startup::find()) self->startup_versionSend();
    });
}

void startup::trimHeapSoon() {
    // Requests made while a trim is waiting are folded into it: three panels closed within
    // kTrimDelay lead to one trim, counted from the first.
    if (trimPending_ || !trimHeap) return;
    trimPending_ = true;
    GameTimer::after(kTrimDelay, [] {
        auto* self = startup::find();
        if (self == nullptr) return;
        // Cleared as the trim runs, so that the next closed panel can ask for another one.
        self->trimPending_ = false;
        self->trimHeap();
    });
}

void startup::setStatus(const std::string& text) {
    // The screen is released once the home port is open; a status that comes later is dropped.
    if (screen_) screen_->setStatus(text);
}

// Gives the folder that is appended directly to a download address, so the listed addresses must
// end in a slash. The iOS choice reads InReview, which handleContent therefore settles before it
// calls this. Platforms other than iOS and Android get an empty folder and use the address as it
// is.
std::string startup::platformFolder() const {
    auto& g = StartupGlobals::instance();
    TargetPlatform p = AppEnvironment::instance().updatePlatform;
    if (Channels::isIosPlatform(p)) return g.InReview ? "us_new_ios_test/" : "us_new_ios/";
    if (p == TargetPlatform::Android) return "us_new_android/";
    return "";
}

// Collects the device identifiers that fit the channel into StartupGlobals. The url changes in one
// case only: the iOS build number is appended to it when it can be read.
void startup::gatherIdentifiers(std::string& url) {
    auto& g = StartupGlobals::instance();
    auto& env = AppEnvironment::instance();
    platform::NativeBridge* bridge = &platform::NativeBridge::instance();
    auto ios = [&](const char* cls, const char* method) -> std::optional<std::string> {
        if (bridge == nullptr) return std::nullopt;
        return bridgeText(bridge->callIos(cls, method, Json::object()));
    };
    auto android = [&](const char* method) -> std::optional<std::string> {
        if (bridge == nullptr) return std::nullopt;
        return bridgeText(bridge->callAndroid(kAndroidBridge, method, Json::array(), kStringSignature));
    };
    // Puts the build number both into the request and into ClientBuild, which handleContent later
    // compares with the server's build.
    auto takeBuild = [&] {
        auto build = ios("IOSPayUtil", "getBuild");
        if (!build) return std::optional<long long>{};
        try {
            // Throws on text that is no number, before url or ClientBuild is touched, so both stay
            // as they were.
            long long n = std::stoll(*build);
            url = platform::QueryBuilder{}.add("build", n).appendTo(url);
            g.ClientBuild = n;
            return std::optional<long long>{n};
        } catch (...) {
            return std::optional<long long>{};
        }
    };

    // The three cases exclude each other and the first match wins, so this channel does not also
    // run the general iOS case further down.
    if (g.LOGIN_CHANNEL == Channels::USA_IOS_SERVER) {
        auto build = takeBuild();
        // On this channel the two identifiers are asked for from build 3 on; build 2, or a build
        // that could not be read, leaves them alone.
        if (build && *build >= 3) {
            g.MACADD = ios("SystemUtil", "getMacAdd");
            g.IDFA = ios("SystemUtil", "getIDFA");
        }
    } else if (g.isChannel(g.HAIMA_SERVER)) {
        g.IDFA = ios("SystemUtil", "getIDFA");
    } else if (Channels::getCurUSATargetPlatform(env.platform, g.LOGIN_CHANNEL) == Channels::PLATFORM_IOS) {
        // Here the build is sent and kept, but unlike in the first case it does not decide whether
        // the identifiers are asked for.
        takeBuild();
        g.MACADD = ios("SystemUtil", "getMacAdd");
        g.IDFA = ios("SystemUtil", "getIDFA");
        g.IDFV = ios("SystemUtil", "getKeychainIdfv");
    }

    bool chinaAndroid = g.isChannel(g.DRUV_AN_CN_SERVER) || g.isChannel(g.QQ_AN_SERVER) || g.isChannel(g.WX_AN_SERVER);
    if (chinaAndroid && g.active == 1103) {
        if (auto id = android("getAdDeviceId")) g.IMEI = id;
        else print("get imei failed");
    }
    if (chinaAndroid) {
        // A failed call keeps the value that was there and leaves a line in the log.
        if (auto id = android("getVisitorDeviceId")) g.VISITOR_IMEI = id;
        else print("get imei failed");
    } else if (g.LOGIN_CHANNEL == Channels::APPSTORE_SERVER || g.isChannel(g.HAIMA_SERVER)) {
        // Has to follow the cases above, since they are what fills IDFA.
        g.VISITOR_IMEI = g.IDFA;
    }
}

// Builds and sends the version request. Both the quiet retries and the retry button come back
// here, so each try reads the stored id and gathers the identifiers anew.
void startup::startup_versionSend() {
    auto& g = StartupGlobals::instance();
    std::string openid = store() ? store()->getStringForKey(LoginSystem::TOKEN_UNIQUE) : std::string{};
    std::string url = platform::QueryBuilder{}
                          .add("rnd", randomRnd())
                          .add("channel", g.LOGIN_CHANNEL)
                          .add("deviceType", deviceName_)
                          .add("uniqueCode", uniqueCode_)
                          .add("openid", openid)
                          .appendTo(g.SERVER_ADDRESS + "version");
    // Comes after the address is complete, because the build number is appended to the finished
    // query.
    gatherIdentifiers(url);
    // Counts a try even when there is no web client to send it.
    ++versionRequests_;
    auto& env = AppEnvironment::instance();
    if (!env.post) {
        print("startup: no web client");
        return;
    }
    env.post(url, [this](int errorCode, const std::string& body) { onVersionReply(errorCode, body); });
}

void startup::onTransportError(int errorCode) {
    print("RequestErrorCode:" + std::to_string(errorCode));
    if (errorCode == 7) print(lang("login_version_error_7"));
    if (errorCode == 28) print(lang("login_version_error_28"));
    ++failedTries_;
    // The pause doubles with each failure: 1 after the first, 2 after the second, 4 after the
    // third, for as long as the count stays below kQuietTries.
    if (failedTries_ < kQuietTries) {
        double pause = static_cast<double>(1 << (failedTries_ - 1));
        AppEnvironment::instance().after(pause, [this] { startup_versionSend(); });
        return;
    }
    // Enough quiet tries: the player decides when to try again.
    failedTries_ = 0;
    AlertRequest dialog;
    dialog.text = lang("login_version_retry");
    dialog.okLabel = lang("alert_retry");
    dialog.onOk = [this] { startup_versionSend(); };
    Alerts::instance().openDialog(std::move(dialog));
}

// Sorts a reply on two levels: errorCode tells whether the transport worked, and the "code" field
// inside the body tells what the server decided. Only transport errors are tried again; a bad body
// or a refusing code ends in a status text.
void startup::onVersionReply(int errorCode, const std::string& body) {
    if (errorCode != 0) {
        onTransportError(errorCode);
        return;
    }
    // An answer arrived, whatever it says, so the run of transport failures is over.
    failedTries_ = 0;
    print("===parseStr===:" + body);
    auto json = platform::parseJson(body);
    // The texts are capped before anything is read from them, so the log lines, the status and the
    // globals below get the capped values.
    if (json) platform::capJsonTexts(*json);
    if (!json || !json->is_object()) {
        setStatus("Connection failed");
        print("WebErrorCode!! Null Data!!");
        return;
    }
    // Must stay after the object check, because indexing an array or a text by key throws. A
    // missing key gives null, which is no number and so ends in the general failure below.
    const Json& code = (*json)["code"];
    if (code.is_number() && code.get<double>() == 0) {
        auto it = json->find("content");
        // Content that is missing or not an object becomes an empty one; handleContent then stops
        // at the empty download list and shows the failure.
        handleContent(it != json->end() && it->is_object() ? *it : Json::object());
        return;
    }
    if (code.is_number() && code.get<double>() == 16) {
        setStatus("Server is under maintenance, please try again later.");
        return;
    }
    setStatus("Connection failed");
    print("WebErrorCode:" + asText(code));
}

// Copies the server's answer into StartupGlobals and starts the updater. It needs at least one
// download address and a version that is not empty; without either it stops with a status text. A
// missing server address does not stop it.
void startup::handleContent(const Json& content) {
    auto& g = StartupGlobals::instance();
    // A field set to null is treated like an absent one, so the value already in the globals
    // stays.
    auto field = [&](const char* key) -> const Json* {
        auto it = content.find(key);
        return it == content.end() || it->is_null() ? nullptr : &*it;
    };
    const Json* version = field("version");
    const Json* url = field("url");
    if (version) g.versionFileCode = asText(*version);
    if (url) g.webServer = asText(*url);
    if (auto* v = field("updateUrl")) g.downInstallURL = asText(*v);
    // Emptied first, so that a further reply replaces the addresses instead of adding to them.
    g.downloadUrlList.clear();
    if (auto* v = field("cdn"); v && v->is_array())
        for (const auto& base : *v)
            if (base.is_string()) g.downloadUrlList.push_back(base.get<std::string>());
    if (auto* v = field("activeUrl")) g.ActiveURL = asText(*v);
    if (auto* v = field("payUrl")) g.PayURL = asText(*v);
    if (auto* v = field("build")) g.ServerBuild = asWhole(*v);

    std::string stored = store() ? store()->getStringForKey(kCdnNoKey) : std::string{};
    // The number of the chosen download address is kept as text and counts from 1; with nothing
    // stored it is the first.
    g.cdnNo = stored.empty() ? "1" : stored;

    // A client newer than the server's build is taken to be in review: server 5 and client 6 set
    // the flag, equal builds do not. If either number is unknown the flag is left as it was.
    if (g.ServerBuild && g.ClientBuild && *g.ServerBuild < *g.ClientBuild) g.InReview = true;

    if (g.downloadUrlList.empty()) {
        setStatus("Connection failed");
        print("WebErrorCode:cdnList is null");
        return;
    }
    long long index = 0;
    try {
        index = std::stoll(g.cdnNo);
    } catch (...) {
        index = 0;
    }
    // A number outside the list, or a text that is no number, falls back to the first address.
    // With two addresses a stored "3" becomes "1" here, while the store itself keeps its "3".
    if (index < 1 || index > static_cast<long long>(g.downloadUrlList.size())) {
        index = 1;
        g.cdnNo = "1";
    }
    // The number counts from 1 and the list from 0, hence the subtraction.
    g.downloadUrl = g.downloadUrlList[static_cast<std::size_t>(index - 1)] + platformFolder();
    g.downloadVertion = g.downloadUrl;

    if (!version) {
        setStatus("Connection failed");
        print("WebErrorCode:version is null");
        return;
    }
    // An empty text is checked separately from a missing field, because asText also gives an empty
    // text for "".
    if (g.versionFileCode.empty()) {
        setStatus("Connection failed");
        print("WebErrorCode:version=");
        return;
    }
    // From here on requests such as the step reports go to the address the server named.
    if (url && !g.webServer.empty()) {
        g.SERVER_ADDRESS = g.webServer + "/";
    } else {
        // The build's own address stays; the updater's first status replaces this text.
        setStatus("Connection failed");
        print(url ? "WebErrorCode:url=" : "WebErrorCode:url is null");
    }
    // asWhole lets both 999 and "999" match; a missing field leaves the channel flag alone.
    if (auto* v = field("shutdown"); v && asWhole(*v) == 999) g.IS_OPEN_CHANNEL = false;

    // Comes last because the globals filled above must be settled before the updater starts.
    upgrade::instance().start();
}

// Moves on to the next download address and stores its number, which handleContent reads at the
// next version reply.
void startup::changeCdnURL() {
    auto& g = StartupGlobals::instance();
    long long stored = 0;
    std::string text = store() ? store()->getStringForKey(kCdnNoKey) : std::string{};
    try {
        stored = text.empty() ? 0 : std::stoll(text);
    } catch (...) {
        stored = 0;
    }
    long long count = static_cast<long long>(g.downloadUrlList.size());
    // Goes round the list: with three addresses 1 leads to 2, 2 to 3, and 3 back to 1. A stored
    // number that is missing, unreadable or beyond the list also leads to 1.
    long long next = stored <= 0 || stored + 1 > count ? 1 : stored + 1;
    if (store()) store()->setStringForKey(kCdnNoKey, std::to_string(next));
    print("=======changeCdnURL:" + std::to_string(next));
    // With an empty list next is 1 and count is 0, so the address in use is left alone.
    if (next <= count) g.downloadUrl = g.downloadUrlList[static_cast<std::size_t>(next - 1)] + platformFolder();
}

// Reports a step of a new user to the server. Nothing waits for the answer and a failed report is
// not repeated, so the start goes on either way.
void startup::checkNewUserStep(const std::string& step) {
    auto& g = StartupGlobals::instance();
    auto& env = AppEnvironment::instance();
    if (!env.post) return;
    std::string openid = store() ? store()->getStringForKey(LoginSystem::OPENID) : std::string{};
    std::string url = platform::QueryBuilder{}
                          .add("channel", g.LOGIN_CHANNEL)
                          .add("deviceType", deviceName_)
                          .add("uniqueCode", uniqueCode_)
                          .add("openid", openid)
                          .add("step", step)
                          .appendTo(g.SERVER_ADDRESS + "loss");
    env.post(url, [](int, const std::string&) {});
}

}  // namespace kh
