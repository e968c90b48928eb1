#pragma once
// The lantern-festival teams (switch and catalogue entry 113): the player
// joins the sweet or the salty team; the main screen shows both totals, the
// task screen the player's task scores and the score rewards to claim. The
// two screens are never open together.

#include <map>

#include "common.pb.h"
#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityTXZZSystem : public Module<ActivityTXZZSystem> {
public:
    static constexpr int kId = 113;

    struct Task {
        int id = 0;
        int index = 0;  // position in the task table
        int score = 0;
    };
    struct Award {
        int id = 0;
        bool received = false;
    };

    void requestInfo();
    void select(int team);
    void getTaskInfo();
    void getAward(int id);
    bool OpenPanel() const;
    bool OpenTaskPanel() const;
    void OpenPanelFunc();
    void closePanel();
    void OpenTaskPanelFunc();
    long long enterLevel() const;
    // Stores a successful reply by its operation.
    void SetPkgData(const msg::DseLanternFestivalOp& pkg);

    int team = 0;
    int scoreSweet = 0, scoreSalty = 0;
    int score = 0;
    std::map<int, Task> scoreList;
    std::map<int, Award> awardList;
    msg::DropList dropList;
    int particlePlayed = 0;

private:
    void rebuildAwards(const msg::LanternFestivalSelf& self);
};

}  // namespace kh
