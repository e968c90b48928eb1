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
    void LimitDiscountShopFlag(bool on) override;
    void JZZBFlag(bool on) override;
    void RiraruJZZBFlag(bool on) override;
    bool getSopzkIsOpenFlag() override;
    bool getGuanzhuIsOpenFlag() override;

    bool getTTXFIsOpenFlag() override;
    void TTXFFlag(bool on) override;
    bool getGuildBattleIsOpenFlag() override;
    bool getJiangLiDaFanBeiIsOpenFlag() override;
    std::optional<std::string> getActivityDateString(int id) override;
    bool getStartTime() override;
    bool getLimitWarFlag() override;
    void setTipList(const msg::FuncActiveTips& tips) override;
    void XSPQlag(bool on) override;
    void JXTZlag(bool on, bool isXG) override;
    void setAnuualDoubleFlag() override;
    void setActivityPanelFlag(long long mode) override;
    void setCursorLibaoOpen(long long flag) override;
    bool isopen() override;
    void update() override;
    void frushYYHD() override;
    void RetrieveRefresh() override;
    int getValentinesCurScore() override;
    void ShowRechargeEvery() override;
    void SetRechargeEveryFlag(bool on) override;
    void bindBrothersCode(const std::string& code, std::function<void(bool)> done) override;

    void openLoginBigGift() override;
    int getCzddhNum() override;
    std::map<int, int> getCzddhData() override;
    void armRewardDisplay(int giftId) override;
    std::optional<DropRecord> unnamedDrop(int id, int type) override;
    void rechargePointMarkClose(bool on) override;
    bool openChoicePack98(int itemId) override;
    void choicePack98Result() override;
    bool openChoicePack328(int itemId) override;
    void choicePack328Result() override;
    std::optional<int> getMRCount() override;
    void refreshSpendRebate() override;
    void registerModels() override;
};

}  // namespace kh
