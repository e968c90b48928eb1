/*
 * Turns the arena's server replies into kept state, screens and battle replays. An opener that
 * needs server data sets a flag and sends its request; the screen is created only when the
 * matching show method takes that flag, so a reply nobody asked a screen for can at most refresh
 * one. Page raids and resource attacks arrive in different messages but end in the same battle
 * record, from which the fight and then its rounds are started. The rest works out whether the
 * arena is unlocked and whether its week is over, from one settings row and the server clock.
 */
#include "app/contests/GlobalAreanSystem.h"

#include "app/base/SceneKit.h"
#include "app/contests/ContestClocks.h"
#include "app/contests/screens/GlobalArenaScreens.h"
#include "app/requests/SocketSender.h"
#include "app/tables/RankRobTables.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/ports/battle/Fight.h"
#include "app/ports/battle/FightKind.h"
#include "app/ports/battle/FightRounds.h"
#include "platform/Places.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace kh {

namespace {

// Null when the table has no row 1; callers test for that before reading a setting.
const robResourceBaseDataLib* gaTableRow() {
    auto row = robResourceBaseDataLib::getItemById(1);
    return row ? row.get() : nullptr;
}

// A missing entry reads as 0, and so does text that is not a number, so a time list holding only
// "22" gives 22 and 0.
int gaListInt(const std::vector<std::string>& list, std::size_t i) {
    return i < list.size() ? std::atoi(list[i].c_str()) : 0;
}

}  // namespace

// ---- openers

void GlobalAreanSystem::openGlobalAreanPanel(std::optional<bool> isFromZB) {
    opening_.set();
    isZB = isFromZB.value_or(false);
    // A remembered page is used once: it is cleared before the request, so the next opening
    // without a new one sends operation 0 and gets the front screen instead of the fight screen.
    if (curPageCount > 0) {
        const int page = curPageCount;
        curPageCount = 0;
        sendOp(1, page);
    } else {
        sendOp(0);
    }
}

void GlobalAreanSystem::openIslandPage(int page) {
    opening_.set();
    sendOp(1, page);
}

void GlobalAreanSystem::openGlobalAreanRankPanel() {
    rankOpen_.set();
    sendOp(9);
}

void GlobalAreanSystem::openGlobalAreanKjsPanel() {
    scienceOpen_.set();
    scenekit::send([](SocketSender& s) { s.ResourceScience(); });
}

void GlobalAreanSystem::openGlobalAreandhPanel() {
    exchangeOpen_.set();
    scenekit::send([](SocketSender& s) { s.ResourceExchangeenter(); });
}

void GlobalAreanSystem::openGlobalAreanzbPanel() { GuardGlobalAreanZBPanel::new_(); }

void GlobalAreanSystem::shareBattle() {
    // Without a recorded battle id there is nothing to share. The answer comes back through
    // setCurzbData as operation 3.
    if (!battleId || battleId->empty()) return;
    const std::string id = *battleId;
    scenekit::send([&id](SocketSender& s) { s.RobGoldChatOp(3, id); });
}

void GlobalAreanSystem::sendOp(int opType, std::optional<int> page, std::optional<int> islandId,
                               std::optional<std::string> uid) {
    // The lambda borrows the arguments by reference, so it has to run before this call returns.
    scenekit::send([&](SocketSender& s) { s.RobGoldOp(opType, page, islandId, std::nullopt, uid); });
}

// ---- reply intake

GlobalAreanSystem::CurData& GlobalAreanSystem::cur() {
    // Creates the state on first use, so replies that carry only a few fields can be written
    // before any page has arrived.
    if (!cur_) cur_.emplace();
    return *cur_;
}

void GlobalAreanSystem::takePage(const msg::DseRobGoldOp& pkg) {
    // Starts from a fresh record, so values of an earlier reply that a page does not carry, such
    // as the rank, do not survive it.
    CurData d;
    d.page = pkg.page();
    d.rob_count = pkg.rob_count();
    d.score = pkg.score();
    d.lv_seg_id = pkg.lv_seg_id();
    d.chat_red_point = pkg.chat_red_point();
    d.has_new_battle = pkg.has_new_battle();
    cur_ = d;
    islands_.emplace(pkg.islands().begin(), pkg.islands().end());
}

