/*
 * Builds the pop-up for one world campaign stage and fills it from MainWorldSystem's data. Opening
 * wires the buttons and fixed captions once; redraw then rewrites the parts that vary, and
 * refreshPage runs it again if the panel is open. The panel itself keeps only the stage number, so
 * the figures shown are read from the shared system at each redraw.
 */
#include "app/campaign/screens/WorldCampaignPanel.h"

#include "app/campaign/MainWorldSystem.h"
#include "app/tables/StageTables.h"
#include "app/campaign/CampaignMapData.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/CampaignAwardScreens.h"
#include "app/campaign/screens/CampaignScreenKit.h"

namespace kh {

using namespace campaignkit;


std::shared_ptr<WorldCampaignPanel> WorldCampaignPanel::open(int stageId) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->stage_ = stageId;
    LayoutNode* r = p->layout.get();
    setText(r, "txt_title", numText("ui_world_battle_title"));
    setText(r, "btn_fight/txt_name", numText("panel_stage_btn_fight"));
    setText(r, "btn_sweep/txt_name", numText("panel_stage_btn_sweep"));
    setText(r, "btn_buy/txt_name", numText("panel_stage_btn_buy"));
    onTap(r, "btn_fight/btn", [stageId] {
        MainWorldSystem::instance().fightWorldStage(stageId);
    });
    onTap(r, "btn_sweep/btn", [stageId] {
        auto& w = MainWorldSystem::instance();
        // With no attempts left the tap ends in a toast and no request is sent; otherwise it asks
        // for one sweep.
        if (w.worldAttemptsLeft(stageId) <= 0) return scenekit::toast(scenekit::text("panel_sweep_windword_2"));
        w.sendSweepRequest(stageId, 1);
    });
    onTap(r, "btn_buy/btn", [stageId] { WorldCampaignBuyTimesPanel::open(stageId, false); });
    onTap(r, "btn_buff_attack/btn", [stageId] { WorldCampaignBuyBuffPanel::open(stageId); });
    onTap(r, "btn_buff_hurt/btn", [stageId] { WorldCampaignBuyBuffPanel::open(stageId); });
    onTap(r, "btn_gift/btn", [stageId] {
        MainWorldSystem::instance().sendGetItem(stageId);
    });
    p->redraw();
    return p;
}

void WorldCampaignPanel::redraw() {
    auto& w = MainWorldSystem::instance();
    const auto& stages = w.getWorldCampaignData().stages;
    auto it = stages.find(stage_);
    // A stage without a record is drawn from a default one.
    const WorldStageData s = it == stages.end() ? WorldStageData{} : it->second;
    std::string name = std::to_string(stage_);
    // The stage number stays as the name, such as 12, when the lookup is unset, finds no row or
    // gives an empty name.
    if (CampaignMapData::instance().worldStage)
        if (auto row = CampaignMapData::instance().worldStage(stage_, s.bossindex)) name = row->second.empty() ? name : row->second;
    LayoutNode* r = layout.get();
    setText(r, "txt_stage_name", name);
    stars(r, s.star);
    setText(r, "txt_count", numText("ui_world_battle_count_left", {w.worldAttemptsLeft(stage_)}));
    setText(r, "txt_buff_attack", numText("ui_world_battle_buff_attack", {s.add_attack}));
    setText(r, "txt_buff_hurt", numText("ui_world_battle_buff_hurt", {s.reduce_hurt}));
    // The gift shows at exactly three stars, and only while getreward is 0.
    show(r, "btn_gift", s.star == 3 && s.getreward == 0);
}

void WorldCampaignPanel::refreshPage() {
    ifOpen([](WorldCampaignPanel& p) { p.redraw(); });
}

}  // namespace kh
