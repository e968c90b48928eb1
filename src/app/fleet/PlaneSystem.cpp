/*
 * Carries the aircraft feature between the server, the aircraft model and the screens. Opening a
 * screen sets its flag, sends a burst of list requests and puts a watch on it; the aircraft list
 * stops the watch, and the open functions turn the waiting flag into an open one. Replies update
 * the model or the stored free-build times, then refresh screens, in many cases only those whose
 * open flag is set. Prices, costs and star-up checks are worked out afresh from the table rows on
 * each call, while the free-build mark is kept in CanUseSystem and changes are announced by an
 * event.
 */
#include "app/fleet/PlaneSystem.h"

#include <cstdio>

#include "app/base/CanUseSystem.h"
#include "app/fleet/DrawPrice.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/CaptainPlaneTables.h"
#include "app/models/PlaneOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/StateChanges.h"
#include "app/shell/managers/EventManager.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/PlaneBuyOnePanel.h"
#include "app/fleet/screens/PlaneBuySelectPanel.h"
#include "app/fleet/screens/PlaneBuyTenPanel.h"
#include "app/fleet/screens/PlaneCenterPanel.h"
#include "app/fleet/screens/PlaneFormationPanel.h"
#include "app/fleet/screens/PlaneStarupPanel.h"
#include "app/fleet/screens/PlaneTeamFormPanel.h"

namespace kh {

namespace {


double gold() { return PlayerOptData::instance().getGold(); }

// The price rules are shared through DrawPrice; the row gives it the build item, the free item and
// the credit prices for one and for ten.
DrawPrice buildPrice(const PlaneBuildDataLib& row) { return {row.itemId, row.freeItemId, row.credit, row.creditforten}; }
bool noGemPrice(const PlaneBuildDataLib& row) { return !buildPrice(row).gemPriced(); }

// The free build's due mark (the airport's dot) may have changed.
void refreshBuildHints() {
    dispatchGameEvent(ports::StateChanged{"freeAircraftBuild"});
}

// Indexed by build type minus 1, so the order must follow build types 1 to 4.
constexpr const char* kCostIcons[4] = {"zzl_2_s", "zzl_3_s", "zzl_4_s", "zzl_5_s"};

}  // namespace

// ---- requests ----

void PlaneSystem::requestAllPlaneData() {
    SocketSender::with([](SocketSender& s) {
        s.getBagItemData();
        s.sendDceAirPlanePieceList();
        s.sendDceAirPlaneTeamList();
        // The aircraft list is asked for last: its reply ends the burst's watch, and by then the
        // bag, pieces and teams asked for before it should have been answered.
        s.sendDceAirPlaneList();
    });
}

void PlaneSystem::watchBurst() {
    burst_.start([this] {
        // Both flags are dropped when the burst is given up, so that a list arriving late finds no
        // opening still waiting.
        OpenPlaneCenterFlag = OpenPlaneFormationFlag = false;
        reply::endWait(reply::Wait::Framed);
    });
}

void PlaneSystem::requestOpenPlaneCenter() {
    // The flag goes up before the requests leave, so it is already set when the list reply comes.
    OpenPlaneCenterFlag = true;
    SocketSender::with([](SocketSender& s) { s.sendDceAirPlaneData(); });
    requestAllPlaneData();
    watchBurst();
}

void PlaneSystem::requestOpenPlaneFormation() {
    OpenPlaneFormationFlag = true;
    requestAllPlaneData();
    watchBurst();
}

void PlaneSystem::requestGetFreeItem(int id) {
    SocketSender::with([id](SocketSender& s) { s.sendDceAirPlaneFreeItem(id); });
}

void PlaneSystem::requestBuild(int buildType, int timesMode) {
    // The new ids of the previous build are cleared before sending, so they don't mix with those
    // of this one.
    PlaneOptData::instance().clearNewIds();
    SocketSender::with([&](SocketSender& s) { s.sendDceAirPlaneRnd(buildType, timesMode); });
}

void PlaneSystem::requestCombine(int id, bool all) {
    // Combining everything sends id 0 in place of a single piece id.
    SocketSender::with([&](SocketSender& s) { s.sendDceAirPlaneCompose(all ? 0 : id, all); });
}

void PlaneSystem::requestRebuild(const std::vector<std::string>& ids, int advanced) {
    std::vector<NumText> list(ids.begin(), ids.end());
    // Rebuild and destroy share one request: kind 2 rebuilds and carries the advanced choice, kind
    // 1 destroys. dealPlaneRetire tells the replies apart by the same numbers.
    SocketSender::with([&](SocketSender& s) { s.sendDceAirPlaneRetire(list, 2, advanced); });
}

void PlaneSystem::requestDestroy(const std::vector<std::string>& ids) {
    std::vector<NumText> list(ids.begin(), ids.end());
    SocketSender::with([&](SocketSender& s) { s.sendDceAirPlaneRetire(list, 1, 0); });
}

void PlaneSystem::requestStarup(const std::string& id, bool all) {
    SocketSender::with([&](SocketSender& s) { s.sendDceAirPlaneRemould(id, all); });
}

// Packs the members to the front of six slots, with "0" for an empty one, then places the id.
// Members a, b, c with c placed at 1 give c, b, a, 0, 0, 0.
std::vector<std::string> PlaneSystem::placedTeam(const std::vector<std::string>& members, const std::string& id,
                                                 int index) {
    std::vector<std::string> slots(6, "0");
    std::size_t n = 0;
    for (const auto& m : members)
        if (m != "0" && n < slots.size()) slots[n++] = m;
    // An index outside 1 to 6 places nothing and returns the packed team.
    if (index < 1 || index > 6) return slots;
    const std::size_t target = static_cast<std::size_t>(index - 1);
    // Placing "0" empties the target slot. Without this check the search would find the first
    // empty slot and move the target's aircraft there instead of removing it.
    if (id != "0")
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i] == id) {
                // An aircraft already in the team swaps places with the one in the target slot, so
                // it never stands in two slots. One from outside the team simply replaces it.
                slots[i] = slots[target];
                break;
            }
    slots[target] = id;
    return slots;
}

