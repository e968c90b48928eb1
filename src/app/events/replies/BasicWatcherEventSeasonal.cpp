// The Christmas replies go to the holiday model (which opens or refreshes
// the tree and treasure screens); each ends the framed wait its request
// raised, whatever the result. The start-time notice comes unasked and
// raises no wait. After a dig the open treasure screen asks for the mines
// again. The alloy activity's replies go to the activity hub,
// which opens its screen for the first state reply after the bar's tap.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/replies/SeasonalReplies.h"
#include "app/events/screens/ChristmasScreens.h"
#include "app/events/screens/TowerAlloyScreens.h"
#include "app/requests/SocketSender.h"
#include "app/models/ChristmasOptData.h"
#include "festival.pb.h"
#include "world.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

ChristmasOptData* holiday() { return ChristmasOptData::find(); }

void onChritmasLogin(msg::DseChritmasLogin& pkg) {
    if (auto* h = holiday()) h->setStartTime(pkg.starttime());
}

void onChritmasLottery(msg::DseChritmasLottery& pkg) {
    WaitCloser wait(Wait::Framed);
    if (auto* h = holiday()) h->readTreeData(pkg);
}

void onChritmasLotteryStart(msg::DseChritmasLotteryStart& pkg) {
    WaitCloser wait(Wait::Framed);
    if (auto* h = holiday()) h->readTreeStart(pkg);
}

void onChristmasScroeExchange(msg::DseChristmasScroeExchange& pkg) {
    WaitCloser wait(Wait::Framed);
    if (auto* h = holiday()) h->readExchangeData(pkg);
}

void onChristmasMineral(msg::DseChristmasMineral& pkg) {
    WaitCloser wait(Wait::Framed);
    if (auto* h = holiday()) h->readTreatureData(pkg);
}

void onChristmasMineralStart(msg::DseChristmasMineralStart& pkg) {
    {
        WaitCloser wait(Wait::Framed);
        if (auto* h = holiday()) h->readTreatureStart(pkg);
    }
    // A dig leaves the counts as they were; the open screen asks for them
    // again, so what it shows follows the dig.
    if (pkg.result() == 0 && ChristmasTreasurePanel::isOpen())
        if (auto* s = SocketSender::find()) s->DceChristmasMineral();
}

// The tower event (activity 46): its state opens its screen, an operation's result redraws it.
void onTowerEventData(msg::DseStageTowerAcityData& pkg) {
    WaitCloser wait(Wait::Framed);
    // The event's texts are numbered from 1 where the codes start at 0.
    if (pkg.res() != 0) reply::toastCode("panel_activity_zongheng_show_text_", pkg.res() + 1);
    else ActivityZonghengPanel::open(pkg);
}

void onTowerEventHandle(msg::DseStageTowerAcityHandle& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.res() != 0) {
        reply::toastCode("panel_activity_zongheng_show_text_", pkg.res());
        return;
    }
    reply::toast("panel_oilfiled_reset_0");
    ActivityZonghengPanel::setPanelData(pkg);
}

// The activity hub's listener takes the reply and opens or redraws the screen.
void onAlloyActivityOpt(msg::DseAlloyActivityOpt&) { reply::endWait(Wait::Framed); }

}  // namespace

void registerEventSeasonal(BasicWatcher& t) {
    t.on<msg::DseChritmasLogin>(onChritmasLogin);
    t.on<msg::DseChritmasLottery>(onChritmasLottery);
    t.on<msg::DseChritmasLotteryStart>(onChritmasLotteryStart);
    t.on<msg::DseChristmasScroeExchange>(onChristmasScroeExchange);
    t.on<msg::DseChristmasMineral>(onChristmasMineral);
    t.on<msg::DseChristmasMineralStart>(onChristmasMineralStart);
    t.on<msg::DseAlloyActivityOpt>(onAlloyActivityOpt);
    t.on<msg::DseStageTowerAcityData>(onTowerEventData);
    t.on<msg::DseStageTowerAcityHandle>(onTowerEventHandle);
}

}  // namespace kh::replies
