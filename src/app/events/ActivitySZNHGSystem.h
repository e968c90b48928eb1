#pragma once
// The anniversary review (entry 96): a seasonal battle event in four
// editions (position 1 of the switch's para), each with its own title,
// icons, event items and enemy fleets. The player fights three kinds of
// stage with challenge books, sweeps them, and combines the items the battles
// drop into rewards. `OpenPanel` asks the next successful info reply to
// build the screen; the battle replay reopens the event after a fight.

#include <optional>
#include <string>

#include "app/base/replies/ReplyConventions.h"
#include "app/tables/FestivalTables.h"
#include "battle.pb.h"
#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivitySZNHGSystem : public Module<ActivitySZNHGSystem> {
public:
    static constexpr int kId = 96;
    static constexpr int kBattleType = 45;

    reply::Kept<msg::DseAnniversaryReview> pkgData;
    bool OpenPanel = false;
    int EnemyType = 1;  // the enemy fleet of the coming battle: 1, 2, else 3

    int GetActivityType() const;
    std::string GetActivityName() const;
    std::string GetActivityNormalPic() const;
    std::string GetActivityPressPic() const;
    // The localisation key of the enemy team's name, or "" for an edition without enemy names.
    std::string enemyNameKey() const;
    // Its text, "" without a key.
    std::string enemyName() const;
    threeYearsBattleDataLib::Ptr getThreeYearsBattleByType(int k) const;
    int getActivityitemByType(int k) const;  // 0 when the edition has none

    void OpenPanelFunc();
    void SetPkgData(const msg::DseAnniversaryReview& pkg) { pkgData.keep(pkg); }
    void dealReply(const msg::DseAnniversaryReview& pkg);
    int getCountByID(int id) const;
    void BuyChallengeByType(int k);
    void FightByType(int k);
    // The challenge books of stage kind k: the free low challenges and the books bought.
    int booksOf(int k) const;
    // Whether stage kind k is in the reply's won stages (only a won stage is swept).
    bool isStageWon(int k) const;
    // `count` fights of stage kind k swept; the server answers with the battles'
    // results. A stage not won yet, or too few books, is a toast and sends
    // nothing (false).
    bool SweepByType(int k, int count);
    void ComposeFunc(int composeid);
    void openSweepResultPanel(const msg::DseBattleStartBySweep& pkg);
    // The catalogue's flag of the event is on and the switch has not ended.
    bool IsOpenFlag() const;
};

}  // namespace kh