void GlobalAreanSystem::initCurData(const msg::DseRobGoldOp& pkg) {
    const int op = pkg.op_type();
    if (pkg.res() != 0) {
        // A refusal keeps the state, and takes the flag of the screen it would
        // have opened, so that a later refresh does not open that screen.
        if (op >= 0 && op <= 7) opening_.take();
        // Operation 8 opens no screen, so its refusal takes neither flag.
        if (op == 9) rankOpen_.take();
        return;
    }
    switch (op) {
        case 0: {
            CurData d;
            d.lv_seg_id = pkg.lv_seg_id();
            d.score = pkg.score();
            d.worshiped = pkg.worshiped();
            cur_ = d;
            rankList_.emplace(pkg.rank_list().begin(), pkg.rank_list().end());
            showGlobalAreanPanel(1);
            break;
        }
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            takePage(pkg);
            // The battle is recorded and started before the fight screen is shown or refreshed.
            if (op == 5) setBattleData(pkg);
            showGlobalAreanPanel(2);
            break;
        case 8:
            cur().worshiped = pkg.worshiped();
            GuardGlobalAreanPanel::refreshMBBtn();
            break;
        case 9:
            cur().score = pkg.score();
            cur().rank = pkg.rank();
            rankList_.emplace(pkg.rank_list().begin(), pkg.rank_list().end());
            showGlobalAreanRankPanel();
            break;
        default: break;
    }
    // An event id of 0 leaves the previous event in place. For operation 5 the event is stored but
    // not shown here, and the panel refreshes below are skipped too.
    if (pkg.event_id() > 0) {
        eventId_ = pkg.event_id();
        eventGold_ = pkg.add_gold();
        if (op != 5) GuardGlobalAreanFightPanel::showTSGoods();
    }
    if (op != 5) {
        GuardGlobalAreanFightPanel::refreshPanelByCurData();
        GlobalGuardAreanInfoPanel::refreshPanelByCurData();
    }
}

void GlobalAreanSystem::showResultTxt(const msg::DseRobGoldOp& pkg) const {
    if (pkg.res() != 0) return reply::toastCode("panel_guard_global_arean_show_tips_txt_ty_", pkg.res());
    switch (pkg.op_type()) {
        case 4: reply::toast("panel_guard_global_arean_show_tips_txt_get_0_2"); break;
        case 7:
            // The sum is widened before adding, so two large amounts cannot overflow an int: 1500
            // gold and 200 talent gold are told as 1700.
            reply::toast("panel_guard_global_arean_show_tips_txt_get_0",
                         {std::to_string(static_cast<long long>(pkg.add_gold()) + pkg.talent_add_gold())});
            reply::toast("panel_guard_global_arean_show_tips_txt_get_0_1",
                         {static_cast<long long>(pkg.add_score()), static_cast<long long>(pkg.rank())});
            break;
        case 8: reply::toast("panel_guard_biwu_mobai_show_text_0"); break;
        default: break;
    }
}

void GlobalAreanSystem::setBattleData(const msg::DseRobGoldOp& pkg, bool resource) {
    addScore_ = pkg.add_score();
    curRank_ = pkg.rank();
    BattleRecord b;
    b.att = pkg.att_tactic();
    b.def = pkg.def_tactic();
    b.info = pkg.battle_info();
    // The fight takes the outcome as a number: 3 for an attacker's win, 0 for a loss.
    b.result = pkg.attack_win() ? 3 : 0;
    b.add_gold = pkg.add_gold();
    b.talent_add_gold = pkg.has_talent_add_gold() ? pkg.talent_add_gold() : 0;
    b.resource = resource;
    // Must be stored before the two calls at the end, which read battle_ and do nothing while it
    // is absent.
    battle_ = std::move(b);
    battleId = pkg.battle_id();
    platform::logInfo("global arena battle " + pkg.battle_id());
    opponent_ = Opponent{pkg.def_tactic().name(), pkg.def_tactic().power(), pkg.def_tactic().camp()};
    initGlobalBattle();
    startGlobalBattle();
}

void GlobalAreanSystem::initCurData(const msg::DseResourceData& pkg) {
    // The week's end is told by the first page that arrives after it, once.
    const bool over = isOver();
    // True for one page only. The first page after the end finds overTold_ false and gives true,
    // the second gives false; a page in a running week clears overTold_ and arms it again. This
    // runs before the result check, so a refused page uses up the telling as well.
    over_ = over && !overTold_;
    overTold_ = over;
    if (pkg.res() != 0) return;
    // Fields are changed in place here, so the score and page details from the arena's own replies
    // stay.
    cur().buychanlengnum = pkg.buychanlengnum();
    cur().challengnum = pkg.challengnum();
    cur().resourcenum = pkg.resourcenum();
    cur().rank = pkg.rank();
    enemies_.assign(pkg.enemylist().begin(), pkg.enemylist().end());
}

void GlobalAreanSystem::onResourceAttack(const msg::DseResourceAttack& pkg) {
    const int res = pkg.res();
    // Codes up to 2 mean a battle was fought, and only 0 is a win; higher codes are reasons why
    // none took place.
    if (res <= 2) {
        // The battle in the fields of the arena's own raid, so that one replay serves both.
        msg::DseRobGoldOp raid;
        *raid.mutable_att_tactic() = pkg.atttac();
        *raid.mutable_def_tactic() = pkg.deftac();
        *raid.mutable_battle_info() = pkg.battleinfo();
        raid.set_attack_win(res == 0);
        raid.set_add_gold(pkg.resourceget());
        // Score, rank and talent gold are not filled in, so setBattleData reads their defaults,
        // and the fight's gold is the resources won alone.
        return setBattleData(raid, true);
    }
    setGgaFromFlag(false);
    if (res == 3) return GuardGlobalAreanClearPanel::new_();
    if (res == 4) {
        // The next purchase's row: none left means no attempt can be bought.
        const int next = nextPurchase();
        if (robResourceCostDataLib::getDataById(next)) return GuardGlobalAreanBuyAttacksPanel::new_(next);
        return reply::toast("panel_guard_global_arean_txt_35");
    }
    reply::toastCode("panel_guard_global_arean_show_txt_attack_", res);
}

