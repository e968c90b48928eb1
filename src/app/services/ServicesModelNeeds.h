#pragma once
// The services' side of what the models ask of them (models/needs/ServicesNeeds.h):
// the first-recharge notice, the block list, the chat feed, the radio and the
// chat screen, the mail screen's counters and the guild screens, each from
// the services' own screen or controller. The screens' operations do nothing
// while closed; without the controller in the set (a teardown, a world
// without its area) a call does nothing and no one reads as blocked.

#include "app/models/needs/ServicesNeeds.h"
#include "platform/ModuleSet.h"

namespace kh {

class ServicesModelNeeds final : public Module<ServicesModelNeeds>, public modelneeds::Services {
public:
    void openFirstChargeAlert(int id) override;
    bool checkShield(const std::string& uid) override;
    void updateChat() override;
    void addRadio(const RadioRecord& record) override;
    void refreshChatChannel(int channel) override;
    int getChatOpenType() override;
    void showChatFlag(int tab, bool flag) override;
    void addEmailLYcount(int n) override;
    void addEmailZDcount(int n) override;
    void openGuildNew() override;
    void addGuildJoinList() override;
    void addGuildJoinData() override;
    void showGuildJoinSearchResult() override;
    void addGuildManageData() override;
    void onGuildManageTabBtnList() override;
    void showGuildManageSearchResult() override;
    void updateGuildManageUI() override;
    void onGuildManageTabMember() override;
    void onGuildManageTabCheck() override;
    void flagShowGuildManage(bool show) override;
    void updateGuildInfoUi() override;
    void updateGuildMemberUI() override;
    void updateGuildContributeUi() override;
};

}  // namespace kh