void PlaneSystem::requestChangeTeamPos(const std::string& id, int team, int index) {
    std::vector<std::string> members;
    // The placement is worked out on a copy of the ids and all six slots are sent; the model keeps
    // the old team until the server answers.
    for (const auto& e : PlaneOptData::instance().getTeamPlaneList(team)) members.push_back(e->serverData.id());
    const auto slots = placedTeam(members, id, index);
    std::vector<NumText> list(slots.begin(), slots.end());
    SocketSender::with([&](SocketSender& s) { s.sendDceAirPlaneSetPos(list, team); });
}

void PlaneSystem::requestTeamForm(int teamA, int teamB) {
    SocketSender::with([&](SocketSender& s) { s.sendDceAirPlaneSwitchTeam(teamA, teamB); });
}

// ---- opening ----

void PlaneSystem::openPlaneCenter() {
    OpenPlaneCenterFlag = false;
    openCenterPanel = true;
    // The formation is closed first, so the two screens don't stand open together.
    if (openFormationPanel) PlaneFormationPanel::onCloseBtnClicked();
    PlaneCenterPanel::open();
}

void PlaneSystem::openPlaneFormation() {
    OpenPlaneFormationFlag = false;
    openFormationPanel = true;
    // The formation takes the place of the fleet screen.
    MarinePanel::close();
    PlaneFormationPanel::open();
}

// ---- replies ----

void PlaneSystem::dealPlaneList(const msg::DseAirPlaneList& pkg) {
    // The awaited reply has come, so the watch must stop before it gives up the opening.
    burst_.stop();
    PlaneOptData::instance().processData(pkg.planelist());
    if (openCenterPanel) PlaneCenterPanel::refreshPlaneNum();
}

void PlaneSystem::dealPlaneTeamList(const msg::DseAirPlaneTeamList& pkg) {
    PlaneOptData::instance().processTeamData(pkg.teamlist());
}

void PlaneSystem::dealPlanePieceList(const msg::DseAirPlanePieceList& pkg) {
    PlaneOptData::instance().dealPieceData(pkg.planepiecelist());
}

void PlaneSystem::dealPlaneData(const msg::DseAirPlaneData& pkg) {
    lastGetZJ = pkg.juniorlasttime();
    lastGetGJ = pkg.seniorlasttime();
}

void PlaneSystem::dealPlaneFreeItem(const msg::DseAirPlaneFreeItem& pkg) {
    if (pkg.res() != 0) return;
    // The centre takes these whatever its flag says; closed, they do nothing.
    PlaneCenterPanel::refreshFreeTimeCount();
    PlaneCenterPanel::refreshBuildItems();
    PlaneCenterPanel::setAlarm();
    if (pkg.id() == 1) reply::toast("panel_plane_desc_14");
    if (pkg.id() == 2) reply::toast("panel_plane_desc_15");
    // The mark is worked out from the times dealPlaneData stored; this reply brings no new ones.
    CanUseSystem::instance().setAirplaneBuildItemFlag(freeBuildDue());
    refreshBuildHints();
}

