/*
 * Requests the march state and passes the replies to the screen. The same open request serves both
 * opening and refreshing; IfOpenPanel, set by OpenPanel, tells DealOpenData which one the reply is
 * for.
 */
#include "app/events/MarchGachaSystem.h"

#include "app/events/BoardKit.h"
#include "app/events/screens/BoardScreens.h"
#include "app/requests/SocketSender.h"

namespace kh {

void MarchGachaSystem::OpenPanel() {
    IfOpenPanel = true;
    scenekit::send([](SocketSender& s) { s.RequestOpenMarchGacha(); });
}

void MarchGachaSystem::RequestMarchData(bool ten) {
    scenekit::send([ten](SocketSender& s) { s.RequestMarchData(ten ? 1 : 0); });
}

void MarchGachaSystem::RequestNewDayRefresh() {
    if (!MarchGachaPanel::checkIfOpen() || !board::running(kSwitch)) return;
    scenekit::send([](SocketSender& s) { s.RequestOpenMarchGacha(); });
}

void MarchGachaSystem::DealOpenData(const msg::DseMarchOpen& pkg) {
    position = pkg.position();
    onediscount = pkg.onediscount();
    tendiscount = pkg.tendiscount();
    doubleleft = pkg.doubleleft();
    if (IfOpenPanel) {
        // Cleared so that one tap opens the screen once; later open replies, such as the day
        // change's, only refresh it.
        IfOpenPanel = false;
        MarchGachaPanel::open();
    } else {
        MarchGachaPanel::refreshPanel();
    }
}

void MarchGachaSystem::DealData(const msg::DseMarch& pkg) {
    // A failed march shows its code and leaves the last successful reply in the cache.
    if (pkg.res() != 0) return ShowError(pkg.res());
    cache_.keep(pkg);
    MarchGachaPanel::refreshPanel();
}

void MarchGachaSystem::ShowError(int code) {
    // Codes outside 1 to 3 show nothing.
    if (code >= 1 && code <= kHighestCode) reply::toastCode("panel_activity_march_gacha_res_", code);
}

}  // namespace kh
