#pragma once
// The world a model test runs in: its own module set with the event bus,
// localised text, the server clock (device pinned at UTC), the ports, the
// table lookups, the fakes of what the models need of the features, and
// every model. A test puts the table rows it needs into `rows`
// (FixtureTables); the table lookups read them.

#include "FixtureTables.h"
#include "ModelNeedsFakes.h"
#include "app/shell/managers/EventManager.h"
#include "app/models/AllModels.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "platform/ModuleSet.h"

namespace kh::test {

class ModelWorld {
public:
    ModelWorld();
    ModuleSet set;
    ServerClock& clock;
    ModelFlags& ports;
    FixtureTables& tables;
    FixtureRows& rows;  // the rows the table lookups read
    EventManager& events;
    Config_LocaleText& text;
    // The campaign, the events, the home port, the login and the services, as
    // the models' needs see them.
    CampaignNeedsFake& campaign;
    EventsNeedsFake& seasonal;
    HomeNeedsFake& home;
    LoginNeedsFake& login;
    ServicesNeedsFake& services;
};

}  // namespace kh::test
