/*
 * Keeps the player's state in the guild battle by writing server replies into fields that the
 * screens read back through getters. An action is checked here and sent as a request, and the
 * fields change when its reply comes. cdTime_, cdType_ and canOpt_ belong together: replies set
 * them, and update() counts the time down and frees the player at zero. The first state reply
 * after entering sets inited, and returnHome() clears it so that the next visit takes the server's
 * cooldown again. update() also drives the start flag, the open panels and the regular state
 * request.
 */
#include "app/mapwars/GuildBattleSystem.h"

#include <algorithm>
#include <utility>

#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GuildBattleTables.h"
#include "app/tables/TableEngine.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/kit/AudioManager.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/screens/GuildWarPanels.h"
#include "app/mapwars/screens/GuildWarScreens.h"
#include "app/ports/activities/ActivitySwitches.h"

namespace kh {

namespace {

GuildBattlePortOptData& guildIslands() { return GuildBattlePortOptData::instance(); }

// Gives 0 while there is no ServerClock, so the calendar methods below need no null check of their
// own.
long long guildZoneNow() {
    const auto* c = ServerClock::find();
    return c ? c->getServerTime() : 0;
}

// The weekdays of a "|" joined server text, the first piece dropped.
std::vector<int> weekdaysOf(const std::string& text) {
    std::vector<int> days;
    std::size_t from = 0;
    bool first = true;
    // The test lets from equal the size, so a text ending in a bar gives one last empty piece,
    // which is skipped. For example "a|2|6" gives 2 and 6, while a text without a bar gives no
    // days, since its one piece is the dropped first.
    while (from <= text.size()) {
        const std::size_t bar = text.find('|', from);
        const std::string piece = text.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        if (!first && !piece.empty()) days.push_back(static_cast<int>(library::toint(piece)));
        first = false;
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    return days;
}

}  // namespace

bool GuildBattleSystem::justGetData() { return ModelFlags::instance().guildWar.justGetData; }

void GuildBattleSystem::setJustGetData(bool on) {
    ModelFlags::instance().guildWar.justGetData = on;
}

const GuildIsland* GuildBattleSystem::getCurrentPositionData() const {
    auto& m = guildIslands();
    return m.island(currentPortId_);
}

// ---- state from the server

void GuildBattleSystem::processData(const msg::DseGuildBattleData& pkg) {
    morale_ = pkg.morale();
    moraleLmt_ = pkg.moralelimit();
    score_ = pkg.score();
    serverStartTime_ = campwar::splitDayTime(pkg.starttime());
    serverEndTime_ = campwar::splitDayTime(pkg.endtime());
    openDay_ = weekdaysOf(pkg.openday());
    signtimes_ = pkg.signtimes();
    preparetimes_ = pkg.preparetimes();
    bloodUseTimes_ = pkg.bloodbuytimes();
    bloodTimes_ = pkg.bloodtimes();
    cdType_ = pkg.cdtype();
    // The server's cooldown is taken once per stay on the map; the own count
    // runs on after that, except in trustee mode, where the server plays.
    if (!inited || isAutoBattle) cdTime_ = static_cast<int>(std::max(0LL, pkg.cd() - CampBattleSystem::rawNow()));
    canOpt_ = cdTime_ <= 0;
    // The islands are handed over before the position changes, so goMove() runs with an island
    // list and a currentPortId_ from the same reply.
    guildIslands().processData(pkg.islandlist());
    if (pkg.islandid() != currentPortId_) {
        currentPortId_ = pkg.islandid();
        needPosition = true;
        GuildBattleScene::goMove();
    }
    guildRank_ = pkg.rank();
    guildScore_ = pkg.points();
    isSign_ = pkg.issign();
    contributeRank_ = pkg.battlesignrank();
    isdefend_ = pkg.isprepare();
    // Needs the sign-up and the place together: a signed-up guild in place 20 qualifies, one in
    // place 21 does not. Both values must be set from the reply before this line.
    isQualifications_ = isSign_ && contributeRank_ <= kQualifyingPlace;
    // Set last, because the cooldown step above must still see it false on the first reply of a
    // stay.
    inited = true;
}

void GuildBattleSystem::processOptData(const msg::DseGuildBattleMove& pkg) {
    // The wait ends before the result is looked at, so a refused move does not leave the screen
    // blocked.
    reply::endWait(reply::Wait::NoImage);
    if (pkg.res() != 0) {
        reply::toastCode("ui_campBattle_optError", pkg.res());
        return;
    }
    const auto row = GuildBattleBaseDataLib::getData();
    const int moveCD = row ? row->moveCD : 0, battleCD = row ? row->battleCD : 0;
    switch (pkg.actiontype()) {
        case 0:
        // The extra second keeps the count above 0 even when moveCD is 0. update() gives canOpt_
        // back only while it has a count to run down, so a count of 0 here would leave the player
        // waiting for the next state reply.
        case 1: cdTime_ = moveCD + 1; break;
        case 2:
            // A longer cooldown already running is kept. With a battleCD of 30, a count of 10
            // becomes 31, but a count of 60, perhaps from a defeat, stays 60.
            if (cdTime_ < battleCD) cdTime_ = battleCD + 1;
            break;
        default: return;
    }
    cdType_ = 1;
    canOpt_ = false;
}

// Replaces whatever cooldown is running, even a longer one, and marks it as type 2, where a move
// or an attack is type 1.
void GuildBattleSystem::setDeadCDTime() {
    const auto row = GuildBattleBaseDataLib::getData();
    cdTime_ = row ? row->deadCD : 0;
    cdType_ = 2;
    canOpt_ = false;
}

void GuildBattleSystem::voidRepair() {
    // Both the battle notice and the battle report can bring the same defeat here. The test makes
    // the second call silent, so the player sees the toast once.
    if (bloodTimes_ > 0) {
        bloodTimes_ = 0;
        reply::toast("ui_campbattle_bloodTimeFail");
    }
}

void GuildBattleSystem::showBattleMsg(const msg::DseGuildBattleMsg& pkg) {
    if (pkg.id() != 1) return;
    // Numbers the parameters from 1, while the message's own index starts at 0. A number past the
    // end gives an empty string instead of an invalid access.
    auto param = [&pkg](int i) { return i <= pkg.param_size() ? pkg.param(i - 1) : std::string(); };
    const bool screenOpen = isOpen && SceneSystem::instance().shows(SceneClass::GuildBattleUI);
    if (library::toint(param(3)) <= 0) {
        // The defeat's cooldown runs whether or not the map is open.
        setDeadCDTime();
        if (screenOpen) {
            GuildBattleDeadMsgPanel::open(param(4), param(1));
            voidRepair();
        }
        return;
    }
    // A battle the fleet comes out of is the war screen's news: with the
    // screen closed the notice changes nothing, and the next state reply
    // brings the morale.
    if (!screenOpen) return;
    morale_ = static_cast<int>(library::toint(param(3)));
    GuildBattleUI::setQuickMsg(reply::text("ui_campBattle_msg_battle", {param(1), param(2)}));
}

void GuildBattleSystem::processDetectAndBlood(const msg::DseGuildBattleBuy& pkg) {
    reply::endWait(reply::Wait::Framed);
    if (pkg.res() > 0) {
        reply::toastCode("ui_campBattle_buyError", pkg.res());
        return;
    }
    const auto row = GuildBattleBaseDataLib::getData();
    // Without the table row the number of repaired battles is unknown here, so bloodTimes_ waits
    // for the next state reply.
    if (!row) return;
    // The count of repairs bought comes with the next state reply.
    bloodTimes_ = row->bloodTimes;
    GuildBattleScene::processBlood();
    reply::toast("ui_campbattle_bloodTimeSucc", {static_cast<long long>(row->bloodCostMorale)});
}

void GuildBattleSystem::processSetAI(const msg::DseGuildBattleAuto& pkg) {
    reply::endWait(reply::Wait::Framed);
    if (pkg.res() != 0) return reply::toast("panel_ShipsDetailpanelB_lock_fail");
    // Changed only on success, so a refusal keeps the old mode. While it is on, moveAndAtkPort()
    // ignores presses and processData() takes the server's cooldown from each reply.
    isAutoBattle = pkg.req() == 1;
    reply::toast(isAutoBattle ? "ui_campBattle_campLite_setAI_success" : "ui_campBattle_campLite_cancelAI_success");
}

void GuildBattleSystem::processClearCD(const msg::DseClearGuildBattleCD& pkg) {
    if (pkg.res() != 0) return reply::toastCode("panel_guildBattle_clearCDError", pkg.res());
    canOpt_ = true;
    cdTime_ = 0;
    cdType_ = 0;
    // The screen must be told here: update() passes the cooldown on only while it is above 0, so
    // it would never report this jump to zero.
    if (auto* ui = GuildBattleUI::getInstance()) ui->updateCDTime(0);
}

void GuildBattleSystem::processRankData(const msg::DseGuildBattleRankList& pkg) {
    guildRank_ = pkg.rank();
    guildScore_ = pkg.points();
    guildRankList_.clear();
    int position = 0;
    for (const auto& row : pkg.guildlist()) {
        // A copy, since the message is read-only and a vacant row gets filled in. An empty third
        // row becomes place 3 with no points, while named rows keep the index the server gave.
        auto r = row;
        ++position;
        if (r.name().empty()) {
            // A vacant place of the ranking.
            r.set_name(reply::text("panel_guild_isNil"));
            r.set_points(0);
            r.set_index(position);
            r.set_level(0);
        }
        guildRankList_.push_back(std::move(r));
    }
}

void GuildBattleSystem::processSignUpData(const msg::DseGuildBattleSignUpList& pkg) {
    isSign_ = pkg.issign();
    contributeRank_ = pkg.rank();
    contributeRankList_.assign(pkg.signuplist().begin(), pkg.signuplist().end());
    GuildBattleContributeRankPanel::updateUI();
    // Reading the flag also clears it, so one request opens the panel once and later replies only
    // refresh it. processPersonData() uses the same flag, so whichever of the two replies comes
    // first takes it.
    if (std::exchange(isOpenContributeRank, false)) GuildBattleContributeRankPanel::open();
}

void GuildBattleSystem::processPersonData(const msg::DseRankList& pkg) {
    personRank_ = pkg.rank();
    score_ = pkg.score();
    personList_.assign(pkg.data().list().begin(), pkg.data().list().end());
    if (std::exchange(isOpenContributeRank, false)) GuildBattleRankPanel::open();
}

void GuildBattleSystem::showBattleEnd(const msg::DseGuildBattleResult& pkg) {
    reply::endWait(reply::Wait::Framed);
    // Stops update() from asking for the result again, so it must be cleared whether or not the
    // panel below opens.
    isOpen = false;
    // The islands' holder memory outlives the war: the next war's first
    // update marks the islands another guild holds by then.
    if (needOpen) GuildBattleEndPanel::open(pkg);
}

void GuildBattleSystem::showBattleOver(const msg::DseBattleStart& pkg) {
    if (!needOpen) return;
    // The report's morale is what the player lost in the battle.
    if (morale_ - pkg.campbattle().morale() <= 0) {
        // With a morale of 30, a loss of 30 lands here and a loss of 10 does not. morale_ itself
        // is not lowered; the new value comes with a battle notice or a state reply.
        setDeadCDTime();
        voidRepair();
    }
    GuildBattleOverPanel::open(pkg);
}

// ---- actions

bool GuildBattleSystem::checkCanOpt(int islandId) const {
    // Tested first because this id gets its own toast; an island that is merely not adjacent is
    // refused silently. The cooldown is not looked at here but in moveAndAtkPort().
    if (islandId == GuildBattlePortOptData::kUnheldIsland) {
        reply::toast("panel_guildBattle_contribute_27");
        return false;
    }
    const GuildIsland* cur = getCurrentPositionData();
    return cur != nullptr && cur->baseData.isNear(islandId);
}

void GuildBattleSystem::moveAndAtkPort(const GuildIsland* island, int optType) {
    if (isAutoBattle || island == nullptr) return;
    if (!canOpt_) {
        // optType only picks this text. The request carries just the island's id, and the reply's
        // action type decides which cooldown follows.
        reply::toast(optType == OPT_ATK ? "ui_campBattle_opt_atkError" : "ui_campBattle_opt_movError");
        return;
    }
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    // The lambda keeps a plain number, so it holds no pointer into the island list, which
    // returnHome() clears.
    const int target = island->id();
    scenekit::send([target](SocketSender& s) { s.guildBattleMove(target); });
}

void GuildBattleSystem::buyBlood() {
    const auto row = GuildBattleBaseDataLib::getData();
    const long long cash = PlayerOptData::instance().getCash();
    // A non-null result is the text key of the reason for refusing. Nothing is deducted here;
    // processDetectAndBlood() applies the purchase once the server agrees.
    if (const char* refused = campwar::bloodRefusal(row.get(), bloodTimes_, bloodUseTimes_, cash, morale_))
        return reply::toast(refused);
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) { s.guildBattleBuy(); });
}

