/*
 * Fetches the daily spend state, claims its reward and reports the red dot. One reply type serves
 * both requests: type 0 is the info and can open the screen, another type is the answer to a
 * claim. The firstlogin flag marks a silent fetch, whose reply fills the state without toast or
 * screen.
 */
#include "app/events/TTXFActivitySystem.h"
#include "app/models/ServerClock.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/RechargeEventKit.h"
#include "app/events/screens/RechargeEventScreens.h"
#include "app/requests/SocketSender.h"
#include "app/shell/utils/IntMath.h"
#include "app/ports/events/EventDotChanged.h"
#include "app/ports/activities/ActivitySwitches.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

void TTXFActivitySystem::OpenPanel() {
    rechargekit::noImageFrame(3);
    openPanel = true;
    if (auto* s = rechargekit::sender()) s->DceDailyConsume(0);
}

void TTXFActivitySystem::GetJiangLi() {
    rechargekit::noImageFrame(3);
    if (auto* s = rechargekit::sender()) s->DceDailyConsume(1);
}

void TTXFActivitySystem::JustForData() {
    firstlogin = true;
    if (auto* s = rechargekit::sender()) s->DceDailyConsume(0);
}

bool TTXFActivitySystem::CanUse() {
    const auto start = serverOpenedAt();
    // Whole days, rounded down: with a required 7 days, 604799 seconds after the opening gives 6
    // and fails, 604800 gives 7 and passes.
    const long long days = floorDiv(rechargekit::now() - start.value_or(0), 86400);
    return days - rechargekit::param(kId, 3) >= 0;
}

bool TTXFActivitySystem::dotDue() const { return consume >= rechargekit::param(kId, 1) && !status; }

void TTXFActivitySystem::XianShiACFlag() const {
    // No event is sent while the switch is off or the server is too young, so the dot is then left
    // as it was.
    if (!ports::ActivitySwitches::get().getTTXFIsOpenFlag() || !CanUse()) return;
    dispatchGameEvent(ports::EventDotChanged{kId, dotDue()});
}

void TTXFActivitySystem::DealData(const msg::DseDailyConsume& pkg) {
    if (firstlogin) {
        // Cleared on failure too, so one silent fetch mutes one reply; a failed one keeps the old
        // values.
        firstlogin = false;
        if (pkg.err() == 0) {
            consume = pkg.consume();
            status = pkg.status();
        }
        return;
    }
    if (pkg.err() != 0) {
        // A failed info keeps the open request: the next successful one opens the screen.
        reply::toast(pkg.err() == 1 ? "panel_ac_ttxf_wind_1" : "panel_ac_ttxf_wind_2");
        return;
    }
    consume = pkg.consume();
    status = pkg.status();
    if (pkg.type() == 0) {
        if (openPanel) {
            openPanel = false;
            ActivityTTXFPanel::open();
        }
        return;
    }
    ActivityTTXFPanel::Fresh();
    ActivityTTXFGetPanel::open();
}

}  // namespace kh
