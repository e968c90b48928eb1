#pragma once
// The plane stages: four chapters of six stages of ten missions, fought in
// order against built-in fleets, with up to three stars a mission, a daily
// attack count, daily clearing rewards and resets. The controller mirrors the
// server's progress and works out the navigation between missions.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ModuleSet.h"
#include "world.pb.h"

namespace kh {

class LeytebaySystem : public Module<LeytebaySystem> {
public:
    static constexpr int enterLevel = 140;
    static constexpr int BATTLE_TYPE_PLANE_STAGE = 47;
    static constexpr int kFirstMission = 1101, kLastMission = 4610, kLastChapterStage = 46;
    static int getChapterCount() { return 4; }
    static int getStageCount() { return 6; }
    static int getMissionCount() { return 10; }

    struct Part {
        int partID = 0, star = 0;
    };
    struct Chapter {
        int id = 0;
        std::vector<Part> chapters;  // stages 1 to 6
    };
    struct Stars {
        int winStar = 0, roundStar = 0, deadShipStar = 0;
    };
    struct Mission {
        int id = 0;
        std::optional<Stars> serverData;
    };
    struct Unfinished {
        int index = 0;
        Stars serverData;
    };
    struct Ids {
        int chapter = 0, stage = 0, mission = 0;
        bool operator==(const Ids&) const = default;
    };

    LeytebaySystem();

    std::vector<Chapter> allInfo;
    std::map<int, std::vector<Mission>> stageInfo;  // by chapter-stage id
    int maxStage = 0, attackcnt = 0, usedFreeResetTimes = 0, buyResetTimes = 0;
    bool canGetReward = true;
    std::vector<msg::ChapterReward> rewardlist;
    bool openMainPanelFlag = false, openStagePanelFlag = false;
    bool OpenChapterPanel = false, OpenStagePanel = false;
    int lastBattleId = 0, returnToLastMission = 0, showAnimLastChapterStageId = 0;
    bool showFirstClear = false;

    void requestInfo();
    void requestChapterInfo(int chapterStageId);
    void requestGetAward();
    void requestReset();
    // A reply: applied on success; a reply of either open kind takes its flag
    // whatever its result, so a failure never leaves a screen to open later.
    void SetPkgData(const msg::DseAirPlaneStageOpt& pkg);

    void OpenMainPanelFunc();
    void OpenStagePanelFunc(int chapterStageId, int missionId);
    void closeMainPanel();
    void closeStagePanel();
    // The hub card and the return from a battle.
    void enter(bool openStage);

    // The battle start of a plane stage (its target and whether it was won
    // with drops); the return after it.
    void onBattleStart(const std::string& targetId, bool won, bool hasDrops);
    void onBattleReturn();

    static Ids getStageMissionIds(int missionId);
    static int getNextMissionId(int missionId);
    int getCanFightMaxMissionId() const;
    int getCurrMapIndex() const;
    int getCurrStageIndex(int chapter) const;
    int getCurrMissionIndexByChapterStageId(int chapterStageId) const;
    std::vector<Unfinished> getUnFinishedMissionsByChapterStageId(int chapterStageId) const;
    int getChapterStarCount(int chapter) const;
    int getStageStarCount(int chapter, int stage) const;
    static int getVIPCanResetTimes(int vipLevel) { return vipLevel < 7 ? 1 : 2; }
    int getBuyResetCost() const { return buyResetTimes == 0 ? 200 : 300; }
    int freeResetsLeft() const { return 2 - usedFreeResetTimes; }

private:
    void resetInfo();
};

}  // namespace kh