void PlaneSystem::dealPlaneRnd(const msg::DseAirPlaneRnd& pkg) {
    if (pkg.res() != 0) return;
    const std::vector<int> got(pkg.randlist().begin(), pkg.randlist().end());
    if (openBuySelectPanel) PlaneBuySelectPanel::onCloseBtnClicked();
    auto row = PlaneBuildDataLib::getDataById(pkg.id());
    // -1 stands for an unknown build type and suppresses the success message below.
    const long long price = row ? row->gamblegold : -1;
    // Mode 2 is the ten build, and its message names ten times the row's amount: 200 a build is
    // shown as 2000.
    if (pkg.mode() == 2) {
        if (openBuyTenPanel) PlaneBuyTenPanel::refreshGet(got);
        else PlaneBuyTenPanel::open(pkg.id(), got);
        if (price != -1) reply::toast("alert_buy_success", {price * 10});
    } else {
        if (openBuyOnePanel) PlaneBuyOnePanel::refreshGet(got);
        else if (openBuyTenPanel) PlaneBuyTenPanel::showGetOne(got);
        else PlaneBuyOnePanel::open(pkg.id(), got);
        if (price != -1) reply::toast("alert_buy_success", {price});
    }
    if (openCenterPanel) {
        PlaneCenterPanel::refreshPlaneNum();
        PlaneCenterPanel::refreshBuildItems();
    }
}

void PlaneSystem::dealPlaneRetire(const msg::DseAirPlaneRetire& pkg) {
    if (pkg.res() != 0 || !openCenterPanel) return;
    if (pkg.type() == 1) {
        // The destroyed aircraft may still be selected, so the selection is reset before the
        // hangar list is redrawn. A rebuild needs only the redraw.
        PlaneCenterPanel::resetFenjieSelected();
        PlaneCenterPanel::refreshDestorySelectStatus();
        PlaneCenterPanel::refreshJikuList();
    } else if (pkg.type() == 2) {
        PlaneCenterPanel::refreshJikuList();
    }
}

void PlaneSystem::dealPlaneCompose(const msg::DseAirPlaneCompose& pkg) {
    if (pkg.res() == 0 && openCenterPanel) PlaneCenterPanel::refreshJikuList();
}

void PlaneSystem::dealPlaneRemould(const msg::DseAirPlaneRemould&) {
    if (openFormationPanel) PlaneFormationPanel::refreshPlane();
    if (openStarupPanel) {
        PlaneStarupPanel::refreshPlane(true);
        PlaneStarupPanel::showParticle();
    }
    if (openCenterPanel) PlaneCenterPanel::refreshJikuList();
}

// The formation redraws from the model whatever the result, which undoes a
// refused placement on screen; the refusal shows its text with the code.
void PlaneSystem::dealPlaneSetPos(const msg::DseAirPlaneSetPos& pkg) {
    // The player is not told of a refused position: the refreshed screen shows the teams as they stand.
    if (pkg.res() != 0) platform::logInfo("DseAirPlaneSetPos: refused with " + std::to_string(pkg.res()));
    PlaneFormationPanel::refreshPlane();
}

void PlaneSystem::dealPlaneSwitchTeam(const msg::DseAirPlaneSwitchTeam& pkg) {
    if (pkg.ret() != 0) return;
    if (openTeamFormPanel) PlaneTeamFormPanel::refresh();
    if (openFormationPanel) PlaneFormationPanel::refreshPlane();
}

// ---- rules ----

int PlaneSystem::getPlayerBuildItemNumByType(int buildType) {
    auto row = PlaneBuildDataLib::getDataById(buildType);
    if (!row) return 0;
    return buildPrice(*row).items();
}

bool PlaneSystem::canBuy(int buildType, int times) {
    auto row = PlaneBuildDataLib::getDataById(buildType);
    return row && buildPrice(*row).canPay(times);
}

// The balance that would pay: with 3 build items, one build gives 3, while ten builds give the
// player's gems.
long long PlaneSystem::getPlayerBuildItemOrCashNumByType(int buildType, int times) {
    const int n = getPlayerBuildItemNumByType(buildType);
    return times <= n ? n : playerGems();
}

long long PlaneSystem::getCostItemNum(int buildType, int times) {
    auto row = PlaneBuildDataLib::getDataById(buildType);
    // An unknown build type is counted as one item per build.
    return row ? buildPrice(*row).cost(times) : times;
}

std::string PlaneSystem::getCostText(int buildType, int times) {
    auto row = PlaneBuildDataLib::getDataById(buildType);
    return row ? buildPrice(*row).costLine(times) : std::string();
}

std::string PlaneSystem::getCostItemIconByType(int buildType) {
    return buildType >= 1 && buildType <= 4 ? kCostIcons[buildType - 1] : std::string();
}

