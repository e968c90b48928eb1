// Requests of the player's own record, the clock, role creation and naming,
// and of the science centre, talents, medals, the military rank and the daily
// tasks.
#include "MessageIds.h"
#include "app/game/core/io/SenderSupport.h"
#include "battle.pb.h"
#include "login.pb.h"

namespace kh {

void SocketSender::checkDays() { send(take<msg::DceNewDay>(ID_DceNewDay)); }

void SocketSender::buildingUpgrade(int id) {
    build<msg::DceUpgradeBuild>(ID_DceUpgradeBuild, [&](auto& m) { m.set_id(id); });
}

void SocketSender::UpdateOil() { send(take<msg::DceUpdateOil>(ID_DceUpdateOil)); }

void SocketSender::UpdateElectric() { send(take<msg::DceUpdateElectric>(ID_DceUpdateElectric)); }

// The randomflag argument fills the field named byweak. The name is converted with str(), while
// head and camp go straight to their setters; none of them is checked here.
void SocketSender::setRole(TextArg name, IntArg head, IntArg camp, bool randomflag) {
    build<msg::DceSetRole>(ID_DceSetRole, [&](auto& m) {
        m.set_name(name.str());
        m.set_head(head);
        m.set_camp(camp);
        m.set_byweak(randomflag);
    });
}

void SocketSender::RenameRole(TextArg name) {
    build<msg::DceRenameRole>(ID_DceRenameRole, [&](auto& m) { m.set_name(name.str()); });
}

// The birthday travels as text in the idnumber field, and the fixed type 2 goes with it. The text
// is passed on as it is, without a check of its format.
void SocketSender::DceIdentity(const std::string& birthday) {
    build<msg::DceIdentity>(ID_DceIdentity, [&](auto& m) {
        m.Clear();
        m.set_type(2);
        m.set_idnumber(birthday);
    });
}

// Sends just the settings the caller gives. After Clear, a missing argument leaves its field unset
// instead of writing a default, so a mute start of 0 differs here from no mute start. An enable
// list that is present but empty adds no entries, the same as a missing one.
void SocketSender::DcePushNotificationSetting(std::optional<std::vector<bool>> enable, std::optional<int> muteStart,
                                              std::optional<int> muteEnd, std::optional<std::string> token,
                                              std::optional<int> deviceType, std::optional<int> channel) {
    sender::noImage(1);
    build<msg::DcePushNotificationSetting>(ID_DcePushNotificationSetting, [&](auto& m) {
        m.Clear();
        if (enable)
            for (bool on : *enable) m.add_enable(on);
        if (muteStart) m.set_mute_start(*muteStart);
        if (muteEnd) m.set_mute_end(*muteEnd);
        if (token) m.set_token(*token);
        if (deviceType) m.set_device_type(*deviceType);
        if (channel) m.set_channerl(*channel);
    });
}

void SocketSender::DceLoadPlayerInfo(const std::string& uid) {
    build<msg::DceLoadPlayerInfo>(ID_DceLoadPlayerInfo, [&](auto& m) { m.set_uid(uid); });
}

void SocketSender::SearchPlayer(const std::string& name) {
    sender::framed(1);
    build<msg::DceSearchPlayer>(ID_DceSearchPlayer, [&](auto& m) { m.set_name(name); });
}

void SocketSender::GetScoutSoldier(const std::string& uid) {
    build<msg::DceScoutSoldier>(ID_DceScoutSoldier, [&](auto& m) { m.set_uid(uid); });
    sender::framed(1);
}

void SocketSender::oldplayerBackReward() {
    sender::framedKeepFlag();
    send(take<msg::DceUserComeBackReward>(ID_DceUserComeBackReward));
}

// The id argument fills the message's type field, so a call with 4 sets type to 4.
void SocketSender::DceWechatShare(IntArg id) {
    build<msg::DceWechatShare>(ID_DceWechatShare, [&](auto& m) { m.set_type(id); });
}

void SocketSender::DcePromoteAward(IntArg ptype) {
    build<msg::DcePromoteAward>(ID_DcePromoteAward, [&](auto& m) { m.set_type(ptype); });
}

void SocketSender::ShareBattleInfo() {
    sender::framed(1);
    send(take<msg::DceShareBattleInfo>(ID_DceShareBattleInfo));
}

void SocketSender::getScienceList() { send(take<msg::DceScienceList>(ID_DceScienceList)); }

void SocketSender::UpgradeScience(int id) {
    build<msg::DceUpgradeScience>(ID_DceUpgradeScience, [&](auto& m) { m.set_id(id); });
}

// The list of ships and the first parameter are both optional and depend on the type, but no rule
// between them is enforced here. A missing parafirst stays unset after Clear, whereas a parafirst
// of 0 is written.
void SocketSender::StrategyOpt(int type, std::optional<int> parafirst,
                               const std::optional<std::vector<std::string>>& shipids) {
    sender::framed(1);
    build<msg::DceStrategyOpt>(ID_DceStrategyOpt, [&](auto& m) {
        m.Clear();
        m.set_type(type);
        if (parafirst) m.set_parafirst(*parafirst);
        if (shipids)
            for (const auto& id : *shipids) m.add_shipids(id);
    });
}

void SocketSender::getMedalData() { send(take<msg::DceMedalData>(ID_DceMedalData)); }

void SocketSender::getTalentList() {
    send(take<msg::DceTalentList>(ID_DceTalentList));
    sender::framed(2);
}

void SocketSender::UpgradeTalent(int id) {
    build<msg::DceUpgradeTalent>(ID_DceUpgradeTalent, [&](auto& m) { m.set_talentid(id); });
    sender::framed(2);
}

// Uses the same message as setTalentRedBalls but fills in nothing, neither a list nor bset. A
// change to DceSetTalentRedBall therefore touches both the asking and the setting side.
void SocketSender::getTalentRedBalls() {
    send(take<msg::DceSetTalentRedBall>(ID_DceSetTalentRedBall));
    sender::framed(2);
}

// Sends the full list in place of single changes: after Clear the message holds exactly these ids,
// and bset true marks it as a write. An empty vector still sets bset, with no ids. Clear has to
// come first, or it would wipe the flag too.
void SocketSender::setTalentRedBalls(const std::vector<int>& ids) {
    build<msg::DceSetTalentRedBall>(ID_DceSetTalentRedBall, [&](auto& m) {
        m.Clear();
        for (int id : ids) m.add_talentlist(id);
        m.set_bset(true);
    });
}

void SocketSender::DceMedalPromote(const std::string& strid) {
    build<msg::DceMedalPromote>(ID_DceMedalPromote, [&](auto& m) { m.set_strid(strid); });
}

void SocketSender::DceMilitaryRankInfo() { send(take<msg::DceMilitaryRankInfo>(ID_DceMilitaryRankInfo)); }

void SocketSender::DceMilitaryRankGetDailyReward() {
    send(take<msg::DceMilitaryRankGetDailyReward>(ID_DceMilitaryRankGetDailyReward));
}

void SocketSender::DceMilitaryRankUpgrad() { send(take<msg::DceMilitaryRankUpgrad>(ID_DceMilitaryRankUpgrad)); }

void SocketSender::DceTaskRewardData() { send(take<msg::DceTaskRewardData>(ID_DceTaskRewardData)); }

}  // namespace kh
