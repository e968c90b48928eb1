/*
 * Mirrors the server's plane-stage progress and works out from it which chapter, stage and mission
 * come next. Requests carry an operation code from 1 to 4; SetPkgData sorts the replies by the
 * same code, stores their values and opens or refreshes the screens. enter arms the open flags
 * before it asks, and a successful reply consumes them. A battle passes through onBattleStart and
 * then onBattleReturn, which leads back into enter. Mission ids pack three numbers: 2307 is
 * chapter 2, stage 3, mission 7.
 */
#include "app/campaign/LeytebaySystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"

#include "app/campaign/PveCommon.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/ports/campaign/PlaneStagesEntered.h"
#include "app/shell/managers/EventManager.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/LeytebayScreens.h"

namespace kh {

LeytebaySystem::LeytebaySystem() { resetInfo(); }

// Builds the full grid of chapters and stages with zero stars. The constructor calls it too, so
// getStageStarCount can index the grid before the first reply has come.
void LeytebaySystem::resetInfo() {
    allInfo.clear();
    for (int c = 1; c <= getChapterCount(); ++c) {
        Chapter chapter{c, {}};
        for (int s = 1; s <= getStageCount(); ++s) chapter.chapters.push_back({s, 0});
        allInfo.push_back(chapter);
    }
}

void LeytebaySystem::requestInfo() {
    scenekit::send([](SocketSender& s) { s.DceAirPlaneStageOpt(1); });
}

void LeytebaySystem::requestChapterInfo(int chapterStageId) {
    scenekit::send([chapterStageId](SocketSender& s) { s.DceAirPlaneStageOpt(2, chapterStageId); });
}

void LeytebaySystem::requestGetAward() {
    scenekit::send([](SocketSender& s) { s.DceAirPlaneStageOpt(3); });
}

void LeytebaySystem::requestReset() {
    scenekit::send([](SocketSender& s) { s.DceAirPlaneStageOpt(4); });
}

void LeytebaySystem::SetPkgData(const msg::DseAirPlaneStageOpt& pkg) {
    // A failed reply changes nothing: a pending open flag waits for the next
    // successful reply of its kind.
    if (pkg.result() != 0) return;
    // The flags are copied before they are cleared, as the cases below still need to know whether
    // a screen was asked for. A type 2 reply leaves a waiting main panel flag alone, and the other
    // way round.
    const bool openMain = pkg.type() == 1 && openMainPanelFlag;
    const bool openStage = pkg.type() == 2 && openStagePanelFlag;
    if (pkg.type() == 1) openMainPanelFlag = false;
    if (pkg.type() == 2) openStagePanelFlag = false;
    switch (pkg.type()) {
        case 1: {
            usedFreeResetTimes = pkg.freeresetcnt();
            attackcnt = pkg.attackcnt();
            maxStage = pkg.stage();
            canGetReward = pkg.reward() != 1;
            buyResetTimes = pkg.buyresetcnt();
            // Back to zero stars first, so a stage this reply leaves out does not keep its old
            // count. The loops stop at the shorter of grid and reply.
            resetInfo();
            for (int c = 0; c < getChapterCount() && c < pkg.chapterlist_size(); ++c) {
                const auto& parts = pkg.chapterlist(c).partlist();
                for (int s = 0; s < getStageCount() && s < parts.size(); ++s)
                    allInfo[static_cast<std::size_t>(c)].chapters[static_cast<std::size_t>(s)] = {parts.Get(s).partid(),
                                                                                               parts.Get(s).star()};
            }
            if (openMain) OpenMainPanelFunc();
            else LeytebayScreens::refreshInfo();
            ActiveGamePanel::refreshCard("leyte");
            break;
        }
        case 2: {
            std::vector<Mission> missions;
            // The list gets ten missions however many rows came: with six rows, missions 7 to 10
            // stay without serverData.
            for (int m = 1; m <= getMissionCount(); ++m) {
                Mission mission{m, std::nullopt};
                if (m <= pkg.stagelist_size()) {
                    const auto& s = pkg.stagelist(m - 1);
                    mission.serverData = Stars{s.winstar(), s.roundstar(), s.deadshipstar()};
                }
                missions.push_back(mission);
            }
            stageInfo[pkg.value()] = std::move(missions);
            if (openStage) OpenStagePanelFunc(pkg.value(), 0);
            else LeytebayScreens::refreshInfo();
            break;
        }
        case 3:
            attackcnt = pkg.attackcnt();
            rewardlist.assign(pkg.rewardlist().begin(), pkg.rewardlist().end());
            canGetReward = pkg.reward() != 1;
            LeytebaySweepAwardPanel::open(rewardlist);
            LeytebayMainPanel::refresh();
            break;
        case 4:
            usedFreeResetTimes = pkg.freeresetcnt();
            attackcnt = pkg.attackcnt();
            canGetReward = pkg.reward() != 1;
            buyResetTimes = pkg.buyresetcnt();
            LeytebayMainPanel::refresh();
            ActiveGamePanel::refreshCard("leyte");
            reply::toast("Leytebay_txt_desc_23");
            break;
        default: break;
    }
}

void LeytebaySystem::OpenMainPanelFunc() {
    if (!LeytebayMainPanel::isOpen()) LeytebayMainPanel::open();
    OpenChapterPanel = true;
}

void LeytebaySystem::OpenStagePanelFunc(int chapterStageId, int missionId) {
    if (!LeytebayStagePanel::isOpen()) LeytebayStagePanel::open(chapterStageId, missionId);
    OpenStagePanel = true;
}

void LeytebaySystem::closeMainPanel() {
    LeytebayMainPanel::close();
    OpenChapterPanel = false;
}

void LeytebaySystem::closeStagePanel() {
    LeytebayStagePanel::close();
    OpenStagePanel = false;
}

// The flags are set ahead of the requests so that the replies find them. The stage to reopen comes
// from the last battle: 2307 / 100 gives 23, while 0, no battle yet, asks for no stage.
void LeytebaySystem::enter(bool openStage) {
    if (pve::playerLevel() < enterLevel) {
        scenekit::levelToast(enterLevel);
        return;
    }
    openMainPanelFlag = true;
    dispatchGameEvent(ports::PlaneStagesEntered{});
    requestInfo();
    const int chapterStage = lastBattleId / 100;
    if (openStage && chapterStage > 0) {
        openStagePanelFlag = true;
        requestChapterInfo(chapterStage);
    }
    if (returnToLastMission > 0 && chapterStage > 0) requestChapterInfo(chapterStage);
}

// Remembers the target for the way back. The chapter-stage id is kept for the animation only when
// a stage's tenth mission was won with drops: 2310 keeps 23, but 4610 keeps 0 because no stage
// follows it.
void LeytebaySystem::onBattleStart(const std::string& targetId, bool won, bool hasDrops) {
    lastBattleId = std::atoi(targetId.c_str());
    const auto ids = getStageMissionIds(lastBattleId);
    const int chapterStage = lastBattleId / 100;
    showAnimLastChapterStageId =
        won && ids.mission == getMissionCount() && hasDrops && chapterStage != kLastChapterStage ? chapterStage : 0;
    closeStagePanel();
    closeMainPanel();
}

// Must set returnToLastMission before enter, which reads it. The comparison uses the maxStage of
// the last type 1 reply, and the stage panel is asked for only when no stage animation is due.
void LeytebaySystem::onBattleReturn() {
    returnToLastMission = lastBattleId <= maxStage ? 2 : 0;
    enter(showAnimLastChapterStageId == 0);
}

LeytebaySystem::Ids LeytebaySystem::getStageMissionIds(int id) { return {id / 1000, id % 1000 / 100, id % 100}; }

// Carries over like an odometer: 1110 leads to 1201 and 1610 to 2101. Id 0, nothing cleared, gives
// the first mission, and 4610 gives itself, so the result stays a real mission.
int LeytebaySystem::getNextMissionId(int id) {
    if (id == 0) return kFirstMission;
    auto [c, s, m] = getStageMissionIds(id);
    if (++m > getMissionCount()) {
        m = 1;
        if (++s > getStageCount()) {
            s = 1;
            if (++c > getChapterCount()) return kLastMission;
        }
    }
    return c * 1000 + s * 100 + m;
}

int LeytebaySystem::getCanFightMaxMissionId() const { return maxStage == 0 ? kFirstMission : getNextMissionId(maxStage); }

int LeytebaySystem::getCurrMapIndex() const { return getStageMissionIds(getNextMissionId(maxStage)).chapter; }

// With maxStage 2310 the next mission is 2401, so chapter 1 gives 6, chapter 2 gives 4 and chapter
// 3 gives 1.
int LeytebaySystem::getCurrStageIndex(int chapter) const {
    const auto next = getStageMissionIds(getNextMissionId(maxStage));
    if (chapter < next.chapter) return getStageCount();
    return chapter == next.chapter ? next.stage : 1;
}

// With maxStage 2304 the next mission is 2305, so stage id 22 gives 10, 23 gives 5 and 24 gives 1.
int LeytebaySystem::getCurrMissionIndexByChapterStageId(int chapterStageId) const {
    const auto next = getStageMissionIds(getNextMissionId(maxStage));
    const int chapter = chapterStageId / 10, stage = chapterStageId % 10;
    if (chapter < next.chapter) return getMissionCount();
    if (chapter > next.chapter) return 1;
    if (stage < next.stage) return getMissionCount();
    return stage == next.stage ? next.mission : 1;
}

// Lists missions already won that still lack the round or the dead-ship star. It reads only what a
// type 2 reply has stored and sends no request, so a stage not yet loaded gives an empty list.
std::vector<LeytebaySystem::Unfinished> LeytebaySystem::getUnFinishedMissionsByChapterStageId(int chapterStageId) const {
    std::vector<Unfinished> out;
    auto it = stageInfo.find(chapterStageId);
    if (it == stageInfo.end()) return out;
    const int upTo = getCurrMissionIndexByChapterStageId(chapterStageId);
    for (const auto& m : it->second) {
        if (m.id > upTo || !m.serverData) continue;
        const auto& s = *m.serverData;
        if (s.winStar == 1 && (s.roundStar == 0 || s.deadShipStar == 0)) out.push_back({m.id, s});
    }
    return out;
}

int LeytebaySystem::getChapterStarCount(int chapter) const {
    int sum = 0;
    for (int s = 1; s <= getStageCount(); ++s) sum += getStageStarCount(chapter, s);
    return sum;
}

int LeytebaySystem::getStageStarCount(int chapter, int stage) const {
    if (chapter < 1 || chapter > getChapterCount() || stage < 1 || stage > getStageCount()) return 0;
    return allInfo[static_cast<std::size_t>(chapter - 1)].chapters[static_cast<std::size_t>(stage - 1)].star;
}

}  // namespace kh
