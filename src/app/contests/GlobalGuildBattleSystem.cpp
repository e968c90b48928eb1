/*
 * Runs the client side of a guild contest: requests go out through SocketSender, and the Deal and
 * set methods take the replies, store them and open the matching screen or toast. AllData holds
 * the last accepted contest state, which the three red-dot tests read together with the step
 * table's days and hours. Data replies are told apart by a counter, so a silent refresh updates
 * AllData without opening anything. The roster path runs from openMemberPanel through
 * setGuildMemberData, which marks rows, to sendRoster, which reads the marks; DealSign then relies
 * on what chosenIds noted.
 */
#include "app/contests/GlobalGuildBattleSystem.h"

#include <algorithm>
#include <cstdlib>

#include "app/base/SceneKit.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/screens/GlobalGuildBattleRosterScreens.h"
#include "app/contests/screens/GlobalGuildBattleScreens.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GuildContestTables.h"
#include "app/models/GuildOptData.h"
#include "app/models/ServerClock.h"
#include "app/ports/battle/Fight.h"
#include "app/ports/battle/FightKind.h"
#include "app/ports/battle/FightRounds.h"
#include "platform/Places.h"

namespace kh {

namespace {

constexpr long long kGgbDay = 86400;

// An entry missing from the list reads as 0, and so does text that is not a number.
int ggbInt(const library::List<std::string>& l, std::size_t i) { return i < l.size() ? std::atoi(l[i].c_str()) : 0; }

// The contest's start S and M = S - 12 hours, the midnight that begins contest day 1.
long long ggbStart() {
    auto row = globalGuildBattleBaseDataLib::getItemById(1);
    return row ? row->startTime : 0;
}
long long ggbDayOne() { return ggbStart() - 43200; }

// Takes the largest listed day, so the table need not list days in order. A step without a row
// gives 0.
int ggbLastDay(int step) {
    auto row = globalGuildBattleStepDataLib::getItemById(step);
    if (!row) return 0;
    int last = 0;
    for (std::size_t i = 0; i < row->stepDay.size(); ++i) last = std::max(last, ggbInt(row->stepDay, i));
    return last;
}

// The fight falls on the step's last day, counted from 1, at the hour and minute in the row. With
// last day 3 and a start of 20 and 30, that is day one's midnight + 2 * 86400 + 73800 seconds.
long long ggbFightTime(int step) {
    auto row = globalGuildBattleStepDataLib::getItemById(step);
    const int h = row ? ggbInt(row->startTime, 0) : 0, m = row ? ggbInt(row->startTime, 1) : 0;
    return ggbDayOne() + (ggbLastDay(step) - 1) * kGgbDay + h * 3600LL + m * 60LL;
}

std::vector<msg::GuildMemberData> ggbMembers() {
    return GuildOptData::instance().getMemberList();
}

}  // namespace

// The scene receives pointers into battleData rather than copies, so battleData must stay in place
// while they are used. Without a stored battle nothing opens.
void GlobalGuildBattleSystem::initBattle() {
    if (battleData)
        places::open(ports::Fight{.kind = ports::FightKind::GlobalGuildReplay, .attacker = &battleData->atktac(),
                                 .defender = &battleData->deftac()});
}

void GlobalGuildBattleSystem::openMainPanel() {
    playerAsked_ = true;
    scenekit::send([](SocketSender& s) { s.getMemberList(); });
    scenekit::send([](SocketSender& s) { s.getGlobalGuildBattleData(); });
}

// Sign_Type is stored before the requests because setGuildMemberData reads it when the roster
// reply arrives. The member list is requested ahead of the roster, since that reply rebuilds the
// rows from the stored members.
void GlobalGuildBattleSystem::openMemberPanel(int setType) {
    Sign_Type = setType;
    scenekit::send([](SocketSender& s) { s.getGuildData(); });
    scenekit::send([](SocketSender& s) { s.getMemberList(); });
    scenekit::send([](SocketSender& s) { s.getGlobalGuildBattleSeeMember(); });
}

std::vector<std::string> GlobalGuildBattleSystem::chosenIds() {
    std::vector<std::string> ids;
    const std::string self = IODefines::instance().uid;
    // Cleared on every call, so the note describes this selection only; DealSign reads it once the
    // sign-up is accepted.
    isChooseSelf = false;
    for (const auto& m : GuildMemberData) {
        if (!m.isChoose) continue;
        ids.push_back(m.data.uid());
        // The empty test keeps an unset own id from matching a member whose id is empty.
        if (!self.empty() && m.data.uid() == self) isChooseSelf = true;
    }
    return ids;
}

// With nobody marked the callback is not called at all.
bool GlobalGuildBattleSystem::sendRoster(const std::function<void(bool sign, const std::vector<std::string>&)>& send) {
    const auto ids = chosenIds();
    if (ids.empty()) return false;
    send(Sign_Type == 1, ids);
    return true;
}

void GlobalGuildBattleSystem::setLookCurData(const msg::DseGlobalGuildBattleChamptionMember& pkg) {
    GlobalGuildBattleLookPanel::new_({pkg.playerlist().begin(), pkg.playerlist().end()});
}

void GlobalGuildBattleSystem::silentRefresh() {
    JustForData = true;
    // A counter rather than a flag: two refreshes sent before either reply must swallow two
    // replies.
    ++silentPending_;
    scenekit::send([](SocketSender& s) { s.getMemberList(); });
    scenekit::send([](SocketSender& s) { s.getGlobalGuildBattleData(); });
}

void GlobalGuildBattleSystem::setJustForData(bool on) {
    JustForData = on;
    // Assigned, not added to, so counts left from before the switch are dropped. Turning it on
    // expects exactly one silent reply.
    silentPending_ = on ? 1 : 0;
}

// Replies come in the order of their requests: while a silent request is
// pending, the next data reply is its answer, and a request the player made
// after it is answered by the reply after that.
void GlobalGuildBattleSystem::DealData(const msg::DseGlobalGuildBattleData& pkg) {
    const bool silent = silentPending_ > 0;
    if (silent) --silentPending_;
    JustForData = silentPending_ > 0;
    if (silent) {
        // A refused silent refresh keeps the former AllData and isSign.
        if (pkg.res() == 0) {
            AllData = pkg;
            isSign = pkg.issign();
        }
        return;
    }
    playerAsked_ = false;
    if (pkg.res() != 0) return reply::toastCode("panel_globalGuildBattle_show_data_err_", pkg.res());
    // At step 0 with no top-16 list there is nothing to show, so a toast replaces the screen and
    // AllData stays as it was.
    if (pkg.step() == 0 && pkg.promote().top16list_size() == 0) return scenekit::toast(scenekit::text("panel_jinpailingxiu_comment_22"));
    setAllData(pkg);
}

void GlobalGuildBattleSystem::setAllData(const msg::DseGlobalGuildBattleData& pkg) {
    AllData = pkg;
    isSign = pkg.issign();
    GlobalGuildBattlePanel::open();
}

void GlobalGuildBattleSystem::DealSign(const msg::DseGlobalGuildBattleSign& pkg, int adjustTime) {
    if (pkg.res() == 0) {
        isSign = true;
        if (AllData) {
            AllData->set_adjustremain(adjustTime);
            // The player's own flags change only when the roster just sent included them.
            if (isChooseSelf) {
                AllData->set_ischallenge(true);
                AllData->set_out(false);
            }
        }
        GlobalGuildBattlePanel::refreshPanel();
    }
    // Every code, success included, has its toast; a refusal without a text of its own reads as the general one.
    reply::toastCode("panel_globalGuildBattle_show_Sign_err_", pkg.res());
}

void GlobalGuildBattleSystem::DealAdjust(const msg::DseGlobalGuildBattleAdjust& pkg) {
    if (pkg.res() == 0 && AllData) AllData->set_adjustremain(AllData->adjustremain() - 1);
    reply::toastCode("panel_globalGuildBattle_show_Adjust_err_", pkg.res());
}

// Only a battle the server found (res 0) is replayed; a refusal plays nothing.
void GlobalGuildBattleSystem::DealVsBattle(const msg::DseGlobalGuildBattleVsBattle& pkg) {
    if (pkg.res() != 0) return;
    // Stored before initBattle, which reads battleData, and kept because both scenes point into
    // the stored copy, not into pkg.
    battleData = pkg;
    initBattle();
    places::open(ports::FightRounds{&battleData->info()});
}

void GlobalGuildBattleSystem::DealScout(const msg::DseScoutGuild& pkg) {
    if (pkg.res() != 0) return scenekit::toast(scenekit::text("panel_globalGuildBattle_txt_76"));
    Choose_Guild_data = pkg;
    // The open flags are tested in a fixed order and only the first one set is consumed. With none
    // set, the scout data is stored and no screen opens.
    lastScoutScreen = 0;
    if (IS_MB_PANEL_OPEN) {
        IS_MB_PANEL_OPEN = false;
        lastScoutScreen = 1;
    } else if (IS_LOOK_PANEL_OPEN) {
        IS_LOOK_PANEL_OPEN = false;
        lastScoutScreen = 2;
    } else if (IS_OLD_LOOK_PANEL_OPEN) {
        IS_OLD_LOOK_PANEL_OPEN = false;
        lastScoutScreen = 3;
    }
    if (lastScoutScreen == 1) GlobalGuildBattleMBPanel::new_();
    // The info panel is told 1 for the card and 2 for the old card.
    if (lastScoutScreen == 2 || lastScoutScreen == 3) GlobalGuildBattleInfoPanel::new_(lastScoutScreen - 1);
}

// Rebuilds GuildMemberData from the stored member list, strongest first, with every mark cleared,
// and returns the number who qualify.
int GlobalGuildBattleSystem::setCanFightMember() {
    GuildMemberData.clear();
    auto row = globalGuildBattleBaseDataLib::getItemById(1);
    const long long limit = (row ? row->joinGuildTimeLimit : 0) * kGgbDay;
    const long long raw = ServerClock::instance().getOldServerTime();
    // The wait must be exceeded, not just reached: with a limit of 3 days, a member who joined
    // exactly 259200 seconds ago is left out.
    for (const auto& m : ggbMembers())
        if (raw - m.jointime() > limit) GuildMemberData.push_back({m, false});
    // Stable, so members of equal power keep their order from the member list.
    std::stable_sort(GuildMemberData.begin(), GuildMemberData.end(),
                     [](const Member& a, const Member& b) { return a.data.power() > b.data.power(); });
    return static_cast<int>(GuildMemberData.size());
}

void GlobalGuildBattleSystem::setGuildMemberData(const msg::DseGlobalGuildBattleSeeMember& pkg) {
    setCanFightMember();
    int count = 0, i = 0;
    for (auto& m : GuildMemberData) {
        ++i;
        const bool onRoster = std::find(pkg.memberlist().begin(), pkg.memberlist().end(), m.data.uid()) != pkg.memberlist().end();
        // A new sign-up marks the first 20 rows, which are the strongest after the sort, plus
        // anyone already on the server's roster. If that roster also names the 23rd row, 21 are
        // marked.
        m.isChoose = (Sign_Type == 1 && i <= kPreselected) || onRoster;
        count += m.isChoose ? 1 : 0;
    }
    GlobalGuildBattleMemberPanel::setChooseCount(count);
    GlobalGuildBattleMemberPanel::new_();
}

// Names and regions come from LGuildData and RGuildData, so both must be set before this reply is
// handled. k counts from 1 for display, while the result list counts from 0.
void GlobalGuildBattleSystem::setGuildVS(const msg::DseGlobalGuildBattleGuildVs& pkg) {
    Guild_VS_data.clear();
    for (int k = 1; k <= pkg.result_size(); ++k)
        Guild_VS_data.push_back({LGuildData.name, RGuildData.name, scenekit::text("panel_globalGuildBattle_txt_57", {static_cast<long long>(k)}),
                                 "", "", pkg.result(k - 1), k, LGuildData.region, RGuildData.region});
}

void GlobalGuildBattleSystem::setGroupVS(const msg::DseGlobalGuildBattleGuildGroupVs& pkg) {
    Group_VS_data.clear();
    int k = 0;
    for (const auto& v : pkg.vslist()) {
        ++k;
        Group_VS_data.push_back({v.nameleft(), v.nameright(), scenekit::text("panel_worldbattle_32list_comment_19", {static_cast<long long>(k)}),
                                 v.uidleft(), v.uidright(), v.result(), k, LGuildData.region, RGuildData.region});
    }
}

// ---- the red-dot tests

bool GlobalGuildBattleSystem::BaoMingCanUse() {
    if (!AllData) return false;
    const long long now = serverNow();
    // Sign-up runs from the contest's start to the midnight that ends step 1's last day. If that
    // is day 2, it closes 36 hours after the start.
    if (!(ggbStart() < now && now < ggbDayOne() + ggbLastDay(1) * kGgbDay)) return false;
    if (AllData->step() != 0 && AllData->step() != 1) return false;
    if (isSign) return false;
    if (AllData->pos() != 0 && AllData->pos() != 1) return false;
    auto row = globalGuildBattleBaseDataLib::getItemById(1);
    if (!row || AllData->level() < row->reqLevel) return false;
    // Tested last because it rebuilds the member rows and clears their marks.
    return setCanFightMember() >= ggbInt(row->guildMember, 0);
}

bool GlobalGuildBattleSystem::ZhuWeiCanUse() const {
    if (!AllData || AllData->step() == 0) return false;
    const int step = AllData->step();
    if (!globalGuildBattleStepDataLib::getItemById(step)) return false;
    const long long now = serverNow(), t = ggbFightTime(step);
    const bool fresh = AllData->encourageuid().empty();
    const auto& p = AllData->promote();
    // Indexed by step, with zeros filling the steps that have no list. The switch reads only
    // entries 2 to 5, so an unexpected step cannot index past the end.
    const int listed[] = {0, 0, p.top16list_size(), p.top8list_size(), p.top4list_size(), p.top2list_size(), 0};
    switch (step) {
        case 2: return now > t && fresh && listed[2] > 1;
        case 3:
        case 4:
        // Before the fight time an unused cheer is enough; after it, more than one guild must also
        // be listed. At step 4 that means at least two in the top-4 list. The exact second of the
        // fight counts as neither.
        case 5: return (now < t && fresh) || (now > t && fresh && listed[step] > 1);
        case 6: return now < t && fresh;
        default: return false;
    }
}

bool GlobalGuildBattleSystem::MoBaiCanUse() const {
    if (!AllData) return false;
    const long long now = serverNow();
    // Open before the contest starts, and again once step 6's last day has begun; the stored data
    // must also name a champion not yet worshipped.
    const bool window = now < ggbStart() || now > ggbDayOne() + (ggbLastDay(6) - 1) * kGgbDay;
    return window && !AllData->isprostrate() && AllData->promote().chamption() > 0;
}

void GlobalGuildBattleSystem::tick() {
    const WallClock w = ServerClock::utcFields(serverWallNow());
    // Matches a single second, so it depends on being called once in every second.
    if (w.hour == 0 && w.minute == 0 && w.second == 0) silentRefresh();
}

}  // namespace kh
