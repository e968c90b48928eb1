#include "app/client/ModuleOrder.h"

#include "app/client/ClientSceneNeeds.h"
#include "app/client/ReplyFamilies.h"

#include <algorithm>
#include <set>

#include "app/kit/LayoutLoader.h"
#include "app/base/RewardWindows.h"
#include "app/base/AppEnvironment.h"
#include "app/base/BaseKitNeeds.h"
#include "app/client/GameConnection.h"
#include "app/client/LoadingFrameView.h"
#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "app/tutorial/DemoModules.h"
#include "app/login/LoginSystem.h"
#include "app/campaign/PveModules.h"
#include "app/login/Price.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/Channels.h"
#include "app/login/PlatformQUERN.h"
#include "app/login/FenXiangSystem.h"
#include "app/fleet/GearModules.h"
#include "app/base/CanUseSystem.h"
#include "app/base/QualitySystem.h"
#include "app/home/MainSystem.h"
#include "app/fleet/MilitarySystem.h"
#include "app/base/SceneSystem.h"
#include "app/base/SenderHooks.h"
#include "app/home/HomeModules.h"
#include "app/activities/ActivityModules.h"
#include "app/contests/ContestModules.h"
#include "app/mapwars/MapWarModules.h"
#include "app/events/EventModules.h"
#include "engine/Engine.h"
#include "app/login/LoginScene.h"
#include "app/campaign/CampaignMapData.h"
#include "app/home/MainScene.h"
#include "app/base/SceneKit.h"
#include "app/ports/PortModules.h"
#include "app/ports/HomeEntries.h"
#include "app/ports/TickRows.h"
#include "app/ports/WhileLive.h"
#include "app/home/BaseUI.h"
#include "app/login/ChannelAdapters.h"
#include "app/login/LoginContract.h"
#include "app/login/AccountSignIns.h"
#include "app/login/IosNewUsa.h"
#include "app/base/YYActivitySystem.h"
#include "app/fleet/FleetModules.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/Config.h"
#include "app/shell/core/GameTimer.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/connection/IODefines.h"
#include "app/requests/SenderModelNeeds.h"
#include "app/requests/SocketSender.h"
#include "app/connection/Transport.h"
#include "app/connection/HeartBeat.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/login/Reporters.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/login/SDKManager.h"
#include "app/tables/ModelTableLookups.h"
#include "app/tables/TableRegistry.h"
#include "app/shell/managers/ConfigReaders.h"
#include "app/shell/managers/EventManager.h"
#include "app/shell/managers/LibraryManager.h"
#include "app/shell/managers/ModelManager.h"
#include "app/base/TutorialManager.h"
#include "app/kit/AudioManager.h"
#include "app/kit/FileManager.h"
#include "app/kit/GuiManager.h"
#include "app/models/AllModels.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/shell/utils/LogHelper.h"
#include "app/kit/BasePanel.h"
#include "app/kit/UiLayers.h"
#include "app/kit/AlertFrame.h"
#include "app/battle/BattleModules.h"
#include "app/campaign/CampaignModules.h"
#include "app/services/ServicesModules.h"
#include "app/tutorial/DemoSystem.h"
#include "app/tutorial/TutorialModules.h"
#include "platform/BuildSettings.h"
#include "platform/ConfigCipher.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace kh {

namespace {

// Marks a set into which the order has been loaded.
class includes : public Module<includes> {};

bool developmentBuild(TargetPlatform p) {
    return p == TargetPlatform::Windows || p == TargetPlatform::Mac || p == TargetPlatform::Linux;
}

std::optional<platform::ConfigCipher> tableCipher() {
    std::string hex = platform::BuildSettings::instance().getString("tables/key");
    if (hex.empty()) return std::nullopt;
    auto key = platform::ConfigCipher::keyFromHex(hex);
    if (!key) {
        platform::logError("tables/key is not 64 hex digits; enciphered tables cannot be read");
        return std::nullopt;
    }
    return platform::ConfigCipher(*key);
}

// The models' copy of the player's id.
void bindModelFlags(ModelFlags& p) {
    p.IODefines.uid = IODefines::instance().uid;
}
}  // namespace

library::DataTables::DisplayItem rewardItem(int type, int item, int count) {
    library::DataTables::DisplayItem d;
    d.type = type;
    d.item = item;
    d.count = count;
    d.name = dropName(type, item);
    d.icon = dropIcon(type, item);
    d.quality = dropQuality(type, item);
    return d;
}

void ModuleOrder::add(int position, std::string name, Loader load) {
    entries_.push_back(Entry{position, std::move(name), std::move(load)});
}

std::vector<std::string> ModuleOrder::names() const {
    auto sorted = entries_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.position < b.position; });
    std::vector<std::string> out;
    for (const auto& e : sorted) out.push_back(e.name);
    return out;
}

