/*
 * Draws the tournament's screens from one shared state, AllServerZBSystem, and turns their taps
 * into its requests. In each screen, wire sets up taps and lists, draw writes the labels from the
 * current state, and countdown renews only the clock. Most taps just send a request, and the
 * screens read whatever the system holds at their next draw. The list screens fetch their rows
 * through callbacks, so a reset is enough to show new data. The battle screen serves both the
 * current battle and a replay, chosen by a flag in the system.
 */
#include "app/contests/screens/AllServerZBScreens.h"

#include <algorithm>

#include "app/base/ScreenPaths.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/AllServerZBSystem.h"
#include "app/models/ServerClock.h"
#include "app/kit/LayoutRowList.h"
#include "app/base/SceneKit.h"
#include "app/tables/ShipTables.h"

namespace kh {

namespace {

AllServerZBSystem& zbs() { return AllServerZBSystem::instance(); }

// An unset region and region 0 both mean that no server is known, and give the same placeholder
// text.
std::string zbServer(std::optional<int> region) {
    if (!region || *region == 0) return reply::text("panel_allserver_zb_empty");
    return reply::text("panel_allserver_zb_server", {static_cast<long long>(*region)});
}

// Hours are not wrapped at 24, so long waits stay readable: 90061 seconds give 25:01:01. A time
// already past shows as 00:00:00.
std::string zbClock(long long seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}

// The seconds until the next phase of the calendar begins.
long long zbToNextPhase() {
    // Without a calendar there is nothing to count to, and the clock shows zero.
    auto& s = zbs();
    if (!s.timeData) return 0;
    const auto& c = *s.timeData;
    const long long t = serverNow();
    // The first edge still ahead wins, so the edges must stand in calendar order. The comparison
    // is strict: at the very second of an edge, the count already runs to the next one.
    for (long long edge : {c.startTime, c.baomingTime, c.preStartTime})
        if (t < edge) return edge - t;
    // From preStartTime to encourageStartTime the rounds set the pace, so the system's round clock
    // is used in place of a calendar edge.
    if (t < c.encourageStartTime) return s.getLeftTimeBeforeNextRound();
    // The later edges are derived from a start and a fixed offset. With an offset of 3600 and a
    // time 4000 seconds after finalStartTime, the first two edges have passed and the third leaves
    // 7200 - 4000 = 3200 seconds, shown as 00:53:20. After finalEndTime the result is 0.
    for (long long edge : {c.finalStartTime, c.finalStartTime + c.finalBattleOffset, c.finalStartTime + 2 * c.finalBattleOffset,
                           c.top4StartTime, c.top4StartTime + c.top4BattleOffset, c.finalEndTime})
        if (t < edge) return edge - t;
    return 0;
}

void zbLabel(BasePanel& p, const std::string& name, const std::string& text) { screen::label(p.layout.get(), name, text); }

void zbTap(BasePanel& p, const std::string& name, std::function<void()> fn) { screen::onTap(p.layout.get(), name, std::move(fn)); }


}  // namespace

// --- the intro screen -------------------------------------------------------

void AllServerZBIntroPanel::wire() {
    zbs().ifActive = true;
    zbTap(*this, "btn_main", [] {
        auto& s = zbs();
        // The flag is set before the request goes out, so it is already in place when the reply is
        // handled.
        s.ifOpenZBPanel = true;
        s.setPreGameRedPot();
        s.requestNormalData();
    });
    // This button opens its screen directly from what the system already holds; the other three
    // send a request and open nothing themselves.
    zbTap(*this, "btn_playoff", [] {
        zbs().setPlayoffRedPot();
        AllServerZBPlayoffPanel::open();
    });
    zbTap(*this, "btn_record", [] {
        zbs().requestHistoryData();
    });
    zbTap(*this, "btn_rongyao", [] {
        zbs().requestFameHall();
    });
}

void AllServerZBIntroPanel::draw() {
    auto& s = zbs();
    zbLabel(*this, "txt_title", reply::text("panel_allserver_zb_title"));
    zbLabel(*this, "txt_version", reply::text("panel_allserver_zb_version", {static_cast<long long>(s.currentVersion)}));
    // The step's number is part of the text key, so a new step needs a text of its own; step 2
    // reads panel_allserver_zb_step_2.
    zbLabel(*this, "txt_phase", reply::text("panel_allserver_zb_step_" + std::to_string(s.step)));
    zbLabel(*this, "txt_group", s.withoutGroup ? reply::text("panel_allserver_zb_no_group") : std::string{});
    countdown();
}

// Kept apart from draw, so the clock can be renewed without rewriting the other labels.
void AllServerZBIntroPanel::countdown() { zbLabel(*this, "txt_countdown", zbClock(zbToNextPhase())); }

void AllServerZBIntroPanel::closePanel() {
    // The screens are in use while the intro or the main screen is up.
    ReplyScreen::closePanel();
    // The flag is shared with the group stage screen, so closing the intro while that screen is
    // open must leave it set.
    if (!AllServerZBPanel::isOpen()) zbs().ifActive = false;
}

// --- the group stage --------------------------------------------------------

void AllServerZBPanel::wire() {
    zbs().ifActive = true;
    zbTap(*this, "btn_battle", [] {
        auto& s = zbs();
        // Without duels there is nothing to list, so the tap does nothing.
        if (!s.current.battleList.empty()) AllServerZBBattlePanel::open();
    });
    zbTap(*this, "btn_formation", [] {
        zbs().requestUpdateFormation();
    });
}

void AllServerZBPanel::draw() {
    auto& s = zbs();
    zbLabel(*this, "txt_title", reply::text("panel_allserver_zb_title"));
    zbLabel(*this, "txt_round", reply::text("panel_allserver_zb_35", {static_cast<long long>(s.preRounds)}));
    // Null until a pairing is known; each label below then has its own fallback. The pointer looks
    // into the system's state and is used only within this draw.
    const auto* w = s.waitingData ? &*s.waitingData : nullptr;
    zbLabel(*this, "txt_self", zbServer(w ? w->selfData.region : s.selfRegionID));
    // The bye is tested first, because an absent opponent would otherwise get the placeholder for
    // an unknown server. An unset ifEmpty counts as no bye.
    zbLabel(*this, "txt_enemy", w && w->enemyData.ifEmpty.value_or(false) ? reply::text("panel_allserver_zb_bye")
                                                                          : zbServer(w ? w->enemyData.region : std::nullopt));
    // An unset power leaves the label blank, so it cannot be mistaken for a power of 0.
    zbLabel(*this, "txt_self_power", w && w->selfData.power ? std::to_string(*w->selfData.power) : std::string{});
    zbLabel(*this, "txt_enemy_power", w && w->enemyData.power ? std::to_string(*w->enemyData.power) : std::string{});
    // A missing result and 0 both mean undecided and show nothing; any other number picks the
    // text, so 1 reads panel_allserver_zb_result_1.
    const int result = s.nowBattleResult.value_or(0);
    zbLabel(*this, "txt_result", result == 0 ? std::string{} : reply::text("panel_allserver_zb_result_" + std::to_string(result)));
    zbLabel(*this, "txt_phase", reply::text("panel_allserver_zb_step_" + std::to_string(s.step)));
    countdown();
}

void AllServerZBPanel::countdown() {
    auto& s = zbs();
    // Takes the round clock directly, while the intro and bracket screens go through the whole
    // calendar.
    zbLabel(*this, "txt_countdown", zbClock(s.getLeftTimeBeforeNextRound()));
}

// --- the duel chain ---------------------------------------------------------

void AllServerZBBattlePanel::draw() {
    auto& s = zbs();
    // The replay has its own set of fields beside those of the current battle. Servers, duels and
    // winner must all follow this same flag, or a replay's duels would appear under the current
    // battle's servers.
    const auto& m = s.ifPlayRecord ? s.video : s.current;
    zbLabel(*this, "txt_title", reply::text("panel_allserver_zb_title"));
    zbLabel(*this, "txt_attack", zbServer(s.ifPlayRecord ? s.attackRegionIdForVideo : s.attackRegionId));
    zbLabel(*this, "txt_defend", zbServer(s.ifPlayRecord ? s.defendRegionIdForVideo : s.defendRegionId));
    std::string lines;
    for (const auto& d : m.battleList) {
        // winnerIndex counts from 1 within the winning side's list: with ifAttackWin set and index
        // 2, the name comes from attackList[1]. At 0 or below there is no entry to look up and the
        // winner's uid stands in for the name.
        const auto& list = d.ifAttackWin ? m.attackList : m.defendList;
        const std::string name = d.winnerIndex > 0 ? list[static_cast<std::size_t>(d.winnerIndex - 1)].name : d.winnerUid;
        // The remaining health is a fraction, and the cast cuts off decimals: 0.456 shows as 45%.
        // A winner on a streak of 3 reads as the name followed by x3 45%.
        lines += name + " x" + std::to_string(d.winStreak) + " " + std::to_string(static_cast<int>(d.winnerLeftHP * 100)) + "%\n";
    }
    zbLabel(*this, "txt_duels", lines);
    const auto winner = s.ifPlayRecord ? s.winnerRegionForVideo : s.winnerRegion;
    zbLabel(*this, "txt_winner", winner ? reply::text("panel_allserver_zb_winner", {static_cast<long long>(*winner)}) : std::string{});
}

void AllServerZBBattlePanel::closePanel() {
    // A replay ends with its screen.
    auto& s = zbs();
    // The finished replay must be noted before the flag is cleared, since the flag is what tells a
    // replay from the current battle here. Both happen before the base class closes the screen.
    if (s.ifPlayRecord) s.lastFinishVsid = s.currentVsid;
    s.ifPlayRecord = false;
    ReplyScreen::closePanel();
}

// --- the bracket ------------------------------------------------------------

void AllServerZBPlayoffPanel::wire() {
    // The bracket is where the cheering and the final are looked at: their dots go.
    auto& s = zbs();
    if (s.step == AllServerZBSystem::STEP_ENCOURAGE) s.setEncourageRedPot();
    if (s.step == AllServerZBSystem::STEP_FINAL_4_2 || s.step == AllServerZBSystem::STEP_FINAL_2_1) s.setFinalRedPot();
    zbTap(*this, "btn_champion", [] {
        auto& s = zbs();
        if (s.championVsid) s.requestBattleReview(*s.championVsid);
    });
    // The choice is static and outlives the screen, so each opening resets it. 0 means nothing
    // picked: cheerChoices leaves 0 out, so cheerChoice moves on to its defaults.
    choice_ = 0;
    zbTap(*this, "btn_server_prev", [] { stepChoice(-1); });
    zbTap(*this, "btn_server_next", [] { stepChoice(1); });
    zbTap(*this, "btn_cheer", [] {
        auto& s = zbs();
        // 0 means there is no server to cheer for, and no request is sent.
        if (const int server = cheerChoice(); server != 0) s.requestHonor(server);
    });
}

// Gives the first round's servers in bracket order, without empty slots or repeats: 5, 0, 8, 5
// becomes 5, 8. Zeros have to stay out, because cheerChoice returns 0 for no choice.
std::vector<int> AllServerZBPlayoffPanel::cheerChoices() {
    std::vector<int> out;
    auto& s = zbs();
    if (!s.rivalMemberList.empty())
        for (int region : s.rivalMemberList.front().regionList)
            if (region != 0 && std::find(out.begin(), out.end(), region) == out.end()) out.push_back(region);
    // Without a first round the servers of the knockout's entries stand in.
    if (out.empty())
        for (const auto& [region, member] : s.playoffMemberList)
            if (region != 0) out.push_back(region);
    return out;
}

// Works out the server on offer at each call: the one stepped to, then the one already cheered
// for, then the player's own, then the first in the list. Each counts only while it is among the
// choices, so an old pick that has dropped out is passed over. With choices 5, 8, 12, nothing
// picked or cheered for and own server 8, the result is 8.
int AllServerZBPlayoffPanel::cheerChoice() {
    const auto choices = cheerChoices();
    if (choices.empty()) return 0;
    auto listed = [&choices](std::optional<int> r) { return r && std::find(choices.begin(), choices.end(), *r) != choices.end(); };
    if (listed(choice_)) return choice_;
    auto& s = zbs();
    if (listed(s.honorServerId)) return *s.honorServerId;
    if (listed(s.selfRegionID)) return *s.selfRegionID;
    return choices.front();
}

void AllServerZBPlayoffPanel::stepChoice(int by) {
    const auto choices = cheerChoices();
    if (choices.empty()) return;
    // The search always finds its server, because cheerChoice returns a member of the choices
    // whenever there are any.
    const auto at = std::find(choices.begin(), choices.end(), cheerChoice()) - choices.begin();
    const auto n = static_cast<long>(choices.size());
    // The remainder of a negative number is negative in C++, so n is added before the second one.
    // With three choices, stepping back from the first gives -1, then 2, the last; stepping on
    // from the last gives 3 % 3 = 0, the first.
    choice_ = choices[static_cast<std::size_t>(((at + by) % n + n) % n)];
    RefreshPanel();
}

void AllServerZBPlayoffPanel::draw() {
    auto& s = zbs();
    zbLabel(*this, "txt_title", reply::text("panel_allserver_zb_playoff"));
    for (int r = 1; r <= 5; ++r) {
        // The matches halve from round to round: 16, 8, 4, 2, 1. The label names follow the same
        // count, from m1_1 to m5_1.
        const int matches = 16 >> (r - 1);
        // Null for a round that has not been drawn up. Its labels are still written, as empty
        // text, so nothing from an earlier draw stays behind.
        const AllServerZBSystem::Round* round = static_cast<int>(s.rivalMemberList.size()) >= r ? &s.rivalMemberList[static_cast<std::size_t>(r - 1)] : nullptr;
        for (int j = 1; j <= matches; ++j) {
            const std::string base = "m" + std::to_string(r) + "_" + std::to_string(j);
            std::string a, d;
            if (round && j <= static_cast<int>(round->rivalList.size())) {
                const auto& m = round->rivalList[static_cast<std::size_t>(j - 1)];
                a = zbServer(m.attack_region);
                d = zbServer(m.defend_region);
                // The star goes to the winner of a finished match: result 1 marks the attacker,
                // any other result the defender. The choice yields the string itself, so the mark
                // is appended in place.
                if (m.isdone) (m.result == 1 ? a : d) += " *";
            }
            zbLabel(*this, base + "_a", a);
            zbLabel(*this, base + "_d", d);
        }
    }
    zbLabel(*this, "txt_champion", s.championRegion ? zbServer(s.championRegion) : std::string{});
    zbLabel(*this, "txt_cheer", s.honorServerId && *s.honorServerId != 0
                                    ? reply::text("panel_allserver_zb_cheer", {static_cast<long long>(*s.honorServerId)})
                                    : std::string{});
    // The cheer button asks cheerChoice as well, so the server shown here is the one its request
    // names.
    const int picked = cheerChoice();
    zbLabel(*this, "txt_server", picked != 0 ? zbServer(picked) : std::string{});
    // The final's replay stands once the final has been fought; the cheer
    // once the bracket names a server to cheer for, its arrows once there is
    // another to step to.
    const bool final = s.championVsid.has_value() && *s.championVsid != 0;
    const auto choices = cheerChoices();
    // A button and its caption are separate nodes and have to be switched together, or the caption
    // would stay without its button.
    for (const char* name : {"btn_champion", "btn_champion_name"}) screenpath::show(layout.get(), name, final);
    for (const char* name : {"btn_cheer", "btn_cheer_name"}) screenpath::show(layout.get(), name, !choices.empty());
    for (const char* name : {"btn_server_prev", "btn_server_next"}) screenpath::show(layout.get(), name, choices.size() > 1);
    countdown();
}

void AllServerZBPlayoffPanel::countdown() { zbLabel(*this, "txt_countdown", zbClock(zbToNextPhase())); }

// --- the top four -----------------------------------------------------------

void AllServerZBTopFourPanel::wire() {
    zbTap(*this, "btn_playoff", [] { AllServerZBPlayoffPanel::open(); });
    zbTap(*this, "btn_rongyao", [] {
        zbs().requestFameHall();
    });
    zbTap(*this, "btn_replay", [] {
        auto& s = zbs();
        if (s.championVsid) s.requestBattleReview(*s.championVsid);
    });
}

void AllServerZBTopFourPanel::draw() {
    auto& s = zbs();
    zbLabel(*this, "txt_title", reply::text("panel_allserver_zb_top4"));
    // Unlike the bracket, which leaves the label blank, this screen says in words that there is no
    // champion yet.
    zbLabel(*this, "txt_champion", s.championRegion ? zbServer(s.championRegion) : reply::text("panel_allserver_zb_no_champion"));
    // The four of the semi-finals, in bracket order.
    for (int i = 1; i <= 4; ++i) {
        std::string line;
        // Index 3 is the fourth round, the one with two matches and so four servers. Until the
        // list reaches that round, the four lines stay blank.
        if (s.rivalMemberList.size() >= 4) {
            const auto& regions = s.rivalMemberList[3].regionList;
            if (i <= static_cast<int>(regions.size())) line = zbServer(regions[static_cast<std::size_t>(i - 1)]);
        }
        zbLabel(*this, "txt_top_" + std::to_string(i), line);
    }
    countdown();
}

void AllServerZBTopFourPanel::countdown() { zbLabel(*this, "txt_countdown", zbClock(zbToNextPhase())); }

// --- records and the hall of fame -------------------------------------------

void AllServerZBRecordPanel::wire() {
    list_ = layoutRowList(
        layout.get(), "list", "item_allserver_zb_record", 748, 76,
        [] { return static_cast<int>(zbs().historyData.size()); },
        [](LayoutNode& row, int i) {
            auto& s = zbs();
            // Rows count from 1. The range is checked again here because the row reads the
            // system's list afresh, not a copy made when the rows were counted.
            if (i < 1 || i > static_cast<int>(s.historyData.size())) return;
            const auto& r = s.historyData[static_cast<std::size_t>(i - 1)];
            screen::label(&row, "txt_1", r.title);
            screen::label(&row, "user_name", zbServer(r.selfRegion));
            screen::label(&row, "user_name_2", zbServer(r.enemyRegion));
            const int res = r.result.value_or(0);
            screen::label(&row, "user_region", res == 0 ? std::string{} : reply::text("panel_allserver_zb_result_" + std::to_string(res)));
            screen::label(&row, "user_region_2", "");
            // Copied out of the record, because the tap comes later, when historyData may have
            // been replaced and a reference to the entry would no longer hold.
            const int vsid = r.vsid;
            contestRowTap(row, "btn", [vsid] {
                zbs().requestBattleReview(vsid);
            });
        });
}

void AllServerZBRecordPanel::draw() {
    zbLabel(*this, "txt_title", reply::text("panel_allserver_zb_record"));
    auto& s = zbs();
    zbLabel(*this, "txt_empty", s.historyData.empty() ? reply::text("panel_allserver_zb_record_empty") : std::string{});
    // The row callbacks read historyData themselves, so a reset is all that is needed to show new
    // records; the list exists only after wire has made it.
    if (list_) list_->reset();
}

void AllServerZBRongyaoPanel::wire() {
    list_ = layoutRowList(
        layout.get(), "list", "item_allserver_zb_rongyao", 814, 109,
        [] { return static_cast<int>(zbs().hallFameServerList.size()); },
        [](LayoutNode& row, int i) {
            auto& s = zbs();
            if (i < 1 || i > static_cast<int>(s.hallFameServerList.size())) return;
            const auto& e = s.hallFameServerList[static_cast<std::size_t>(i - 1)];
            screen::label(&row, "txt_mingci", reply::text("panel_allserver_zb_fame_index", {static_cast<long long>(e.index)}));
            screen::label(&row, "mingzi", e.name.value_or(""));
            // The champion server and its power on the line below its leading player.
            screen::label(&row, "txt_1", reply::text("panel_allserver_zb_fame_server",
                                                     {zbServer(e.region), static_cast<long long>(e.power)}));
            // The request names the entry's own index, not its row, since the two need not agree.
            // It is copied for the same reason as the record's vsid.
            const int index = e.index;
            contestRowTap(row, "btn/btn_blue", [index] {
                zbs().requestFameHallMember(index);
            });
        });
}

void AllServerZBRongyaoPanel::draw() {
    zbLabel(*this, "txt_title", reply::text("panel_allserver_zb_rongyao"));
    if (list_) list_->reset();
}

void AllServerZBRongyaoMemberPanel::wire() {
    list_ = layoutRowList(
        layout.get(), "list", "item_allserver_zb_rongyao_member", 882, 91,
        [] { return static_cast<int>(zbs().hallFamePlayerList.size()); },
        [](LayoutNode& row, int i) {
            // The members shown are whatever the system holds now; this screen does not keep the
            // index of the hall of fame entry they belong to.
            auto& s = zbs();
            if (i < 1 || i > static_cast<int>(s.hallFamePlayerList.size())) return;
            const auto& p = s.hallFamePlayerList[static_cast<std::size_t>(i - 1)];
            screen::label(&row, "name", p.name);
            // The power on the lower line, its caption before its figure; the
            // level after the layout's own caption; the military rank's name
            // beside it (none for a rank the table does not know).
            scenekit::anchorText(&row, "power", reply::text("panel_allserver_zb_fame_power"), 20.0f);
            scenekit::anchorText(&row, "powerV", std::to_string(p.power), 20.0f);
            screen::label(&row, "levelV", std::to_string(p.level));
            const auto rank = MilitaryRankDataLib::getDataByid(p.militaryrank);
            screen::label(&row, "pos", rank ? rank->name : "");
        });
}

void AllServerZBRongyaoMemberPanel::draw() {
    zbLabel(*this, "txt_title", reply::text("panel_allserver_zb_rongyao"));
    // Opening another entry's members replaces the system's list, and the reset makes the rows
    // follow it.
    if (list_) list_->reset();
}

}  // namespace kh