void GlobalAreanSystem::setCurzbData(const msg::DseRobGoldChatOp& pkg) {
    // A refusal keeps the lists already held.
    if (pkg.res() == 0) {
        reports_.chatList.assign(pkg.chat_list().begin(), pkg.chat_list().end());
        reports_.zbList.assign(pkg.battle_list().begin(), pkg.battle_list().end());
    }
    if (pkg.op_type() == 3) {
        reply::toastCode("panel_guard_global_arean_txt_share_", pkg.res());
        // A failed share drops both replay flags; a successful one leaves them as they are.
        if (pkg.res() > 0) chatbattle = ifBattleReview = false;
    }
}

void GlobalAreanSystem::setCurData_count(int count) { cur().resourcenum = count; }

void GlobalAreanSystem::showGlobalAreanPanel(int openType) {
    if (opening_.take()) {
        if (openType == 1) GuardGlobalAreanPanel::new_();
        else GuardGlobalAreanFightPanel::new_();
        return;
    }
    // With no opening pending, a front screen reply does nothing more here, while a page reply
    // updates the page count.
    if (openType != 1) GuardGlobalAreanFightPanel::refreshPageCount();
}

void GlobalAreanSystem::showGlobalAreanRankPanel() {
    if (rankOpen_.take()) GuardGlobalAreanPRank::new_();
    else GuardGlobalAreanPRank::refresh();
}

void GlobalAreanSystem::showGlobalAreanKjsPanel() {
    if (scienceOpen_.take()) GuardGloablAreanKJPanel::new_();
}

void GlobalAreanSystem::showGlobalAreandhPanel() {
    if (exchangeOpen_.take()) GuardGlobalAreanDHPanel::new_();
}

// Gives 0 both when no exchange list is held and when the id is not in it.
int GlobalAreanSystem::getCurdhServerCountByid(int id) const {
    if (!exchange_) return 0;
    for (const auto& e : *exchange_)
        if (e.id() == id) return e.num();
    return 0;
}

// ---- time and gate

std::pair<bool, std::string> GlobalAreanSystem::getGlobalAreanCanUse() const {
    const auto* row = gaTableRow();
    // The gates run in order: enabled, level, then unlock time. The text returned belongs to the
    // first one that fails.
    if (!row || row->enable < 1) return {false, reply::text("panel_activity_zongheng_show_text_3")};
    if (PlayerOptData::instance().getLevel() < row->reqLevel)
        return {false, reply::text("ui_main_function_scientific", {static_cast<long long>(row->reqLevel)})};
    const auto& clock = ServerClock::instance();
    // The opening instant is on the shifted scale; the unlock is counted on the
    // raw clock, so the opening is taken back to it (the two differ by the
    // device's zone when it is not the server's).
    const long long openShifted = serverOpenedAt().value_or(0);
    // If the shifted clock runs 3600 seconds ahead of the raw one, an opening at 1003600 becomes
    // 1000000.
    const long long openRaw = openShifted - (clock.getServerTime() - clock.getOldServerTime());
    const long long unlock = contestclock::globalArenaUnlock(openRaw, clock.getTimeZone(), row->beginDay);
    // Both sides are on the raw clock. Exactly 0 seconds left already counts as unlocked.
    const long long left = unlock - clock.getOldServerTime();
    if (left <= 0) return {true, reply::text("panel_guard_global_arean_txt_49")};
    return {false, reply::text("panel_guard_biwu_comment_81", {contestclock::daysUp(left)})};
}

std::pair<long long, long long> GlobalAreanSystem::getCurOpenDate() const {
    const auto* row = gaTableRow();
    const auto& clock = ServerClock::instance();
    const WallClock w = clock.serverWallClock();
    return contestclock::globalArenaWeek(clock.getServerTime(), w.weekday, row ? row->startDay : 0, row ? row->endDay : 0);
}

bool GlobalAreanSystem::isOver() const {
    // Without a settings row the week never counts as over, so its end is not told either.
    const auto* row = gaTableRow();
    if (!row) return false;
    return contestclock::globalArenaIsOver(ServerClock::instance().serverWallClock(), row->endDay, gaListInt(row->endTime, 0),
                                           gaListInt(row->endTime, 1));
}

// ---- battle

void GlobalAreanSystem::initGlobalBattle() {
    if (!battle_) return;
    // The two sides are passed as pointers into battle_, not as copies, so storing another battle
    // changes what they point to. The gold is the total: 500 and 50 talent gold give 550.
    places::open(ports::Fight{.kind = ports::FightKind::GlobalArenaRaid, .attacker = &battle_->att, .defender = &battle_->def,
                             .outcome = battle_->result, .gold = battle_->add_gold + battle_->talent_add_gold});
}

void GlobalAreanSystem::startGlobalBattle() {
    if (battle_) places::open(ports::FightRounds{&battle_->info});
}

}  // namespace kh
