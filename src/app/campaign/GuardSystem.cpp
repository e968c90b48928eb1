/*
 * Runs the guard lines, the oil field with its first-win rewards and weekly ranking, the quiz, and
 * the scouting of other players. Many screens open in two steps: a request function raises a
 * one-shot flag, and the matching open function, called later, does nothing unless the flag is up
 * and lowers it first. The line counters are filled from the stage list, lowered by sweep results
 * and read again before a line is replayed. Replies are copied into this controller or passed on
 * to panels and ship models, which are then refreshed.
 */
#include "app/campaign/GuardSystem.h"
#include "app/campaign/screens/AlertLueduolingBuy.h"

#include <algorithm>
#include <charconv>

#include "app/base/AppEnvironment.h"
#include "app/base/ChosenServer.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/ports/campaign/PlayerScouted.h"
#include "app/ports/rewards/DropsWindow.h"
#include "app/ports/fleet/FleetScreen.h"
#include "app/ports/fleet/Refit.h"
#include "app/campaign/PveCommon.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/WebAddress.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/GiftTables.h"
#include "app/tables/StageModeTables.h"
#include "app/tables/StageTables.h"
#include "app/models/AlloyOptData.h"
#include "app/models/GuardOptData.h"
#include "app/models/PartsOptData.h"
#include "app/models/ShipOptData.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/shell/managers/EventManager.h"
#include "platform/Places.h"
#include "app/models/PlayerOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/OilSupplyPanel.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/GuardScreens.h"
#include "app/campaign/screens/QuizScreens.h"
#include "app/protocol/ServerValues.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace kh {

