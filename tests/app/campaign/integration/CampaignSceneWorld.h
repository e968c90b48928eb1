#pragma once
// The scene world with the shipped config tables, the key-value store and the
// campaign's modules, and the cleared stages of the devserver's standard
// world, for the campaign's screen tests.

#include <google/protobuf/text_format.h>

#include "TextMessage.h"
#include "../../home/integration/SceneWorld.h"
#include "app/base/CanUseSystem.h"
#include "app/battle/BattleModules.h"
#include "app/campaign/CampaignMapData.h"
#include "app/campaign/CampaignModules.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/PveModules.h"
#include "app/connection/IODefines.h"
#include "app/ports/campaign/MAINWORLD_ENTER.h"
#include "app/shell/managers/LibraryManager.h"
#include "app/tables/ModelTableLookups.h"
#include "app/tables/TableRegistry.h"
#include "platform/KeyValueStore.h"
#include "world.pb.h"

namespace kh::test {

// The shipped tables, the store and the campaign's modules in the scene world.
inline void campaignModules(SceneWorld& w) {
    w.loadTexts();
    w.set.add<library::DataTables>();
    library::registerTables(LibraryManager::instance());
    w.set.addContract<ModelTables, ModelTableLookups>();
    w.set.add<platform::KeyValueStore>(w.tmp.path() / "store.db");
    w.set.add<IODefines>().uid = "1000001";
    w.set.add<CampaignMapData>();
    addCampaignModules(w.set);
    // The side modes' adder, which the client always runs after the campaign's.
    w.set.add<CanUseSystem>();
    addPveModules(w.set);
    bindPvePorts();
    bindPveHooks();
    MainWorldSystem::instance().init();
    w.setPlayer(20);
}

// The cleared stages and the day's records as the standard devserver world answers them.
inline void enterCampaign() {
    MainStageOptData::instance().processALLData(
        parsed<msg::DseStageList>("stage { stageID: 110101 todayCount: 1 star: 3 } "
                                  "stage { stageID: 110102 todayCount: 5 star: 2 } stage { stageID: 110103 star: 3 }")
            .stage());
    const auto last = parsed<msg::DseAllLastID>(
        "stagelist: [110103] stagedatalist { stageID: 110101 star: 3 } stagedatalist { stageID: 110102 star: 2 } "
        "stagedatalist { stageID: 110103 star: 3 } laststageid: 110103");
    dispatchGameEvent(EventDefines::MAINWORLD_ENTER{static_cast<const msg::DseAllLastID*>(&last)});
}

}  // namespace kh::test
