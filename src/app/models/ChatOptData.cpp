/*
 * Files chat and broadcast entries into bounded lists per channel and tells the interface about
 * them. The public add methods wrap a record into an entry and meet in add(), which drops shielded
 * senders and then branches on isOpen_: an open chat screen is refreshed, a closed one leads to
 * new-message marks. isNeedCost and BloodBattleMain work apart from the lists.
 */
#include "app/models/ChatOptData.h"

#include <cstdlib>

#include "app/models/GuildOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/models/needs/MapWarsNeeds.h"
#include "app/models/needs/ServicesNeeds.h"
#include "app/models/flags/ModelFlags.h"
#include "app/models/tables/ModelTables.h"

namespace kh {

ChatOptData::ChatEntry ChatOptData::newChat(const msg::DseChatMsg& data) {
    return ChatEntry{data, modelneeds::Services::get().checkShield(data.uid())};
}

void ChatOptData::add(Channel ch, Entry entry, const std::optional<std::string>& uid) {
    auto& services = modelneeds::Services::get();
    // Broadcasts come with no uid and skip this test; the player's own messages pass even when
    // shielded.
    if (uid && services.checkShield(*uid) && *uid != modelFlags().IODefines.uid) return;
    auto& list = lists_[ch];
    const bool isChat = !entry.isRadio();
    auto store = [&] {
        list.push_back(std::move(entry));
        // The oldest entry goes: the 16th world entry pushes out the first.
        if (list.size() > kCapacity[ch]) list.pop_front();
    };
    if (isOpen_) {
        // The open chat screen redraws the channel and marks its tab unless it shows it.
        store();
        services.refreshChatChannel(static_cast<int>(ch));
        if (ch != GlobalCamp && services.getChatOpenType() != static_cast<int>(ch)) {
            services.showChatFlag(static_cast<int>(ch), true);
        }
    } else {
        // The mark of the personal channel is left to setPersonalNew.
        if (ch != Personal) newMarks_[ch] = true;
        switch (ch) {
            case Guild:
                store();
                if (GuildOptData::instance().getManageIsOpen()) {
                    services.flagShowGuildManage(true);
                }
                break;
            case Personal:
                modelneeds::MapWars::get().showCampChatCanUse();
                store();
                break;
            case Camp:
                if (isChat) modelneeds::MapWars::get().showCampChatCanUse();
                store();
                break;
            case GlobalCamp:
                if (isChat) modelneeds::MapWars::get().showGlobalCampChatCanUse();
                store();
                break;
            default:
                store();
                break;
        }
    }
    if (ch != GlobalCamp) services.updateChat();
}

// Free from VIP 2 or level 40; below that the level sets how many messages are free. A used-up
// allowance falls through to the smaller ones, which are used up too: at level 36 with 12 sent,
// 10, 5 and 2 all fail and the message costs.
bool ChatOptData::isNeedCost() const {
    const auto& player = PlayerOptData::instance();
    const int vip = player.getViplevel(), level = player.getLevel(), c = chatTimes_;
    if (vip >= 2) return false;
    if (level >= 40) return false;
    if (level >= 35 && c < 10) return false;
    if (level >= 25 && c < 5) return false;
    if (level >= 18 && c < 2) return false;
    return true;
}

void ChatOptData::BloodBattleMain() {
    const auto base = tables().GlobalCampBattleBaseDataLib_getData();
    if (!base || base->startTime.size() < 2) return;
    const auto& clock = ServerClock::instance();
    const WallClock now = clock.serverWallClock();
    bool openDay = false;
    for (const auto& d : base->openDay) {
        if (d == std::to_string(now.weekday)) openDay = true;
    }
    if (!openDay) return;
    const long long hour = std::atoll(base->startTime[0].c_str());
    const long long minute = std::atoll(base->startTime[1].c_str());
    // The start time less 300 seconds: 20:00 gives 71700, which is 19:55:00.
    long long t = hour * 3600 + minute * 60 - 300;
    auto mod = [](long long a, long long b) { return ((a % b) + b) % b; };
    const long long h = mod(t, 86400) / 3600, m = mod(t, 3600) / 60, s = mod(t, 60);
    // Matches a single second, so one call per second sends the notice once, and if that second
    // gets no call, none is sent.
    if (now.hour != h || now.minute != m || now.second != s) return;
    RadioRecord notice;
    notice.type = 2;
    notice.id = 83;
    notice.time = clock.getServerTime();
    modelneeds::Services::get().addRadio(notice);
}

}  // namespace kh