void GuildBattleSystem::returnHome() {
    synTimeLeft_ = SYNTIME;
    // The running cooldown is not reset, so update() goes on counting it at home until the first
    // reply of the next visit replaces it.
    inited = false;
    guildIslands().clearData();
    if (auto* scenes = SceneSystem::find()) scenes->initBaseScene();
    AudioManager::playBaseMusic();
}

void GuildBattleSystem::addReportList(campwar::Report report) { campwar::addReport(reportList_, std::move(report), CampBattleSystem::rawNow()); }

std::vector<campwar::Report> GuildBattleSystem::getBattleReportList(int kind) const {
    if (kind == 0) return reportList_;
    std::vector<campwar::Report> out;
    for (const auto& r : reportList_) {
        // Any kind other than 0, 1 and 2 falls into the last case. The reports keep the order of
        // reportList_.
        const bool match = kind == 1 ? r.id == 51 : kind == 2 ? r.id == 52 : r.id != 51 && r.id != 52;
        if (match) out.push_back(r);
    }
    return out;
}

// ---- the calendar

islandwar::Phase GuildBattleSystem::getStepAndTime() const {
    // Until a state reply has brought both times, the war counts as closed.
    if (!serverStartTime_ || !serverEndTime_) return {4, 0};
    islandwar::WarTimes t;
    t.startOfDay = serverStartTime_->seconds();
    t.endOfDay = serverEndTime_->seconds();
    t.weekdays = openDay_;
    t.signSeconds = signtimes_;
    t.prepareSeconds = preparetimes_;
    // Take a start at 72000 (20:00), 86400 sign-up seconds and 600 preparation seconds, with today
    // listed first and not a Friday. At 10:00 there are 36000 seconds left, giving step 1 with
    // 35400; at 19:55 there are 300 left, giving step 2 with 300.
    return islandwar::warPhase(guildZoneNow(), t);
}

