#include "app/fleet/FleetContract.h"

#include <string>
#include <utility>

#include "app/fleet/AtlasSystem.h"
#include "app/fleet/DecorationDataSystem.h"
#include "app/fleet/DecorationListSystem.h"
#include "app/fleet/JianZhangSystem.h"
#include "app/fleet/JingGongSystem.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/PaperSystem.h"
#include "app/fleet/PartsSystem.h"
#include "app/fleet/PlaneSystem.h"
#include "app/fleet/RefitSystem.h"
#include "app/fleet/ScienceSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/fleet/screens/AtlasMainPanel.h"
#include "app/fleet/screens/AtlasScreens.h"
#include "app/fleet/screens/DecorationGiftPanels.h"
#include "app/fleet/screens/DockPanel.h"
#include "app/fleet/screens/FormationGetPanel.h"
#include "app/fleet/screens/JianZhangShopPanel.h"
#include "app/fleet/screens/FormationPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/PaperPieceFromPanel.h"
#include "app/fleet/screens/PaperPieceOutComePanel.h"
#include "app/fleet/screens/PersonInfPanel.h"
#include "app/fleet/screens/PieceSelectPanel.h"
#include "app/fleet/screens/RefitPanel.h"
#include "app/fleet/screens/RenamePanel.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace kh {

namespace {

// The node named `name` below `root`, depth first; nullptr when none is.
engine::Node* findNamed(engine::Node& root, const std::string& name) {
    if (root.getName() == name) return &root;
    for (const auto& c : root.getChildren())
        if (auto* n = c ? findNamed(*c, name) : nullptr) return n;
    return nullptr;
}

}  // namespace

// ---- parts ----
void FleetContract::setIsStepResolve(bool stepped) {
    PartsSystem::with([stepped](PartsSystem& s) { s.stepResolve = stepped; });
}

// ---- blueprints ----

long long FleetContract::Show_StageID() {
    auto* s = PaperSystem::find();
    return s ? s->Show_StageID : 0;
}
void FleetContract::resetShow_StageID() {
    PaperSystem::with([](PaperSystem& s) { s.Show_StageID = 0; });
}
int FleetContract::Show_Normal_AreaID() {
    auto* s = PaperSystem::find();
    return s ? s->Show_Normal_AreaID : 0;
}
void FleetContract::resetShow_Normal_AreaID() {
    PaperSystem::with([](PaperSystem& s) { s.Show_Normal_AreaID = 0; });
}
int FleetContract::Show_Special_AreaID() {
    auto* s = PaperSystem::find();
    return s ? s->Show_Special_AreaID : 0;
}
void FleetContract::resetShow_Special_AreaID() {
    PaperSystem::with([](PaperSystem& s) { s.Show_Special_AreaID = 0; });
}
int FleetContract::Show_SpecialStageID() {
    auto* s = PaperSystem::find();
    return s ? s->Show_SpecialStageID : 0;
}
bool FleetContract::takeShow_IsSpecialStage() {
    auto* s = PaperSystem::find();
    return s != nullptr && std::exchange(s->Show_IsSpecialStage, false);
}
void FleetContract::resetShow_SpecialStageID() {
    PaperSystem::with([](PaperSystem& s) { s.Show_SpecialStageID = 0; });
}
// The campaign map names the elite campaign it built; the pointer needs that
// campaign's icon ("icon_<id>") in the running scene. A map that is still
// being built is in the scene by the next frame.
void FleetContract::onStepSpecialStage(int campaign) {
    const std::string name = "icon_" + std::to_string(campaign);
    auto point = [name] {
        auto* e = engine::Engine::currentOrNull();
        engine::Scene* scene = e ? e->director().getRunningScene() : nullptr;
        engine::Node* icon = scene ? findNamed(*scene, name) : nullptr;
        if (icon) PaperSystem::onStepSpecialStage(*icon);
        return icon != nullptr;
    };
    if (point()) return;
    if (auto* e = engine::Engine::currentOrNull()) e->scheduler().scheduleOnce([point](float) { point(); }, 0.0f);
}
void FleetContract::refreshPieceSources() { PaperPieceFromPanel::refreshList(); }
void FleetContract::onStepNormalStage(float x, float y, float width, float height) {
    PaperSystem::CreateClippingNode({x, y}, width, height);
}
void FleetContract::refreshPieceOutcomes() { PaperPieceOutComePanel::refreshList(); }

// ---- the gear ----
bool FleetContract::unlock() { return DecorationDataSystem::unlock(); }

// ---- what the campaign's replies ask of the blueprint-source screens ----

bool FleetContract::getPiecePanelIsOpen() {
    auto* s = PaperSystem::find();
    return s != nullptr && s->getPiecePanelIsOpen();
}
bool FleetContract::getPieceOutPanelIsOpen() {
    auto* s = PaperSystem::find();
    return s != nullptr && s->getPieceOutPanelIsOpen();
}
// While a source screen is open, the campaign's lists update what it shows
// instead of entering the campaign map.
bool FleetContract::pieceFromPanelOpen() { return PaperPieceFromPanel::isOpen(); }
bool FleetContract::pieceOutComePanelOpen() { return PaperPieceOutComePanel::isOpen(); }

}  // namespace kh
