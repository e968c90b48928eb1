#include "SenderNeedsFake.h"
#include "SceneWorld.h"

#include "BattleFake.h"
#include "ActivitiesFake.h"
#include "FleetFake.h"
#include "LoginFake.h"
#include "ServicesFake.h"
#include "TutorialFake.h"

#include <filesystem>

#include "TutorialFake.h"
#include "app/shell/core/GameTimer.h"
#include "app/fleet/AtlasSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/PartsSystem.h"
#include "app/fleet/PaperSystem.h"
#include "app/fleet/DecorationListSystem.h"
#include "app/fleet/JianZhangSystem.h"
#include "app/fleet/ScienceSystem.h"
#include "app/fleet/PlaneSystem.h"
#include "app/fleet/JingGongSystem.h"
#include "app/client/ClientSceneNeeds.h"
#include "app/base/CanUseSystem.h"
#include "ContestsFake.h"
#include "EventsFake.h"
#include "MapWarsFake.h"
#include "app/kit/LayoutLoader.h"
#include "app/shell/managers/ConfigReaders.h"
#include "app/ports/PortModules.h"
#include "app/shell/managers/LibraryManager.h"
#include "app/kit/GlobalSystem.h"
#include "app/base/BaseKitNeeds.h"
#include "app/shell/core/Config.h"
#include "app/kit/AudioManager.h"
#include "app/kit/FileManager.h"
#include "app/kit/GuiManager.h"
#include "app/kit/PlaceholderFrames.h"
#include "app/kit/BasePanel.h"
#include "app/kit/UiLayers.h"
#include "app/kit/AlertFrame.h"
#include "ActivitiesFake.h"
#include "LoginFake.h"
#include "ServicesFake.h"
#include "TutorialFake.h"
#include "app/home/HomeModules.h"
#include "app/campaign/CampaignMapData.h"
#include "app/activities/ActivityFlags.h"
#include "app/activities/ActivityModules.h"
#include "app/campaign/CampaignModules.h"
#include "app/campaign/PveModules.h"
#include "app/campaign/ChengJiuSystem.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/DayMissionTiaoZhanSystem.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/FleetRaidSystem.h"
#include "app/campaign/FullAssaultSystem.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/contests/ContestModules.h"
#include "app/contests/RushHourSystem.h"
#include "app/events/EventModules.h"
#include "app/fleet/FleetModules.h"
#include "app/fleet/GearModules.h"
#include "app/fleet/MilitarySystem.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/GlobalCampBattleSystem.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/MapWarModules.h"
#include "app/services/AdviserSystem.h"
#include "app/services/NewChatSystem.h"
#include "app/services/ServicesModules.h"
#include "app/services/ShareSystem.h"
#include "app/services/ZhanBaoSystem.h"
#include "app/login/LoginScene.h"
#include "engine/Button.h"
#include "CampaignFake.h"
#include "ScreenshotCompare.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/Sdl2Backend.h"
#include "login.pb.h"
#include "platform/BuildSettings.h"
#include "platform/KeyValueStore.h"
#include "platform/Files.h"
#include "app/base/AppEnvironment.h"
#include "app/base/TutorialManager.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/managers/ModelManager.h"
#include "TestPaths.h"

