#pragma once
// What the models ask of the player services: the first-recharge notice, the
// block list, the chat feed, the broadcast radio and the chat screen's
// channel views, the mail screen's new-mail counters, and the guild screens
// the guild model opens and redraws. The services implement it
// (ServicesModelNeeds) and bind it where their modules are added; until then
// each call does its least behaviour (see platform/Contract.h): nothing, no
// one blocked, no chat tab open.

#include <string>

#include "platform/Contract.h"

namespace kh {
struct RadioRecord;  // the chat model's broadcast record (ChatOptData.h)
}

namespace kh::modelneeds {

struct Services : Contract<Services> {
    static constexpr const char* kContractName = "ModelNeeds.Services";

    // ---- the recharge ----
    // The first-recharge notice of this recharge step.
    virtual void openFirstChargeAlert(int /*id*/) { unbound("openFirstChargeAlert"); }

    // ---- the block list ----
    // Whether the player has blocked this player.
    virtual bool checkShield(const std::string& /*uid*/) {
        unbound("checkShield");
        return false;
    }

    // ---- the chat ----
    // The home port's chat feed shows the latest message.
    virtual void updateChat() { unbound("updateChat"); }
    // A notice for the broadcast radio.
    virtual void addRadio(const RadioRecord& /*record*/) { unbound("addRadio"); }
    // The open chat screen redraws a channel's list (world 0, guild 1,
    // personal 2, camp 3, cross-server camp 4).
    virtual void refreshChatChannel(int /*channel*/) { unbound("refreshChatChannel"); }
    // The channel tab the open chat screen shows, -1 while none.
    virtual int getChatOpenType() {
        unbound("getChatOpenType");
        return -1;
    }
    // The new-message mark of a channel's tab on the open chat screen.
    virtual void showChatFlag(int /*tab*/, bool /*flag*/) { unbound("showChatFlag"); }

    // ---- the mail ----
    // The mail screen's counters of new board and battle-report mail.
    virtual void addEmailLYcount(int /*n*/) { unbound("addEmailLYcount"); }
    virtual void addEmailZDcount(int /*n*/) { unbound("addEmailZDcount"); }

    // ---- the guilds ----
    // The guild screen: the player's guild, or the guild list to join one.
    virtual void openGuildNew() { unbound("openGuildNew"); }
    // The join screen: a further page of the list, the list redrawn, the search's result.
    virtual void addGuildJoinList() { unbound("addGuildJoinList"); }
    virtual void addGuildJoinData() { unbound("addGuildJoinData"); }
    virtual void showGuildJoinSearchResult() { unbound("showGuildJoinSearchResult"); }
    // The management screen: the list (a further page, the first page), the
    // search's result, its figures, the member and approval tabs, and the
    // guild chat's new-message mark.
    virtual void addGuildManageData() { unbound("addGuildManageData"); }
    virtual void onGuildManageTabBtnList() { unbound("onGuildManageTabBtnList"); }
    virtual void showGuildManageSearchResult() { unbound("showGuildManageSearchResult"); }
    virtual void updateGuildManageUI() { unbound("updateGuildManageUI"); }
    virtual void onGuildManageTabMember() { unbound("onGuildManageTabMember"); }
    virtual void onGuildManageTabCheck() { unbound("onGuildManageTabCheck"); }
    virtual void flagShowGuildManage(bool /*show*/) { unbound("flagShowGuildManage"); }
    // The guild's figures, its members and the donation screen redrawn.
    virtual void updateGuildInfoUi() { unbound("updateGuildInfoUi"); }
    virtual void updateGuildMemberUI() { unbound("updateGuildMemberUI"); }
    virtual void updateGuildContributeUi() { unbound("updateGuildContributeUi"); }
};

}  // namespace kh::modelneeds
