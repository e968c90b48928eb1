/*
 * Lists three-star stages and lets the player sweep them or buy fights row by row. Opening goes
 * through the gates in tryOpen, reuses the open panel or builds one, then rebuild fills stageIds,
 * which the list callbacks read by index. A tap stores its stage id in cur; applyPurchase and
 * sweepDone take no id and find their stage through cur. The static refresh methods redraw the
 * texts without choosing the stages again.
 */
#include "app/campaign/screens/QuickSweepScreens.h"

#include <algorithm>

#include "app/campaign/BattleSweepSystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/StageCountSystem.h"
#include "app/tables/StageTables.h"
#include "app/tables/VipTables.h"
#include "app/models/MainStageOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/campaign/CampaignMapData.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/CampaignAwardScreens.h"
#include "app/campaign/screens/CampaignScreenKit.h"
#include "app/campaign/screens/PveScreenKit.h"
#include "app/protocol/ServerValues.h"

namespace kh {

using namespace campaignkit;

namespace {

// The lowest star count that puts a stage in either panel's list.
constexpr int kThreeStars = 3;

MainWorldSystem& world() { return MainWorldSystem::instance(); }
BattleSweepSystem& sweeps() { return BattleSweepSystem::instance(); }

// Without player data the level counts as 0, so the level gate refuses instead of letting the
// player through.
int level() { return PlayerOptData::find() ? PlayerOptData::find()->getLevel() : 0; }

// The VIP gate of a quick sweep: the lowest VIP level whose row allows it.
bool vipAllows(std::optional<int> lowest) {
    // Missing player data counts as VIP 0. An empty lowest refuses at every VIP level, and the
    // toast then names level 0.
    const int vip = PlayerOptData::find() ? PlayerOptData::find()->getViplevel() : 0;
    if (lowest && vip >= *lowest) return true;
    scenekit::toast(numText("panel_onekey_supply_vip_unopen", {lowest.value_or(0)}));
    return false;
}

std::string oilText() { return std::to_string(PlayerOptData::find() ? PlayerOptData::find()->getOil() : 0); }

}  // namespace

// ---- normal and elite ----

void QuickSweepPanel::tryOpen(bool normal) {
    // The VIP gate shows its own toast, so a player who fails both gates sees only the VIP text.
    if (!vipAllows(normal ? ViplDataLib::getSupermopup_normal() : ViplDataLib::getSupermopup_elite())) return;
    if (level() < kLevel) return scenekit::levelToast(kLevel);
    open(normal);
}

// Layout and list are built once. A second call on an open panel only switches the kind and
// refills the ids, which works because the row callbacks read normal from the panel each time they
// run.
std::shared_ptr<QuickSweepPanel> QuickSweepPanel::open(bool normal) {
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        // The panel owns the list and the list holds these callbacks, so a shared pointer captured
        // here would keep the panel alive through itself.
        std::weak_ptr<QuickSweepPanel> weak = p;
        auto count = [weak] {
            auto self = weak.lock();
            return self ? static_cast<int>(self->stageIds.size()) : 0;
        };
        p->list_ = pvescreen::rowList(p->layout.get(), "list", kRow, 880, 90, count, [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            // Rows count from 1 and stageIds from 0: row 1 shows stageIds[0]. An index outside the
            // current ids leaves the row untouched.
            if (!self || i < 1 || i > static_cast<int>(self->stageIds.size())) return;
            const int id = self->stageIds[static_cast<std::size_t>(i - 1)];
            std::string name;
            int left = 0, most = 0;
            if (self->normal) {
                // Inside this branch row is the stage's table entry and hides the layout row of
                // the same name. Without an entry the id stands in for the name and the daily
                // total shows 0.
                const auto row = StageDataLib::getDataById(id);
                name = row ? row->name : std::to_string(id);
                left = BattleSweepSystem::attemptsLeft(id);
                most = row ? row->dayAtkCount : 0;
            } else {
                const auto row = StageSpecialDataLib::getDataById(id);
                name = row ? row->name : std::to_string(id);
                left = BattleSweepSystem::eliteAttemptsLeft(id);
                most = row ? row->dayAtkCount : 0;
            }
            pvescreen::label(&row, "txt_name", name);
            pvescreen::label(&row, "txt_count", numText("panel_quick_sweep_left", {std::max(0, left), most}));
            // Only normal stages sell more fights.
            pvescreen::show(&row, "btn_buy", self->normal && left <= 0);
            pvescreen::label(&row, "btn_buy/txt_name", numText("panel_stage_btn_buy"));
            // The pair holds the button's text first and the number of fights second; sweep()
            // takes the second half of the same call, so button and request follow one rule.
            const auto label = self->normal ? sweeps().getSweepCount(id, BattleSweepSystem::SWEEP_TYPE_FIVE).first
                                            : sweeps().getSpeSweepCount(id, BattleSweepSystem::SWEEP_TYPE_FIVE).first;
            pvescreen::label(&row, "btn_sweep/txt_name", label);
            pvescreen::onTap(&row, "btn_sweep/btn_red", [weak, id] {
                if (auto s = weak.lock()) s->sweep(id);
            });
            pvescreen::onTap(&row, "btn_buy/btn_blue", [weak, id] {
                auto s = weak.lock();
                if (!s) return;
                // Set before the purchase check, because applyPurchase credits whichever stage cur
                // names.
                s->cur = id;
                if (StageCountSystem::instance().BuyCheck(id, MainStageOptData::campaignOfStage(id)))
                    scenekit::toast(numText("battleResult_saodang_2"));
            });
        });
    }
    // The kind must be set before rebuild, which picks the stage source and the title by it.
    p->normal = normal;
    p->rebuild();
    return p;
}

