// The replies of friends, chat and the block list: the four friend lists
// (kept by FriendsSystem, with the invitation and gift flags and the friends
// red dot), the friend operations' results (shown by the friends screen),
// the chat replies and pushes (the chat model, the radio for broadcast lines
// of the history, the new-private-line marks), complaints, and the block list.

#include "app/base/CanUseSystem.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/ChatOptData.h"
#include "app/models/EVENT_MAIN_UI_FALG.h"
#include "app/ports/Contests.h"
#include "app/ports/services/ChatHistoryArrived.h"
#include "app/ports/services/EVENT_FRIENDS_REFRESH.h"
#include "app/services/AlarmSystem.h"
#include "app/services/FriendsSystem.h"
#include "app/services/NewChatSystem.h"
#include "app/services/RadioSystem.h"
#include "app/services/ShieldSystem.h"
#include "app/services/screens/ChatNewPanel.h"
#include "app/services/screens/FriendsPanel.h"
#include "app/shell/managers/EventManager.h"
#include "login.pb.h"
#include "social.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

// The dot is the OR of the two flags kept in FriendsSystem, so emptying one list leaves it lit
// while the other still has something: no invitations but a gift to draw gives false || true,
// still lit. It reads the stored flags, not the reply, so a caller must set its own flag before
// calling.
void friendsRedDot() {
    const auto& f = FriendsSystem::instance();
    CanUseSystem::instance().setFriendUseFlag(f.getAddFriendsFlag() || f.getGetFriendsFlag());
    // Both events go out after the flag is written, so a listener that reads the flag sees the new
    // value.
    dispatchGameEvent(EventDefines::EVENT_MAIN_UI_FALG{});
    dispatchGameEvent(EventDefines::EVENT_FRIENDS_REFRESH{});
}

void onFriendList(msg::DseFriendList& pkg) {
    // Declared ahead of the picker test so that the early return passes through it too; placed
    // below, the picker's path would leave the wait to someone else.
    WaitCloser wait(Wait::Framed);
    // The list the peak challenge asked for to invite a friend is its picker's
    // (the contests' listener, after this one, takes it).
    if (ports::Contests::get().peakFriendPickerWaits()) return;
    FriendsSystem::instance().openFriendsPanel(pkg);
    dispatchGameEvent(EventDefines::EVENT_FRIENDS_REFRESH{});
}

// Suggestions carry no flag of their own: the data is kept and the screen told to refresh, but the
// red dot is not recomputed.
void onRecommand(msg::DseRecommandInviteList& pkg) {
    WaitCloser wait(Wait::Framed);
    FriendsSystem::instance().setSysFriendsData(pkg);
    dispatchGameEvent(EventDefines::EVENT_FRIENDS_REFRESH{});
}

void onInvitedList(msg::DseInvitedList& pkg) {
    WaitCloser wait(Wait::Framed);
    auto& f = FriendsSystem::instance();
    f.setAddFriendsData(pkg);
    // The flag and the count both come from the size of this reply, so an empty list clears the
    // flag and writes 0, which is how the dot goes out after the last invitation is handled.
    f.setAddFriendsFlag(pkg.invitedlist_size() > 0);
    f.setAddFriendsNum(pkg.invitedlist_size());
    friendsRedDot();
}

void onRecElectricList(msg::DseRecElectricList& pkg) {
    WaitCloser wait(Wait::Framed);
    auto& f = FriendsSystem::instance();
    f.setGetFriendsData(pkg);
    // Two conditions must hold: there are gifts listed and drawnum is above zero. With 3 entries
    // and drawnum 0 the flag is false, yet the count below still becomes 3, because it follows the
    // list and not the draws.
    f.setGetFriendsFlag(pkg.electriclist_size() > 0 && pkg.drawnum() > 0);
    f.setGetFriendsNum(pkg.electriclist_size());
    friendsRedDot();
}

