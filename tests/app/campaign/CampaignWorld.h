#pragma once
// A world for the campaign's controllers: in-memory stage, campaign, area,
// elite, VIP and world-campaign tables, the key-value store in a temporary
// folder, the ports modules and fakes of the other features' contracts
// (their screens are seen as the fakes' calls, `fakeCalls()`),
// a request table on a recording sink, the models the campaign reads and the
// campaign's modules. No engine: the screens are not built.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SenderNeedsFake.h"
#include "../tables/TableWorld.h"
#include "HomeFake.h"
#include "TutorialFake.h"
#include "WorldPorts.h"
#include "../tables/TableWorld.h"
#include "ActivitiesFake.h"
#include "BattleFake.h"
#include "FleetFake.h"
#include "ServicesFake.h"
#include "../tables/TableWorld.h"
#include "TempDir.h"
#include "ScreenKit.h"
#include "SentMessages.h"
#include "ShippedCaptions.h"
#include "ToastHistory.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "ContestsFake.h"
#include "EventsFake.h"
#include "MapWarsFake.h"
#include "TestPaths.h"
#include "app/base/CanUseSystem.h"
#include "app/base/SceneKit.h"
#include "app/campaign/BattleSweepSystem.h"
#include "app/campaign/CampaignMapData.h"
#include "app/campaign/CampaignModules.h"
#include "app/campaign/DayCheckSystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/PveModules.h"
#include "app/campaign/StageCountSystem.h"
#include "app/campaign/UnlockSystem.h"
#include "app/campaign/screens/MainWorldCampaignUI.h"
#include "app/campaign/screens/MainWorldStageSelectNormalPanel.h"
#include "app/connection/IODefines.h"
#include "app/kit/AudioManager.h"
#include "app/kit/BasePanel.h"
#include "app/kit/FileManager.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/GuiManager.h"
#include "app/kit/LayoutLoader.h"
#include "app/kit/PlaceholderFrames.h"
#include "app/kit/UiLayers.h"
#include "app/models/MainStageOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ScienceOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/ports/campaign/MAINWORLD_ENTER.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/requests/SocketSender.h"
#include "app/shell/core/Config.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/ModelTableLookups.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Pressable.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "platform/Files.h"
#include "platform/KeyValueStore.h"

namespace kh::test {

inline constexpr const char* kUid = "1000001";

// A table row of `width` tab-separated columns, "0" where not given.
inline std::string cells(int width, std::initializer_list<std::pair<int, std::string>> cols) {
    std::vector<std::string> c(static_cast<std::size_t>(width), "0");
    for (const auto& [i, v] : cols) c[static_cast<std::size_t>(i - 1)] = v;
    std::string out;
    for (std::size_t i = 0; i < c.size(); ++i) out += (i ? "\t" : "") + c[i];
    return out + "\n";
}

inline msg::StageData record(int id, int star, int today = 0, int bought = 0, int award = 0) {
    msg::StageData r;
    r.set_stageid(id);
    r.set_star(star);
    r.set_todaycount(today);
    r.set_todaybuycnt(bought);
    r.set_iftakenaward(award);
    return r;
}

// A stage entry as the stage lists hold it.
inline MainStageOptData::Entry entry(int id, std::optional<msg::StageData> rec) {
    MainStageOptData::Entry e;
    e.baseData.id = id;
    e.serverData = std::move(rec);
    return e;
}

class CampaignWorld {
public:
    CampaignWorld() {
        auto& set = tables.set;
        set.add<platform::KeyValueStore>(tmp.path() / "store.db");
        // The campaign's own screens open on the shipped layouts, so a test
        // sees which screen the controller showed.
        scene = addScreenKit(set, *engine, tmp.path() / "writable");
        set.add<Alerts>();
        set.add<LoadingFrame>();
        set.add<EventManager>();
        kh::test::addWorldPorts(set);
        tutorial = &TutorialFake::bindIn(set);
        home = &HomeFake::bindIn(set);
        // The activities as the campaign's day check reads them: the general
        // activity window is closed.
        ActivitiesFake::bindIn(set);
        // The contests and the map wars, which this world leaves out.
        ContestsFake::bindIn(set);
        MapWarsFake::bindIn(set);
        events = &EventsFake::bindIn(set);
        set.add<IODefines>().uid = kUid;
        tables.player();  // clock, model ports, player
        set.addContract<ModelTables, ModelTableLookups>();
        set.add<ScienceOptData>();  // the bag's arrival redoes the science hint
        set.add<WarehouseOptData>();
        set.add<MainStageOptData>();
        set.add<CampaignMapData>();
        set.add<ProtocolSlot>();
        ProtocolMgr::InitPkgMap(*map);
        sink = std::make_unique<SentMessages>(map);
        set.add<SocketSender>(*sink);
        SenderNeedsFake::bindIn(set);
        // The fights and the fleet's screens the campaign asks for: fakes of
        // the battle's and the fleet's contracts record them.
        BattleFake::bindIn(set);
        FleetFake::bindIn(set);
        ServicesFake::bindIn(set);  // the adviser's hand-offs the campaign map takes
        set.add<StartupGlobals>();
        set.add<CanUseSystem>();
        addCampaignModules(set);
        // The side modes' adder, which the client always runs after the
        // campaign's (the map follows the task lists' jumps).
        addPveModules(set);
        bindPvePorts();
        bindPveHooks();
        world().init();
        // Area 11: campaigns 1 (three stages) and 2 (two stages); area 12: campaign 3.
        stages({{110101, 6, 5, 0}, {110102, 6, 5, 2}, {110103, 6, 5, 0}, {110201, 6, 5, 0}, {110202, 6, 5, 0},
                {120301, 6, 5, 0}});
        tables.file("campaignData.txt", cells(17, {{1, "1"}}) + cells(17, {{1, "2"}}) + cells(17, {{1, "3"}}));
        tables.file("areaData.txt", cells(6, {{1, "10"}}) + cells(6, {{1, "11"}}) + cells(6, {{1, "12"}}));
        tables.file("stageModeData.txt", cells(27, {{1, "100001"}, {2, "110103"}, {3, "10"}, {21, "3"}}) +
                                                cells(27, {{1, "100002"}, {2, "110202"}, {3, "10"}, {21, "3"}}));
        vip(0, 10);
        player().setOil(100);
    }

