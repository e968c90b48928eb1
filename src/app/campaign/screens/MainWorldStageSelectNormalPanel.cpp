/*
 * Lists the stages of one normal campaign and acts on the chosen one. The stage list is read from
 * MainStageOptData and not from the campaign id passed to open, so that campaign's list has to be
 * in place before the panel opens. The buttons are wired once and read the campaign and the choice
 * from the live panel at the tap. A change of choice goes through selected_ and then redraw, which
 * rebuilds the rows, the information and the visibility of the buy button from the current data.
 */
#include "app/campaign/screens/MainWorldStageSelectNormalPanel.h"

#include "app/campaign/BattleSweepSystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/StageCountSystem.h"
#include "app/campaign/UnlockSystem.h"
#include "app/tables/CampaignTables.h"
#include "app/tables/StageTables.h"
#include "app/models/MainStageOptData.h"
#include "app/ports/campaign/CampaignStagesShown.h"
#include "app/ports/campaign/ChosenStageShown.h"
#include "app/shell/managers/EventManager.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/CampaignScreenKit.h"
#include "app/campaign/screens/MainWorldCampaignUI.h"

namespace kh {

using namespace campaignkit;

namespace {

const std::vector<MainStageOptData::Entry>* list() {
    return &MainStageOptData::instance().getCampaignList();
}

// The result points into the model's own list, so it is good just until that list changes. Callers
// look the entry up again by id instead of keeping the pointer.
const MainStageOptData::Entry* entryOf(int stageId) {
    if (!list()) return nullptr;
    for (const auto& e : *list())
        if (e.baseData.id == stageId) return &e;
    return nullptr;
}

// The stage to fight next: the last stage of the list that is not locked.
int playable() {
    // With stages 101 and 102 open and 103 locked the result is 102. It stays 0 when the list is
    // empty or wholly locked, and 0 then stands for no choice.
    int id = 0;
    if (list())
        for (const auto& e : *list())
            if (!e.isLock) id = e.baseData.id;
    return id;
}

}  // namespace

// The table row and the list entry are read independently: a stage missing from one of them still
// gets the other's values, and the rest keep the defaults of StageView. A stage counts as won as
// soon as its entry has server data.
StageView MainWorldStageSelectNormalPanel::viewOf(int stageId) {
    StageView v;
    v.id = stageId;
    const auto row = StageDataLib::getDataById(stageId);
    const auto* e = entryOf(stageId);
    if (row) {
        v.name = row->name.empty() ? std::to_string(stageId) : row->name;
        v.desc = row->desc;
        v.oil = row->costOil;
        v.allowed = row->dayAtkCount;
    }
    if (e) {
        v.locked = e->isLock;
        v.won = e->serverData.has_value();
        if (e->serverData) {
            v.fought = e->serverData->todaycount();
            v.star = e->serverData->star();
        }
    }
    return v;
}

std::shared_ptr<MainWorldStageSelectNormalPanel> MainWorldStageSelectNormalPanel::open(int campaignId) {
    // Opened again over itself (another campaign's list), the screen keeps
    // its buttons: they read the campaign and the stage at the tap.
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->campaign_ = campaignId;
    // Reads the list now held by the model, hence the need to have received this campaign's stages
    // first.
    p->selected_ = playable();
    const auto campaignRow = CampaignDataLib::getDataById(campaignId);
    setText(p->layout.get(), "txt_title", campaignRow ? campaignRow->name : std::to_string(campaignId));
    setText(p->layout.get(), "btn_fight/txt_name", numText("panel_stage_btn_fight"));
    setText(p->layout.get(), "btn_sweep/txt_name", numText("panel_stage_btn_sweep"));
    setText(p->layout.get(), "btn_buy/txt_name", numText("panel_stage_btn_buy"));
    const auto* stages = StageDataLib::getStageListByCampaign(campaignId);
    UnlockSystem::instance().StageCount = stages ? static_cast<int>(stages->size()) : 0;
    std::weak_ptr<MainWorldStageSelectNormalPanel> weak = p;
    if (fresh) wire(weak);
    // The stage a blueprint source chose is the one shown, with the pointer
    // over its fight.
    if (const int source = MainWorldSystem::instance().takeSourceStage(); source > 0) {
        // A source stage that is not in the list, or is locked, leaves the choice at the stage to
        // fight next. The event below is sent in either case, provided the layout has the fight
        // button.
        if (const auto* e = entryOf(source); e && !e->isLock) p->selected_ = source;
        if (auto* fight = find(p->layout.get(), "btn_fight/btn")) {
            const auto size = fight->getContentSize();
            // The centre is taken in the button's own space and then converted: a button of 100 by
            // 40 gives the local point (50, 20), whatever its parents' positions are.
            const auto centre = fight->convertToWorldSpace({size.width / 2, size.height / 2});
            dispatchGameEvent(
                ports::ChosenStageShown{.x = centre.x, .y = centre.y, .width = size.width, .height = size.height});
        }
    }
    // Drawn after the source stage has been taken, so the rows and the information already show
    // the final choice.
    p->redraw();
    // While the guided tutorial runs, its next step points at the fight button.
    dispatchGameEvent(ports::CampaignStagesShown{});
    return p;
}

void MainWorldStageSelectNormalPanel::wire(const std::weak_ptr<MainWorldStageSelectNormalPanel>& weak) {
    // The caller still holds the shared pointer here, so the lock succeeds. The handlers below
    // keep the weak one, so that they do not hold the panel alive, and most check it at the tap.
    auto* root = weak.lock()->layout.get();
    onTap(root, "topLeft/btn", [] {
        close();
        MainWorldCampaignUI::goHome();
    });
    onTap(root, "btn_fight/btn", [weak] {
        auto s = weak.lock();
        if (!s) return;
        // A campaign none of whose stages is open has nothing to fight.
        const auto* e = entryOf(s->selected_);
        if (!e || e->isLock) return scenekit::toast(scenekit::text("panel_stage_locked"));
        const auto row = StageDataLib::getDataById(e->baseData.id);
        // Without a table row the experience and gold are passed as 0.
        MainWorldSystem::instance().sendNormalBattle(*e, s->campaign_, row ? row->exp : 0, row ? row->gold : 0);
    });
    onTap(root, "btn_sweep/btn", [weak] {
        auto s = weak.lock();
        if (!s) return;
        auto& sweeps = BattleSweepSystem::instance();
        sweeps.BattleSweepSystem_Open.set();
        sweeps.openPanel(s->selected_, s->campaign_);
    });
    onTap(root, "btn_buy/btn", [weak] {
        auto s = weak.lock();
        if (!s) return;
        if (StageCountSystem::instance().BuyCheck(s->selected_, s->campaign_))
            scenekit::toast(scenekit::text("panel_stage_buy_not_needed"));
    });
}

// An id outside the list is ignored and a locked stage just gets a notice; in both cases the
// earlier choice stays. The stage talk is checked after the redraw, so the new choice is already
// drawn when a talk starts.
void MainWorldStageSelectNormalPanel::select(int stageId) {
    const auto* e = entryOf(stageId);
    if (!e) return;
    if (e->isLock) return scenekit::toast(scenekit::text("panel_stage_locked"));
    selected_ = stageId;
    redraw();
    if (UnlockSystem::instance().Stage_Talk_Check(stageId)) {
        auto& u = UnlockSystem::instance();
        u.LocalAddStageTalk_Current(stageId);
        u.Stage_talk(stageId, nullptr);
    }
}

void MainWorldStageSelectNormalPanel::redraw() {
    LayoutNode* anchor = dynamic_cast<LayoutNode*>(find(layout.get(), "stage_list"));
    // A layout without a "stage_list" node gets its rows directly under its root.
    engine::Node* holder = anchor ? static_cast<engine::Node*>(anchor) : layout.get();
    if (auto* old = holder->getChildByName("rows")) old->removeFromParent();
    auto rows = engine::Node::create();
    rows->setName("rows");
    holder->addChild(rows);
    float y = 0;
    std::weak_ptr<MainWorldStageSelectNormalPanel> weak =
        std::static_pointer_cast<MainWorldStageSelectNormalPanel>(shared_from_this());
    if (list()) {
        for (const auto& e : *list()) {
            const int id = e.baseData.id;
            auto r = stageview::row(viewOf(id), id == selected_);
            // A row that could not be made is skipped before y moves, so it leaves no gap: the
            // rows that are made stand at 0, -76, -152 and so on.
            if (!r) continue;
            r->setPosition(0, y);
            // The handler keeps the id and not the entry, because the list may have changed by the
            // time of the tap.
            onTap(r.get(), "btn_bg", [weak, id] {
                if (auto s = weak.lock()) s->select(id);
            });
            rows->addChild(r);
            y -= 76;
        }
    }
    const auto v = viewOf(selected_);
    stageview::info(layout.get(), v);
    const auto row = StageDataLib::getDataById(selected_);
    // With no stage chosen there is no row to read, and the button is hidden as it is for a stage
    // whose resetCount is 0.
    show(layout.get(), "btn_buy", row && row->resetCount > 0);
}

// Does its work on an open panel and recomputes the choice from the current list, whereas
// refreshItem keeps the player's choice.
void MainWorldStageSelectNormalPanel::setstageindex() {
    ifOpen([](MainWorldStageSelectNormalPanel& p) {
        p.selected_ = playable();
        p.redraw();
    });
}

void MainWorldStageSelectNormalPanel::refreshItem() {
    ifOpen([](MainWorldStageSelectNormalPanel& p) { p.redraw(); });
}

}  // namespace kh
