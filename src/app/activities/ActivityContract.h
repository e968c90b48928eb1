#pragma once
// The activities' side of ports::Activities: every operation the activity
// models, bar, hub and welfare part offer to other features and to the reply
// table, answered by this feature's own classes. Each area may be absent from
// a test world, so an operation whose module is missing does what the
// contract's least behaviour does, without reporting it.

#include "app/ports/Activities.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityContract final : public Module<ActivityContract>, public ports::Activities {
public:
    std::vector<int> getOpenList() override;
    std::optional<ports::ActivityButton> getActivity(int id) override;
    bool getTipList(int id) override;
    bool getActiveFlag() override;
    bool getSopzkIsOpenFlag() override;
    bool getGuanzhuIsOpenFlag() override;

    bool getTTXFIsOpenFlag() override;
    bool getGuildBattleIsOpenFlag() override;
    bool getJiangLiDaFanBeiIsOpenFlag() override;
    std::optional<std::string> getActivityDateString(int id) override;
    bool getStartTime() override;
    bool getLimitWarFlag() override;
    bool isopen() override;
    int getValentinesCurScore() override;
    int getCzddhNum() override;
    std::map<int, int> getCzddhData() override;
    std::optional<DropRecord> unnamedDrop(int id, int type) override;
};

}  // namespace kh
