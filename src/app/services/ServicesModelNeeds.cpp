/*
 * Lets the models reach the services' screens and controllers through an interface instead of
 * including them. Calls for the block list, the chat feed and the radio go to controller
 * instances; the rest go to static functions of the screens. No method keeps state or checks
 * anything of its own, so whatever happens with a closed screen is decided in the screen's
 * function.
 */
#include "app/services/ServicesModelNeeds.h"

#include "app/models/ChatOptData.h"
#include "app/services/NewChatSystem.h"
#include "app/services/RadioSystem.h"
#include "app/services/ShieldSystem.h"
#include "app/services/screens/ChatNewPanel.h"
#include "app/services/screens/EmailPanel.h"
#include "app/services/screens/GuildScreens.h"
#include "app/services/screens/PlayerServiceScreens.h"

namespace kh {

void ServicesModelNeeds::openFirstChargeAlert(int id) { FirstChargeAlert::open(id); }

bool ServicesModelNeeds::checkShield(const std::string& uid) {
    return ShieldSystem::instance().checkShield(uid);
}

void ServicesModelNeeds::updateChat() {
    NewChatSystem::instance().updateChat();
}

// The record is passed by reference straight to the radio controller, whose showRadio runs as a
// row of the main tick.
void ServicesModelNeeds::addRadio(const RadioRecord& record) {
    RadioSystem::instance().addRadio(record);
}

// The chat screen redraws a channel's whole list, so a first message and a
// further one are the same redraw.
void ServicesModelNeeds::refreshChatChannel(int channel) { ChatNewPanel::refreshChannel(channel); }
int ServicesModelNeeds::getChatOpenType() { return ChatNewPanel::getOpenType(); }
void ServicesModelNeeds::showChatFlag(int tab, bool flag) { ChatNewPanel::showFlag(tab, flag); }

// The two mail counters are separate: n goes unchanged to the LY count here and to the ZD count
// below.
void ServicesModelNeeds::addEmailLYcount(int n) { EmailPanel::addLYcount(n); }
void ServicesModelNeeds::addEmailZDcount(int n) { EmailPanel::addZDcount(n); }

void ServicesModelNeeds::openGuildNew() { GuildNewPanel::open(); }
// The join and manage calls from here on carry no guild rows, only the request to show them, so
// the screen has to get its data elsewhere.
void ServicesModelNeeds::addGuildJoinList() { GuildJoinPanel::addGuildList(); }
void ServicesModelNeeds::addGuildJoinData() { GuildJoinPanel::addGuildData(); }
void ServicesModelNeeds::showGuildJoinSearchResult() { GuildJoinPanel::showSearchResult(); }
void ServicesModelNeeds::addGuildManageData() { GuildManagePanel::addGuildData(); }
void ServicesModelNeeds::onGuildManageTabBtnList() { GuildManagePanel::onTabBtnList(); }
void ServicesModelNeeds::showGuildManageSearchResult() { GuildManagePanel::showSearchResult(); }
void ServicesModelNeeds::updateGuildManageUI() { GuildManagePanel::updateUI(); }
void ServicesModelNeeds::onGuildManageTabMember() { GuildManagePanel::onTabMember(); }
void ServicesModelNeeds::onGuildManageTabCheck() { GuildManagePanel::onTabCheck(); }
// The one manage screen call that takes a value: show is handed on as it is, for both true and
// false.
void ServicesModelNeeds::flagShowGuildManage(bool show) { GuildManagePanel::flagShow(show); }
// The guild's figures and members stand on the guild screen itself.
void ServicesModelNeeds::updateGuildInfoUi() { GuildNewPanel::UpdateLable(); }
// Members and contributions each have a panel of their own, unlike the figures above, which go to
// the main guild screen.
void ServicesModelNeeds::updateGuildMemberUI() { GuildMemberPanel::updateUI(); }
void ServicesModelNeeds::updateGuildContributeUi() { GuildContributePanel::updateUi(); }

}  // namespace kh