void ModuleOrder::load(ModuleSet& set) const {
    if (set.find<includes>() != nullptr) return;
    set.add<includes>();
    platform::logInfo(kStartLine);
    auto sorted = entries_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.position < b.position; });
    std::set<std::string> loaded;
    for (const auto& e : sorted) {
        if (!loaded.insert(e.name).second) continue;
        if (e.load) e.load(set);
    }
    platform::logInfo(kEndLine);
}

ModuleOrder ModuleOrder::standard() {
    ModuleOrder order;
    // The features' ports come first, so that every owner added later finds
    // them to bind, and they outlive every module that calls them.
    order.add(1, "ports", [](ModuleSet& set) { ports::addPortModules(set); });
    order.add(4, "GameTimer", [](ModuleSet& set) {
        auto& env = AppEnvironment::instance();
        set.add<GameTimer>(env.scheduler, env.now);
    });
    order.add(5, "LayoutLoader", [](ModuleSet& set) { set.add<LayoutLoader>(); });
    order.add(7, "Config", [](ModuleSet& set) { set.add<Config>(AppEnvironment::instance().platform); });
    order.add(14, "LogHelper", [](ModuleSet& set) {
        auto& env = AppEnvironment::instance();
        set.add<LogHelper>(developmentBuild(env.platform), platform::Files::instance().writablePath());
    });
    order.add(17, "Config_LocaleText", [](ModuleSet& set) { set.add<Config_LocaleText>(); });
    order.add(21, "LibraryManager", [](ModuleSet& set) {
        const auto& files = platform::Files::instance();
        auto& libraries = set.add<LibraryManager>(makeDecryptingReader(files, tableCipher()), makePlainReader(files));
        // The data tables' state, and every table class under its name, so
        // that init loads the eager set and the rest load on first use.
        auto& tables = set.add<library::DataTables>(AppEnvironment::instance().random);
        // Reward lists show their items as the kit's drop lookup describes
        // them. The kit sits above the tables and its lookup reads the
        // settings and the features' activity items too, so it is bound here.
        tables.itemByData = rewardItem;
        library::registerTables(libraries);
        // The models' row lookups, answered from these tables.
        set.addContract<ModelTables, ModelTableLookups>();
    });
    order.add(22, "FileManager", [](ModuleSet& set) {
        set.add<FileManager>().res_base = platform::BuildSettings::instance().getString("io/res_base");
    });
    order.add(23, "EventManager", [](ModuleSet& set) { set.add<EventManager>(); });
    order.add(24, "GuiManager", [](ModuleSet& set) { set.add<GuiManager>(); });
    order.add(25, "AudioManager", [](ModuleSet& set) { set.add<AudioManager>(); });
    // The tutorial manager builds a registry of its own when it loads, so the
    // registry and the message set come up here.
    order.add(26, "TutorialManager", [](ModuleSet& set) {
        set.add<ProtocolSlot>();
        set.add<TutorialManager>();
    });
    order.add(27, "ModelManager", [](ModuleSet& set) { set.add<ModelManager>(); });
    order.add(388, "protocol/ProtocolMgr", [](ModuleSet& set) { set.add<ProtocolSlot>(); });
    // The connection itself (Transport, with SocketSender over it) is made
    // when the start opens it; its settings and the heartbeat load here.
    // What the connection and the request functions need of the layers
    // above is answered from here on.
    order.add(390, "Transport", [](ModuleSet& set) {
        set.add<IODefines>(platform::BuildSettings::instance());
        set.addContract<ConnectionNeeds, GameConnectionNeeds>();
        addSenderHooks(set);
    });
    // The reply table registers its handlers when the connection is made
    // (gameConnectionOpener), before the first connect.
    order.add(391, "BasicWatcher", [](ModuleSet& set) {
        set.add<BasicWatcher>(replyFamilies());
    });
    order.add(393, "general/HeartBeat", [](ModuleSet& set) { set.add<HeartBeat>(); });
    order.add(394, "models", [](ModuleSet& set) {
        set.add<ServerClock>();
        bindModelFlags(set.add<ModelFlags>());
        // The requests the models send (the request functions come with the connection).
        set.addContract<modelneeds::Requests, SenderModelNeeds>();
        addAllModels(set);
    });
    order.add(427, "SDKManager", [](ModuleSet& set) {
        set.add<PlatformNewUSGoogle>();
        set.add<SDKManager>();
        addLoginContract(set);
    });
    // The publisher's adapters; the login and pay controllers, which come
    // later, take their roads (LoginSystem and PaySystem below).
    order.add(433, "PlatformQUERN", [](ModuleSet& set) {
        set.add<PlatformQUERN>();
        set.add<PlatformQrnUsaIOS>();
    });
    // What the kit asks of the layers above it, bound before its first module.
    order.add(444, "BaseScene", [](ModuleSet& set) {
        set.addContract<KitNeeds, BaseKitNeeds>();
        set.add<UiLayers>();
    });
    order.add(461, "panel/BasePanel", [](ModuleSet& set) { set.add<PanelStack>(); });
    order.add(637, "alert/AlertFrame", [](ModuleSet& set) {
        set.add<Alerts>();
        set.add<AlertFrameData>();
        set.addContract<AlertView, AlertFrameView>();
    });
    order.add(638, "loading/LoadingFrame", [](ModuleSet& set) {
        auto& frame = set.add<LoadingFrame>();
        set.addContract<LoadingView, LoadingFrameView>();
        frame.setTimeout(LoadingFrame::kDefaultTimeout, [] {
            Alerts::instance().Wind_Words(Config_LocaleText::instance().lang("loading_frame_timeout"));
        });
    });
    order.add(814, "SceneSystem", [](ModuleSet& set) {
        addClientScenes(set);
        // The reward windows every feature opens.
        addRewardWindows();
        addHomeModules(set);
        set.add<CampaignMapData>();
    });
    order.add(815, "DemoSystem", [](ModuleSet& set) {
        addDemoModules(set);
    });
    order.add(816, "CanUseSystem", [](ModuleSet& set) { set.add<CanUseSystem>(); });
    order.add(818, "WarehouseSystem", [](ModuleSet& set) { addBagModules(set); });
    order.add(823, "BattleSystem", [](ModuleSet& set) { addBattleModules(set); });
    order.add(824, "MainSystem", [](ModuleSet& set) {
        set.add<MainSystem>();
    });
    order.add(825, "GlobalSystem", [](ModuleSet& set) {
        set.add<GlobalSystem>().platform = AppEnvironment::instance().platform;
    });
    order.add(828, "ShipSystem", [](ModuleSet& set) { addFleetModules(set); });
    // After the fleet: the campaign binds the blueprint-source screens' calls into it.
    order.add(832, "MainWorldSystem", [](ModuleSet& set) { addCampaignModules(set); });
    order.add(833, "EmailSystem", [](ModuleSet& set) { addMailModules(set); });
    order.add(834, "RadioSystem", [](ModuleSet& set) { addSocialModules(set); });
    order.add(838, "ActivitySystem", [](ModuleSet& set) {
        addActivityModelModules(set);
        addActivityModules(set);
        addActivityRewardModules(set);
    });
    // The guided tutorial's own modules bind ports of the reply table and the
    // scenes, so they come after those.
    order.add(839, "LoadingSystem", [](ModuleSet& set) { addTutorialModules(set); });
    order.add(840, "LoginSystem", addLoginModules);
    order.add(842, "ArenaSystem", [](ModuleSet& set) {
        addArenaModules(set);
        addCrossServerModules(set);
        addChampionshipModules(set);
    });
    order.add(846, "YYActivitySystem", [](ModuleSet& set) { set.add<YYActivitySystem>(); });
    // The task lists and the side modes, reached from the home port and the
    // main tick through the scene ports and from the replies through theirs.
    order.add(850, "PveModules", [](ModuleSet& set) {
        addPveModules(set);
        bindPvePorts();
        bindPveHooks();
    });
    order.add(860, "CampBattleSystem", [](ModuleSet& set) {
        addCampWarModules(set);
        addOceanWarModules(set);
    });
    order.add(863, "GearSystems", [](ModuleSet& set) { addGearModules(set); });
    order.add(878, "MilitarySystem", [](ModuleSet& set) {
        // With the science centre's medal tab, which answers the medal model.
        addMilitaryModules(set);
    });
    order.add(896, "FenXiangSystem", [](ModuleSet& set) {
        set.add<FenXiangSystem>();
        ports::addTickRows({
            {200, "FenXiangSystem.tick", 1,
             ports::whileLive(&FenXiangSystem::tick)},
        });
        // Each entry to the home port puts the role on the login's recent-roles list.
        ports::addHomeEntries({
            {.key = "recentRoles",
             .enter =
                 [] {
                     const auto& player = PlayerOptData::instance();
                     LoginSystem::instance().AddRoleInfo(IODefines::instance().region,
                                                         std::to_string(player.getHead()) + ".png", player.getName());
                 }},
        });
        set.add<IosCommentSystem>();
    });
    // The limited-time events, after the activity bar whose entries open them.
    order.add(900, "TTXFActivitySystem", addEventModules);
    order.add(905, "PaySystem", addPayModules);
    // The store SDKs' logins, account operations and purchases (after the
    // login and pay controllers, whose roads they take).
    order.add(906, "ChannelAdapters", [](ModuleSet& set) { set.add<ChannelAdapters>().install(); });
    // Sign-ins with outside accounts (Google, Facebook, QQ, WeChat, Weibo).
    order.add(907, "AccountSignIns", addSignInModules);
    order.add(915, "GuildActivitySystem", [](ModuleSet& set) { addGuildModules(set); });
    return order;
}

}  // namespace kh
