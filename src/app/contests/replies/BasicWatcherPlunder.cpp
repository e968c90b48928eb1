// The replies of plunder: the piece list (the fleet's parts family keeps the
// pieces first; this opens the plunder screen its entry asked for, or redraws
// the open one), the targets, the compositions and the one-key plunder. Part
// of the cross-server family (registerCrossServer).

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/PlunderSystem.h"
#include "app/contests/screens/AutoPlunderScreens.h"
#include "app/contests/screens/PlunderScreens.h"
#include "equipment.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

void onPlunderPieces(msg::DsePartPieceList&) {
    auto& p = PlunderSystem::instance();
    if (p.openFlag())
        p.OpenPlunderPanel();
    else if (PlunderPanel::isOpen())
        PlunderPanel::open();
}

void onRobberyList(msg::DseRobberyList& pkg) {
    WaitCloser wait(Wait::Framed);
    const bool wasOpen = PlunderFightPanel::isOpen();
    auto& p = PlunderSystem::instance();
    p.SetRobberyList(pkg);
    if (wasOpen) p.getRefreshRobbertyList();
}

template <class M>
void onCompose(M& pkg) {
    WaitCloser wait(Wait::Framed);
    PlunderPanel::ComposeFinish(pkg.res(), pkg.count());
}

void onRobberyOneKey(msg::DseRobberyOneKey& pkg) {
    WaitCloser wait(Wait::NoImage);
    const int res = pkg.res();
    if (res == 0 || res == 7) return AlertAutoPlunderResultPanel::PkgFresh(pkg);
    AlertAutoPlunderResultPanel::close();
    if (res >= 1 && res <= 6) return reply::toastCode("panel_AlertAutoPlunderPanel_result_wind_", res);
    reply::toast("panel_AlertAutoPlunderPanel_result_wind_7", {static_cast<long long>(res)});
}

void onCaptureOneKeyCompose(msg::DseCaptureOneKeyCompose& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (pkg.res() != 0) return reply::toastCode("panel_ActivitySZNHGBuyPanel_error_wind_", pkg.res());
    PlunderPanel::OneKeyComposeFinish(pkg);
}

}  // namespace

void registerPlunder(BasicWatcher& t) {
    t.on<msg::DsePartPieceList>(onPlunderPieces);
    t.on<msg::DseRobberyList>(onRobberyList);
    t.on<msg::DseComposeParts>(onCompose<msg::DseComposeParts>);
    t.on<msg::DseComposeSouls>(onCompose<msg::DseComposeSouls>);
    t.on<msg::DseRobberyOneKey>(onRobberyOneKey);
    t.on<msg::DseCaptureOneKeyCompose>(onCaptureOneKeyCompose);
}

}  // namespace kh::replies
