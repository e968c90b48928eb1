#include "ModelWorld.h"

#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"

namespace kh::test {

ModelWorld::ModelWorld()
    : clock(set.add<ServerClock>()),
      ports(set.add<ModelFlags>()),
      tables(FixtureTables::bindIn(set)),
      rows(tables.rows),
      events(set.add<EventManager>()),
      text(set.add<Config_LocaleText>()),
      campaign(CampaignNeedsFake::bindIn(set)),
      seasonal(EventsNeedsFake::bindIn(set)),
      home(HomeNeedsFake::bindIn(set)),
      login(LoginNeedsFake::bindIn(set)),
      services(ServicesNeedsFake::bindIn(set)) {
    clock.setDeviceOffset(ServerClock::fixedOffset(0));
    bindModelNeedsFakes(set);  // the ones a test does not name (the map wars)
    // The shell's toasts and loading frame, which the models use directly.
    set.add<Alerts>();
    set.add<LoadingFrame>();
    addAllModels(set);
}

}  // namespace kh::test
