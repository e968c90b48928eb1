// The activities' rows of the main tick, on the shared scale of
// app/ports/TickRows.h.
#include "app/activities/ActivityFlags.h"
#include "app/activities/ActivityModules.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/activities/screens/ActivityPanel.h"
#include "app/ports/TickRows.h"
#include "app/ports/WhileLive.h"

namespace kh {

// One list for each of the activities' adders.
void addActivityTickRows(ActivityArea area) {
    switch (area) {
        case ActivityArea::Models:
            ports::addTickRows({
                {150, "YYActivitySystem.SCHLteshuchuli", 1,
                 ports::whileLive(&ActivityFlags::SCHLteshuchuli)},
            });
            break;
        case ActivityArea::Hub:
            // The general window, and the red warship's time left.
            ports::addTickRows({
                {390, "ActivityPanel.update", 1, [] { ActivityPanel::update(); }},
                {391, "ActivityRedShipPanel.tick", 1, [] { ActivityRedShipPanel::refresh(); }},
            });
            break;
        case ActivityArea::Rewards:
            // The online gift's and the newcomer offer's time left.
            ports::addTickRows({
                {610, "ZaiXianPanel.tick", 1, [] { ZaiXianPanel::refresh(); }},
                {770, "ActivityXSPQPanel.tick", 1, [] { ActivityXSPQPanel::tick(); }},
            });
            break;
    }
}

}  // namespace kh
