// The home port's controls of the activities (app/ports/HomeEntries.h): the
// activity buttons with their dot, the limited bar's button, the cursor's
// gift button, the online gift and the old package's download offer.
#include "app/activities/ActivityFlags.h"
#include "app/activities/ActivityHub.h"
#include "app/activities/ActivityModules.h"
#include "app/activities/ActivitySystem.h"
#include "app/activities/screens/ActivityPanel.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/base/CanUseSystem.h"
#include "app/base/SceneKit.h"
#include "app/requests/SocketSender.h"
#include "app/ports/HomeEntries.h"

namespace kh {

using namespace scenekit;

namespace {

// The activity window: its normal view, opened by the activity data's reply.
void openActivities() { ActivityHub::instance().openWindow(ActivityPanelView::Normal); }

// The download gift's activity (72), offered to players of an older package.
constexpr int kDownloadActivity = 72;

}  // namespace

void addActivityHomeEntries(ActivityArea area) {
    using ports::HomeRedraw;
    switch (area) {
        case ActivityArea::Models:
            return;
        case ActivityArea::Hub:
            ports::addHomeEntries({
                {.key = "activities", .open = openActivities},
                {.key = "activitiesDot",
                 .dot =
                     [] {
                         return CanUseSystem::instance().getActivityYYHDUseFlag() ||
                                CanUseSystem::instance().getActivityUseFlag();
                     }},
                // Each time the home port has rebuilt the limited bar, while the
                // start activity runs: its window, the start activity's recharge
                // badge and the spending rebate redraw, in that order.
                {.key = "limitedBar",
                 .redraw = HomeRedraw::WhenAsked,
                 .alsoRedraw =
                     [] {
                         const auto* start = ActivitySystem::find();
                         if (!start || !start->getStartFlag()) return;
                         ActivityPanel::redrawOpen();
                         if (auto* flags = CanUseSystem::find()) flags->CheckActivityYYHD();
                         ActivityXFFLPanel::refresh();
                     }},
                {.key = "cursorGift",
                 .open =
                     [] {
                         ActivityHub::instance().setCursorLibaoOpen(true);
                         send([](SocketSender& s) { s.RequestCursorData(); });
                     },
                 .redraw = HomeRedraw::WhenAsked},
            });
            return;
        case ActivityArea::Rewards:
            ports::addHomeEntries({
                {.key = "onlineGift", .open = [] { ZaiXianPanel::show(); }},
                {.key = "downloadGift",
                 .open = [] { ActivityDownload::show(); },
                 .visible = [] { return ActivityFlags::instance().isOpen(kDownloadActivity); },
                 .redraw = HomeRedraw::WhenAsked},
            });
            return;
    }
}

}  // namespace kh