// This handler and the operation handlers below pass the server's code on unjudged, and touch no
// list, flag or count of FriendsSystem themselves. The meaning of each code therefore lives in the
// matching FriendsPanel function.
void onInviteFriend(msg::DseInviteFriend& pkg) {
    WaitCloser wait(Wait::Framed);
    FriendsPanel::showToAddInvFriendWorw(pkg.result(), pkg.name());
}
void onAddFriend(msg::DseAddFriend& pkg) {
    WaitCloser wait(Wait::Framed);
    FriendsPanel::showToAddFriendWorw(pkg.result());
}
void onRefuseAddFriend(msg::DseRefuseAddFriend& pkg) {
    WaitCloser wait(Wait::Framed);
    FriendsPanel::showToAddRefuseFriendWorw(pkg.result(), pkg.name());
}
void onDeleteFriend(msg::DseDeleteFriend& pkg) {
    WaitCloser wait(Wait::Framed);
    FriendsPanel::showToDeleteWorw(pkg.result(), pkg.name());
}
void onSendElectric(msg::DseSendElectric& pkg) {
    WaitCloser wait(Wait::Framed);
    FriendsPanel::showToHavWorw(pkg.result(), pkg.name(), pkg.type());
}
void onDrawElectric(msg::DseDrawElectric& pkg) {
    WaitCloser wait(Wait::Framed);
    FriendsPanel::showToDrawWorw(pkg.result());
}
void onDrawAllElectric(msg::DseDrawAllElectric& pkg) {
    WaitCloser wait(Wait::Framed);
    // The single draw passes its raw result to this same function, so drawing all uses two codes
    // of its own: -1 becomes 101, any other value 100. A reply of 5 gives (100, 5), and 0 also
    // counts as 100.
    FriendsPanel::showToDrawWorw(pkg.successdraw() == -1 ? 101 : 100, pkg.successdraw());
}

void onChat(msg::DseChat& pkg) {
    // Codes absent from the table, such as 0 or 2, show no toast. The map is static, so it is
    // built on the first reply and reused afterwards.
    static const std::map<int, const char*> keys = {
        {1, "panel_chat_noCD"},     {3, "panel_chat_noguild"},  {4, "panel_chat_noname"},
        {5, "panel_chat_noonline"}, {6, "panel_chat_nolevel"},  {9, "panel_challengeship_wind_4"},
        {10, "panel_chat_noActive"}, {11, "panel_chat_ban"},    {12, "panel_chat_taipinfan"}};
    auto& chat = ChatOptData::instance();
    if (auto it = keys.find(pkg.res()); it != keys.end()) reply::toast(it->second);
    // The ban is only ever raised here; a later reply with another code does not lift it.
    if (pkg.res() == 11) chat.setBanned(true);
    // Runs for every code, so a refused line also brings the chat count up to date.
    chat.setChatTimes(pkg.chattimes());
}

void onChatMsg(msg::DseChatMsg& pkg) {
    auto& chat = ChatOptData::instance();
    // The type picks the channel, and a type outside 0 to 3 is dropped without a trace. A new
    // channel needs a case here and also its own loop in onChatMsgLog.
    switch (pkg.type()) {
        case 0:
            chat.addWorldChat(pkg);
            break;
        case 1:
            chat.addGuildChat(pkg);
            ChatNewPanel::updateWorld();
            break;
        case 2:
            // The new-line marks are raised only while the chat panel is closed, since an open
            // panel shows the line at once. The line itself is stored either way.
            if (!ChatNewPanel::IsOpen()) {
                NewChatSystem::instance().PersonChatFlag = true;
                chat.setPersonalNew(true);
                CanUseSystem::instance().setChatUseFlag(true);
            }
            chat.addPersonalChat(pkg);
            ChatNewPanel::updateWorld();
            break;
        case 3:
            chat.addCampChat(pkg);
            ChatNewPanel::updateWorld();
            break;
        default:
            break;
    }
}

// A broadcast line of the history, as the radio's record.
RadioRecord chatLogRecord(const msg::DseChatMsg& m) {
    RadioRecord r;
    r.content = m.content();
    // Takes btype, not the channel in type() that onChatMsg switches on. Callers build a record
    // only when btype is not zero, so a plain chat line does not get here.
    r.type = m.btype();
    r.id = m.id();
    r.param.assign(m.param().begin(), m.param().end());
    r.time = m.time();
    return r;
}

