/*
 * Passes the models' requests to open, update or redraw the Christmas tree and treasure screens on
 * to static panel functions, so the models depend on an interface and not on the screens.
 */
#include "app/events/EventsModelNeeds.h"

#include "app/events/screens/ChristmasScreens.h"

namespace kh {

void EventsModelNeeds::openChristmasTree() { ChristmasTreePanel::open(); }
void EventsModelNeeds::updateChristmasTree() { ChristmasTreePanel::update(); }
void EventsModelNeeds::showChristmasTreeDrops() { ChristmasTreePanel::showDropList(); }
void EventsModelNeeds::updateChristmasTreeUI() { ChristmasTreePanel::updateUI(); }
void EventsModelNeeds::openChristmasTreasure() { ChristmasTreasurePanel::open(); }
void EventsModelNeeds::updateChristmasTreasureUI() { ChristmasTreasurePanel::updateUI(); }

}  // namespace kh
