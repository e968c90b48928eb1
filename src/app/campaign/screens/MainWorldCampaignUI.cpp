#include "app/campaign/screens/MainWorldCampaignUI.h"
#include "app/campaign/screens/QuizScreens.h"
#include "app/campaign/screens/CampaignAwardScreens.h"

#include "app/campaign/ChengJiuSystem.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/requests/SocketSender.h"
#include "app/base/SceneSystem.h"
#include "app/tables/CampaignTables.h"
#include "app/kit/AudioManager.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/CampaignScreenKit.h"
#include "app/campaign/screens/QuickSweepScreens.h"
#include "app/base/ReplyScreen.h"
#include "engine/Pressable.h"
#include "platform/Log.h"

#include <utility>
#include "app/ports/Events.h"
#include "app/ports/Tutorial.h"
#include "app/base/TutorialManager.h"
#include "app/models/PlayerOptData.h"

namespace kh {

using namespace campaignkit;

namespace {

MainWorldCampaignUI* liveCampaignUI = nullptr;


const char* arrow(int side) { return side == 1 ? "btn_up" : "btn_down"; }

}  // namespace

MainWorldCampaignUI::MainWorldCampaignUI() {
    root_ = loadScreen(kLayout, "MainWorldCampaignUI");
    container = root_;
    liveCampaignUI = this;
    LayoutNode* r = root_.get();
    onTap(r, "btn_close/btn", [] {
        AudioManager::playSound(SOUND_BTN);
        // Home from the map ends the tutorial's hold on it: its first-run
        // flag and its overlay go, and the pause it set at level 2.
        if (auto* t = TutorialManager::find()) {
            if (PlayerOptData::instance().getLevel() == 2) t->pause = false;
            t->first = false;
        }
        ports::Tutorial::get().CleanPanel();
        if (auto* w = MainWorldSystem::find()) w->clearLookArea();
        SceneSystem::instance().initBaseScene();
    });
    onTap(r, "btn_up/btn", [] {
        if (auto* w = MainWorldSystem::find()) w->upArea();
    });
    onTap(r, "btn_down/btn", [] {
        if (auto* w = MainWorldSystem::find()) w->downArea();
    });
    // The locked arrows stand for an area beyond the newest reached: the next
    // one says the area is not open yet, the previous one takes no touch.
    for (const char* side : {"btn_up/locked", "btn_down/locked"}) {
        show(r, side, false);
        if (auto* b = find(r, side)) b->setColor({128, 128, 128});
    }
    onTap(r, "btn_down/locked", [] { scenekit::toast(scenekit::text("ui_mainWorld_notOpen")); });
    onTap(r, "tab_normal/btn", [] {
        if (auto* w = MainWorldSystem::find(); w && w->getCurrentBattleType() != MainWorldSystem::BATTLE_TYPE_NORMAL) w->sendEnterNormal();
    });
    onTap(r, "tab_special/btn", [] {
        if (auto* w = MainWorldSystem::find(); w && w->getCurrentBattleType() != MainWorldSystem::BATTLE_TYPE_SPECIAL) w->sendEnterSpecial();
    });
    onTap(r, "btn_reward/btn", [] {
        const bool normal = !MainWorldSystem::find() || MainWorldSystem::find()->getCurrentBattleType() == MainWorldSystem::BATTLE_TYPE_NORMAL;
        const int area = MainWorldSystem::find() ? MainWorldSystem::find()->getLookArea() : 0;
        if (normal) NormalStageRewardPanel::open(area);
        else SpecialStageRewardPanel::open(area);
    });
    onTap(r, "btn_quick/btn", [] {
        QuickSweepPanel::tryOpen(!MainWorldSystem::find() || MainWorldSystem::find()->getCurrentBattleType() != MainWorldSystem::BATTLE_TYPE_SPECIAL);
    });
    // The campaign ranking: type 3 on the elite campaign, else 2.
    onTap(r, "btn_rank/btn", [] {
        const bool elite = MainWorldSystem::find() && MainWorldSystem::find()->getCurrentBattleType() == MainWorldSystem::BATTLE_TYPE_SPECIAL;
        openMainWorldRank(elite ? 3 : 2);
    });
    setText(r, "btn_quick/txt_name", numText("ui_mainworld_campaign_btn_quick"));
    setText(r, "btn_rank/txt_name", numText("ui_mainworld_campaign_btn_rank"));
    setText(r, "tab_normal/txt_name", numText("ui_mainworld_campaign_tab_normal"));
    setText(r, "tab_special/txt_name", numText("ui_mainworld_campaign_tab_special"));
    setText(r, "btn_reward/txt_name", numText("ui_mainworld_campaign_btn_reward"));
    for (const char* f : {"btn_up/flag", "btn_down/flag", "btn_reward/flag"}) show(r, f, false);
    followTaskJump();
}

// A jump that entered the normal campaign (a daily task's, the reward
// double's, an achievement's) goes on to the elite campaign or the world
// campaign it names; each flag is taken once.
void MainWorldCampaignUI::followTaskJump() {
    auto* found = DayMissionSystem::find();
    if (!found || !MainWorldSystem::find()) return;
    auto& tasks = *found;
    if (std::exchange(tasks.special_flag, false)) MainWorldSystem::find()->sendEnterSpecial();
    if (std::exchange(tasks.world_campaign_flag, false)) {
        MainWorldSystem::find()->setIfOpenWorldCampaign(true);
        scenekit::send([](SocketSender& s) { s.RequestWorldCampaign(); });
    }
    // The reward double's shortcut to the elite campaign.
    if (ports::Events::get().goToSpecial()) MainWorldSystem::find()->sendEnterSpecial();
    // An achievement's Go to the elite campaign.
    if (auto* feats = ChengJiuSystem::find(); feats && std::exchange(feats->special_flag, false))
        MainWorldSystem::find()->sendEnterSpecial();
}

MainWorldCampaignUI::~MainWorldCampaignUI() {
    if (liveCampaignUI == this) liveCampaignUI = nullptr;
}

void MainWorldCampaignUI::clear() {
    if (liveCampaignUI == this) liveCampaignUI = nullptr;
    SceneObject::clear();
    root_.reset();
}

MainWorldCampaignUI* MainWorldCampaignUI::current() { return liveCampaignUI; }

void MainWorldCampaignUI::setTitle(int area) {
    if (!liveCampaignUI) return;
    const auto row = AreaDataLib::getDataById(area);
    setText(liveCampaignUI->root(), "txt_title", row ? row->name : std::string{});
}

void MainWorldCampaignUI::setRewardState() {
    if (!liveCampaignUI) return;
    auto* w = MainWorldSystem::find();
    const bool normal = !w || w->getCurrentBattleType() != MainWorldSystem::BATTLE_TYPE_SPECIAL;
    const bool up = w && w->GetIfShowAreaRedPot(true, normal);
    const bool down = w && w->GetIfShowAreaRedPot(false, normal);
    show(liveCampaignUI->root(), "btn_up/flag", up);
    show(liveCampaignUI->root(), "btn_down/flag", down);
    show(liveCampaignUI->root(), "btn_reward/flag", w && w->areaHasAwardReady(w->getLookArea(), normal));
}

void MainWorldCampaignUI::setUpAndDownVisible(int side, bool on) {
    if (liveCampaignUI) show(liveCampaignUI->root(), arrow(side), on);
}

void MainWorldCampaignUI::setUpAndDownEnable(int side, bool on) {
    if (!liveCampaignUI) return;
    // The arrow leads on; its locked look stands in while the area is not reached.
    show(liveCampaignUI->root(), std::string(arrow(side)) + "/btn", on);
    show(liveCampaignUI->root(), std::string(arrow(side)) + "/locked", !on);
}

}  // namespace kh
