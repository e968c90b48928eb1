/*
 * Keeps the race's figures from the server's replies and draws both screens from them. A cheer, a
 * ranking or a claim only sends a request; the figures change when its reply reaches dealPkg,
 * which merges it into DragonBoatState before any redraw. Both views read that one state,
 * including the boat chosen for the cheering screen, so the order of storing first and drawing
 * second matters throughout.
 */
#include "app/events/screens/DragonBoatScreens.h"


#include "app/base/replies/ReplyConventions.h"
#include "app/events/CardEventKit.h"
#include "app/events/EventCatalogue.h"
#include "app/events/RechargeEventKit.h"
#include "app/requests/SocketSender.h"
#include "app/tables/FestivalTables.h"

namespace kh {

namespace {


// Callers fill only the argument their operation needs: a boat for kCheer, a list for kRanking, a
// task row for kTaskReward. The rest go out as nullopt.
void dragonBoatSend(int opcode, std::optional<int> boat = std::nullopt, std::optional<int> rankList = std::nullopt,
                    std::optional<int> task = std::nullopt) {
    if (auto* s = rechargekit::sender()) s->DceDragonboatRace(opcode, boat, rankList, std::nullopt, task);
}

std::string dragonBoatName(int boatId) {
    return reply::text("panel_ActivityLZDS_boat", {static_cast<long long>(boatId)});
}

}  // namespace

// Single fields have a has_ test, but a repeated field cannot tell absent from empty, so an empty
// boat or task list keeps the earlier one.
void DragonBoatState::take(const msg::DseDragonboatRace& pkg) {
    if (pkg.boatdatas_size() > 0) boats.assign(pkg.boatdatas().begin(), pkg.boatdatas().end());
    // A ranking reply replaces the list even when it is empty, so a ranking with nobody in it
    // clears the old rows.
    if (pkg.ranklist_size() > 0 || pkg.opcode() == kRanking) ranks.assign(pkg.ranklist().begin(), pkg.ranklist().end());
    if (pkg.taskdatas_size() > 0) tasks.assign(pkg.taskdatas().begin(), pkg.taskdatas().end());
    if (pkg.has_zongzinum()) zongzi = pkg.zongzinum();
    if (pkg.has_totalscore()) totalScore = pkg.totalscore();
    if (pkg.has_todayscore()) todayScore = pkg.todayscore();
    if (pkg.has_rank()) rank = pkg.rank();
    if (pkg.has_nday()) day = pkg.nday();
    if (pkg.has_taskreward()) claimedTasks = pkg.taskreward();
    // Replies to other operations leave lastAdd alone, so the cheer's line stays until the next
    // cheer or the next openBoat().
    if (pkg.opcode() == kCheer) lastAdd = pkg.addkilometre();
}

// The distance travels as text; an unknown boat and an empty text both read "0".
std::string DragonBoatState::distance(int boatId) const {
    for (const auto& b : boats)
        if (b.boatid() == boatId) return b.totalkilometre().empty() ? "0" : b.totalkilometre();
    return "0";
}

// Progress is counted by task type while claims are kept by row id, so table rows of the same type
// share one count.
int DragonBoatState::taskTimes(int type) const {
    for (const auto& t : tasks)
        if (t.type() == type) return t.times();
    return 0;
}

std::string dragonBoatTimeLeft() {
    const auto rec = rechargekit::record(ActivityLZDSPanel::kId);
    const long long now = rechargekit::now();
    // An always-on race ends years away: it has no countdown line.
    if (!rec || now <= 0 || rec->endTime - now > reply::kPermanentAfterSeconds) return {};
    return reply::countdownText("panel_ActivityLZDS_left_time", rec->endTime - now);
}

void ActivityLZDSPanel::dealPkg(const msg::DseDragonboatRace& pkg) {
    // A refused operation returns before take(), so the kept state and the open screens stay as
    // they were.
    if (pkg.res() != 0) {
        reply::toastCode("panel_ActivityLZDS_res_", pkg.res());
        return;
    }
    auto& s = DragonBoatState::instance();
    s.take(pkg);
    std::string got;
    for (const auto& drop : pkg.droplist().droplist()) got += (got.empty() ? "" : ", ") + cardevent::prizeText(drop);
    if (!got.empty()) reply::toast("panel_ActivityLZDS_got", {got});
    // Only the state reply opens the race screen; the other operations redraw what is already
    // open. A cheer touches both screens, as each shows the boat's distance and the dumplings
    // left.
    switch (pkg.opcode()) {
        case DragonBoatState::kInfo: new_(); break;
        case DragonBoatState::kCheer:
            reply::toast("panel_ActivityLZDS_add", {static_cast<long long>(pkg.addkilometre())});
            ActivityLZDSRacePanel::refresh();
            refresh();
            break;
        default: refresh(); break;
    }
}

GuildEventView ActivityLZDSPanel::view() const {
    GuildEventView v;
    v.title = reply::text("panel_ActivityLZDS_title");
    const auto& s = DragonBoatState::instance();
    v.lines = {reply::text("panel_ActivityLZDS_day", {static_cast<long long>(s.day)}),
               reply::text("panel_ActivityLZDS_zongzi", {static_cast<long long>(s.zongzi)}),
               reply::text("panel_ActivityLZDS_score", {static_cast<long long>(s.todayScore), static_cast<long long>(s.totalScore),
                                                        static_cast<long long>(s.rank)})};
    if (const auto left = dragonBoatTimeLeft(); !left.empty()) v.lines.push_back(left);
    for (const auto& b : s.boats) {
        const int id = b.boatid();
        v.rows.push_back({dragonBoatName(id), reply::text("panel_ActivityLZDS_km", {s.distance(id)}),
                          reply::text("panel_ActivityLZDS_race"), [id] { ActivityLZDSRacePanel::openBoat(id); }});
    }
    // Walks the table from id 1 to the first missing id, so ids must run without a gap for every
    // row to show. The id is also the claim's bit: claimedTasks = 5 (binary 101) marks rows 1 and
    // 3.
    for (int id = 1;; ++id) {
        const auto row = dragonBoatMissionRewardDataLib::getDataById(id);
        if (!row) break;
        const int times = s.taskTimes(row->type);
        const bool claimed = s.taskClaimed(id);
        GuildEventRow r{row->describe.empty() ? reply::text("panel_ActivityLZDS_task", {static_cast<long long>(id)}) : row->describe,
                        claimed ? reply::text("panel_activity_trainee_already")
                                : std::to_string(std::min(times, row->number)) + "/" + std::to_string(row->number),
                        "", {}};
        // The cap applies to the text only: 7 done of 5 reads 5/5, and the row can be claimed
        // until its bit is set.
        if (!claimed && times >= row->number) {
            r.action = reply::text("panel_activity_recharge_gift_get");
            r.tap = [id] { dragonBoatSend(DragonBoatState::kTaskReward, std::nullopt, std::nullopt, id); };
        }
        v.rows.push_back(r);
    }
    for (std::size_t i = 0; i < s.ranks.size() && i < kRanksShown; ++i)
        v.rows.push_back({std::to_string(s.ranks[i].rank()) + ". " + s.ranks[i].name(),
                          reply::text("panel_ActivityLZDS_points", {static_cast<long long>(s.ranks[i].score())}), "", {}});
    v.actions = {{"", "", reply::text("panel_ActivityLZDS_rank"), [] { dragonBoatSend(DragonBoatState::kRanking, std::nullopt, 1); }}};
    return v;
}

// The boat must be stored before new_(), since view() takes it from the state. Clearing lastAdd
// keeps the distance added to one boat from showing under another.
void ActivityLZDSRacePanel::openBoat(int boatId) {
    auto& s = DragonBoatState::instance();
    s.boat = boatId;
    s.lastAdd = 0;
    new_();
}

GuildEventView ActivityLZDSRacePanel::view() const {
    GuildEventView v;
    const auto& s = DragonBoatState::instance();
    const int boat = s.boat;
    v.title = dragonBoatName(boat);
    v.lines = {reply::text("panel_ActivityLZDS_km", {s.distance(boat)}),
               reply::text("panel_ActivityLZDS_zongzi", {static_cast<long long>(s.zongzi)})};
    if (s.lastAdd > 0) v.lines.push_back(reply::text("panel_ActivityLZDS_add", {static_cast<long long>(s.lastAdd)}));
    if (const auto left = dragonBoatTimeLeft(); !left.empty()) v.lines.push_back(left);
    // The boat is captured by value, so the tap cheers the boat this view was drawn for.
    v.actions = {{"", "", reply::text("panel_ActivityLZDS_cheer"), [boat] { dragonBoatSend(DragonBoatState::kCheer, boat); }},
                 {"", "", reply::text("panel_ActivityLZDS_back"), [] { close(); }}};
    return v;
}

void addDragonBoatScreens(ModuleSet& set) {
    set.add<DragonBoatState>();
    // The entry only asks for the state; the race screen opens when the kInfo reply reaches
    // dealPkg.
    eventcatalogue::add(ActivityLZDSPanel::kId, {[] { dragonBoatSend(DragonBoatState::kInfo); }, {}});
}

}  // namespace kh