namespace {

constexpr int kOilItem = 1076;

// A whole number from a text field; 0 when it is not one.
int numberOf(const std::string& field) {
    int v = 0;
    const char* b = field.data();
    const char* e = b + field.size();
    while (b != e && *b == ' ') ++b;
    // Parsing stops at the first character that is not a digit, so "12a" gives 12. A number too
    // large for an int reports an error and becomes 0, as does an empty field.
    auto [p, ec] = std::from_chars(b, e, v);
    return ec == std::errc{} ? v : 0;
}

// Fields each ended by `sep`; text after the last `sep` is dropped.
std::vector<std::string> endedBy(std::string_view text, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == sep) {
            // Each field is copied into its own string, so the result does not depend on the text
            // it was cut from. With a comma as separator, "a,,b," gives "a", "" and "b", while
            // "a,b" gives only "a".
            out.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

void redDots() {
    GuardOilFieldPanel::refreshRedDot();
    GuardOilRewardPanel::refresh();
}

}  // namespace

// ---- lines ----

std::optional<std::pair<int, int>> GuardSystem::lineNeeds(int line) {
    // The pair is the level needed first, then the oil cost. Both table lookups must succeed, or
    // the line counts as having no needs at all.
    auto stage = PlayGameStageDataLib::getStageDataById(line);
    if (!stage) return std::nullopt;
    auto row = StageSpecialDataLib::getConverted(*stage);
    if (!row) return std::nullopt;
    return std::make_pair(row->reqStage, row->costOil);
}

void GuardSystem::openGuardPiratePanel() { GuardPiratePanel::open(piratePanelType_); }

void GuardSystem::openLines(int type) {
    // A type is gated by its first line: 4 for the transport lines, 1 for the others. If that line
    // has no table row the level is 0 and the panel opens for everybody.
    const int first = type == TRAN_LINE_TYPE ? 4 : 1;
    const auto needs = lineNeeds(first);
    const int level = needs ? needs->first : 0;
    if (pve::playerLevel() < level) {
        scenekit::levelToast(level);
        return;
    }
    setGuardPiratePanelType(type);
    openGuardPiratePanel();
}

void GuardSystem::fightLine(int line) {
    // Remembered for ReEnterGuard, which replays this line without being told which one it was.
    lastLine_ = line;
    scenekit::send([line](SocketSender& s) { s.enterBattle(BATTLE_TYPE_GUARD, std::to_string(line), 0); });
}

void GuardSystem::SetActiveGameData(const msg::DseStageList& pkg) {
    activeGameData_ = pkg;
    // Every call starts again from the full daily count, so the fights in the reply are not
    // subtracted twice. Index 0 belongs to no line and stays 0; lines use 1 to 6.
    lineAttempts_.fill(kLineAttempts);
    lineAttempts_[0] = 0;
    // More fights than the day allows leave the count below 0, as the server counted them.
    for (const auto& r : pkg.stage())
        if (r.stageid() >= 1 && r.stageid() <= 6) {
            int& left = lineAttempts_[static_cast<std::size_t>(r.stageid())];
            left = servervalue::addUpTo(left, -static_cast<long long>(r.todaycount()));
            // A stage that appears in the list counts as completed, whatever its fights today.
            // Marks are only added here: a later list without the stage does not remove one.
            lineComplete_[static_cast<std::size_t>(r.stageid())] = true;
        }
    const int level = pve::playerLevel();
    // Done after the fights are subtracted, so a line above the player's level ends at exactly 0
    // whatever the reply said about it.
    for (int line = 1; line <= 6; ++line)
        if (auto needs = lineNeeds(line); needs && level < needs->first) lineAttempts_[static_cast<std::size_t>(line)] = 0;
    // The hub's pirate and transport-line cards count them.
    ActiveGamePanel::refreshCard("pirate");
    ActiveGamePanel::refreshCard("line");
}

void GuardSystem::DealSweepResult(const msg::DseBattleStartBySweep& sweep) {
    for (const auto& b : sweep.battlelist()) {
        if (b.result() != 0) continue;
        const int line = numberOf(b.targetid());
        if (line >= 1 && line <= 6) --lineAttempts_[static_cast<std::size_t>(line)];
    }
    ActiveGamePanel::refreshCard("pirate");
    ActiveGamePanel::refreshCard("line");
}

int GuardSystem::getGuardRemainTimes(int line) const {
    return line >= 1 && line <= 6 ? lineAttempts_[static_cast<std::size_t>(line)] : 0;
}

// An index outside 1 to 6 gives no value, which callers can tell apart from a line not yet
// completed.
std::optional<bool> GuardSystem::GetIfCompleteByIndex(int n) const {
    if (n < 1 || n > 6) return std::nullopt;
    return lineComplete_[static_cast<std::size_t>(n)];
}

std::optional<int> GuardSystem::GetLeftTimesByIndex(int n) const {
    if (n < 1 || n > 6) return std::nullopt;
    return lineAttempts_[static_cast<std::size_t>(n)];
}

// The checks run in the order level, attempts, oil, and the first that fails decides what the
// player sees. A line without table rows ends quietly.
void GuardSystem::ReEnterGuard() {
    const int line = lastLine_;
    const auto needs = lineNeeds(line);
    if (!needs) return;
    if (pve::playerLevel() < needs->first) {
        reply::toast("panel_pirate_text_disciple_lv_4", {static_cast<long long>(needs->first)});
        return;
    }
    const int left = getGuardRemainTimes(line);
    if (left <= 0) {
        GuardPiratePanel::Wind_Words(1);
        return;
    }
    const int oil = PlayerOptData::instance().getOil();
    if (oil < needs->second) {
        // Short of oil, a player who owns the oil item gets the prompt and one without it gets the
        // supply panel. The replay is given up in both cases.
        if (pve::bagCount(kOilItem) > 0)
            AlertLueduolingBuy::open(3);
        else
            OilSupplyPanel::open();
        GuardPiratePanel::Wind_Words(2);
        return;
    }
    // Touch is switched off only once every check has passed, so the early returns above leave the
    // screen usable.
    if (auto* scenes = SceneSystem::find()) scenes->setAllTouchEnable(false);
    fightLine(line);
}

// ---- oil field ----

void GuardSystem::openGuardOilPanel(int) {
    // Lowering the flag before opening makes it good for one opening: a second call does nothing
    // until enterOilField raises it again.
    if (!oilPanelFlag_) return;
    oilPanelFlag_ = false;
    GuardOilFieldPanel::open();
}

void GuardSystem::enterOilField(bool fromHub) {
    if (fromHub && pve::playerLevel() < kOilFieldLevel) {
        scenekit::levelToast(kOilFieldLevel);
        return;
    }
    // Both marks are set before the requests are sent, so they are in place when the replies come.
    // The level gate above applies only from the hub, and so does the extra request for the reward
    // list below.
    setGuardOilPanelFlag(true);
    GuardOptData::instance().setIsNeedOpen(true);
    scenekit::loadingFrame(2);
    scenekit::send([](SocketSender& s) {
        s.EnterGuard();
        s.GetGuardRank();
    });
    if (fromHub) RequestNormalData();
}

void GuardSystem::RequestNormalData() {
    scenekit::send([](SocketSender& s) { s.RequestDceTakeGuardFirstReward(1); });
}

void GuardSystem::RequestGetReward(int stageId) {
    scenekit::send([stageId](SocketSender& s) { s.RequestDceTakeGuardFirstReward(2, stageId); });
}

void GuardSystem::DealGuardOilPkg(const msg::DseTakeGuardFirstReward& pkg) {
    if (pkg.ret() != 0) {
        if (pkg.ret() == 1 || pkg.ret() == 2) reply::toastCode("panel_oilfiled_first_reward_res_", pkg.ret());
        return;
    }
    if (pkg.opcode() == 1) {
        // Set before the rows are walked, since each row's state is worked out against it.
        highestStage = pkg.maxstage();
        std::vector<int> taken(pkg.takedfirstwinreward().begin(), pkg.takedfirstwinreward().end());
        std::vector<Reward> list;
        DefenceStageRewardData::forEachRow([&](const DefenceStageRewardData::Ptr& row) {
            if (row->firstReward <= 0) return;
            Reward r;
            r.id = row->id;
            r.firstReward = row->firstReward;
            r.itemList = GiftDataLib::getItemListByGiftId(row->firstReward);
            const bool isTaken = std::find(taken.begin(), taken.end(), row->id) != taken.end();
            // With a highest stage of 12, row 15 is locked, while row 12 is claimable unless its
            // id is among those taken. The lock is tested first, so it wins over a taken mark.
            r.state = *highestStage < row->id ? kLocked : isTaken ? kTaken : kClaimable;
            list.push_back(std::move(r));
        });
        // Rows are grouped by the value of their state and run by id inside each group.
        std::stable_sort(list.begin(), list.end(), [](const Reward& a, const Reward& b) {
            return a.state != b.state ? a.state < b.state : a.id < b.id;
        });
        GuardOilRewardList = std::move(list);
    } else if (pkg.opcode() == 2) {
        places::open(ports::DropsWindow{.drops = &pkg.droplist()});
        // The claimed row changes state but keeps its place; the order is worked out again with
        // the next opcode 1 reply. If no list has arrived yet, only the drops window is shown.
        if (GuardOilRewardList)
            for (auto& r : *GuardOilRewardList)
                if (r.id == pkg.stageid()) r.state = kTaken;
    } else {
        return;
    }
    ActiveGamePanel::refreshCard("defence");
    redDots();
}

bool GuardSystem::ifShowRewardRedPot() const {
    // No list yet means no mark, the same as a list with nothing to claim.
    return GuardOilRewardList && std::any_of(GuardOilRewardList->begin(), GuardOilRewardList->end(),
                                             [](const Reward& r) { return r.state == kClaimable; });
}

// ---- weekly ranking ----

void GuardSystem::LoginRequest() {
    // Without a post function no ranking is asked for, and the lists stay as they are. The two
    // requests are independent and may be answered in either order, so each reply handler
    // refreshes the panel itself.
    if (!AppEnvironment::instance().post) return;
    const std::string base = StartupGlobals::instance().SERVER_ADDRESS;
    const std::string region = chosenserver::region();
    const std::string uid = IODefines::instance().uid;
    auto& post = AppEnvironment::instance().post;
    // The module set outlives neither callback's check: each looks the
    // controller up again, so a reply after a restart lands in the new one.
    post(webAddress(base, "top/defendoilfield/week/all", platform::QueryBuilder().add("region", region)),
         [](int error, const std::string& body) {
             if (auto* g = GuardSystem::find(); error == 0 && g) g->takeWeekReply(body);
         });
    post(webAddress(base, "top/defendoilfield/week/personal",
                    platform::QueryBuilder().add("region", region).add("uid", uid)),
         [](int error, const std::string& body) {
             if (auto* g = GuardSystem::find(); error == 0 && g) g->takePersonalReply(body);
         });
}

void GuardSystem::takeWeekReply(const std::string& body) {
    weekList_.clear();
    for (const auto& record : endedBy(body, ';')) {
        // The cut comes before the sort, so the entries kept are the first ones in the reply, not
        // the best ranked.
        if (weekList_.size() >= static_cast<std::size_t>(kWeekListMax)) break;
        weekList_.push_back(endedBy(record, ','));
    }
    // The second field is the rank. "a,2,;b,1,;" becomes two records and b is sorted ahead of a. A
    // record with fewer than two ended fields ranks as 0 and comes first; equal ranks keep the
    // order of the reply.
    auto rank = [](const std::vector<std::string>& r) { return r.size() >= 2 ? numberOf(r[1]) : 0; };
    std::stable_sort(weekList_.begin(), weekList_.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    GuardOilRankShowPanel::refreshWeek();
}

void GuardSystem::takePersonalReply(const std::string& body) {
    const auto fields = endedBy(body, ',');
    // The rank is the second field and the score the tenth. Each needs its closing comma to be
    // counted, and a shorter reply sets the value to 0 rather than keeping the old one.
    personalRank_ = fields.size() >= 2 ? numberOf(fields[1]) : 0;
    personalScore_ = fields.size() >= 10 ? numberOf(fields[9]) : 0;
    GuardOilRankShowPanel::refreshWeek();
}

void GuardSystem::openGuardOilRankShowPanel() {
    if (!oilRankShowFlag_) return;
    oilRankShowFlag_ = false;
    GuardOilRankShowPanel::open();
}

void GuardSystem::setOilRankList(const msg::DseRankList& pkg) { GuardOilRankShowPanel::setData(pkg); }

// ---- quiz, campaign ranking, scouting ----

void GuardSystem::openGuardQuestionPanel() {
    if (!questionPanelFlag_) return;
    questionPanelFlag_ = false;
    GuardQuestionPanel::open();
}

void GuardSystem::openGuardQuestionShowPanel(const msg::DseQuestionRank& pkg) {
    if (!questionShowFlag_) return;
    questionShowFlag_ = false;
    GuardQuestionShowPanel::open(pkg);
}

void GuardSystem::openQuestion() {
    setGuardQuestionPanelFlag(true);
    scenekit::send([](SocketSender& s) { s.GetQuestionRank(); });
}

void GuardSystem::setRankList(const msg::DseQuestionRank& pkg) {
    GuardQuestionPanel::setRankList(pkg.ranklist());
    GuardQuestionPanel::setScore(pkg.score());
    GuardQuestionPanel::setRank(pkg.rank());
    GuardQuestionPanel::setAnswernum(pkg.finishnum());
    GuardQuestionPanel::refresRankShow();
}

void GuardSystem::setGuradQuestionList(const msg::DseQuestionList& pkg) {
    // An empty list leaves the quiz panel's questions alone and never starts the answering.
    if (pkg.questionlist_size() == 0) {
        reply::toast("panel_jinpailingxiu_comment_22");
        return;
    }
    GuardQuestionPanel::setQuestionList({pkg.questionlist().begin(), pkg.questionlist().end()}, pkg.second());
    // Comes last, because the answering needs the questions and the seconds handed over just
    // before.
    GuardQuestionPanel::beginAnswer();
}

void GuardSystem::setMainWorldRankList(const msg::DseRankList& pkg) { mainWorldRank = pkg; }

void GuardSystem::openMainWorldRankPanel(int rankType) {
    if (!mainWorldRankFlag_) return;
    mainWorldRankFlag_ = false;
    MainWorldRankPanel::open(rankType);
}

void GuardSystem::setOtherDataList(const msg::DseScoutSoldier& pkg) {
    auto* ships = ShipOptData::find();
    auto* parts = PartsOptData::find();
    auto* alloys = AlloyOptData::find();
    if (ships) {
        ships->setShowsOtherPlayer(true);
        ships->setOtherCaptionid(pkg.captionid());
        // The three lists of the previously scouted player are emptied before the loop adds to
        // them; otherwise ships of two players would mix.
        ships->clearnOtherPlayerSoliderShipList();
    }
    if (parts) parts->clearnOtherPlayerPartsList();
    if (alloys) alloys->clearnOtherPlayeralloyList();
    for (int slot = 1; slot <= pkg.ship_size(); ++slot) {
        const auto& ship = pkg.ship(slot - 1);
        // Empty positions are skipped but still counted: ships in positions 1 and 3 are added as
        // slots 1 and 3, not 1 and 2.
        if (!ship.has_id() || ship.id().empty() || ship.id() == "0") continue;
        if (ships) ships->addOtherPlayerSoliderShipList(slot, pkg);
        if (parts) parts->addOtherPlayerPartsList(slot, pkg);
        if (alloys) alloys->addOtherPlayeralloyList(slot, pkg);
    }
}

void GuardSystem::openMainWorldTop10Panel() {
    if (!otherPlayerFlag_) return;
    otherPlayerFlag_ = false;
    // Outside the chat path the whole scouted fleet is shown, and the ship models keep their
    // other-player mark.
    if (!FromChatForRefit) {
        places::open(ports::FleetScreen{});
        return;
    }
    // The refit of the scouted ship the chat named (the last match), else of position 1.
    int pos = 1;
    if (auto* ships = ShipOptData::find()) {
        const auto& roster = ships->getSoliderList();
        // Positions count from 1, so a match at index 4 gives 5. An entry may have no ship data,
        // hence the test before its id is read.
        for (std::size_t i = 0; i < roster.size(); ++i)
            if (roster[i].shipdata && roster[i].shipdata->id() == RefitShipId) pos = static_cast<int>(i) + 1;
    }
    places::open(ports::Refit{.position = pos});
    // Both marks are dropped only after the refit has been opened. Left up, FromChatForRefit would
    // send the next scouted fleet to the refit as well.
    FromChatForRefit = false;
    if (auto* shown = ShipOptData::find()) shown->setShowsOtherPlayer(false);
}

void GuardSystem::scoutPlayer(const std::string& uid, int level) {
    // Raised first, since openMainWorldTop10Panel ignores a scouting reply when this flag is down.
    setOtherPlayerPanelFlag(true);
    dispatchGameEvent(ports::PlayerScouted{.level = level});
    // The request functions join the set with the game connection.
    auto* sender = SocketSender::find();
    // Leaving before the loading frame is shown keeps it from standing there for a request that
    // was not sent.
    if (!sender) return;
    LoadingFrame::instance().LoadingFrame_Show();
    sender->GetScoutSoldier(uid);
}

}  // namespace kh