void onChatMsgLog(msg::DseChatMsgLog& pkg) {
    auto& chat = ChatOptData::instance();
    auto& radio = RadioSystem::instance();
    // The world history mixes two kinds of line, told apart by btype: zero is a player's chat
    // line, anything else goes to the radio. The guild list is split the same way, while the camp
    // and private lists are taken as chat throughout.
    for (const auto& m : pkg.msglist()) m.btype() != 0 ? radio.addRadio(chatLogRecord(m), true) : chat.addWorldChat(m);
    for (const auto& m : pkg.campmsglist()) chat.addCampChat(m);
    for (const auto& m : pkg.guildmsglist()) m.btype() != 0 ? radio.addRadio(chatLogRecord(m), true) : chat.addGuildChat(m);
    // The server's flag decides here, not the size of the private list: old private lines alone
    // raise no mark. Unlike a pushed line, this does not look at whether the chat panel is open.
    if (pkg.new_private_msg()) {
        NewChatSystem::instance().PersonChatFlag = true;
        CanUseSystem::instance().setChatUseFlag(true);
    }
    for (const auto& m : pkg.privatemsglist()) chat.addPersonalChat(m);
    chat.setChatTimes(pkg.chattimes());
    // Set, and announced by the event, only after all four lists and the chat count are stored, so
    // a listener finds the whole history in place. Moving either line up would let it read a
    // partial one.
    chat.isInitData = true;
    dispatchGameEvent(ports::ChatHistoryArrived{});
}

void onComplainChat(msg::DseComplainChat& pkg) {
    // Only codes 0 to 7 are passed on as toasts; any other result ends silently rather than asking
    // for a text outside that range.
    if (pkg.result() >= 0 && pkg.result() <= 7) reply::toastCode("panel_chat_report_", pkg.result());
}

void onBlackList(msg::DseBlackList& pkg) {
    WaitCloser wait(Wait::Framed);
    ShieldSystem::instance().updateShield(pkg);
}

void onBlackListOpt(msg::DseBlackListOpt& pkg) {
    WaitCloser wait(Wait::Framed);
    ShieldSystem::instance().shieldListOpt(pkg);
}

}  // namespace

// The handlers above sit in an unnamed namespace, so this function is the only way to them from
// outside: a new one has no effect until it is registered here under its message type.
void registerFriends(BasicWatcher& t) {
    // The broadcast radio's pushed lines, and the notification switches the server keeps.
    t.on<msg::DseBroadcast>([](msg::DseBroadcast& pkg) {
        // A pushed line goes in as the message itself, whereas lines of the history are first
        // turned into a record and added with a second argument of true.
        RadioSystem::instance().addRadio(pkg);
    });
    t.on<msg::DsePushNotificationSetting>([](msg::DsePushNotificationSetting& pkg) {
        reply::WaitCloser wait(reply::Wait::NoImage);
        SetAlarmSystem::instance().SetPkgData(pkg);
    });
    // The captain shop's free recruitments, as the captain data brings them: its reminder.
    t.on<msg::DseCaptainData>([](msg::DseCaptainData& pkg) {
        // find() can give null, and the reminder is then skipped for this reply; the captain data
        // is not kept here for a later try.
        if (auto* a = AlarmSystem::find()) a->armShopJianZhang(pkg);
    });
    t.on<msg::DseFriendList>(onFriendList);
    t.on<msg::DseRecommandInviteList>(onRecommand);
    t.on<msg::DseInvitedList>(onInvitedList);
    t.on<msg::DseRecElectricList>(onRecElectricList);
    t.on<msg::DseInviteFriend>(onInviteFriend);
    t.on<msg::DseAddFriend>(onAddFriend);
    t.on<msg::DseRefuseAddFriend>(onRefuseAddFriend);
    t.on<msg::DseDeleteFriend>(onDeleteFriend);
    t.on<msg::DseSendElectric>(onSendElectric);
    t.on<msg::DseDrawElectric>(onDrawElectric);
    t.on<msg::DseDrawAllElectric>(onDrawAllElectric);
    t.on<msg::DseChat>(onChat);
    t.on<msg::DseChatMsg>(onChatMsg);
    t.on<msg::DseChatMsgLog>(onChatMsgLog);
    t.on<msg::DseComplainChat>(onComplainChat);
    t.on<msg::DseBlackList>(onBlackList);
    t.on<msg::DseBlackListOpt>(onBlackListOpt);
}

}  // namespace kh::replies
