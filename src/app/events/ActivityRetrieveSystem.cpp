/*
 * Keeps the list of missed rewards and updates it from the replies to its own requests: operation
 * 0 replaces the whole list, while 1 and 2 claim one entry and become its new state. Both paths
 * end by dispatching RecoveryListChanged, after the data has been updated. The robbery calls are
 * passed straight on and leave no state here.
 */
#include "app/events/ActivityRetrieveSystem.h"

#include <string>

#include "app/base/replies/ReplyConventions.h"
#include "app/events/EventRewards.h"
#include "app/ports/events/RecoveryListChanged.h"
#include "app/shell/managers/EventManager.h"
#include "app/events/ActivityLuckyRobberySystem.h"
#include "app/events/BoardKit.h"
#include "app/events/screens/BoardScreens.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ShopTables.h"
#include "app/models/PlayerOptData.h"
#include "platform/Log.h"

namespace kh {

void ActivityRetrieveSystem::requestNormalData() {
    scenekit::send([](SocketSender& s) { s.DceLogOffRecoveryOp(0); });
}

void ActivityRetrieveSystem::requestRetrieve(int opt, int id) {
    // The claim reply is matched to its entry by this id, so a second request sent before the
    // first reply replaces it.
    retrieveID = id;
    scenekit::send([opt, id](SocketSender& s) { s.DceLogOffRecoveryOp(opt, id); });
}

// The robbery's own operations, so the shop step it remembers reads the reply.
void ActivityRetrieveSystem::requestRobberyOneTime(int type, int times) {
    ActivityLuckyRobberySystem::requestRobberyOneTime(type, times);
}
void ActivityRetrieveSystem::requestRobberyExtraReward(int type, int extraIndex) {
    ActivityLuckyRobberySystem::requestRobberyExtraReward(type, extraIndex);
}
void ActivityRetrieveSystem::requestShopData() {
    ActivityLuckyRobberySystem::instance().requestShopData();
}
void ActivityRetrieveSystem::requestShopDataExchange(int index, int count) {
    ActivityLuckyRobberySystem::instance().requestShopDataExchange(index, count);
}
int ActivityRetrieveSystem::getLimitCountByIndex(int index) {
    return ActivityLuckyRobberySystem::getLimitCountByIndex(index);
}

void ActivityRetrieveSystem::DealData(const msg::DseLogOffRecoveryOp& pkg) {
    if (pkg.result() != 0) return ShowError(pkg.result());
    if (pkg.opt() == 0) {
        params.clear();
        for (const auto& e : pkg.recovery_item_list()) {
            // An entry without drops has nothing to claim and is left out, so params can be
            // shorter than the server's list.
            if (e.droplist().droplist_size() == 0) continue;
            Entry entry;
            entry.state = e.state();
            entry.id = e.id();
            // Without a table row the level stays 0, so the level filter in getGiftList does not
            // hide the entry, and its name and costs stay empty.
            if (auto row = RecoveryDataLib::getDataById(e.id())) {
                entry.name = row->name;
                entry.level = static_cast<int>(row->level);
                entry.costCoin = static_cast<int>(row->costCoin);
                entry.costCash = static_cast<int>(row->costCash);
            }
            // The drop's id fills both the item and the id of the reward.
            for (const auto& d : e.droplist().droplist()) entry.dataItem.push_back({d.type(), d.count(), d.id(), d.id()});
            params.push_back(std::move(entry));
        }
        recallDays = pkg.recoveryday();
        dispatchGameEvent(ports::RecoveryListChanged{});
        return;
    }
    // Any other operation is ignored, since the number is stored as the entry's state below.
    if (pkg.opt() != 1 && pkg.opt() != 2) return;
    for (auto& e : params)
        if (e.id == retrieveID) {
            e.state = pkg.opt();
            break;
        }
    eventrewards::showDrops(pkg.drop_list(), kRewardSource);
    dispatchGameEvent(ports::RecoveryListChanged{});
}

std::vector<ActivityRetrieveSystem::Entry> ActivityRetrieveSystem::getGiftList() const {
    const int level = PlayerOptData::instance().getLevel();
    std::vector<Entry> out;
    // An entry is shown from its level on: a level 30 entry is hidden at 29 and shown at 30.
    for (const auto& e : params)
        if (e.level <= level) out.push_back(e);
    return out;
}

bool ActivityRetrieveSystem::getIfRedPot() const {
    // State 2 is the last claim, so an entry claimed once (state 1) still lights the dot. Entries
    // hidden by level do not count.
    for (const auto& e : getGiftList())
        if (e.state != 2) return true;
    return false;
}

void ActivityRetrieveSystem::ShowError(int code) {
    // Codes outside the range have no toast text and go to the log instead.
    if (code >= 1 && code <= kHighestCode)
        reply::toastCode("panel_activity_retrieve_res_", code);
    else
        platform::logInfo("retrieval: result " + std::to_string(code));
}

}  // namespace kh