std::string PlaneSystem::getCostItemIcon(int buildType, int times) {
    auto row = PlaneBuildDataLib::getDataById(buildType);
    // Gems are shown only for a known row that has a gem price and when the items held don't cover
    // the builds; the item icon stands in all other cases.
    if (!row || noGemPrice(*row) || times <= getPlayerBuildItemNumByType(buildType))
        return getCostItemIconByType(buildType);
    return "gem";
}

// True lets the build go on. A kind without a gem price returns false and shows its tip instead,
// types 1 to 4 using texts 13 to 16.
bool PlaneSystem::showBuildResTip(int buildType, int) {
    auto row = PlaneBuildDataLib::getDataById(buildType);
    if (!row || !noGemPrice(*row)) return true;
    if (buildType >= 1 && buildType <= 4) reply::toast("panel_plane_detailtip_" + std::to_string(12 + buildType));
    return false;
}

bool PlaneSystem::isMaxStar(int planeTableId) {
    auto row = PlaneDataLib::getDataById(planeTableId);
    // An unknown aircraft counts as fully starred. canStarup relies on this, because both lack
    // checks answer false for a missing row.
    return !row || row->remouldId == -1;
}

bool PlaneSystem::lackGoldStarup(int planeTableId) {
    auto row = PlaneDataLib::getDataById(planeTableId);
    return row && row->remouldGold > gold();
}

bool PlaneSystem::lackMaterialStarup(int planeTableId) {
    auto row = PlaneDataLib::getDataById(planeTableId);
    return row && bagItemCount(kStarupMaterial) < row->remouldMaterial;
}

bool PlaneSystem::canStarup(int planeTableId) {
    return !isMaxStar(planeTableId) && !lackGoldStarup(planeTableId) && !lackMaterialStarup(planeTableId);
}

// The price goes by quality: 50 for 1 to 3, 100 for 4, 200 for 5. Other qualities and unknown
// aircraft have none.
std::optional<int> PlaneSystem::rebuildAdvCost(int planeTableId) {
    auto row = PlaneDataLib::getDataById(planeTableId);
    if (!row) return std::nullopt;
    if (row->quality >= 1 && row->quality <= 3) return 50;
    if (row->quality == 4) return 100;
    if (row->quality == 5) return 200;
    return std::nullopt;
}

std::string PlaneSystem::QualityStr(int quality) { return reply::text("panel_plane_qua_str_" + std::to_string(quality)); }

// Two-digit hours, minutes and seconds: 3725 gives 01, 02, 05. Negative times count as 0, and
// hours don't wrap into days, so 360000 gives 100, 00, 00.
std::array<std::string, 3> PlaneSystem::s2hms(long long seconds) {
    if (seconds < 0) seconds = 0;
    auto two = [](long long v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02lld", v);
        return std::string(buf);
    };
    return {two(seconds / 3600), two(seconds / 60 % 60), two(seconds % 60)};
}

// The cool-down that goes with lastGetZJ is read from build row 2, and the one for lastGetGJ from
// row 3. A missing row means no cool-down.
long long PlaneSystem::timeSpendZJ() {
    auto row = PlaneBuildDataLib::getDataById(2);
    return row ? row->cd : 0;
}

long long PlaneSystem::timeSpendGJ() {
    auto row = PlaneBuildDataLib::getDataById(3);
    return row ? row->cd : 0;
}

bool PlaneSystem::freeBuildDue() const {
    const long long now = PlayerOptData::instance().getOldServerTime();
    // One finished cool-down is enough, and the exact end counts: taken at 1000 with a cool-down
    // of 3600, the build is due from 4600 on.
    return now - lastGetZJ >= timeSpendZJ() || now - lastGetGJ >= timeSpendGJ();
}

void PlaneSystem::tickRefreshPlaneCenterCanUse() {
    // Both times are 0 until dealPlaneData stores them. Measured from 0 the cool-downs would look
    // long over, and the mark would light too early.
    if (lastGetZJ == 0 || lastGetGJ == 0) return;
    const bool due = freeBuildDue();
    auto& flags = CanUseSystem::instance();
    // The event goes out only when the mark changes, not on every tick.
    if (due == flags.getAirplaneBuildItemFlag()) return;
    flags.setAirplaneBuildItemFlag(due);
    refreshBuildHints();
}

bool PlaneSystem::isPlaneBattleId(const std::string& unitId,
                                  const google::protobuf::RepeatedPtrField<msg::AirPlaneBattleTeam>& own,
                                  const google::protobuf::RepeatedPtrField<msg::AirPlaneBattleTeam>& enemy) {
    // Pointers let one loop walk both sides without copying the team lists.
    for (const auto* side : {&own, &enemy})
        for (const auto& team : *side)
            for (const auto& plane : team.teamlist())
                if (plane.id() == unitId) return true;
    return false;
}

}  // namespace kh
