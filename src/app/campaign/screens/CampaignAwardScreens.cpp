/*
 * Fills and wires the award screens of the campaign: chapter awards in a normal and an elite form,
 * and the world campaign's buffs, extra attempts and star gift. Server state is read from
 * MainStageOptData and MainWorldSystem, prices and names from the tables. Apart from the star
 * gift, which open fills directly, each open stores what it was asked for and calls redraw, which
 * reads that state afresh. Taps send a request and change nothing shown; the static refresh
 * methods redraw a panel that is open.
 */
#include "app/campaign/screens/CampaignAwardScreens.h"

#include <algorithm>
#include <set>

#include "app/kit/DropNames.h"
#include "app/ports/campaign/StageRewardBoxClosed.h"
#include "app/ports/campaign/StageRewardBoxShown.h"
#include "app/ports/campaign/StageRewardClaimSent.h"
#include "app/shell/managers/EventManager.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/requests/SocketSender.h"
#include "app/tables/CampaignTables.h"
#include "app/tables/StageTables.h"
#include "app/models/MainStageOptData.h"
#include "app/shell/utils/String.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/CampaignScreenKit.h"
#include "app/campaign/screens/PveScreenKit.h"

namespace kh {

using namespace campaignkit;

namespace {

MainWorldSystem& world() { return MainWorldSystem::instance(); }
// Can be null, unlike world(); awardsOf then reports its awards with state 0.
MainStageOptData* stages() { return MainStageOptData::find(); }

// Null for a stage without data. The pointer leads into the world system's own map, so use it at
// once and do not keep it across updates.
const WorldStageData* worldStage(int stage) {
    auto& w = world();
    const auto& all = w.getWorldCampaignData().stages;
    auto it = all.find(stage);
    return it == all.end() ? nullptr : &it->second;
}

// "name xN, name xN" of a gift's items.
std::string itemsText(const std::vector<pve::RewardEntry>& items) {
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "" : ", ") + dropLine(i.type, i.item, i.count);
    return out;
}

// A campaign that has no row or no name is shown by its number.
std::string campaignName(int campaign) {
    const auto row = CampaignDataLib::getDataById(campaign);
    return row && !row->name.empty() ? row->name : numText("panel_stage_reward_campaign", {campaign});
}

}  // namespace

// ---- chapter awards ----

template <class Self, bool Normal>
std::vector<ChapterAward> StageRewardScreen<Self, Normal>::awardsOf(int area) {
    // Joins the area's campaigns from the table with the server's claim state, in table order. An
    // area without campaigns gives an empty list.
    std::vector<ChapterAward> out;
    const auto* campaigns = StageDataLib::getCampaignListByArea(area);
    auto* s = stages();
    if (!campaigns) return out;
    std::set<int> seen;
    for (int c : *campaigns) {
        ChapterAward a;
        const MainStageOptData::Entry* e = nullptr;
        if constexpr (Normal) {
            a.campaign = c;
            a.stageId = StageDataLib::getStageIdByCampaignId(c);
            a.giftId = StageDataLib::getGiftIdByCampaignId(c);
            // Normal entries are looked up by stage id, elite ones below by campaign number.
            e = s ? s->getNormalstageOptBy(a.stageId) : nullptr;
        } else {
            // Elite campaign 4k holds the award of campaigns 4k-3 to 4k.
            a.campaign = (c + 3) / 4 * 4;
            // Whole-number division rounds up to a multiple of 4: campaign 5 gives 8 / 4 * 4 = 8
            // and campaign 8 gives 11 / 4 * 4 = 8. The four campaigns of a group meet on one
            // award, and only the first of them adds it.
            if (!seen.insert(a.campaign).second) continue;
            a.stageId = StageSpecialDataLib::getStageIdByCampaignId(a.campaign);
            a.giftId = StageSpecialDataLib::getGiftIdByCampaignId(a.campaign);
            if (s) {
                auto it = s->getSpecialList().find(a.campaign);
                e = it == s->getSpecialList().end() ? nullptr : &it->second;
            }
        }
        if (a.stageId == 0) continue;  // a campaign without an award
        // 0 is not yet to be claimed, 1 can be claimed, 2 is taken. The clamp keeps the value to
        // states that the row's text key and buttons know; no server data counts as 0.
        a.state = e && e->serverData ? std::clamp(e->serverData->iftakenaward(), 0, 2) : 0;
        out.push_back(a);
    }
    return out;
}

