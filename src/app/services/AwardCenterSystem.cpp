/*
 * Asks the server for the waiting awards and passes its answers to the screens. openPanel sets
 * openFlag before the request, so the reply opens the screen; a list arriving with the flag unset
 * only updates the button. onClosePanel clears the flag again.
 */
#include "app/services/AwardCenterSystem.h"

#include "app/requests/SocketSender.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/kit/GlobalSystem.h"
#include "app/ports/services/AwardsWaitingChanged.h"
#include "app/shell/managers/EventManager.h"
#include "app/services/screens/AwardCenterPanel.h"

namespace kh {

void AwardCenterSystem::openPanel() {
    openFlag = true;
    awardCenterRequest();
}

void AwardCenterSystem::awardCenterRequest() {
    SocketSender::instance().AwardCenter();
}

void AwardCenterSystem::awardCenterResponse(const msg::DseAwardCenter& pkg) {
    refreshPanle({pkg.awardlist().begin(), pkg.awardlist().end()});
}

void AwardCenterSystem::refreshPanle(const std::vector<msg::AwardData>& list) {
    if (openFlag) AwardCenterPanel::open(list);
    // Runs whether or not the screen is wanted, and an empty list hides the button.
    buttonShown = !list.empty();
    dispatchGameEvent(ports::AwardsWaitingChanged{buttonShown});
}

void AwardCenterSystem::onClosePanel() { openFlag = false; }

void AwardCenterSystem::onAwardAcceptPanelClose() { AwardCenterPanel::onAwardAcceptPanelClose(); }

void AwardCenterSystem::acceptAward(const std::string& id) {
    SocketSender::instance().AcceptAward(id);
}

void AwardCenterSystem::acceptAllAward() {
    SocketSender::instance().AcceptAllAward();
}

void AwardCenterSystem::acceptResponse(const msg::DseGetAward& pkg) {
    // Result 0 shows what was gained; any other closes the award centre and shows one general
    // error text.
    if (pkg.res() == 0) {
        AwardAcceptPanel::open(pkg);
        return;
    }
    AwardCenterPanel::close();
    GlobalSystem::alertCancel(Config_LocaleText::instance().lang("AwardAcceptSystem_txt_error"));
}

}  // namespace kh
