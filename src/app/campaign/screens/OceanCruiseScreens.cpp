/*
 * Draws the cruise screens from the state held in OceanCruiseSystem and turns taps into requests
 * on it. The panels keep almost no state of their own: the island view remembers its island
 * number, and a redraw reads everything else from the system again. Code that changes the system
 * therefore has to call the matching refresh before an open panel shows the change. Tapping an
 * island in the overview only requests its reward data and does not open the island view itself.
 * Times are worked out in seconds from a cruise's start and its length in hours.
 */
#include "app/shell/managers/EventManager.h"
#include "app/ports/campaign/OceanCruiseUnderWay.h"
#include "app/campaign/screens/OceanCruiseScreens.h"

#include "app/models/ServerClock.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/PveCommon.h"
#include "app/tables/CruiseTaskTables.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/OceanCruiseChoosePanel.h"
#include "app/campaign/screens/PveScreenKit.h"

namespace kh {

using pvescreen::ll;

namespace {


// Null covers two cases: islandsData is still unset, or it has no entry for the id. The result
// points into the map, so use it at once and don't keep it across a data update.
const OceanCruiseSystem::Island* islandOf(int id) {
    auto& c = OceanCruiseSystem::instance();
    if (!c.islandsData) return nullptr;
    auto it = c.islandsData->find(id);
    return it == c.islandsData->end() ? nullptr : &it->second;
}

// The state text of an island: not held, idle, cruising (time left), finished.
std::string stateText(const OceanCruiseSystem::Island& island) {
    // The order of these checks matters: serverData is dereferenced below, so an island that is
    // not held or is idle has to return first.
    if (!island.held()) return pvescreen::text("panel_ocean_cruise_not_held");
    if (island.idle()) return pvescreen::text("panel_ocean_cruise_idle");
    const auto& d = *island.serverData;
    if (OceanCruiseSystem::finished(d)) return pvescreen::text("panel_ocean_cruise_done");
    // Start plus length minus now, in seconds; 3600LL keeps the product in long long. With start
    // 10000, 4 hours and now 18940, left is 10000 + 14400 - 18940 = 5460, shown as 1 hour and 1860
    // / 60 = 31 minutes. Leftover seconds are dropped, so the last minute reads 0 and 0.
    const long long left = d.starttime() + d.cruiseduration() * 3600LL - serverNow();
    return pvescreen::text("panel_ocean_cruise_left", {ll(left / 3600), ll(left % 3600 / 60)});
}

}  // namespace

// An open panel is redrawn and returned as it is. Taps are bound and IfDirectEnter is taken only
// when the panel is built, so each button keeps a single handler.
std::shared_ptr<OceanCruisePanel> OceanCruisePanel::open() {
    if (auto open = redrawOpen()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    for (int id = 1; id <= OceanCruiseSystem::kIslands; ++id)
        pvescreen::onTap(root, "island_" + std::to_string(id) + "/btn", [id] {
            OceanCruiseSystem::instance().RequestIslandRewardData(id);
        });
    pvescreen::onTap(root, "btn_onekey/btn_red", [] {
        // Nothing planned for an idle island: say so instead of sending an empty order.
        if (!OceanCruiseSystem::instance().RequestOnekeyStart())
            scenekit::toast(pvescreen::text("panel_ocean_cruise_onekey_none"));
    });
    pvescreen::onTap(root, "btn_all/btn_red", [] {
        OceanCruiseSystem::instance().RequestGetAllIslandReward();
    });
    pvescreen::onTap(root, "btn_achieve/btn_red", [] {
        OceanCruiseSystem::instance().RequestOpenAchievementPage();
    });
    p->redraw();
    // The mark is cleared before the request, so a later build stays on the overview. Without a
    // positive pirateIndex the mark is dropped and nothing is requested.
    if (auto& c = OceanCruiseSystem::instance(); c.IfDirectEnter) {
        // Back from a pirate battle: straight to that island.
        c.IfDirectEnter = false;
        if (c.pirateIndex > 0) c.RequestIslandRewardData(c.pirateIndex);
    }
    return p;
}

// Writes every label and flag again on each call, because an island may have lost its data or
// changed state since the last draw; an island without data gets an empty state and no flag.
void OceanCruisePanel::redraw() {
    auto* root = layout.get();
    pvescreen::label(root, "txt_title", pvescreen::text("panel_ocean_cruise_title"));
    auto& c = OceanCruiseSystem::instance();
    pvescreen::label(root, "txt_hours", pvescreen::text("panel_ocean_cruise_hours", {ll(c.totalCruiseHour.value_or(0))}));
    for (int id = 1; id <= OceanCruiseSystem::kIslands; ++id) {
        const std::string g = "island_" + std::to_string(id);
        const auto* island = islandOf(id);
        pvescreen::label(root, g + "/txt_name", OceanCruiseSystem::islandName(id));
        pvescreen::label(root, g + "/txt_state", island ? stateText(*island) : std::string{});
        // The flag marks an island that waits for the player: held, and either idle or with a
        // finished cruise. The short-circuit order keeps serverData from being read for a missing,
        // unheld or idle island.
        pvescreen::show(root, g + "/flag", island && island->held() && (island->idle() || OceanCruiseSystem::finished(*island->serverData)));
    }
    pvescreen::show(root, "btn_achieve/flag", c.ifCanGetAchieveReward);
    // The node name is also the end of the text key: btn_all takes panel_ocean_cruise_btn_all.
    // Renaming a node in the layout needs a matching text.
    for (const char* b : {"btn_onekey", "btn_all", "btn_achieve"})
        pvescreen::label(root, std::string(b) + "/txt_name", pvescreen::text(std::string("panel_ocean_cruise_") + b));
}

void OceanCruisePanel::refreshPanel() {
    ifOpen([](OceanCruisePanel& p) { p.redraw(); });
}

// Takes the largest remaining time over the cruising islands. Cruises already past their end give
// zero or less and lose to the starting 0: remainders of 3600, 7200 and -50 seconds dispatch 7200.
// The event carries seconds left, not an end time, and is not sent when nothing is still running.
void OceanCruisePanel::setAlarm() {
    auto& c = OceanCruiseSystem::instance();
    if (!c.islandsData) return;
    long long longest = 0;
    for (const auto& [id, island] : *c.islandsData)
        if (island.held() && !island.idle())
            longest = std::max(longest, island.serverData->starttime() + island.serverData->cruiseduration() * 3600LL - serverNow());
    if (longest > 0) dispatchGameEvent(ports::OceanCruiseUnderWay{longest});
}

// One panel serves every island: an open one is only given the new number and redrawn. The
// callbacks hold it weakly, since the panel owns the list that stores them and a shared pointer
// would keep both alive. They read the island number when they run, so they follow a later switch
// to another island.
std::shared_ptr<OceanIslandPanel> OceanIslandPanel::open(int island) {
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        std::weak_ptr<OceanIslandPanel> weak = p;
        auto count = [weak] {
            auto self = weak.lock();
            auto& c = OceanCruiseSystem::instance();
            if (!self) return 0;
            auto it = c.islandsReward.find(self->island);
            // Three rows, one for each reward list, even when a list is empty; no rows at all
            // while the island has no reward entry.
            return it == c.islandsReward.end() ? 0 : 3;
        };
        p->list_ = pvescreen::rowList(p->layout.get(), "list", kRow, 862, 123, count, [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            auto& c = OceanCruiseSystem::instance();
            if (!self) return;
            auto it = c.islandsReward.find(self->island);
            if (it == c.islandsReward.end()) return;
            const auto& lists = it->second;
            // Row numbers start at 1: row 1 shows dropList, row 2 pieceList and row 3
            // captainpieceList.
            const auto& drops = i == 1 ? lists.dropList : i == 2 ? lists.pieceList : lists.captainpieceList;
            // A row has five cells, so drops past the fifth are not shown. Unused cells are hidden
            // explicitly, because a row drawn again may still show cells from its earlier content.
            for (std::size_t k = 0; k < 5; ++k) {
                const std::string cell = "mid/item_" + std::to_string(k + 1);
                pvescreen::show(&row, cell, k < drops.size());
                if (k >= drops.size()) continue;
                pvescreen::label(&row, cell + "/item_name", pve::rewardName(drops[k].type(), drops[k].id()));
                pvescreen::label(&row, cell + "/item_count/txt_num", std::to_string(drops[k].count()));
            }
        });
        pvescreen::onTap(p->layout.get(), "btn_get/btn_red", [weak] {
            if (auto self = weak.lock()) OceanCruiseSystem::instance().RequestGetIslandReward(self->island);
        });
        pvescreen::onTap(p->layout.get(), "attack/btn", [weak] {
            if (auto self = weak.lock()) OceanCruiseSystem::instance().ReqeustEnterBattle(self->island);
        });
        pvescreen::onTap(p->layout.get(), "green/btn", [weak] {
            if (auto self = weak.lock()) OceanCruiseChoosePanel::open(self->island);
        });
    }
    // Set before the redraw, since the labels and the list callbacks look the island up by this
    // number.
    p->island = island;
    p->redraw();
    return p;
}

// Copes with an island that has no data: state and pirate name are emptied and the send button is
// hidden. The list is reset last, which makes it ask for its row count and contents again.
void OceanIslandPanel::redraw() {
    const auto* i = islandOf(island);
    auto* root = layout.get();
    pvescreen::label(root, "txt_title", OceanCruiseSystem::islandName(island));
    pvescreen::label(root, "txt_state", i ? stateText(*i) : std::string{});
    pvescreen::label(root, "txt_pirate", i && i->baseData ? i->baseData->pirateNam : std::string{});
    pvescreen::label(root, "btn_get/txt_name", pvescreen::text("panel_ocean_cruise_btn_get"));
    pvescreen::label(root, "attack/txt_name", pvescreen::text("panel_ocean_cruise_btn_pirate"));
    // Only a held, idle island takes a cruise.
    pvescreen::show(root, "green", i && i->held() && i->idle());
    pvescreen::label(root, "green/txt_name", pvescreen::text("panel_ocean_cruise_btn_send"));
    if (list_) list_->reset();
}

void OceanIslandPanel::refreshPanel() {
    ifOpen([](OceanIslandPanel& p) { p.redraw(); });
}

void OceanIslandPanel::reloadPanelByMessage() { refreshPanel(); }

// Only turns the trail on; redraw does not touch it, so a refresh leaves it showing.
void OceanIslandPanel::ShowWaterTrail() {
    ifOpen([](OceanIslandPanel& p) { pvescreen::show(p.layout.get(), "img_trail", true); });
}

// The row number doubles as the achievement id, both in the table and in alreadyAchieve, so an id
// beyond the row count gets no row. Handlers and list are set up once, while titles and rows are
// renewed on each call.
std::shared_ptr<OceanCruiseAchievePanel> OceanCruiseAchievePanel::open() {
    auto p = panel();
    auto count = [] { return oceanCruiseAchievementDataLib::keyRun(); };
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        screen::onTap(p->layout.get(), "btn_ok/btn_red", [] { close(); });
        p->list_ = pvescreen::rowList(p->layout.get(), "list", kRow, 876, 146, count, [](LayoutNode& row, int i) {
            auto achievement = oceanCruiseAchievementDataLib::getDataById(i);
            auto& c = OceanCruiseSystem::instance();
            if (!achievement) return;
            const bool taken = c.alreadyAchieve.count(i) != 0;
            // Reaching the exact hours is enough: a parameter of 100 is refused at 99 and
            // claimable at 100. Hours not yet received count as 0. A taken reward shows the stamp
            // instead of the button.
            const bool canClaim = !taken && c.totalCruiseHour.value_or(0) >= achievement->parameter;
            pvescreen::label(&row, "txt_title", achievement->desc);
            pvescreen::label(&row, "txt_rank", pvescreen::text("panel_ocean_cruise_hours", {ll(achievement->parameter)}));
            const auto items = pve::giftItems(achievement->giftid);
            for (std::size_t k = 0; k < 3; ++k) {
                const std::string cell = "item_" + std::to_string(k + 1);
                pvescreen::show(&row, cell, k < items.size());
                if (k < items.size()) pvescreen::label(&row, cell + "/item_count/txt_num", std::to_string(items[k].count));
            }
            pvescreen::show(&row, "btn_red", canClaim);
            pvescreen::show(&row, "bg_lingqu", taken);
            pvescreen::label(&row, "btn_red/txt_name", pvescreen::text("panel_day_mission_btn_claim"));
            // The claim button takes its own touch; a row drawn again for
            // another achievement claims that one.
            screenpath::rebind(&row, "btn_red/btn_red", [id = achievement->id] {
                auto& cruise = OceanCruiseSystem::instance();
                auto a = oceanCruiseAchievementDataLib::getDataById(id);
                // Checked again at the tap because the row may have been drawn before the reward
                // was claimed. Once getAchieveReward has recorded the id, another tap sends
                // nothing.
                if (a && !cruise.alreadyAchieve.count(a->id) && cruise.totalCruiseHour.value_or(0) >= a->parameter)
                    cruise.RequestGetAchieveReward(a->id);
            });
        });
    }
    pvescreen::label(p->layout.get(), "txt_title", pvescreen::text("panel_ocean_cruise_btn_achieve"));
    pvescreen::label(p->layout.get(), "btn_ok/txt_name", pvescreen::text("alert_content"));
    if (p->list_) p->list_->reset();
    return p;
}

// The id is recorded even with no panel open, so the next opening shows the stamp. It has to go in
// before the reset, because the rows read alreadyAchieve as they are drawn; inserting an id twice
// changes nothing.
void OceanCruiseAchievePanel::getAchieveReward(int id) {
    OceanCruiseSystem::instance().alreadyAchieve.insert(id);
    ifOpen([](OceanCruiseAchievePanel& p) {
        if (p.list_) p.list_->reset();
    });
}

}  // namespace kh