// Opens the box for an area, or turns a box already open to that area. Handlers and list are set
// up only when the panel is built, and they read the current awards through a weak pointer.
template <class Self, bool Normal>
std::shared_ptr<Self> StageRewardScreen<Self, Normal>::open(int area) {
    auto p = Self::panel();
    // Must be taken before build fills p; it decides below whether the box is announced as shown.
    const bool fresh = !p;
    if (!p) {
        p = Self::build(kLayout);
        if (!p) return nullptr;
        std::weak_ptr<Self> weak = p;
        auto count = [weak] {
            auto self = weak.lock();
            return self ? static_cast<int>(self->awards.size()) : 0;
        };
        p->list_ = pvescreen::rowList(p->layout.get(), "list", kRow, 880, 100, count, [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            if (!self || i < 1 || i > static_cast<int>(self->awards.size())) return;
            // A copy, because the tap handler below needs the award after a redraw has replaced
            // the list.
            const ChapterAward a = self->awards[static_cast<std::size_t>(i - 1)];
            pvescreen::label(&row, "txt_name", campaignName(a.campaign));
            pvescreen::label(&row, "txt_state", numText("panel_stage_reward_state_" + std::to_string(a.state)));
            pvescreen::label(&row, "txt_reward", itemsText(pve::giftItems(a.giftId)));
            // The button also stays for state 0, where a tap answers with a toast instead of a
            // request.
            pvescreen::show(&row, "btn_get", a.state != 2);
            pvescreen::show(&row, "img_got", a.state == 2);
            pvescreen::label(&row, "btn_get/txt_name", numText("panel_stage_reward_btn_get"));
            pvescreen::onTap(&row, "btn_get/btn_red", [a] {
                if (a.state == 0) return scenekit::toast(numText("panel_stage_reward_get_error_1"));
                // Both kinds claim through the same request; the first argument, 5 or 6, tells
                // normal from elite.
                scenekit::send([a](SocketSender& s) { s.enterCampaign(Normal ? 5 : 6, a.stageId); });
                if constexpr (Normal) dispatchGameEvent(ports::StageRewardClaimSent{});
            });
        });
        if constexpr (Normal) {
            // The close button's own tap shuts the box first: this one tells it is shut.
            pvescreen::onTap(p->layout.get(), "btn_close", [] { dispatchGameEvent(ports::StageRewardBoxClosed{}); });
        }
    }
    // Set before redraw, which builds the awards from it.
    p->area = area;
    p->redraw();
    // Told once the rows stand, as what follows may point at a row.
    if constexpr (Normal)
        if (fresh) dispatchGameEvent(ports::StageRewardBoxShown{});
    return p;
}

template <class Self, bool Normal>
void StageRewardScreen<Self, Normal>::redraw() {
    // The awards are replaced first, since the reset list takes its count and rows from them.
    awards = awardsOf(area);
    LayoutNode* r = this->layout.get();
    setText(r, "txt_title", numText(Normal ? "panel_stage_reward_title" : "panel_stage_reward_title_elite"));
    const auto row = AreaDataLib::getDataById(area);
    setText(r, "txt_area", row ? row->name : std::string{});
    if (list_) list_->reset();
}

// Finds the claim button of the first displayed row whose award has state 1. It searches only the
// rows the list reports as displayed, and gives null if none fits. The node belongs to its row, so
// the pointer is for immediate use.
template <class Self, bool Normal>
engine::Node* StageRewardScreen<Self, Normal>::firstClaim() const {
    if (!list_) return nullptr;
    for (const auto& shown : list_->getDisplayItems()) {
        const int i = shown.index;
        // A displayed index is checked against the awards before it is used, and shifted by one as
        // rows count from 1.
        if (!shown.item || i < 1 || i > static_cast<int>(awards.size())) continue;
        if (awards[static_cast<std::size_t>(i - 1)].state != 1) continue;
        auto* row = dynamic_cast<LayoutNode*>(shown.item->view().get());
        if (auto btn = row ? row->findPath("btn_get/btn_red") : nullptr) return btn.get();
    }
    return nullptr;
}

