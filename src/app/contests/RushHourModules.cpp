#include "app/contests/ContestModules.h"

#include "app/contests/RushHourSystem.h"
#include "app/contests/screens/RushHourScreens.h"
#include "app/shell/managers/EventManager.h"
#include "app/ports/contests/RushHourFightSent.h"
#include "app/ports/contests/RushHourLadder.h"
#include "app/ports/contests/RushHourTypeSent.h"
#include "app/ports/services/StoredReportReplayed.h"
#include "platform/PlaceOpeners.h"

namespace kh {

// The rush-hour ladder: its controller and its battle modes.
void addRushHourModules(ModuleSet& set) {
    set.add<RushHourSystem>();
    addRushHourBattleModes();
    places::add<ports::RushHourLadder>([](const ports::RushHourLadder&) { RushHourPanel::new_(); });
    // A stored report replayed: the ladder's reports and screen give way.
    listen<ports::StoredReportReplayed>([](const ports::StoredReportReplayed&) {
        RushHourZhanBaoPanel::onCloseBtnClicked();
        RushHourPanel::onCloseBtnClicked();
    });
    // The ladder's requests as they go out: the type named, a fight let through.
    listen<ports::RushHourTypeSent>([](const ports::RushHourTypeSent& e) { RushHourSystem::instance().type = e.type; });
    listen<ports::RushHourFightSent>(
        [](const ports::RushHourFightSent&) { RushHourSystem::instance().fightStarts(); });
}

}  // namespace kh
