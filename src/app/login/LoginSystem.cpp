// The login system's load (device identity, developer fields) and the
// hand-over to the game connection.

#include "app/login/LoginSystem.h"
#include "app/login/LoginSystem_local.h"
#include "app/base/AppNeeds.h"

#include <cstdio>
#include <ctime>
#include <random>

#include "app/base/AppEnvironment.h"
#include "app/kit/GlobalSystem.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/connection/IODefines.h"
#include "app/models/flags/ModelFlags.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/login/NativeCalls.h"
#include "app/login/SDKManager.h"
#include "platform/BuildSettings.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace kh {

namespace {

long long nowSeconds() {
    if (AppEnvironment::instance().now) return AppEnvironment::instance().now();
    return static_cast<long long>(std::time(nullptr));
}

using namespace login_local;

std::string stored(const char* key) { return get(key); }

// A version-4 UUID: the fallback unique code of a device that has none, so
// that two devices set up in the same second never share one.
std::string randomUuid() {
    std::random_device rd;
    std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
    std::uint64_t hi = gen(), lo = gen();
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                  static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    return text;
}

}  // namespace

LoginSystem::LoginSystem() {
    GOOGLE_ANALYZER_LOADER_TIME = nowSeconds();
    std::string openid = stored(OPENID);
    uniqueCode_ = stored(UNIQUECODE);
    bool nothingStored = openid.empty() && uniqueCode_.empty();
    auto makeStoredCode = [this](std::optional<std::string> native) {
        uniqueCode_ = native && !native->empty() ? *native : randomUuid();
        if (store()) store()->setStringForKey(UNIQUECODE, uniqueCode_);
    };

    switch (AppEnvironment::targetPlatform()) {
    case TargetPlatform::Windows:
        // The Windows development build counts as a new device on every run.
        if (nothingStored) makeStoredCode(std::nullopt);
        newDevice_ = true;
        break;
    case TargetPlatform::Mac:
        break;
    case TargetPlatform::Linux:
        // The Linux desktop is treated as a phone without a native side: a
        // unique code of its own, made once and stored, and a new device
        // until its first login stores an open id.
        if (nothingStored) makeStoredCode(std::nullopt);
        newDevice_ = openid.empty();
        break;
    case TargetPlatform::Android:
        if (auto model = native::mainClassText("getDeviceName")) deviceName_ = cleanDeviceName(*model);
        if (nothingStored) makeStoredCode(native::mainClassText("getUUID"));
        newDevice_ = openid.empty();
        break;
    case TargetPlatform::IPhone:
    case TargetPlatform::IPad:
        if (auto model = native::resultText(native::callIos("OpenUDIDIOS", "getDeviceName")))
            deviceName_ = cleanDeviceName(*model);
        if (nothingStored)
            makeStoredCode(native::resultText(native::callIos("OpenUDIDIOS", "_generateFreshOpenUDID")));
        newDevice_ = openid.empty();
        break;
    }

    loadDeveloperFields();
}

LoginSystem::~LoginSystem() {
    if (stepHandle_ != 0 && AppEnvironment::instance().scheduler.unschedule)
        AppEnvironment::instance().scheduler.unschedule(stepHandle_);
}

std::string LoginSystem::cleanDeviceName(const std::string& model) {
    std::string out;
    for (char c : model)
        if (c != ' ' && c != '_' && c != ',' && c != '&' && c != '?') out += c;
    if (out.size() <= 20) return out;
    // Cut at 20 bytes, but never inside a UTF-8 character: step back over
    // continuation bytes to the start of the character that would be split.
    std::size_t cut = 20;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    out.resize(cut);
    return out;
}

void LoginSystem::switchLoginChannel(int channel) {
    StartupGlobals::instance().LOGIN_CHANNEL = channel;
    GlobalSystem::instance().LOGIN_CHANNEL = channel;
}

std::string LoginSystem::storedOrNewUniqueCode(bool ios) const {
    std::string code = get(UNIQUECODE);
    if (!code.empty() || !get(OPENID).empty()) return code;
    auto fresh = ios ? native::resultText(native::callIos("OpenUDIDIOS", "_generateFreshOpenUDID"))
                     : native::mainClassText("getUUID");
    if (fresh && !fresh->empty()) return *fresh;
    return uniqueCode_;
}

void LoginSystem::ensureUniqueCode() {
    if (!uniqueCode_.empty()) return;
    uniqueCode_ = randomUuid();
    if (store()) store()->setStringForKey(UNIQUECODE, uniqueCode_);
}

// ---- developer paths --------------------------------------------------------

void LoginSystem::loadDeveloperFields() {
#if KH_DEVELOPER_PATHS
    const auto& s = platform::BuildSettings::instance();
    testUid = s.getString("developer/testUid");
    testChannel = s.getString("developer/testChannel");
    _isForceLogin = s.getString("developer/forceLogin");
    _inputServer = s.getString("developer/inputServer");
    _inputPort = s.getString("developer/inputPort");
    _inputUID = s.getString("developer/inputUID");
    autoLogin = s.getBool("developer/autoLogin");
#endif
}

void LoginSystem::IpAndPortChange() {
#if KH_DEVELOPER_PATHS
    if (StartupGlobals::instance().LOGIN_CHANNEL != Channels::DRUV_LOCAL_SERVER) return;
    auto& io = IODefines::instance();
    const auto& s = platform::BuildSettings::instance();
    if (!testUid.empty()) {
        io.uid = testUid;
        io.secret = s.getString("developer/testSecret");
        const platform::Json& values = s.values();
        const platform::Json* endpoints = nullptr;
        if (auto dev = values.find("developer"); dev != values.end() && dev->is_object())
            if (auto e = dev->find("endpoints"); e != dev->end() && e->is_object()) endpoints = &*e;
        if (endpoints != nullptr && endpoints->contains(testChannel)) {
            const auto& entry = (*endpoints)[testChannel];
            io.server_ip = platform::jsonString(entry, "host", io.server_ip);
            io.server_port = static_cast<int>(platform::jsonInt(entry, "port", io.server_port));
        }
    }
    if (_isForceLogin == "1") {
        io.server_ip = _inputServer;
        try {
            io.server_port = std::stoi(_inputPort);
        } catch (...) {
            platform::logWarning("LoginSystem: the forced login's port is not a number");
        }
        io.uid = _inputUID;
        io.secret = s.getString("developer/forceSecret");
    }
#endif
}

// ---- hand-over --------------------------------------------------------------

void LoginSystem::GameLogin() {
    if (isInit) return;
    IpAndPortChange();
    isInit = true;
    connectGame(kStepInterval);
    SDKManager::instance().RoleLogin();
}

bool LoginSystem::connectGame(double stepInterval) {
    auto& env = AppEnvironment::instance();
    // The models read the player's id from their own copy, taken when the
    // set was built: the id the login settled on is the one they keep.
    if (auto* flags = ModelFlags::find()) flags->IODefines.uid = IODefines::instance().uid;
    ProtocolMgr registry;
    std::string ip = IODefines::instance().server_ip;
    int port = IODefines::instance().server_port;
    auto step = AppNeeds::get().openConnection(registry.GetPkgMap(), ip, port);
    if (!step || !env.scheduler.schedule) return false;
    if (stepHandle_ != 0 && env.scheduler.unschedule) env.scheduler.unschedule(stepHandle_);
    stepHandle_ = env.scheduler.schedule(std::move(step), stepInterval);
    return true;
}

}  // namespace kh