// The argument is not used; whatever area is open is drawn again.
template <class Self, bool Normal>
void StageRewardScreen<Self, Normal>::refreshPanel(int) {
    Self::ifOpen([](Self& p) { p.redraw(); });
}

// The template's methods are defined in this source file, so other sources can link to them only
// through these two instantiations. A further screen of this kind needs its own line here.
template class StageRewardScreen<NormalStageRewardPanel, true>;
template class StageRewardScreen<SpecialStageRewardPanel, false>;

// ---- world campaign: buffs ----

int WorldCampaignBuyBuffPanel::nextBuffCost() {
    // With 2 free buffs and prices "10|20|30", one bought so far costs 0, two give entry 0 and
    // cost 10, three cost 20, and nine are held at the last entry, 30. A result of 0 also stands
    // for a missing table row or price list.
    const auto base = StageWorldBaseDataLib::getDataByTime();
    auto& w = world();
    if (!base) return 0;
    const int bought = w.getWorldCampaignData().buff_buy;
    if (bought < base->freebuffTimes) return 0;
    // The price list ("a|b|c"): the n-th paid buff costs entry n, the last entry beyond.
    const auto prices = String::split(base->buffCost, "|");
    if (prices.empty()) return 0;
    // The free buffs were ruled out above, so the difference cannot be negative when it is cast.
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(bought - base->freebuffTimes), prices.size() - 1);
    return static_cast<int>(library::toint(prices[n]));
}

std::shared_ptr<WorldCampaignBuyBuffPanel> WorldCampaignBuyBuffPanel::open(int stageId) {
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        std::weak_ptr<WorldCampaignBuyBuffPanel> weak = p;
        // Kinds 0 and 1 belong to the layout groups buff_1 and buff_2; the request carries the
        // kind, not the group number.
        for (int kind = 0; kind <= 1; ++kind)
            onTap(p->layout.get(), "buff_" + std::to_string(kind + 1) + "/btn_buy/btn_red", [weak, kind] {
                auto self = weak.lock();
                // The stage is read at the tap, so a panel reopened for another stage buys for
                // that one.
                if (self) world().sendBuyBuff(self->stage, kind);
            });
    }
    p->stage = stageId;
    p->redraw();
    return p;
}

void WorldCampaignBuyBuffPanel::redraw() {
    LayoutNode* r = layout.get();
    const auto base = StageWorldBaseDataLib::getDataByTime();
    const auto* s = worldStage(stage);
    auto& w = world();
    const int bought = w.getWorldCampaignData().buff_buy;
    // The bought count includes paid buffs, so it can pass the free number: 5 bought of 2 free
    // shows 0, not -3.
    const int freeLeft = std::max(0, (base ? base->freebuffTimes : 0) - bought);
    // One price holds for both kinds, as it depends on the total bought.
    const int cost = nextBuffCost();
    setText(r, "txt_title", numText("ui_world_battle_buff_title"));
    setText(r, "txt_free", numText("ui_world_battle_buff_free", {freeLeft}));
    const std::string names[] = {base ? base->buff1 : "", base ? base->buff2 : ""};
    // The order must match the kinds: attack at 0, hurt at 1. A stage without data shows 0 for
    // both.
    const int counts[] = {s ? s->add_attack : 0, s ? s->reduce_hurt : 0};
    for (int kind = 0; kind <= 1; ++kind) {
        const std::string g = "buff_" + std::to_string(kind + 1);
        setText(r, g + "/txt_name", names[kind].empty() ? numText(kind == 0 ? "ui_world_battle_buff_name_attack" : "ui_world_battle_buff_name_hurt")
                                                        : names[kind]);
        setText(r, g + "/txt_count", numText(kind == 0 ? "ui_world_battle_buff_attack" : "ui_world_battle_buff_hurt", {counts[kind]}));
        setText(r, g + "/txt_cost", cost == 0 ? numText("ui_world_battle_buff_cost_free") : numText("ui_world_battle_buff_cost", {cost}));
        setText(r, g + "/btn_buy/txt_name", numText("ui_world_battle_buff_btn_buy"));
    }
}

