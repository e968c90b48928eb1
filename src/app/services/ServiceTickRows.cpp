// The services' rows of the main tick and their start-up call, on the shared
// scale of app/ports/TickRows.h.
#include "app/ports/TickRows.h"
#include "app/ports/WhileLive.h"
#include "app/ports/TickStarts.h"
#include "app/services/PersonInfSystem.h"
#include "app/services/PlayerNameSystem.h"
#include "app/services/RadioSystem.h"
#include "app/services/ServicesModules.h"
#include "app/services/screens/GuildScreens.h"
#include "app/services/screens/ShopPanel.h"

namespace kh {

void addServiceTickRows() {
    ports::addTickRows({
        {40, "PersonInfSystem.AutoOilAdd", 1,
         ports::whileLive(&PersonInfSystem::AutoOilAdd)},
        // The shop screen's draw display; nothing while it is closed.
        {60, "ShopSystem.resveSpyShow", 1, [] { ShopPanel::revelSpyShow(); }},
        {80, "RadioSystem.showRadio", 1,
         ports::whileLive(&RadioSystem::showRadio)},
        // The guild management screen's countdown, before the guild war's step.
        {125, "GuildManagePanel.update", 1, [] { GuildManagePanel::update(); }},
        {470, "GuildJoinPanel.update", 1, [] { GuildJoinPanel::update(); }},
        {570, "ShopPanel.update", 1, [] { ShopPanel::refresh(); }},
    });
    ports::addTickStarts({
        {50, "PlayerNameSystem.init",
         ports::whileLive(&PlayerNameSystem::init)},
    });
}

}  // namespace kh
