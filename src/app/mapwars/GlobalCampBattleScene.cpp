/*
 * Runs the shared camp war map on the cross-server war's data. The scene passes globalSide() to
 * its base class, and through it the base reads ports, counts and position from the cross-server
 * controller and sends port moves back to it. The static calls let other code refresh the map
 * without holding a scene: they go through liveGlobalScene and do nothing while it is null.
 */
#include "app/mapwars/GlobalCampBattleScene.h"

#include "app/mapwars/GlobalCampBattleSystem.h"
#include "app/mapwars/PortModels.h"
#include "app/mapwars/screens/GlobalCampPanels.h"

namespace kh {

namespace {

CampBattleScene* liveGlobalScene = nullptr;
GlobalCampBattleSystem& globalSceneWar() { return GlobalCampBattleSystem::instance(); }

}  // namespace

// The static local outlives each scene, so the reference handed to the base stays valid. The
// entries are matched by position and must follow the field order of CampMapSide. Each callback
// asks for the controller when it is called, so no state is frozen here.
const CampMapSide& GlobalCampBattleScene::globalSide() {
    static const CampMapSide side{
        "GlobalCampBattleScene",
        []() -> CampPortList& { return GlobalCampBattlePortOptData::instance(); },
        [] { return globalSceneWar().getCurrentPortId(); },
        [] { return globalSceneWar().getCurrentCamp(); },
        [] { return globalSceneWar().getDetectTime(); },
        [] { return globalSceneWar().getBloodTimes(); },
        []() -> const std::vector<msg::CampBossData>* { return nullptr; },
        [](int portId) { return globalSceneWar().checkCanOpt(portId); },
        [](const CampPort& port, int) { globalSceneWar().moveAndAtkPort(&port); },
        [] { return &globalSceneWar().needPosition; },
        [] { return globalSceneWar().getTrusee(); },
        true,
        &liveGlobalScene,
    };
    return side;
}

GlobalCampBattleScene::GlobalCampBattleScene() : CampBattleScene(globalSide()) {}

// Null while no map is live. The downcast relies on the slot being filled only by a scene built
// with globalSide().
GlobalCampBattleScene* GlobalCampBattleScene::panel() { return static_cast<GlobalCampBattleScene*>(liveGlobalScene); }

void GlobalCampBattleScene::update() {
    // The camp the server assigned is shown once per entry.
    if (auto& w = globalSceneWar(); w.isFirstEnter) {
        // Cleared before the panel opens, so later frames do not open it again.
        w.isFirstEnter = false;
        GlobalCampBattleRandomCampPanel::open(w.getCurrentCamp());
    }
    CampBattleScene::update();
}

void GlobalCampBattleScene::updatePortList() {
    if (liveGlobalScene) static_cast<GlobalCampBattleScene*>(liveGlobalScene)->redraw();
}

void GlobalCampBattleScene::processBlood() {
    if (liveGlobalScene) static_cast<GlobalCampBattleScene*>(liveGlobalScene)->drawBlood();
}

void GlobalCampBattleScene::moveToCurrentPosition(bool isNow) {
    if (liveGlobalScene) static_cast<GlobalCampBattleScene*>(liveGlobalScene)->centre(isNow);
}

}  // namespace kh