long long GuildBattleSystem::getStartDays() const {
    const auto row = GuildBattleBaseDataLib::getData();
    const long long open = serverOpenedAt().value_or(0);
    // For a server opened on a Monday with a beginDay of 7, the war would begin on a Monday and
    // shifts one day to Tuesday. Three days after the opening that gives 7 + 1 - 3 = 5.
    return islandwar::startDays(guildZoneNow(), open, row ? row->beginDay : 0);
}

void GuildBattleSystem::checkNeedUpdate() {
    const bool inGuild = PlayerOptData::instance().getHaveGuild();
    if (getStartDays() > 0 || !inGuild) {
        needUpdate_ = false;
        return;
    }
    const auto row = GuildBattleBaseDataLib::getData();
    const auto* clock = ServerClock::find();
    // Only ever switches the watch on. On a weekday without war, or with no row or clock,
    // needUpdate_ keeps its earlier value.
    if (row && clock && row->checkIsOpen(clock->serverWallClock().weekday)) needUpdate_ = true;
}

void GuildBattleSystem::update() {
    const auto row = GuildBattleBaseDataLib::getData();
    const long long ofDay = CampBattleSystem::zoneSecondsOfDay();
    // 1. the start flag, only while the guild war's switch is on
    if (needUpdate_ && row && scenekit::playerLevel() >= row->reqLevel && ports::ActivitySwitches::get().getGuildBattleIsOpenFlag()) {
        // These times come from the table, not from serverStartTime_, so the home icon's flag
        // works before any state reply has come.
        const auto start = campwar::dayTimeOf(row->battleStartTime), end = campwar::dayTimeOf(row->battleEndTime);
        if (start && end) {
            auto [started, watch] = campwar::startFlag(isStart, needUpdate_, campwar::secondsUntil(ofDay, *start),
                                                       campwar::secondsUntil(ofDay, *end));
            isStart = started;
            // Once this turns false the whole step is skipped and isStart stays as it is, until
            // checkNeedUpdate() switches the watch on again.
            needUpdate_ = watch;
        }
    }
    // 2. the cooldown
    auto* ui = GuildBattleUI::getInstance();
    // Runs with the map closed too. On the tick from 1 to 0 canOpt_ turns true and the screen gets
    // a final 0; after that the block is skipped.
    if (cdTime_ > 0) {
        --cdTime_;
        canOpt_ = cdTime_ <= 0;
        if (cdTime_ <= 0) cdTime_ = 0;
        if (ui) ui->updateCDTime(cdTime_);
    }
    if (ui) ui->update();
    if (!isOpen && GuildBattleContributeRankPanel::isOpen()) {
        const auto phase = getStepAndTime();
        GuildBattleContributeRankPanel::update(phase.step, phase.seconds);
    }
    // 3. the rest only while the war's screen is open, inside the running
    // war: a refused entry (below the war's level) or a war left asks the
    // server for nothing more
    if (!ui || !isOpen) return;
    // At the end of the day's fighting the result is asked for on every tick
    // until it comes: its reply closes the war (isOpen), which ends the asking.
    if (serverEndTime_ && campwar::secondsUntil(ofDay, *serverEndTime_) <= 0) {
        scenekit::loadingFrame(1);
        scenekit::send([](SocketSender& s) { s.guildBattleEnd(); });
        // Leaves before the regular state request, so after the end only the result is asked for.
        return;
    }
    // Counts 4, 3, 2, 1, 0 from SYNTIME, so the state is requested on every fifth tick that gets
    // this far.
    if (--synTimeLeft_ <= 0) {
        synTimeLeft_ = SYNTIME;
        scenekit::send([](SocketSender& s) { s.getGuildBattleData(); });
    }
}

}  // namespace kh
