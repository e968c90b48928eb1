/*
 * Runs two events of the same shape through one controller. The base class holds the state and the
 * reply logic, and each derived class passes in a Twin with its entry number, its message, its
 * challenge table and its screen calls. Requests go out through the twin's send, and both events'
 * replies are read in the same message type. A reply is stored and sorted first, then its
 * operation decides which screen calls and reward window follow.
 */
#include "app/events/ActivityFDJJHSystem.h"

#include <algorithm>

#include "app/base/replies/ReplyConventions.h"
#include "app/events/GoodsEventKit.h"
#include "app/events/screens/GoodsScreens.h"
#include "app/tables/ContestShopTables.h"
#include "app/ports/rewards/ChestWindow.h"
#include "platform/Places.h"

namespace kh {

namespace {

template <class T>
std::vector<int> urgentIds() {
    // Collects ids from 1 until the first one the table lacks, so rows after a gap are not listed.
    std::vector<int> out;
    const auto& all = T::getDataList();
    for (int id = 1; all.get(id); ++id) out.push_back(id);
    return out;
}

void urgentChest(const std::vector<msg::DropData>& drops) {
    places::open(ports::ChestWindow{.drops = drops, .style = 25});
}

}  // namespace

void UrgentEventSystem::OpenPanelFunc() {
    if (OpenPanel) return;
    // Set before the screen call, so a second call made while the screen is opening returns at the
    // check above.
    OpenPanel = true;
    if (twin_.openScreen) twin_.openScreen();
}

void UrgentEventSystem::closePanel() {
    if (!OpenPanel) return;
    // Cleared first, so if closing the screen leads back here the nested call stops at once.
    OpenPanel = false;
    if (twin_.closeScreen) twin_.closeScreen();
}

void UrgentEventSystem::onReply(const msg::DseUrgentRecruit& pkg) {
    reply::WaitCloser wait(reply::Wait::Framed);
    // SetPkgData ignores a failed reply without a word, so the failure toast is shown here.
    SetPkgData(pkg);
    if (pkg.res() != 0) reply::toast("panel_plane_desc_err");
}

void UrgentEventSystem::SetPkgData(const msg::DseUrgentRecruit& pkg) {
    if (pkg.res() != 0) return;
    status = pkg.status();
    std::vector<UrgentTask> rows;
    // The table decides which tasks are listed, not the reply. A task the reply doesn't name is
    // kept with progress 0 and status 0, and a reply id outside the table is ignored.
    for (int id : twin_.challengeIds ? twin_.challengeIds() : std::vector<int>{}) {
        UrgentTask t{id, 0, 0};
        for (const auto& c : pkg.challenge_list())
            if (c.challenge_id() == id) {
                t.progress = c.progress();
                t.status = c.status();
            }
        rows.push_back(t);
    }
    // Gives the display order, with table order kept inside each group by the stable sort:
    // statuses 2, 0, 1 for ids 1 to 3 give 3, 2, 1.
    const auto group = [](int s) { return s == 1 ? 0 : s == 0 ? 1 : 2; };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const UrgentTask& a, const UrgentTask& b) { return group(a.status) < group(b.status); });
    tasks = std::move(rows);
    switch (pkg.op_type()) {
        case 0:
            if (!OpenPanel) OpenPanelFunc();
            break;
        // After a purchase the items are refreshed with true, after the two kinds of claim with
        // false; the twin passes this on as keep.
        case 1:
            if (twin_.refreshBuyEffect) twin_.refreshBuyEffect();
            if (twin_.refreshItems) twin_.refreshItems(true);
            break;
        case 2:
            if (twin_.refreshItems) twin_.refreshItems(false);
            urgentChest({pkg.challengeprizes().droplist().begin(), pkg.challengeprizes().droplist().end()});
            break;
        case 3: {
            if (twin_.refreshItems) twin_.refreshItems(false);
            // The prize is not read from the reply here: one piece of the item named by the
            // entry's fourth parameter is built for the window.
            msg::DropData item;
            item.set_type(1);
            item.set_id(getItemId());
            item.set_count(1);
            urgentChest({item});
            break;
        }
        default: break;
    }
}

void UrgentEventSystem::send(int op, int challengeId) {
    // Calling an empty std::function throws, so each twin callback is tested before use.
    if (twin_.send) twin_.send(op, challengeId);
}

// The operation numbers here are the ones SetPkgData switches on: 0 info, 1 purchase, 2 challenge
// award, 3 the event's item.
void UrgentEventSystem::requestInfo() { send(0); }
void UrgentEventSystem::requestBuy() { send(1); }
void UrgentEventSystem::requestChanllengeAward(int id) { send(2, id); }
void UrgentEventSystem::requestGetItem() { send(3); }
int UrgentEventSystem::levelLimit() const { return static_cast<int>(goodsevent::paraInt(twin_.entry, 2)); }
int UrgentEventSystem::getGem() const { return static_cast<int>(goodsevent::paraInt(twin_.entry, 3)); }
int UrgentEventSystem::getItemId() const { return static_cast<int>(goodsevent::paraInt(twin_.entry, 4)); }

// The Twin is filled by position. Several callbacks have the same type, so swapping open, close
// and refreshBuyEffect would still compile; keep the order of the struct.
ActivityFDJJHSystem::ActivityFDJJHSystem()
    : UrgentEventSystem(Twin{
          122,
          "ActivityFDJJHSystem",
          [](int op, int id) {
              // Only operation 2 carries an id. The default 0 of the other operations is sent as
              // nullopt rather than as a challenge id.
              if (auto* s = goodsevent::sender()) s->DceUrgentRecruit(op, op == 2 ? std::optional<int>(id) : std::nullopt);
          },
          urgentIds<UrgentRecruitChallengeDataLib>,
          [] { ActivityFDJJHPanel::open(); },
          [] { ActivityFDJJHPanel::onCloseBtnClicked(); },
          [] { ActivityFDJJHPanel::refreshBuyEffect(); },
          [](bool keep) { ActivityFDJJHPanel::refreshItems(keep); },
      }) {}

// Same layout as the twin above, with its own entry, message, table and panel.
ActivityQXGJSystem::ActivityQXGJSystem()
    : UrgentEventSystem(Twin{
          121,
          "ActivityQXGJSystem",
          [](int op, int id) {
              if (auto* s = goodsevent::sender()) s->DceUrgentDispatch(op, op == 2 ? std::optional<int>(id) : std::nullopt);
          },
          urgentIds<UrgentDispatchChallengeDataLib>,
          [] { ActivityQXGJPanel::open(); },
          [] { ActivityQXGJPanel::onCloseBtnClicked(); },
          [] { ActivityQXGJPanel::refreshBuyEffect(); },
          [](bool keep) { ActivityQXGJPanel::refreshItems(keep); },
      }) {}

}  // namespace kh