namespace kh::test {

SceneWorld::SceneWorld(std::unique_ptr<engine::Backend> backend, bool tutorialFake)
    : engine(std::make_unique<engine::Engine>(backend ? std::move(backend) : std::make_unique<engine::HeadlessBackend>())),
      set(models.set) {
    auto& files = set.add<platform::Files>(tmp.path() / "writable", std::string(kh::test::sourceDir()) + "/res");
    files.setSearchPaths({tmp.path() / "res", std::string(kh::test::sourceDir()) + "/res", std::string(kh::test::binaryDir()) + "/dev-res"});
    set.add<platform::BuildSettings>();
    set.add<platform::KeyValueStore>(tmp.path() / "store.sqlite");
    // The delayed calls run on the engine's scheduler, as the client wires them.
    auto& env = set.add<AppEnvironment>();
    env.engine = engine.get();
    env.scheduler.schedule = [this](std::function<void()> fn, double interval) {
        return engine->scheduler().schedule([fn = std::move(fn)](float) { fn(); }, static_cast<float>(interval));
    };
    env.scheduler.unschedule = [this](IntervalScheduler::Handle h) { engine->scheduler().unschedule(h); };
    set.add<GameTimer>(env.scheduler);  // the controllers' timers, on the engine's scheduler
    set.add<Config>();
    set.add<LayoutLoader>();
    set.addContract<KitNeeds, BaseKitNeeds>();
    set.add<GlobalSystem>();
    set.add<UiLayers>();
    set.add<PanelStack>();
    set.add<GuiManager>();
    set.add<FileManager>();
    set.add<AudioManager>();
    set.add<AlertFrameData>();
    set.add<LoadingFrame>();
    set.add<Alerts>();
    set.addContract<AlertView, AlertFrameView>();
    set.add<ProtocolSlot>();
    set.add<TutorialManager>();
    set.add<ModelManager>();
    set.add<StartupGlobals>();
    ProtocolMgr mgr;
    sink = std::make_unique<SentMessages>(mgr.GetPkgMap());
    set.add<SocketSender>(*sink);
    SenderNeedsFake::bindIn(set);
    ports::addPortModules(set);
    if (tutorialFake) tutorial = &TutorialFake::bindIn(set);
    login = &LoginFake::bindIn(set);
    // The activities as the home port of a world without them reads them: no
    // activity runs, so the bar is empty and no window is open; the limited
    // war, the server-opening window, the follow award and the reward double
    // are off unless a test answers them on. A test that adds the activities'
    // modules binds the real ones over it.
    ActivitiesFake::bindIn(set);
    ContestsFake::bindIn(set);
    MapWarsFake::bindIn(set);
    EventsFake::bindIn(set);
    // The campaign's operations the home port and the scenes call; a test
    // that adds the campaign's modules binds the real ones over it.
    addCampaignFake(set);
    set.add<CanUseSystem>();
    addClientScenes(set);
    // The home port's sea and the fleet's screens it opens are the battle's
    // and the fleet's: fakes of their contracts stand in.
    BattleFake::bindIn(set);
    FleetFake::bindIn(set);
    // The radio's marquee and the screens of the services, which a test that adds them binds over it.
    services = &ServicesFake::bindIn(set);
    addHomeModules(set);
    set.add<MainSystem>().clock = [this] { return clockNow; };
    PlaceholderFrames::install();
    scene = MainScene::create();
    engine->director().runWithScene(scene);
    frame();
}

SceneWorld::~SceneWorld() {
    // The screens first (their listeners and atlases), then the modules, then the engine.
    SceneSystem::instance().clearScene();
    engine->director().purge();
}

void SceneWorld::run(double seconds) {
    const int frames = static_cast<int>(seconds * 30 + 0.5);
    for (int i = 0; i < frames; ++i) {
        clockNow += 1.0 / 30;
        frame();
    }
}

void SceneWorld::click(engine::Node* node) {
    auto* b = dynamic_cast<engine::Button*>(node);
    ASSERT_NE(b, nullptr) << "not a button";
    const engine::Vec2 p = b->convertToWorldSpace({b->getContentSize().width / 2, b->getContentSize().height / 2});
    ASSERT_TRUE(b->onTouchBegan(p)) << "the button declined the press";
    b->onTouchEnded(p);
}

std::vector<std::string> SceneWorld::fakeCalls() const {
    return namedCalls<TutorialFake, LoginFake, ServicesFake, CampaignFake, FleetFake, BattleFake, EventsFake, ContestsFake,
                      MapWarsFake, SenderNeedsFake>();
}

void SceneWorld::clearFakeCalls() {
    forgetCalls<TutorialFake, LoginFake, ServicesFake, CampaignFake, FleetFake, BattleFake, EventsFake, ContestsFake,
                MapWarsFake, SenderNeedsFake>();
}

void SceneWorld::writeAtlas(const std::string& base, const std::vector<std::string>& frames) {
    std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (const auto& f : frames)
        plist += "<key>" + f + "</key><dict><key>frame</key><string>{{0,0},{10,10}}</string><key>offset</key>"
                 "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict>\n";
    plist += "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer></dict>\n</dict>\n</plist>\n";
    tmp.write("res/" + base + ".plist", plist);
    std::filesystem::copy_file(std::string(kh::test::sourceDir()) + "/tests/app/kit/data/atlas_texture.png",
                               tmp.path() / ("res/" + base + ".png"), std::filesystem::copy_options::overwrite_existing);
}

std::unique_ptr<engine::Backend> SceneWorld::offscreen(std::string& error) {
    return hiddenWindow(error);
}

void SceneWorld::shoot(const std::string& reference) {
    const std::string name = std::filesystem::path(reference).filename().string();
    compareNextFrame(engine->director(), [this] { frame(); }, (tmp.path() / (name + ".png")).string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/" + reference + ".png");
}

void SceneWorld::loadTexts() {
    const auto& files = platform::Files::instance();
    set.add<LibraryManager>(makeDecryptingReader(files, std::nullopt), makePlainReader(files));
    Config_LocaleText::instance().init();
}

void SceneWorld::setPlayer(int level, long long gems, const std::string& gold) {
    msg::DseUserData u;
    u.set_name("Captain");
    u.set_level(level);
    u.set_cash(static_cast<std::int32_t>(gems));
    u.set_gold(gold);
    u.set_oil(80);
    u.set_head(203);
    u.set_camp(2);
    u.set_power(15000);
    PlayerOptData::instance().processData(u);
}

void SceneWorld::addFeatureEntries() {
    addCampaignHomeEntries();
    addPveHomeEntries();
    // The campaign's entries read the task lists and the side modes.
    set.add<DayMissionSystem>();
    set.add<DayMissionTiaoZhanSystem>();
    set.add<ChengJiuSystem>();
    set.add<FleetRaidSystem>();
    set.add<OceanCruiseSystem>();
    set.add<FullAssaultSystem>();
    set.add<DramaEncounterSystem>();
    set.add<GuardSystem>();
    addBagHomeEntries();
    // The services' entries read the adviser, the battle reports, the chat feed
    // and the first game time the sharing keeps.
    set.add<AdviserSystem>();
    set.add<ZhanBaoSystem>();
    set.add<NewChatSystem>();
    set.add<ShareSystem>();
    addMailHomeEntries();
    addSocialHomeEntries();
    addGuildHomeEntries();
    addFleetHomeEntries();
    addGearHomeEntries();
    addMilitaryHomeEntries();
    // The fleet's and the gear's entries open their screens by their controllers.
    set.add<AtlasSystem>();
    set.add<ShipSystem>();
    set.add<MarineSystem>();
    set.add<PartsSystem>();
    set.add<PaperSystem>();
    set.add<DecorationListSystem>();
    set.add<JianZhangSystem>();
    set.add<ScienceSystem>();
    set.add<PlaneSystem>();
    set.add<JingGongSystem>();
    set.add<MilitarySystem>();
    set.add<ActivityFlags>();  // the activities' entries read their flags
    addActivityHomeEntries(ActivityArea::Hub);
    addActivityHomeEntries(ActivityArea::Rewards);
    addContestHomeEntries(ContestArea::Arena);
    addContestHomeEntries(ContestArea::CrossServer);
    // The rush hour's welfare icon reads its controller.
    set.add<RushHourSystem>();
    addCampWarHomeEntries();
    addGuildWarHomeEntries();
    // The wars' icons read their controllers.
    set.add<CampBattleSystem>();
    set.add<GlobalCampBattleSystem>();
    set.add<GuildBattleSystem>();
    addEventHomeEntries();
}

void SceneWorld::setBuildings() {
    const char* names[] = {"", "Command", "Staff", "Tech", "Shipyard", "Dock", "Refinery"};
    for (int id = 1; id <= 6; ++id)
        models.rows.building[id] = {id, names[id], "", "building_" + std::to_string(id) + ".png"};
    BuildingOptData::instance().processData();
}

}  // namespace kh::test
