#include "app/home/HomeModules.h"

#include "app/base/CanUseSystem.h"
#include "app/base/SceneSystem.h"
#include "app/base/TutorialManager.h"
#include "app/tables/ShipTables.h"
#include "app/shell/managers/ModelManager.h"
#include "app/models/ChatOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/home/BaseScene.h"
#include "app/home/BaseUI.h"
#include "app/home/HomeContract.h"
#include "app/home/HomeModelNeeds.h"
#include "app/home/MainScene.h"
#include "app/ports/activities/CursorGiftsWaiting.h"
#include "app/ports/contests/CrossServerActivity.h"
#include "app/ports/home/ChoosePerson.h"
#include "app/ports/home/MainTicksStart.h"
#include "app/ports/services/AwardsWaitingChanged.h"
#include "app/ports/services/BroadcastStarted.h"
#include "app/ports/services/BattleReportsChanged.h"
#include "app/ports/services/ChatHistoryArrived.h"
#include "app/ports/Contests.h"
#include "app/home/MainSystem.h"
#include "app/home/SupplySystem.h"
#include "app/home/screens/ChoosePersonPanel.h"
#include "app/home/screens/ExitGamePanel.h"
#include "app/home/screens/SmrzPanel.h"
#include "app/kit/BasePanel.h"
#include "app/kit/KitEvents.h"
#include "app/ports/activities/ActivityButtons.h"
#include "platform/Places.h"
#include "platform/PlaceOpeners.h"
#include "app/ports/Home.h"
#include "app/ports/StateChanges.h"
#include "app/home/HomeDots.h"
#include "app/shell/managers/EventManager.h"
#include "app/kit/GlobalSystem.h"
#include "app/ports/TutorialAnchors.h"
#include "app/ports/TickRows.h"
#include "app/ports/Records.h"
#include "app/ports/WhileLive.h"

namespace kh {

namespace {

// The guided tutorial's anchors on the home port.
void addHomeAnchors() {
    // A building's display node by the building's id.
    ports::records<ports::TutorialAnchor>().add({"BaseScene.getBuildingList", [](int id) -> engine::Node* {
                                                     const auto* list = BaseScene::getBuildingList();
                                                     if (!list) return nullptr;
                                                     auto it = list->find(id);
                                                     return it == list->end() || !it->second ? nullptr : it->second->dio.get();
                                                 }, {}});
    // The activity bar's button of the limited war (activity 999), else its first.
    ports::addTutorialAnchor("BaseUI.Getlimit_active_btn_list", BaseUI::Getlimit_active_btn_list);
}

// The cross-server bar draws the contests' catalogue.
void bindCrossServerList(ActivityCatalogue& kf) {
    using ports::Contests;
    kf.getOpenList = [] { return Contests::get().getOpenList(); };
    kf.getActivity = [](int id) -> std::optional<ActivityEntry> {
        const auto e = Contests::get().getActivityList(id);
        if (e.size() < 3) return std::nullopt;
        return ActivityEntry{e[0], e[1], e[2], {}, [id] { places::open(ports::CrossServerActivity{id}); }};
    };
    kf.getTip = [](int id) { return Contests::get().getTip(id); };
    kf.getActiveFlag = [] { return Contests::get().getActiveFlag(); };
}

std::optional<std::pair<std::string, std::string>> militaryRankPictures(int type) {
    auto row = MilitaryRankDataLib::getDataByid(type);
    if (!row) return std::nullopt;
    return std::pair{row->picture, row->pic_ch_s};
}

// The limited-time bar reads the activity catalogue through its ports.
void bindActivityBar(ActivityCatalogue& yy) {
    yy.getOpenList = [] { return ports::ActivityButtons::get().getOpenList(); };
    yy.getActivity = [](int id) -> std::optional<ActivityEntry> {
        auto b = ports::ActivityButtons::get().getActivity(id);
        if (!b) return std::nullopt;
        return ActivityEntry{b->name, b->normal, b->press, b->time, b->fun};
    };
    yy.getTip = [](int id) { return ports::ActivityButtons::get().getTipList(id); };
    yy.getActiveFlag = [] { return ports::ActivityButtons::get().getActiveFlag(); };
}

// The home feature's rows of the main tick (numbers on the scale of TickRows.h).
void addHomeTickRows() {
    ports::addTickRows({
        {30, "SupplySystem.Autosupply", 1,
         ports::whileLive(&SupplySystem::Autosupply)},
        {50, "SupplySystem.BtnLimitRefresh", 1,
         ports::whileLive(&SupplySystem::BtnLimitRefresh)},
        {250, "ChatOptData.BloodBattleMain", 1,
         ports::whileLive(&ChatOptData::BloodBattleMain)},
        {450, "ExitGamePanel.refreshTime", 1, ExitGamePanel::refreshTime},
    });
}

// The home port's places, and what it redraws when other features tell a change.
void addHomeChannels() {
    using namespace ports;
    listen<BroadcastStarted>([](const BroadcastStarted& e) { BaseUI::showRadio(e.message, e.crossed, e.noMarquee); });
    places::add<ChoosePerson>([](const ChoosePerson& p) { ChoosePersonPanel::open(p.camp); });
    listen<ChatHistoryArrived>([](const ChatHistoryArrived&) { BaseUI::initChat(); });
    listen<AwardsWaitingChanged>([](const AwardsWaitingChanged& e) { BaseUI::onAward(e.waiting); });
    listen<BattleReportsChanged>([](const BattleReportsChanged&) { BaseUI::initZBIcon(); });
    listen<CursorGiftsWaiting>([](const CursorGiftsWaiting& e) { BaseUI::ifCursorShowRedPot(e.waiting); });
    // The demo's virtual battle starts the main tick's two loops.
    places::add<MainTicksStart>([](const MainTicksStart&) { MainSystem::instance().init(); });
    // A pushed panel folds the activity bars, except the one whose button
    // opened it; an empty stack forgets which did. The panels of a teardown
    // close after the home port's state has gone.
    listen<PanelPushed>([](const PanelPushed&) {
        auto* s = BaseUIState::find();
        if (!s) return;
        if (!s->yy.isOpenPanel) BaseUI::resetActivityPos(false);
        if (!s->kf.isOpenPanel) BaseUI::resetKFActivityPos(false);
    });
    listen<PanelStackEmptied>([](const PanelStackEmptied&) {
        if (auto* s = BaseUIState::find()) s->yy.isOpenPanel = s->kf.isOpenPanel = false;
    });
}

}  // namespace

void addHomeModules(ModuleSet& set) {
    bindSwitchEnvironment(set);
    auto& baseUi = set.add<BaseUIState>();
    baseUi.militaryRank = militaryRankPictures;
    bindCrossServerList(baseUi.kf);
    bindActivityBar(baseUi.yy);
    set.add<SupplySystem>();
    set.add<SmrzPanelState>();
    addSceneMakers({sceneMaker<BaseScene>(SceneClass::BaseScene), sceneMaker<BaseUI>(SceneClass::BaseUI)});
    set.addContract<modelneeds::Home, HomeModelNeeds>();
    addHomeAnchors();
    set.bind<ports::Home>(set.add<HomeContract>());
    addHomeTickRows();
    listen<ports::StateChanged>([](const ports::StateChanged& e) { redrawHomeControlsShowing(e.state); });
    addHomeChannels();
}

}  // namespace kh
