// The armament daily recharge and the armament exchange: two pages of the
// welfare screen, asked for when it opens and again at a day change while it
// is open.

#include <algorithm>
#include <array>

#include "app/base/CanUseSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/ActivityJXDHSystem.h"
#include "app/events/ActivityMRCZSystem.h"
#include "app/events/RechargeEventKit.h"
#include "app/requests/SocketSender.h"
#include "app/tables/EventShopTables.h"
#include "app/ports/activities/RewardDisplayList.h"
#include "app/ports/events/ArmamentListsChanged.h"
#include "platform/Places.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

namespace {

// The prizes of a claim or an exchange in the reward display, under the event's switch id.
void armamentShowPrizes(const msg::DropList& drops, int switchId) {
    std::vector<std::array<int, 3>> rewards;
    for (const auto& d : drops.droplist()) rewards.push_back({d.type(), d.id(), d.count()});
    places::open(ports::RewardDisplayList{switchId, rewards});
}

void armamentRefreshWelfare() { dispatchGameEvent(ports::ArmamentListsChanged{}); }

}  // namespace

bool ActivityMRCZSystem::isEnabled() { return rechargekit::enabled(kId); }

void ActivityMRCZSystem::requestInfo() {
    // A switched-off event sends nothing, and a missing sender drops the request silently, so
    // callers get no sign that no reply will come.
    if (!isEnabled()) return;
    if (auto* s = rechargekit::sender()) s->DceArmamentDailyRecharge(0);
}

// Uses the same message as requestInfo with operation 1 in place of 0; SetPkgData shows prizes for
// that operation alone.
void ActivityMRCZSystem::requestChanllengeAward(int id) {
    if (!isEnabled()) return;
    if (auto* s = rechargekit::sender()) s->DceArmamentDailyRecharge(1, id);
}

// Rebuilds the whole list from each successful reply. A failed one returns before anything
// changes, so the old tasks and the claim flag stay.
void ActivityMRCZSystem::SetPkgData(const msg::DseArmamentDailyRecharge& pkg) {
    if (pkg.res() != 0) return;
    std::vector<Task> listed;
    // Ids are walked from 1 up to the first one missing from the table, so a gap hides the rows
    // after it. Tasks the reply doesn't name are left out.
    for (int id = 1; ArmamentDailyRechargeDataLib::getDataById(id); ++id)
        for (const auto& t : pkg.task_liat())
            if (t.task_id() == id) listed.push_back({id, t.progress(), t.status()});
    const bool claimable = std::any_of(listed.begin(), listed.end(), [](const Task& t) { return t.status == 1; });
    CanUseSystem::instance().setArmamentDailyRechargeFlag(claimable);
    // Claimable tasks come first, open ones next, the rest last. The sort is stable, so ids stay
    // ascending within a group: statuses 2, 1, 0, 1 for ids 1 to 4 give the order 2, 4, 3, 1.
    auto rank = [](int status) { return status == 1 ? 0 : status == 0 ? 1 : 2; };
    std::stable_sort(listed.begin(), listed.end(), [&rank](const Task& a, const Task& b) { return rank(a.status) < rank(b.status); });
    tasks = std::move(listed);
    // The list must be stored before this event goes out, as its listeners may read tasks.
    armamentRefreshWelfare();
    if (pkg.op_type() == 1) armamentShowPrizes(pkg.taskprizes(), kId);
}

bool ActivityJXDHSystem::isEnabled() { return rechargekit::enabled(kId); }
int ActivityJXDHSystem::dailyChargeItemMax() { return rechargekit::param(kId, 4); }
int ActivityJXDHSystem::getItemId() { return rechargekit::param(kId, 2); }

void ActivityJXDHSystem::requestInfo() {
    if (!isEnabled()) return;
    if (auto* s = rechargekit::sender()) s->DceArmamentExchange(0);
}

void ActivityJXDHSystem::requestGetItem(int id) {
    if (!isEnabled()) return;
    if (auto* s = rechargekit::sender()) s->DceArmamentExchange(1, id);
}

void ActivityJXDHSystem::SetPkgData(const msg::DseArmamentExchange& pkg) {
    if (pkg.res() != 0) return;
    // Operation 2 reports tickets only. It returns before the exchange list is rebuilt, which
    // would otherwise be replaced from a reply meant for something else.
    if (pkg.op_type() == 2) {
        todayGot = pkg.got_armament_ticket();
        if (pkg.armament_ticket() > 0) {
            reply::toast("panel_Activity_MRCZ_txt_4", {static_cast<long long>(pkg.armament_ticket())});
            armamentRefreshWelfare();
        }
        return;
    }
    std::vector<Good> goods;
    // Entries without a table row are dropped here, so the sort below can follow baseData without
    // a null check.
    for (const auto& e : pkg.exchange_list())
        if (auto row = ArmamentExchangeDataLib::getDataById(e.exchange_id())) goods.push_back({row, e.valid_num(), 0});
    std::stable_sort(goods.begin(), goods.end(),
                     [](const Good& a, const Good& b) { return a.baseData->order < b.baseData->order; });
    // Positions are numbered from 1 and only after sorting, so they match the display order.
    for (std::size_t i = 0; i < goods.size(); ++i) goods[i]._index = static_cast<int>(i) + 1;
    exchange_list = std::move(goods);
    // Today's ticket count is taken from an info reply; after an exchange the earlier figure
    // stays.
    if (pkg.op_type() == 0) todayGot = pkg.got_armament_ticket();
    armamentRefreshWelfare();
    if (pkg.op_type() == 1) armamentShowPrizes(pkg.exchangeprizes(), kId);
}

}  // namespace kh