    struct StageEntry {
        int id, oil, fights, resets;
        std::string pictures = "0";
        int rewardFlag = 0, reward = 0;
    };
    void stages(const std::vector<StageEntry>& list) {
        std::string text;
        for (const auto& s : list)
            text += cells(30, {{1, std::to_string(s.id)}, {5, std::to_string(s.oil)}, {6, std::to_string(s.fights)},
                               {13, std::to_string(s.resets)}, {14, "|20|40"}, {25, s.pictures},
                               {29, std::to_string(s.rewardFlag)}, {30, std::to_string(s.reward)}});
        tables.file("stageData.txt", text);
    }
    // The VIP row of level 0 with its daily sweeps (-1: no limit).
    void vip(int level, int sweeps) {
        tables.file("vip.txt", cells(53, {{1, std::to_string(level)}, {12, std::to_string(sweeps)}}));
    }

    // DseAllLastID through the controller's event.
    void enter(std::vector<int> lastIds, std::vector<msg::StageData> stars = {}, int last = 0) {
        msg::DseAllLastID m;
        for (int id : lastIds) m.add_stagelist(id);
        for (auto& s : stars) *m.add_stagedatalist() = s;
        m.set_laststageid(last ? last : (lastIds.empty() ? 0 : lastIds.back()));
        dispatchGameEvent(EventDefines::MAINWORLD_ENTER{static_cast<const msg::DseAllLastID*>(&m)});
    }
    void allStages(std::vector<msg::StageData> records) {
        google::protobuf::RepeatedPtrField<msg::StageData> list;
        for (auto& r : records) *list.Add() = r;
        MainStageOptData::instance().processALLData(list);
    }
    void stageList(int type, int campaign, std::vector<msg::StageData> records) {
        msg::DseStageList m;
        m.set_type(type);
        m.set_campaignid(campaign);
        for (auto& r : records) *m.add_stage() = r;
        world().openCampaignPanel(m);
    }

    MainWorldSystem& world() { return MainWorldSystem::instance(); }
    // Touches through the story talk that plays before a campaign's first stage screen.
    void endTalk() {
        engine->director().step(1.0f / 30);
        for (int i = 0; i < 20 && UnlockSystem::instance().talkOverlay() != nullptr; ++i) {
            engine->touch().touchBegan({10, 10});
            engine->touch().touchEnded({10, 10});
        }
    }
    // The campaign map's head-up display, shown while the result lives.
    std::shared_ptr<MainWorldCampaignUI> hud() { return std::make_shared<MainWorldCampaignUI>(); }
    UnlockSystem& unlock() { return UnlockSystem::instance(); }
    PlayerOptData& player() { return PlayerOptData::instance(); }
    platform::KeyValueStore& store() { return platform::KeyValueStore::instance(); }
    // Every call the world's contract fakes took since it was made or last
    // cleared, named by the contract ("Fleet.unlock").
    std::vector<std::string> fakeCalls() const {
        return namedCalls<TutorialFake, HomeFake, EventsFake, ContestsFake, MapWarsFake, BattleFake, FleetFake,
                          SenderNeedsFake>();
    }
    void clear() {
        forgetCalls<TutorialFake, HomeFake, EventsFake, ContestsFake, MapWarsFake, BattleFake, FleetFake,
                    SenderNeedsFake>();
        sink->clear();
        toastsFrom_ = toastMark();
    }
    const std::vector<std::string>& sent() const { return sink->sent; }
    // The toasts shown since the world was made or last cleared, as the player reads them.
    std::vector<std::string> toasts() const { return toastsSince(toastsFrom_); }

    TutorialFake* tutorial = nullptr;  // the tutorial, left out

    HomeFake* home = nullptr;  // the home port, left out
    EventsFake* events = nullptr;  // the events, left out
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>());
    std::shared_ptr<engine::Scene> scene;
    TempDir tmp;
    TableWorld tables;
    std::shared_ptr<PkgMap> map = std::make_shared<PkgMap>();
    std::unique_ptr<SentMessages> sink;

private:
    std::size_t toastsFrom_ = 0;
};

}  // namespace kh::test
