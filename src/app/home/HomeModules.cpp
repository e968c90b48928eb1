#include "app/home/HomeModules.h"

#include "app/base/CanUseSystem.h"
#include "app/base/SceneSystem.h"
#include "app/base/TutorialManager.h"
#include "app/base/replies/FleetPorts.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/tables/ShipTables.h"
#include "app/shell/managers/ModelManager.h"
#include "app/models/ChatOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ports/ModelPorts.h"
#include "app/home/BaseScene.h"
#include "app/home/BaseUI.h"
#include "app/home/MainScene.h"
#include "app/ports/Contests.h"
#include "app/home/MainSystem.h"
#include "app/home/SupplySystem.h"
#include "app/home/screens/ExitGamePanel.h"
#include "app/home/screens/SmrzPanel.h"
#include "app/kit/BasePanel.h"
#include "app/ports/Activities.h"
#include "app/ports/Home.h"
#include "app/ports/Campaign.h"
#include "app/kit/GlobalSystem.h"
#include "app/ports/Services.h"
#include "app/ports/TutorialAnchors.h"
#include "app/ports/TickRows.h"

namespace kh {

namespace {

// The update-reward switch; its parameter's first part is the date before
// which a registered player counts as an old-package player.
constexpr int kDownloadSwitch = 72;

long long downloadSwitchTime() {
    if (!ModelManager::exists()) return 0;
    const auto row = ModelManager::instance().getModelDataByID(kDownloadSwitch);
    if (!row || row->para.empty()) return 0;
    const std::string date = row->para.substr(0, row->para.find('|'));
    const long long t = GlobalSystem::getTimeStrByForm(date);
    return t > 0 ? GlobalSystem::timeZoneChange(t) : 0;
}

// Whether the first panel over the scene may replace the live scene by its
// picture: not after a lost encounter battle, not while the tutorial runs or
// a level branch is active, not over the activity screen, and only while the
// guild tournament's fight description is open.
bool scenePictureAllowed() {
    if (ports::Campaign::get().getBattleLostFlag()) return false;
    if (FleetPorts::exists() && FleetPorts::instance().TutorialManager.isRun()) return false;
    if (TutorialManager::exists() && TutorialManager::instance().branch_type != 0) return false;
    if (ports::Activities::exists() && ports::activities().ActivityPanel.isopen()) return false;
    return ports::Contests::exists() && ports::contests().GuildBattlePVPFightDescPanel.isOpen();
}

void bindReplyPorts(ReplyPorts& r) {
    // The first player data starts the main tick's two loops.
    r.MainSystem.init.bind([] {
        if (MainSystem::exists()) MainSystem::instance().init();
    });
    r.BuildingSystem.updateBuildings.bind(BuildingSystem::updateBuildings);
    r.BaseUI.refreshHeadAndCamp.bind([] {
        BaseUI::UpdateHead();
        BaseUI::UpdateCamp();
    });
    r.BaseScene.showBuildFlag.bind(BaseScene::showBuildFlag);
}

void bindModelPorts(ModelPorts& p) {
    p.BaseUI.refreshEntry.bind([](const std::string& key) { BaseUI::refreshEntry(key); });
    p.BaseUI.UpdateVip.bind([] { BaseUI::UpdateVip(); });
    p.BaseUI.UpdateMilitary.bind([] { BaseUI::UpdateMilitary(); });
    p.BaseScene.showBuildFlag.bind([] { BaseScene::showBuildFlag(); });
    p.PowerChangeShow.show.bind([](long long oldPower, long long diff) { MainScene::PowerChangeShow(oldPower, diff); });
}

void bindHomePorts(ports::Home& h) {
    h.ExitGamePanel.new_.bind([] { ExitGamePanel::new_(); });
    h.ModelManager.downloadSwitchTime.bind([] { return downloadSwitchTime(); });
    // The Android side learns that the game logic runs; elsewhere the bridge is not there.
    h.Keelhaven.gameLogicRunning.bind([] {
        if (GlobalSystem::exists())
            GlobalSystem::instance().hooks.callAndroid("com/morrowdale/games/keelhaven/Keelhaven", "gameLogicRunning", "()V", {});
    });
    // The scene layer and the player model, which load before the home port.
    h.SceneSystem.rendUI.bind([] {
        if (SceneSystem::exists()) SceneSystem::instance().rendUI();
    });
    h.PlayerOptData.addServerTime.bind([] {
        if (PlayerOptData::exists()) PlayerOptData::instance().addServerTime();
    });
    h.PlayerOptData.getplayergiftid.bind([] { return PlayerOptData::exists() ? PlayerOptData::instance().getplayergiftid() : 0; });
    h.PlayerOptData.getplayerwealtime.bind([]() -> long long {
        return PlayerOptData::exists() ? PlayerOptData::instance().getplayerwealtime() : 0;
    });
    // The guided tutorial's anchors on the home port.
    // A building's display node by the building's id.
    ports::records<ports::TutorialAnchor>().add({"BaseScene.getBuildingList", [](int id) -> engine::Node* {
                                                     const auto* list = BaseScene::getBuildingList();
                                                     if (!list) return nullptr;
                                                     auto it = list->find(id);
                                                     return it == list->end() || !it->second ? nullptr : it->second->dio.get();
                                                 }, {}});
    // The activity bar's button of the limited war (activity 999), else its first.
    ports::addTutorialAnchor("BaseUI.Getlimit_active_btn_list", BaseUI::Getlimit_active_btn_list);
    auto& b = h.BaseUI;
    b.setOwnedPaperFirstFlag.bind(BaseUI::setOwnedPaperFirstFlag);
    b.setOwnedCapFirstFlag.bind(BaseUI::setOwnedCapFirstFlag);
    b.setOwnedMedalFirstFlag.bind(BaseUI::setOwnedMedalFirstFlag);
    b.setOwnedJGFirstFlag.bind(BaseUI::setOwnedJGFirstFlag);
    b.setOwnedFormationFirstFlag.bind(BaseUI::setOwnedFormationFirstFlag);
    b.setJianZhangFirstFlag.bind(BaseUI::setJianZhangFirstFlag);
    b.setTelentFirstFlag.bind(BaseUI::setTelentFirstFlag);
    b.refreshEntry.bind(BaseUI::refreshEntry);
    b.showRadio.bind(BaseUI::showRadio);
    b.initChat.bind(BaseUI::initChat);
    b.chatNode.bind([]() -> engine::Node* {
        auto* ui = BaseUI::getInstance();
        return ui ? ui->find("bottomLeft", "chatNode") : nullptr;
    });
    b.onAward.bind(BaseUI::onAward);
    b.initZBIcon.bind(BaseUI::initZBIcon);
    h.MainScene.UCExitGame.bind([](const std::string& text) { MainScene::UCExitGame(text); });
    h.ModelManager.updateOnline.bind([] {
        if (ModelManager::exists()) ModelManager::instance().updateOnline();
    });
    auto& c = h.CanUseSystem;
    c.CheckGetOil.bind([] {
        if (CanUseSystem::exists()) CanUseSystem::instance().CheckGetOil();
    });
    c.cashtype.bind([] {
        const auto* data = CanUseSystem::exists() ? CanUseSystem::instance().getActivityData() : nullptr;
        return data ? data->cashtype() : 0;
    });
    c.getChatUseFlag.bind([] { return CanUseSystem::exists() && CanUseSystem::instance().getChatUseFlag(); });
}

// The cross-server bar draws the contests' catalogue.
void bindCrossServerList(ActivityCatalogue& kf) {
    auto& p = ports::contests().KFActivitySystem;
    kf.getOpenList = [&p] { return p.getOpenList(); };
    kf.getActivity = [&p](int id) -> std::optional<ActivityEntry> {
        const auto e = p.getActivityList(id);
        if (e.size() < 3) return std::nullopt;
        return ActivityEntry{e[0], e[1], e[2], {}, [&p, id] { p.openActivity(id); }};
    };
    kf.getTip = [&p](int id) { return p.getTip(id); };
    kf.getActiveFlag = [&p] { return p.getActiveFlag(); };
}

// A panel pushed on the stack folds the activity bars, except the bar whose
// button opened it; the stack's emptying forgets which bar that was.
void bindPanelStack(PanelStack& stack) {
    stack.hooks.foldActivityBars.bind([] {
        auto* s = BaseUIState::find();
        if (!s) return;
        if (!s->yy.isOpenPanel) BaseUI::resetActivityPos(false);
        if (!s->kf.isOpenPanel) BaseUI::resetKFActivityPos(false);
    });
    stack.hooks.stackEmptied.bind([] {
        if (auto* s = BaseUIState::find()) s->yy.isOpenPanel = s->kf.isOpenPanel = false;
    });
}

std::optional<std::pair<std::string, std::string>> militaryRankPictures(int type) {
    auto row = MilitaryRankDataLib::getDataByid(type);
    if (!row) return std::nullopt;
    return std::pair{row->picture, row->pic_ch_s};
}

void bindServicePorts(ports::Services& s) {
    s.SupplySystem.openPanel.bind(SupplySystem::openPanel);
}

// The limited-time bar reads the activity catalogue through its ports.
void bindActivityBar(ActivityCatalogue& yy) {
    yy.getOpenList = [] { return ports::activities().YYActivityBar.getOpenList(); };
    yy.getActivity = [](int id) -> std::optional<ActivityEntry> {
        auto b = ports::activities().YYActivityBar.getActivity(id);
        if (!b) return std::nullopt;
        return ActivityEntry{b->name, b->normal, b->press, b->time, b->fun};
    };
    yy.getTip = [](int id) { return ports::activities().YYActivityBar.getTipList(id); };
    yy.getActiveFlag = [] { return ports::activities().YYActivityBar.getActiveFlag(); };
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

}  // namespace

void addHomeModules(ModuleSet& set) {
    auto& baseUi = set.add<BaseUIState>();
    baseUi.militaryRank = militaryRankPictures;
    bindCrossServerList(baseUi.kf);
    bindActivityBar(baseUi.yy);
    set.add<SupplySystem>();
    if (PanelStack::exists()) {
        bindPanelStack(PanelStack::instance());
        PanelStack::instance().hooks.scenePictureAllowed.bind(scenePictureAllowed);
    }
    // A battle that leaves every screen behind closes them all first.
    ports::home().BasePanel.CloseAllPanel.bind([] { BasePanel::CloseAllPanel(); });
    if (SceneSystem::exists()) {
        auto& scenes = SceneSystem::instance();
        scenes.classes.BaseScene.bind([] { return std::make_shared<BaseScene>(); });
        scenes.classes.BaseUI.bind([] { return std::make_shared<BaseUI>(); });
    }
    if (ReplyPorts::exists()) bindReplyPorts(ReplyPorts::instance());
    if (ModelPorts::exists()) bindModelPorts(ModelPorts::instance());
    if (ports::Home::exists()) bindHomePorts(ports::home());
    if (ports::Services::exists()) bindServicePorts(ports::services());
    addHomeTickRows();
}

}  // namespace kh
