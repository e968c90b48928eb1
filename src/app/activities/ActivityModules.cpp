#include "app/activities/ActivityBar.h"
#include "app/activities/ActivityContract.h"
#include "app/activities/ActivityHub.h"
#include "app/activities/ActivityRedDots.h"
#include "app/activities/ActivitySystem.h"
#include "app/activities/ActivityModules.h"
#include "app/activities/ActivitiesModelNeeds.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/activities/screens/ActivityPanel.h"
#include "app/base/CanUseSystem.h"
#include "app/requests/SocketSender.h"
#include "app/kit/GlobalSystem.h"
#include "app/ports/activities/ActivityWindow.h"
#include "app/ports/activities/InvitationCodeBinding.h"
#include "app/ports/events/ArmamentListsChanged.h"
#include "app/ports/events/RecoveryListChanged.h"
#include "app/shell/managers/EventManager.h"
#include "app/ports/TutorialAnchors.h"
#include "app/ports/Records.h"
#include "platform/PlaceOpeners.h"
#include "festival.pb.h"
#include "lottery.pb.h"

namespace kh {

namespace {

void addActivityPanelAnchors() {
    // The guided tutorial's anchors on the window: a page by index, the open page's claim.
    ports::records<ports::TutorialAnchor>().add(
        {"ActivityPanel.showPanelByIndex", {}, [](int index) { ActivityPanel::showPanelByIndex(index); }});
    ports::addTutorialAnchor("ActivityPanel.getGuidestep", []() -> engine::Node* {
        auto p = ActivityPanel::panel();
        return p ? p->claimButton() : nullptr;
    });
    // The level gift taken, the window gives way: the tutorial's next step
    // points at the home port beneath it.
    ports::addTutorialAction("ActivityPanel.ChangeSuccess", [] { ActivityPanel::close(); });
}

}  // namespace

// The activity bar, its catalogue and the activity hub.
void addActivityModules(ModuleSet& set) {
    set.add<ActivityHub>().listenForClaims();
    set.add<ActivityBar>();
    addActivityContract(set);
    addActivityHubEntries();
    places::add<ports::ActivityWindow>(
        [](const ports::ActivityWindow&) { ActivityHub::instance().openWindow(ActivityPanelView::Normal); });
    places::add<ports::InvitationCodeBinding>(
        [](const ports::InvitationCodeBinding& b) { ActivityHub::instance().bindBrothersCode(b.code, b.done); });
    addActivityPanelAnchors();
    // The general window's pages of the events' lists follow them.
    listen<ports::ArmamentListsChanged>([](const ports::ArmamentListsChanged&) { ActivityPanel::update(); });
    listen<ports::RecoveryListChanged>([](const ports::RecoveryListChanged&) { ActivityPanel::update(); });
    set.addContract<modelneeds::Activities, ActivitiesModelNeeds>();
    addActivityTickRows(ActivityArea::Hub);
    addActivityHomeEntries(ActivityArea::Hub);
}

}  // namespace kh
