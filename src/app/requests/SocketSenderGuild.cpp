// Requests of the guild (membership, management, activities, the guild boss)
// and of the social features (friends, chat, the blacklist).
#include "MessageIds.h"
#include "app/requests/Outbox.h"
#include "app/requests/SocketSender.h"
#include "social.pb.h"

namespace kh {

using outbox::Clear;
using outbox::framed;

namespace {

// Requests whose only field is the uid of a member, guild or player.
template <class T>
void sendUid(MessageSink& sink, int id, const std::string& uid) {
    // Nothing here ties id to T, so the caller must pass the message type and the ID constant that
    // belong together. No frame is raised either: callers that want one call framed themselves,
    // before or after.
    outbox::send<T>(sink, id, Clear::No, [&](T& m) { m.set_uid(uid); });
}

// Requests with the uid and name of a friend.
template <class T>
void sendUidName(MessageSink& sink, int id, const std::string& uid, const std::string& name) {
    // Same contract as sendUid, with both strings assigned on each call. They have the same type,
    // so swapped arguments would compile.
    outbox::send<T>(sink, id, Clear::No, [&](T& m) {
        m.set_uid(uid);
        m.set_name(name);
    });
}

}  // namespace

// ---- Guild membership and management. The list and application requests
// raise the frame (flag 2) once the request is queued.

void SocketSender::getGuildList(int page, int type) {
    // The page is passed on unchanged, with no range check. Page numbers appear to be the caller's
    // business here, whereas getGuildApplyList fixes its page.
    outbox::send<msg::DceGuildList>(sink_, ID_DceGuildList, Clear::No, [&](auto& m) {
        m.set_page(page);
        m.set_type(type);
    });
    framed(2);
}

void SocketSender::searchGuild(NumText theId) {
    // The search value is sent as text because the id field of this message is a string, even when
    // the caller holds a number.
    outbox::send<msg::DceSearchGuild>(sink_, ID_DceSearchGuild, Clear::No, [&](auto& m) { m.set_id(theId.text()); });
}

void SocketSender::getApplyList() { outbox::send<msg::DceApplyList>(sink_, ID_DceApplyList); }

void SocketSender::getGuildApplyList() {
    // Asks for page 1 and nothing else, so the filler captures nothing. Reading further pages
    // would need a page parameter as in getGuildList.
    outbox::send<msg::DceGuildApplyList>(sink_, ID_DceGuildApplyList, Clear::No, [](auto& m) { m.set_page(1); });
    framed(2);
}

void SocketSender::setGuildApply(const std::string& theUid) {
    sendUid<msg::DceGuildApply>(sink_, ID_DceGuildApply, theUid);
    framed(2);
}

void SocketSender::cancelApply(const std::string& theUid) {
    sendUid<msg::DceGuildCancelApply>(sink_, ID_DceGuildCancelApply, theUid);
    framed(2);
}

void SocketSender::setCreateGuild(const std::string& name, int medal) {
    outbox::send<msg::DceCreateGuild>(sink_, ID_DceCreateGuild, Clear::No, [&](auto& m) {
        m.set_name(name);
        m.set_medal(medal);
    });
    framed(2);
}

// Does not go through sendUid, because the message also needs the decision in type and the uid
// arrives as NumText and has to be turned into text.
void SocketSender::setGuildApproval(NumText theUid, int type) {
    outbox::send<msg::DceGuildApproval>(sink_, ID_DceGuildApproval, Clear::No, [&](auto& m) {
        m.set_uid(theUid.text());
        m.set_type(type);
    });
    framed(2);
}

void SocketSender::GuildSetVerifyOptions(int optionV) {
    outbox::send<msg::DceSetVerifyOptions>(sink_, ID_DceSetVerifyOptions, Clear::No, [&](auto& m) { m.set_option(optionV); });
}

void SocketSender::GuildBuyGift(int theType) {
    outbox::send<msg::DceGuildBuyGift>(sink_, ID_DceGuildBuyGift, Clear::No, [&](auto& m) { m.set_type(theType); });
}

// Uses the same helper as setGuildApply but raises no frame. The same holds for GuildExpel,
// GuildSetDeputy, GuildFireDeputy and GuildInvite.
void SocketSender::GuildDemise(const std::string& theUid) {
    sendUid<msg::DceGuildDemise>(sink_, ID_DceGuildDemise, theUid);
}

// The message has no fields to fill, so send is called without Clear or a filler.
// GuildDimissCancel is a separate message, not this one with a flag.
void SocketSender::GuildDimiss() { outbox::send<msg::DceGuildDismiss>(sink_, ID_DceGuildDismiss); }

void SocketSender::GuildDimissCancel() { outbox::send<msg::DceGuildDismissCancel>(sink_, ID_DceGuildDismissCancel); }

void SocketSender::GuildDonate(int theType) {
    outbox::send<msg::DceGuildDonate>(sink_, ID_DceGuildDonate, Clear::No, [&](auto& m) { m.set_type(theType); });
}

void SocketSender::GuildExpel(const std::string& theUid) {
    sendUid<msg::DceGuildExpel>(sink_, ID_DceGuildExpel, theUid);
}

void SocketSender::GuildSetDeputy(const std::string& theUid) {
    sendUid<msg::DceGuildSetDeputy>(sink_, ID_DceGuildSetDeputy, theUid);
}

void SocketSender::GuildFireDeputy(const std::string& theUid) {
    sendUid<msg::DceGuildFireDeputy>(sink_, ID_DceGuildFireDeputy, theUid);
}

void SocketSender::guildSetMedal(int theId) {
    outbox::send<msg::DceGuildSetMedal>(sink_, ID_DceGuildSetMedal, Clear::No, [&](auto& m) { m.set_id(theId); });
}

void SocketSender::GuildInvite(const std::string& theUid) {
    sendUid<msg::DceGuildInvite>(sink_, ID_DceGuildInvite, theUid);
}

void SocketSender::GuildQuit() { outbox::send<msg::DceGuildQuit>(sink_, ID_DceGuildQuit); }

void SocketSender::guildUpgrade() { outbox::send<msg::DceGuildUpgrade>(sink_, ID_DceGuildUpgrade); }

// The text is forwarded as given; length and content are not checked here, so such limits have to
// be applied elsewhere.
void SocketSender::ModifyNotify(const std::string& str) {
    outbox::send<msg::DceModifyNotify>(sink_, ID_DceModifyNotify, Clear::No, [&](auto& m) { m.set_notify(str); });
}

void SocketSender::ModifyDeclaration(const std::string& str) {
    // The setter is generated from the field name in the proto definition, so its spelling has to
    // match that definition and cannot be changed here alone.
    outbox::send<msg::DceModifyDeclaration>(sink_, ID_DceModifyDeclaration, Clear::No,
                                    [&](auto& m) { m.set_delcartion(str); });
}

void SocketSender::RequestSendGuildMail(const std::string& str) {
    // The frame goes up before the mail is queued, while the list and application requests above
    // raise theirs afterwards, with flag 2.
    framed(1);
    outbox::send<msg::DceGuildMail>(sink_, ID_DceGuildMail, Clear::No, [&](auto& m) { m.set_text(str); });
}

void SocketSender::DceRenameGuild(const std::string& str) {
    outbox::send<msg::DceRenameGuild>(sink_, ID_DceRenameGuild, Clear::No, [&](auto& m) { m.set_name(str); });
}

void SocketSender::DceGuildScienceList() {
    // Only the list request raises a frame; DceUpgradeGuildScience sends its id without one.
    outbox::send<msg::DceGuildScienceList>(sink_, ID_DceGuildScienceList);
    framed(1);
}

void SocketSender::DceUpgradeGuildScience(int id) {
    outbox::send<msg::DceUpgradeGuildScience>(sink_, ID_DceUpgradeGuildScience, Clear::No, [&](auto& m) { m.set_id(id); });
}

// ---- Guild activities and the guild boss.

void SocketSender::GuildBossEnter() {
    // The three guild boss requests share this order: frame with flag 1 first, then the message.
    framed(1);
    outbox::send<msg::DceGuildBossEnter>(sink_, ID_DceGuildBossEnter);
}

// The argument named bossid fills the field bosstype, so the value passed has to be one that is
// valid as a boss type.
void SocketSender::GuildBossOpen(int bossid) {
    framed(1);
    outbox::send<msg::DceGuildBossOpen>(sink_, ID_DceGuildBossOpen, Clear::No, [&](auto& m) { m.set_bosstype(bossid); });
}

void SocketSender::GuildBossRank() {
    framed(1);
    outbox::send<msg::DceGuildBossRank>(sink_, ID_DceGuildBossRank);
}

void SocketSender::DceGuildCoffersData() { outbox::send<msg::DceGuildCoffersData>(sink_, ID_DceGuildCoffersData); }

void SocketSender::DceGuildCoffersDonate(int type) {
    outbox::send<msg::DceGuildCoffersDonate>(sink_, ID_DceGuildCoffersDonate, Clear::No,
                                     [&](auto& m) { m.set_donatetype(type); });
}

void SocketSender::DceGuildSalary() { outbox::send<msg::DceGuildSalary>(sink_, ID_DceGuildSalary); }

// ifsendaward is an int, not a bool, and is sent unchanged; values other than 0 and 1 would go
// through too.
void SocketSender::DceGuildDinnerOpen(int ifsendaward) {
    outbox::send<msg::DceGuildDinnerOpen>(sink_, ID_DceGuildDinnerOpen, Clear::No,
                                  [&](auto& m) { m.set_ifsendaward(ifsendaward); });
}

// Each option is written only when it is given, so a missing one is not replaced by 0 as in the
// refit requests. With eventtype 2 alone, the filler touches neither type nor dinnerid.
void SocketSender::DceGuildDinner(std::optional<int> eventtype, std::optional<int> type,
                                  std::optional<std::string> dinnerid) {
    // Clear::Yes matters because the filler may skip fields: a message that still held the
    // dinnerid of an earlier call would send it again.
    outbox::send<msg::DceGuildDinner>(sink_, ID_DceGuildDinner, Clear::Yes, [&](auto& m) {
        if (eventtype) m.set_eventtype(*eventtype);
        if (type) m.set_type(*type);
        if (dinnerid) m.set_dinnerid(*dinnerid);
    });
}

void SocketSender::DceGuildRoller(int eventtype) {
    outbox::send<msg::DceGuildRoller>(sink_, ID_DceGuildRoller, Clear::No, [&](auto& m) { m.set_eventtype(eventtype); });
}

void SocketSender::DceGuildRollerRank() { outbox::send<msg::DceGuildRollerRank>(sink_, ID_DceGuildRollerRank); }

// A command with up to two string parameters. They are independent: param2 can be set while param1
// is left out, and it is not moved into the first place.
void SocketSender::DceGuildTransformation(int cmd, std::optional<std::string> param1,
                                          std::optional<std::string> param2) {
    outbox::send<msg::DceGuildTransformation>(sink_, ID_DceGuildTransformation, Clear::Yes, [&](auto& m) {
        m.set_cmd(cmd);
        if (param1) m.set_param1(*param1);
        if (param2) m.set_param2(*param2);
    });
}

// Works like DceGuildTransformation, but the first parameter has its own field, teamid, so the
// numbered ones start at param2. With cmd 4 and param3 only, teamid and param2 stay unset.
void SocketSender::DceGuildTransformRobbery(int cmd, std::optional<std::string> teamid,
                                            std::optional<std::string> param2, std::optional<std::string> param3) {
    outbox::send<msg::DceGuildTransformRobbery>(sink_, ID_DceGuildTransformRobbery, Clear::Yes, [&](auto& m) {
        m.set_cmd(cmd);
        if (teamid) m.set_teamid(*teamid);
        if (param2) m.set_param2(*param2);
        if (param3) m.set_param3(*param3);
    });
}

void SocketSender::DceGuildDonateRewardOp(int op_type) {
    outbox::send<msg::DceGuildDonateRewardOp>(sink_, ID_DceGuildDonateRewardOp, Clear::Yes,
                                      [&](auto& m) { m.set_op_type(op_type); });
}

void SocketSender::DceGuildPackOp(int op_type, std::optional<int> type) {
    outbox::send<msg::DceGuildPackOp>(sink_, ID_DceGuildPackOp, Clear::Yes, [&](auto& m) {
        m.set_op_type(op_type);
        // Left unset when the caller gives no type, so an explicit type 0 and a missing one take
        // different paths here.
        if (type) m.set_type(*type);
    });
}

// ---- Friends, chat and the blacklist.

void SocketSender::GetFriendList() {
    framed(1);
    // Shares DceFriendList with DceTeamDataFriend; optype tells them apart, 0 here and 1 there.
    // Each has to assign it, since both pass Clear::No.
    outbox::send<msg::DceFriendList>(sink_, ID_DceFriendList, Clear::No, [](auto& m) { m.set_optype(0); });
}

// Fetches through the friend list message with optype 1 and, unlike GetFriendList, raises no
// frame.
void SocketSender::DceTeamDataFriend() {
    outbox::send<msg::DceFriendList>(sink_, ID_DceFriendList, Clear::No, [](auto& m) { m.set_optype(1); });
}

void SocketSender::AddFriend(const std::string& FriendUid) {
    // The frame is raised here because sendUid does not do it. The other friend requests that use
    // the helpers follow the same order.
    framed(1);
    sendUid<msg::DceAddFriend>(sink_, ID_DceAddFriend, FriendUid);
}

void SocketSender::GetRecommandInviteList() {
    framed(1);
    outbox::send<msg::DceRecommandInviteList>(sink_, ID_DceRecommandInviteList);
}

void SocketSender::InviteFriend(const std::string& FriendUid, const std::string& FriendName) {
    framed(1);
    sendUidName<msg::DceInviteFriend>(sink_, ID_DceInviteFriend, FriendUid, FriendName);
}

void SocketSender::GetInviteList() {
    framed(1);
    outbox::send<msg::DceInvitedList>(sink_, ID_DceInvitedList);
}

void SocketSender::GetRecElectricList() {
    framed(1);
    outbox::send<msg::DceRecElectricList>(sink_, ID_DceRecElectricList);
}

void SocketSender::sendElectric(const std::string& FriendUid, const std::string& FriendName, int type) {
    framed(1);
    outbox::send<msg::DceSendElectric>(sink_, ID_DceSendElectric, Clear::No, [&](auto& m) {
        m.set_type(type);
        if (type == 0) {
            m.set_uid(FriendUid);
            m.set_name(FriendName);
        }
    });
}

void SocketSender::deleteFriend(const std::string& FriendUid, const std::string& FriendName) {
    framed(1);
    sendUidName<msg::DceDeleteFriend>(sink_, ID_DceDeleteFriend, FriendUid, FriendName);
}

void SocketSender::refuseAddFriend(const std::string& FriendUid, const std::string& FriendName) {
    framed(1);
    sendUidName<msg::DceRefuseAddFriend>(sink_, ID_DceRefuseAddFriend, FriendUid, FriendName);
}

// Adding and removing share one message, with type naming the operation. sendShieldOpt fills the
// same message with the same two fields and differs only in how it raises the frame.
void SocketSender::blackNameOpt(const std::string& FriendUid, int type) {
    framed(1);
    outbox::send<msg::DceBlackListOpt>(sink_, ID_DceBlackListOpt, Clear::No, [&](auto& m) {
        m.set_uid(FriendUid);
        m.set_type(type);
    });
}

// Draws from one friend, named by uid; drawAllElectric is a separate message without fields, so no
// list of uids is ever built.
void SocketSender::drawElectric(const std::string& FriendUid) {
    framed(1);
    sendUid<msg::DceDrawElectric>(sink_, ID_DceDrawElectric, FriendUid);
}

void SocketSender::drawAllElectric() {
    framed(1);
    outbox::send<msg::DceDrawAllElectric>(sink_, ID_DceDrawAllElectric);
}

// All four fields are assigned whatever the type, so a caller with no single recipient still has
// to pass a uid and a name. No frame is raised.
void SocketSender::chat(int type, const std::string& uid, const std::string& name, const std::string& content) {
    outbox::send<msg::DceChat>(sink_, ID_DceChat, Clear::No, [&](auto& m) {
        m.set_type(type);
        m.set_uid(uid);
        m.set_name(name);
        m.set_content(content);
    });
}

// The order of arguments differs from chat: type comes third here and first there.
void SocketSender::report(const std::string& uid, const std::string& name, int type, const std::string& content) {
    outbox::send<msg::DceComplainChat>(sink_, ID_DceComplainChat, Clear::No, [&](auto& m) {
        m.set_uid(uid);
        m.set_name(name);
        // The argument called type is sent as the reason of the complaint, not as a chat type.
        m.set_reason(type);
        m.set_content(content);
    });
}

void SocketSender::sendShieldList() {
    // Uses framedLastFlag, which takes no flag from the caller, where the friend requests pass 1
    // to framed. Both shield requests call it before they send.
    outbox::framedLastFlag();
    outbox::send<msg::DceBlackList>(sink_, ID_DceBlackList);
}

// Not a duplicate to be merged blindly with blackNameOpt: the message is the same, but the frame
// call is not.
void SocketSender::sendShieldOpt(const std::string& uid, int type) {
    outbox::framedLastFlag();
    outbox::send<msg::DceBlackListOpt>(sink_, ID_DceBlackListOpt, Clear::No, [&](auto& m) {
        m.set_uid(uid);
        m.set_type(type);
    });
}

}  // namespace kh
