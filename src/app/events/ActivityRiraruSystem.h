#pragma once
// The Riraru chapter stages (entry and switch 92): chapters of ten stages
// that the server fights as battles (battle type 43). Each stage can be
// challenged for oil, swept, fought again from the battle result while it
// has fewer than three wins, has a comic, a stage reward and a choice of two
// battle buffs; a score ranking is kept. The stage table is rebuilt from
// the stage table file and the server's stage list on every info reply.

#include <map>
#include <string>
#include <vector>

#include "battle.pb.h"
#include "platform/ModuleSet.h"
#include "world.pb.h"

namespace kh {

class ActivityRiraruSystem : public Module<ActivityRiraruSystem> {
public:
    static constexpr int kSwitch = 92;
    static constexpr int kHighestCode = 14;
    static constexpr int kMostWins = 3;
    static constexpr int kOilItem = 1076;
    static constexpr int kRankType = 18;
    static constexpr int kLastChapterStart = 300;  // no chapter opens after the third

    struct ServerData {
        int state = 0, buff = 0, cartoon = 0, winnum = 0;
    };
    struct Stage {
        int id = 0, chapter = 0, costOil = 0;
        std::vector<std::string> buff1, buff2;
        ServerData serverData;
        bool canShowComic = false, ifShowComic = false;
    };
    struct BuffTotal {
        int firstId = 41, secondId = 42;
        double first = 0, second = 0;
    };

    // The catalogue's and the battle exit's opener.
    void OpenPanel();
    void RequestRefresh();
    void RequestChallenge(int stage);
    // The battle result's repeat fight; gated on oil and wins. Whether it sent.
    bool RequestChallengeTwice();
    void RequestSweep(int stage);
    void RequestGetReward(int stage);
    void RequestChooseBuff(int stage, int buff);
    void RequestRiraruComic(int stage);
    void RequestRiraruRankList();

    void DealData(const msg::DseSndWorldOpt& pkg);
    void showSweepResult(const msg::DseBattleStartBySweep& sweep);
    static void ShowError(int code);

    int GetIfChosenBuff() const;
    BuffTotal GetBuffTotal() const;
    bool GetIfShowRedPotByChapter(int chapter) const;
    bool GetCanShowComicByStageId(int stage) const;
    void SetStageRewardGet(int stage);
    // The storage key of a stage's comic mark for this player.
    static std::string comicKey(int stage);
    const Stage* stage(int id) const;

    bool ifOpenPanel = false;
    std::map<int, Stage> stageList;
    int MaxChapter = 1, MaxStageIndex = 100, myRank = 0, myScore = 0;
    int fightStageId = 0, sweepStageId = 0, chosenBuff = 0;

private:
    void rebuild(const msg::SecondWolrdActivity& info);
};

}  // namespace kh
