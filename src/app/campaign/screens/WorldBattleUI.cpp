#include "app/campaign/screens/WorldBattleUI.h"

#include "app/campaign/MainWorldSystem.h"
#include "app/base/SceneSystem.h"
#include "app/tables/VipTables.h"
#include "app/models/PlayerOptData.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/CampaignScreenKit.h"
#include "app/campaign/screens/QuickSweepScreens.h"
#include "app/base/ReplyScreen.h"
#include "engine/Pressable.h"
#include "platform/Log.h"

namespace kh {

using namespace campaignkit;

namespace {

WorldBattleUI* liveWorldBattleUI = nullptr;

}  // namespace

WorldBattleUI::WorldBattleUI() {
    root_ = loadScreen(kLayout, "WorldBattleUI");
    container = root_;
    liveWorldBattleUI = this;
    setText(root_.get(), "txt_title", numText("ui_world_battle_title"));
    setText(root_.get(), "btn_onekey/txt_name", numText("ui_world_battle_btn_onekey"));
    onTap(root_.get(), "btn_close/btn", [] {
        MainWorldSystem::instance().sendEnterNormal();
    });
    onTap(root_.get(), "btn_onekey/btn", [] {
        if (oneKeyAllowed()) MainWorldSystem::instance().OneKeyFight();
    });
    setText(root_.get(), "btn_quick/txt_name", numText("ui_world_battle_btn_quick"));
    onTap(root_.get(), "btn_quick/btn", [] { QuickWorldSweepPanel::tryOpen(); });
    ResetOneKeyBtn();
}

WorldBattleUI::~WorldBattleUI() {
    if (liveWorldBattleUI == this) liveWorldBattleUI = nullptr;
}

void WorldBattleUI::clear() {
    if (liveWorldBattleUI == this) liveWorldBattleUI = nullptr;
    SceneObject::clear();
    root_.reset();
}

WorldBattleUI* WorldBattleUI::current() { return liveWorldBattleUI; }

bool WorldBattleUI::oneKeyAllowed() {
    const auto* pkg = MainWorldSystem::instance().worldCampaignPkg();
    const auto need = ViplDataLib::getworldQuickSweep();
    const int vip = PlayerOptData::instance().getViplevel();
    if (!need || vip < *need) {
        scenekit::toast(scenekit::text("panel_onekey_supply_vip_unopen", {LangArg(static_cast<long long>(need.value_or(0)))}));
        return false;
    }
    if (!pkg || !pkg->worldwar_history()) {
        scenekit::toast(scenekit::text("panel_AlertWorldCampaignOneKey_com_4"));
        return false;
    }
    if (pkg->nobuff_stage_max() == 0) {
        scenekit::toast(scenekit::text("panel_AlertWorldCampaignOneKey_com_3"));
        return false;
    }
    return true;
}

void WorldBattleUI::ResetOneKeyBtn() {
    if (!liveWorldBattleUI) return;
    const auto* pkg = MainWorldSystem::instance().worldCampaignPkg();
    if (auto* b = dynamic_cast<engine::Pressable*>(find(liveWorldBattleUI->root(), "btn_onekey/btn")))
        b->setEnabled(!(pkg && pkg->quick_sweep() == 1));
}

}  // namespace kh