// The three-star stages of the kind, in stage order.
void QuickSweepPanel::rebuild() {
    // Entries without server data are skipped, as their stars are unknown. The list is reset last,
    // since its callbacks read stageIds and must see the finished, sorted ids.
    stageIds.clear();
    const auto& s = MainStageOptData::instance();
    if (normal) {
        for (const auto& e : s.getAllStageList())
            if (e.serverData && e.serverData->star() >= kThreeStars) stageIds.push_back(e.baseData.id);
    } else {
        for (const auto& [campaign, e] : s.getSpecialList())
            if (e.serverData && e.serverData->star() >= kThreeStars) stageIds.push_back(e.baseData.id);
    }
    std::sort(stageIds.begin(), stageIds.end());
    LayoutNode* r = layout.get();
    setText(r, "txt_title", numText(normal ? "panel_quick_sweep_title" : "panel_quick_sweep_title_elite"));
    setText(r, "txt_oil", oilText());
    setText(r, "txt_empty", stageIds.empty() ? numText("panel_quick_sweep_empty") : std::string{});
    if (list_) list_->reset();
}

// A sweep of as many fights as allowed: no fights left offers the purchase
// (normal stages), the checks show their texts, then the request goes out.
void QuickSweepPanel::sweep(int id) {
    auto& s = sweeps();
    // Stored before any early return, so that a purchase offered from here, or the sweep's result,
    // lands on this stage.
    cur = id;
    if (normal) {
        if (BattleSweepSystem::attemptsLeft(id) <= 0) return s.checkCount(id, MainStageOptData::campaignOfStage(id));
        const int count = s.getSweepCount(id, BattleSweepSystem::SWEEP_TYPE_FIVE).second;
        // The count is tested first, so sweepCheck never gets zero or less; a refusal by either
        // ends the tap with no request sent.
        if (count <= 0 || !s.sweepCheck(id, count)) return;
        s.getRealBattleCount(count);
        s.sendNormalSweepBattle(id, count);
    } else {
        // Elite stages follow the same order through their own checks: attempts left, count,
        // check, request.
        if (BattleSweepSystem::eliteAttemptsLeft(id) <= 0) return s.checkCountSpec(id);
        const int count = s.getSpeSweepCount(id, BattleSweepSystem::SWEEP_TYPE_FIVE).second;
        if (count <= 0 || !s.SpesweepCheck(id, count)) return;
        s.getRealBattleCount(count);
        s.sendSpeSweepBattle(id, count);
    }
}

// False also when no panel is open, so false alone does not mean that elite stages are listed.
bool QuickSweepPanel::isNoralSweep() {
    auto p = panel();
    return p && p->normal;
}

int QuickSweepPanel::getCurNormalData() {
    auto p = panel();
    return p ? p->cur : 0;
}

// Changes only the local copy of the normal stage's data: today's fights go back to 0 and the
// purchase count rises. Nothing is redrawn here; the row shows the new numbers after
// refreshCurItem.
void QuickSweepPanel::applyPurchase() {
    auto p = panel();
    if (!p || !p->normal) return;
    auto* e = MainStageOptData::instance().getNormalstageOptBy(p->cur);
    if (!e || !e->serverData) return;
    e->serverData->set_todaycount(0);
    e->serverData->set_todaybuycnt(servervalue::addUpTo(e->serverData->todaybuycnt(), 1));
}

// Books the fights on the stage in cur, then redraws, so the row's remaining attempts reflect the
// sweep.
void QuickSweepPanel::sweepDone(int fights) {
    auto p = panel();
    if (!p) return;
    auto& s = MainStageOptData::instance();
    if (p->normal) {
        if (auto* e = s.getNormalstageOptBy(p->cur); e && e->serverData)
            e->serverData->set_todaycount(servervalue::addUpTo(e->serverData->todaycount(), fights));
    }
    // The elite counts come with the elite list that the sweep's return asks for.
    refreshCurItem();
}

