#pragma once
// The battlefield aid (switch and catalogue entry 104): three battlefields;
// aid of three kinds earns score per field, every full 20 points one reward
// claim, and each field has its ranking. Fields are kept 1 to 3; the server
// numbers them 0 to 2.

#include <array>
#include <vector>

#include "common.pb.h"
#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityZDYZSystem : public Module<ActivityZDYZSystem> {
public:
    static constexpr int kId = 104;
    static constexpr int kFields = 3;
    static constexpr int kStep = 20;

    void selectField(int field);
    void sendAid(int field, int kind);
    void requestAward(int field);
    void requestRankList(int field);
    int getAwardTimes(int field) const;  // field 1 to 3
    static std::string getFieldTypeName(int n);
    bool isInited() const;
    bool OpenPanel() const;
    void OpenPanelFunc();
    void closePanel();
    void OpenRank(int field);  // field 1 to 3
    // Stores a successful reply by its operation.
    void SetPkgData(const msg::DseBattlefieldAidOp& pkg);
    // The gold an aid of that kind (0 to 2) brings, for the toast.
    long long aidGold(int kind) const;

    int freeTimes1 = 0, freeTimes10 = 0, freeTimes50 = 0;
    std::array<int, kFields + 1> yuanzhuProgress{0, -1, -1, -1};
    std::array<int, kFields + 1> receivedAwards{};
    std::array<int, kFields + 1> rank{};
    std::array<std::vector<msg::BattlefieldAidPlayer>, kFields + 1> rankList;
    msg::DropList dropList;
    bool fullFlag = false;
};

}  // namespace kh
