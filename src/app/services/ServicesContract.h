#pragma once
// The services' side of ports::Services: each operation calls the services'
// own controller or screen. A call while that controller is not in the set
// (a teardown, a world without its area) does nothing and answers zero.

#include "app/ports/Services.h"
#include "platform/ModuleSet.h"

namespace kh {

class ServicesContract final : public Module<ServicesContract>, public ports::Services {
public:
    void setSpecial(long long on) override;
    void goToActiveGamePanel(int index) override;
    bool takeArenaShopFlag() override;
    bool takeEnterSpecial() override;
    bool takeArenaShopByActivityFlag() override;
    void Send_Shop_OceanCruise(long long second) override;
    void Send_Shop_OceanJianDui() override;
    void Send_Shop_PlaneCenter(long long second) override;
    void Send_Guard_Oil(long long second) override;
    void Send_SevenDay_Back() override;
    ports::AlarmSettings getAlarmSettings() override;
    void SendAll() override;
    std::string proposeRoleName(int portrait) override;
    long long getItemCount(long long id) override;
    int ForBoxOpenType() override;
    void setForBoxOpenType(int kind) override;
    void Wind_Words_AlloyAutoResolve() override;
    void closeMail() override;
    void SetReviewType(long long kind) override;
    int getGetFriendsNum() override;
    int drawnum() override;
    void openFriends(int view) override;
    std::string getMenuText() override;
    void fill(msg::DseGuildTransformation& out) override;
    void openPort() override;
    void onCloseBtnClicked() override;
    void UpdateLable() override;
    void clearList() override;
    void deleteRadio() override;
    void setRunFlag(long long on) override;
    void showRadio() override;
    void SetShopSystem_Open(long long tab) override;
    void refreshVipShopPage() override;
    void marchDraw(bool ten) override;
    ports::DailyDiscountView getTttjData() override;
    void openTttjRankPanel() override;
    void showGift(const msg::DropList& drops) override;
    void openLevelUp(long long level) override;
    void setLevelUpSwallow(bool swallow) override;
    void openShipDetail(int shipId) override;
    void shareGame() override;
    long long openItemSource(long long kind) override;
};

}  // namespace kh