// Redraws the rows from current data but keeps stageIds as they are; a stage that has just earned
// its third star joins the list only when open() runs rebuild.
void QuickSweepPanel::refreshCurItem() {
    ifOpen([](QuickSweepPanel& p) {
        setText(p.layout.get(), "txt_oil", oilText());
        if (p.list_) p.list_->reset();
    });
}

// Touches only the oil text, so an oil change does not reset the list.
void QuickSweepPanel::refreshOil() {
    ifOpen([](QuickSweepPanel& p) { setText(p.layout.get(), "txt_oil", oilText()); });
}

// ---- world campaign ----

void QuickWorldSweepPanel::tryOpen() {
    // The world campaign has only the VIP gate here, with no player level check.
    if (!vipAllows(ViplDataLib::getworldQuickSweep())) return;
    open();
}

std::shared_ptr<QuickWorldSweepPanel> QuickWorldSweepPanel::open() {
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        std::weak_ptr<QuickWorldSweepPanel> weak = p;
        auto count = [weak] {
            auto self = weak.lock();
            return self ? static_cast<int>(self->stageIds.size()) : 0;
        };
        p->list_ = pvescreen::rowList(p->layout.get(), "list", kRow, 880, 90, count, [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            auto& w = world();
            if (!self || i < 1 || i > static_cast<int>(self->stageIds.size())) return;
            const int id = self->stageIds[static_cast<std::size_t>(i - 1)];
            const auto& stages = w.getWorldCampaignData().stages;
            auto it = stages.find(id);
            std::string name = std::to_string(id);
            // The name lookup is an optional hook, so it is tested before the call. If it is
            // unset, or returns nothing or an empty name, the row keeps the id as its name.
            if (CampaignMapData::instance().worldStage && it != stages.end())
                if (auto named = CampaignMapData::instance().worldStage(id, it->second.bossindex); named && !named->second.empty())
                    name = named->second;
            const int left = w.worldAttemptsLeft(id);
            pvescreen::label(&row, "txt_name", name);
            pvescreen::label(&row, "txt_count", numText("ui_world_battle_count_left", {std::max(0, left)}));
            pvescreen::show(&row, "btn_buy", left <= 0);
            pvescreen::label(&row, "btn_buy/txt_name", numText("panel_stage_btn_buy"));
            // The button offers between 1 and kMostFights fights: 8 left reads 5, 3 left reads 3,
            // and 0 left still reads 1, though a tap then gives only a toast.
            pvescreen::label(&row, "btn_sweep/txt_name",
                             numText("panel_sweep_btn_saodang", {std::clamp(left, 1, kMostFights)}));
            pvescreen::onTap(&row, "btn_sweep/btn_red", [weak, id] {
                auto s = weak.lock();
                auto& w = world();
                if (!s) return;
                s->cur = id;
                // Attempts are counted again at the tap, because the row may have been drawn
                // before the last change. With 8 left the request asks for 5, with 2 left for 2.
                const int left = w.worldAttemptsLeft(id);
                if (left <= 0) return scenekit::toast(numText("panel_sweep_windword_2"));
                w.sendSweepRequest(id, std::min(left, kMostFights));
            });
            pvescreen::onTap(&row, "btn_buy/btn_blue", [weak, id] {
                if (auto s = weak.lock()) s->cur = id;
                WorldCampaignBuyTimesPanel::open(id, false);
            });
        });
    }
    p->rebuild();
    return p;
}

void QuickWorldSweepPanel::rebuild() {
    stageIds.clear();
    // A stage needs three stars and also a bossindex other than 0. The ids keep the order of the
    // stages container, as no sort follows.
    for (const auto& [id, s] : world().getWorldCampaignData().stages)
        if (s.star >= kThreeStars && s.bossindex != 0) stageIds.push_back(id);
    LayoutNode* r = layout.get();
    setText(r, "txt_title", numText("panel_quick_sweep_title_world"));
    setText(r, "txt_oil", oilText());
    setText(r, "txt_empty", stageIds.empty() ? numText("panel_quick_sweep_empty") : std::string{});
    if (list_) list_->reset();
}

// As in the other panel, the stage choice stays and only the oil text and the rows are drawn
// again.
void QuickWorldSweepPanel::refreshCurItem() {
    ifOpen([](QuickWorldSweepPanel& p) {
        setText(p.layout.get(), "txt_oil", oilText());
        if (p.list_) p.list_->reset();
    });
}

void QuickWorldSweepPanel::refreshOil() {
    ifOpen([](QuickWorldSweepPanel& p) { setText(p.layout.get(), "txt_oil", oilText()); });
}

}  // namespace kh
