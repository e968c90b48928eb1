/*
 * Collects named loaders with a position and runs them in ascending position to fill a ModuleSet.
 * standard() only records the client's loaders; load() runs them, and a marker module in the set
 * makes a second load() return at once. Several loaders read AppEnvironment, and some also
 * platform::Files, so those services have to be in place before load() is called. Game tables get
 * a reader built with an optional cipher, whose key comes from the build settings.
 */
#include "app/ModuleOrder.h"

#include <algorithm>
#include <set>

#include "app/AppEnvironment.h"
#include "app/game/controllers/DemoSystem.h"
#include "app/game/controllers/LoginSystem.h"
#include "app/game/controllers/SceneSystem.h"
#include "app/game/controllers/YYActivitySystem.h"
#include "app/game/core/Alerts.h"
#include "app/game/core/Config.h"
#include "app/game/core/GameTimer.h"
#include "app/game/core/LoadingFrame.h"
#include "app/game/core/io/protocol/ProtocolMgr.h"
#include "app/game/login/SDKManager.h"
#include "app/game/managers/ConfigReaders.h"
#include "app/game/managers/EventManager.h"
#include "app/game/managers/LibraryManager.h"
#include "app/game/managers/ModelManager.h"
#include "app/game/managers/TutorialManager.h"
#include "app/game/utils/Config_LocaleText.h"
#include "app/game/utils/LogHelper.h"
#include "platform/BuildSettings.h"
#include "platform/ConfigCipher.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace kh {

namespace {

// Marks a set into which the order has been loaded.
class includes : public Module<includes> {};

// The desktop platforms count as development builds; the result is passed to LogHelper.
bool developmentBuild(TargetPlatform p) {
    return p == TargetPlatform::Windows || p == TargetPlatform::Mac || p == TargetPlatform::Linux;
}

// Gives nullopt without a message when there are no build settings or no key, and logs an error
// when a key is present but malformed. In each case loading goes on without a cipher.
std::optional<platform::ConfigCipher> tableCipher() {
    if (!platform::BuildSettings::exists()) return std::nullopt;
    std::string hex = platform::BuildSettings::instance().getString("tables/key");
    if (hex.empty()) return std::nullopt;
    auto key = platform::ConfigCipher::keyFromHex(hex);
    if (!key) {
        platform::logError("tables/key is not 64 hex digits; enciphered tables cannot be read");
        return std::nullopt;
    }
    return platform::ConfigCipher(*key);
}

}  // namespace

// Only appends; sorting happens on a copy in names() and load(), so calls may come in any order.
void ModuleOrder::add(int position, std::string name, Loader load) {
    entries_.push_back(Entry{position, std::move(name), std::move(load)});
}

std::vector<std::string> ModuleOrder::names() const {
    auto sorted = entries_;
    // The sort is stable, so entries sharing a position keep the order in which they were added.
    // load() must sort the same way for this list to match it.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.position < b.position; });
    std::vector<std::string> out;
    // Repeated names stay in this list, although load() runs only the first of them.
    for (const auto& e : sorted) out.push_back(e.name);
    return out;
}

void ModuleOrder::load(ModuleSet& set) const {
    if (set.find<includes>() != nullptr) return;
    // The marker goes in before the loaders run, so a loader that calls load() on the same set
    // returns at once instead of starting the whole order again.
    set.add<includes>();
    platform::logInfo(kStartLine);
    auto sorted = entries_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.position < b.position; });
    std::set<std::string> loaded;
    for (const auto& e : sorted) {
        // The first entry of a name in sorted order wins. An entry with an empty loader claims its
        // name too, so a later one with that name is skipped.
        if (!loaded.insert(e.name).second) continue;
        if (e.load) e.load(set);
    }
    platform::logInfo(kEndLine);
}

// The position decides the order, not the place in this list. The lambdas read the environment
// when load() runs them, so changes made to it after this call still count.
ModuleOrder ModuleOrder::standard() {
    ModuleOrder order;
    order.add(4, "GameTimer", [](ModuleSet& set) {
        auto& env = AppEnvironment::instance();
        set.add<GameTimer>(env.scheduler, env.now);
    });
    order.add(7, "Config", [](ModuleSet& set) { set.add<Config>(AppEnvironment::instance().platform); });
    order.add(14, "LogHelper", [](ModuleSet& set) {
        auto& env = AppEnvironment::instance();
        set.add<LogHelper>(developmentBuild(env.platform), platform::Files::instance().writablePath());
    });
    order.add(17, "Config_LocaleText", [](ModuleSet& set) { set.add<Config_LocaleText>(); });
    order.add(21, "LibraryManager", [](ModuleSet& set) {
        const auto& files = platform::Files::instance();
        // The key is looked up once, when this loader runs; build settings added later do not
        // change the reader.
        set.add<LibraryManager>(makeDecryptingReader(files, tableCipher()), makePlainReader(files));
    });
    order.add(23, "EventManager", [](ModuleSet& set) { set.add<EventManager>(); });
    // The tutorial manager builds a registry of its own when it loads, so the
    // registry and the message set come up here.
    order.add(26, "TutorialManager", [](ModuleSet& set) {
        set.add<ProtocolSlot>();
        set.add<TutorialManager>();
    });
    order.add(27, "ModelManager", [](ModuleSet& set) { set.add<ModelManager>(); });
    order.add(388, "protocol/ProtocolMgr", [](ModuleSet& set) { set.add<ProtocolSlot>(); });
    order.add(427, "SDKManager", [](ModuleSet& set) { set.add<SDKManager>(); });
    order.add(637, "alert/AlertFrame", [](ModuleSet& set) { set.add<Alerts>(); });
    order.add(638, "loading/LoadingFrame", [](ModuleSet& set) { set.add<LoadingFrame>(); });
    order.add(814, "SceneSystem", [](ModuleSet& set) { set.add<SceneSystem>(); });
    order.add(815, "DemoSystem", [](ModuleSet& set) { set.add<DemoSystem>(); });
    order.add(840, "LoginSystem", [](ModuleSet& set) { set.add<LoginSystem>(); });
    order.add(846, "YYActivitySystem", [](ModuleSet& set) { set.add<YYActivitySystem>(); });
    return order;
}

}  // namespace kh