void WorldCampaignBuyBuffPanel::refreshPage() {
    ifOpen([](WorldCampaignBuyBuffPanel& p) { p.redraw(); });
}

// ---- world campaign: attempts ----

std::shared_ptr<WorldCampaignBuyTimesPanel> WorldCampaignBuyTimesPanel::open(int stageId, bool reEnter) {
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        std::weak_ptr<WorldCampaignBuyTimesPanel> weak = p;
        onTap(p->layout.get(), "btn_ok/btn_red", [weak] {
            auto self = weak.lock();
            auto& w = world();
            if (!self) return;
            const auto* s = worldStage(self->stage);
            // Checked against the current count at each tap; with a limit of 5, the fifth purchase
            // goes through and the sixth gets the toast.
            if ((s ? s->todaybuyCnt : 0) >= StageWorldCostDataLib::getMostCostBuyTime())
                return scenekit::toast(numText("ui_world_battle_not_buy_times"));
            // A purchase from the fight-again button fights the bought attempt at once.
            w.ifReEnterWorldCampaign = self->reEnter;
            // The flag is written before the request goes out, and with false as well as true, so
            // one left by an earlier purchase does not carry over.
            w.sendBuyTimes(self->stage);
        });
    }
    // Both values are replaced on each opening, because the tap handler is wired once and reads
    // them from the panel.
    p->stage = stageId;
    p->reEnter = reEnter;
    p->redraw();
    return p;
}

void WorldCampaignBuyTimesPanel::redraw() {
    LayoutNode* r = layout.get();
    const auto* s = worldStage(stage);
    const int bought = s ? s->todaybuyCnt : 0, most = StageWorldCostDataLib::getMostCostBuyTime();
    setText(r, "txt_title", numText("ui_world_battle_times_title"));
    setText(r, "txt_desc", numText("ui_world_battle_times_desc"));
    setText(r, "txt_bought", numText("ui_world_battle_times_bought", {bought, most}));
    // The cost is asked for the next purchase, counted from 1: with none bought, that of purchase
    // 1.
    setText(r, "txt_cost", std::to_string(StageWorldCostDataLib::getCostByTime(bought + 1)));
    setText(r, "btn_ok/txt_name", numText("panel_stage_btn_buy"));
}

void WorldCampaignBuyTimesPanel::refreshByPkg() {
    ifOpen([](WorldCampaignBuyTimesPanel& p) { p.redraw(); });
}

// ---- world campaign: star gift ----

std::shared_ptr<WorldCampaignAwardShowPanel> WorldCampaignAwardShowPanel::open(const std::vector<pve::RewardEntry>& items) {
    // The panel is reused if open, so the button is wired once while the contents below are set
    // each time.
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        onTap(p->layout.get(), "btn_ok/btn_red", [] { close(); });
    }
    p->items = items;
    LayoutNode* r = p->layout.get();
    setText(r, "txt_title", numText("ui_world_battle_star_gift"));
    setText(r, "btn_ok/txt_name", numText("alert_ok"));
    for (std::size_t k = 0; k < kCells; ++k) {
        const std::string cell = "item_" + std::to_string(k + 1);
        // Cells left from a longer gift are hidden again; items beyond kCells are kept in the
        // panel but not drawn.
        show(r, cell, k < items.size());
        if (k >= items.size()) continue;
        const std::string name = pve::rewardName(items[k].type, items[k].item);
        // An item without a name is shown by its id.
        setText(r, cell + "/txt_name", name.empty() ? std::to_string(items[k].item) : name);
        setText(r, cell + "/txt_count", "x" + std::to_string(items[k].count));
    }
    return p;
}

}  // namespace kh
