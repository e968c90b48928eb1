// Requests of the player's own record, the clock, role creation and naming,
// and of the science centre, talents, medals, the military rank and the daily
// tasks.
#include "MessageIds.h"
#include "app/requests/Outbox.h"
#include "app/requests/SocketSender.h"
#include "battle.pb.h"
#include "login.pb.h"

namespace kh {

using outbox::Clear;
using outbox::framed;
using outbox::framedLastFlag;
using outbox::noImage;

void SocketSender::checkDays() { outbox::send<msg::DceNewDay>(sink_, ID_DceNewDay); }

void SocketSender::UpdateOil() { outbox::send<msg::DceUpdateOil>(sink_, ID_DceUpdateOil); }

void SocketSender::UpdateElectric() { outbox::send<msg::DceUpdateElectric>(sink_, ID_DceUpdateElectric); }

void SocketSender::setRole(NumText name, NumText head, NumText camp, bool randomflag) {
    outbox::send<msg::DceSetRole>(sink_, ID_DceSetRole, Clear::No, [&](auto& m) {
        m.set_name(name.text());
        m.set_head(head.whole());
        m.set_camp(camp.whole());
        m.set_byweak(randomflag);
    });
}

void SocketSender::RenameRole(NumText name) {
    outbox::send<msg::DceRenameRole>(sink_, ID_DceRenameRole, Clear::No, [&](auto& m) { m.set_name(name.text()); });
}

void SocketSender::DceIdentity(const std::string& birthday) {
    outbox::send<msg::DceIdentity>(sink_, ID_DceIdentity, Clear::Yes, [&](auto& m) {
        m.set_type(2);
        m.set_idnumber(birthday);
    });
}

void SocketSender::DcePushNotificationSetting(std::optional<std::vector<bool>> enable, std::optional<int> muteStart,
                                              std::optional<int> muteEnd, std::optional<std::string> token,
                                              std::optional<int> deviceType, std::optional<int> channel) {
    noImage(1);
    outbox::send<msg::DcePushNotificationSetting>(sink_, ID_DcePushNotificationSetting, Clear::Yes, [&](auto& m) {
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
    outbox::send<msg::DceLoadPlayerInfo>(sink_, ID_DceLoadPlayerInfo, Clear::No, [&](auto& m) { m.set_uid(uid); });
}

void SocketSender::SearchPlayer(const std::string& name) {
    framed(1);
    outbox::send<msg::DceSearchPlayer>(sink_, ID_DceSearchPlayer, Clear::No, [&](auto& m) { m.set_name(name); });
}

void SocketSender::GetScoutSoldier(const std::string& uid) {
    outbox::send<msg::DceScoutSoldier>(sink_, ID_DceScoutSoldier, Clear::No, [&](auto& m) { m.set_uid(uid); });
    framed(1);
}

void SocketSender::oldplayerBackReward() {
    framedLastFlag();
    outbox::send<msg::DceUserComeBackReward>(sink_, ID_DceUserComeBackReward);
}

void SocketSender::DceWechatShare(NumText id) {
    outbox::send<msg::DceWechatShare>(sink_, ID_DceWechatShare, Clear::No, [&](auto& m) { m.set_type(id.whole()); });
}

void SocketSender::DcePromoteAward(NumText ptype) {
    outbox::send<msg::DcePromoteAward>(sink_, ID_DcePromoteAward, Clear::No,
                                       [&](auto& m) { m.set_type(ptype.whole()); });
}

void SocketSender::ShareBattleInfo() {
    framed(1);
    outbox::send<msg::DceShareBattleInfo>(sink_, ID_DceShareBattleInfo);
}

void SocketSender::getScienceList() { outbox::send<msg::DceScienceList>(sink_, ID_DceScienceList); }

void SocketSender::UpgradeScience(int id) {
    outbox::send<msg::DceUpgradeScience>(sink_, ID_DceUpgradeScience, Clear::No, [&](auto& m) { m.set_id(id); });
}

void SocketSender::StrategyOpt(int type, std::optional<int> parafirst,
                               const std::optional<std::vector<std::string>>& shipids) {
    framed(1);
    outbox::send<msg::DceStrategyOpt>(sink_, ID_DceStrategyOpt, Clear::Yes, [&](auto& m) {
        m.set_type(type);
        if (parafirst) m.set_parafirst(*parafirst);
        if (shipids)
            for (const auto& id : *shipids) m.add_shipids(id);
    });
}

void SocketSender::getMedalData() { outbox::send<msg::DceMedalData>(sink_, ID_DceMedalData); }

void SocketSender::getTalentList() {
    outbox::send<msg::DceTalentList>(sink_, ID_DceTalentList);
    framed(2);
}

void SocketSender::UpgradeTalent(int id) {
    outbox::send<msg::DceUpgradeTalent>(sink_, ID_DceUpgradeTalent, Clear::No, [&](auto& m) { m.set_talentid(id); });
    framed(2);
}

void SocketSender::getTalentRedBalls() {
    outbox::send<msg::DceSetTalentRedBall>(sink_, ID_DceSetTalentRedBall);
    framed(2);
}

void SocketSender::setTalentRedBalls(const std::vector<int>& ids) {
    outbox::send<msg::DceSetTalentRedBall>(sink_, ID_DceSetTalentRedBall, Clear::Yes, [&](auto& m) {
        for (int id : ids) m.add_talentlist(id);
        m.set_bset(true);
    });
}

void SocketSender::DceMedalPromote(const std::string& strid) {
    outbox::send<msg::DceMedalPromote>(sink_, ID_DceMedalPromote, Clear::No, [&](auto& m) { m.set_strid(strid); });
}

void SocketSender::DceMilitaryRankInfo() { outbox::send<msg::DceMilitaryRankInfo>(sink_, ID_DceMilitaryRankInfo); }

void SocketSender::DceMilitaryRankGetDailyReward() {
    outbox::send<msg::DceMilitaryRankGetDailyReward>(sink_, ID_DceMilitaryRankGetDailyReward);
}

void SocketSender::DceMilitaryRankUpgrad() {
    outbox::send<msg::DceMilitaryRankUpgrad>(sink_, ID_DceMilitaryRankUpgrad);
}

void SocketSender::DceTaskRewardData() { outbox::send<msg::DceTaskRewardData>(sink_, ID_DceTaskRewardData); }

}  // namespace kh
