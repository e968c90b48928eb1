/*
 * Shows the elite stage of one campaign and starts its battle. The view is rebuilt from the
 * campaign's special entry and the special-stage table on each redraw and again inside fight, so
 * the checks at a tap use the current oil, fights and stars rather than what was drawn. The sweep
 * button instead keeps the elite id found at opening, and goes to the sweep panel or, with no
 * attempts left, to checkCountSpec.
 */
#include "app/campaign/screens/MainWorldStageSelectElitePanel.h"
#include "app/campaign/screens/BattleSweepPanel.h"
#include "app/campaign/UnlockSystem.h"

#include "app/base/SceneKit.h"
#include "app/campaign/BattleSweepSystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/screens/CampaignScreenKit.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/campaign/MAINWORLD_BAKE.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/StageTables.h"

namespace kh {

using namespace campaignkit;

namespace {

const MainStageOptData::Entry* specialEntryOf(int campaign) {
    return MainWorldSystem::instance().checkSpecial(campaign);
}

}  // namespace

StageView MainWorldStageSelectSpecialPanel::viewOf(int campaign) {
    StageView v;
    const auto* e = specialEntryOf(campaign);
    // Without an entry the id is made from the campaign number, so campaign 12 gives 100012. The
    // table's texts and cost can then still be shown, while won, fought and star keep their
    // defaults.
    v.id = e ? e->baseData.id : 100000 + campaign;
    const auto row = StageSpecialDataLib::getDataById(v.id);
    if (row) {
        v.name = row->name.empty() ? std::to_string(v.id) : row->name;
        v.desc = row->desc;
        v.oil = row->costOil;
        v.allowed = row->dayAtkCount;
    }
    if (e && e->serverData) {
        v.won = true;
        v.fought = e->serverData->todaycount();
        v.star = e->serverData->star();
    }
    return v;
}

bool MainWorldStageSelectSpecialPanel::fight(int campaign) {
    const auto v = viewOf(campaign);
    const int oil = PlayerOptData::instance().getOil();
    if (v.oil > oil) {
        MainWorldSystem::oilShortage();
        return false;
    }
    // The day's limit counts once the entry has server data: with 3 allowed and 3 fought nothing
    // is left and the battle is refused. Oil is checked first, so a player short of both gets just
    // the oil notice.
    if (v.won && v.allowed - v.fought <= 0) {
        scenekit::toast(scenekit::text("panel_MainWorldStageSelectNormalPanel_txt_WindWord"));
        return false;
    }
    // Stored before the battle is announced and started, so the star count from before the fight
    // is kept.
    MainWorldSystem::instance().oldStar = v.star;
    dispatchGameEvent(EventDefines::MAINWORLD_BAKE{MainWorldSystem::BATTLE_TYPE_SPECIAL, v.id});
    UnlockSystem::startEliteBattle(v.id);
    return true;
}

std::shared_ptr<MainWorldStageSelectSpecialPanel> MainWorldStageSelectSpecialPanel::open(int campaign) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->campaign_ = campaign;
    p->elite_ = viewOf(campaign).id;
    setText(p->layout.get(), "txt_title", numText("panel_stage_elite_title"));
    setText(p->layout.get(), "btn_fight/txt_name", numText("panel_stage_btn_fight"));
    setText(p->layout.get(), "btn_sweep/txt_name", numText("panel_stage_btn_sweep"));
    show(p->layout.get(), "btn_buy", false);
    // The way home belongs to the campaign's own stage panel.
    show(p->layout.get(), "topLeft", false);
    onTap(p->layout.get(), "btn_fight/btn", [campaign] { fight(campaign); });
    const int elite = p->elite_;
    onTap(p->layout.get(), "btn_sweep/btn", [elite] {
        if (BattleSweepSystem::eliteAttemptsLeft(elite) <= 0) return BattleSweepSystem::instance().checkCountSpec(elite);
        BattleSweepPanel::open(elite, 0, true);
    });
    p->redraw();
    return p;
}

void MainWorldStageSelectSpecialPanel::redraw() {
    const auto v = viewOf(campaign_);
    if (auto* holder = find(layout.get(), "stage_list")) {
        // The former row is found by its name and removed, so repeated redraws do not stack rows.
        if (auto* old = holder->getChildByName("rows")) old->removeFromParent();
        if (auto r = stageview::row(v, true)) {
            r->setName("rows");
            holder->addChild(r);
        }
    }
    stageview::info(layout.get(), v);
}

}  // namespace kh
