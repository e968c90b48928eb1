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

// ---- the atlas: the end of a battle shows the notices kept while it ran ----

bool FleetContract::hasPkg() { return AtlasMainPanel::hasPkg(); }
void FleetContract::showMsg(long long) { AtlasMainPanel::showPending(); }
void FleetContract::clearPkg() { AtlasMainPanel::clearPkg(); }
void FleetContract::OpenTuJianSocket(int kind) {
    AtlasSystem::with([kind](AtlasSystem& s) { s.OpenTuJianSocket(kind); });
}

// Kind 0: the plain reward list.
void FleetContract::showDrops(const msg::DropList& drops, int source) { BagTenOpenPanel::new_(drops, source); }
void FleetContract::showItemDrops(const msg::DropList& drops, int itemId, int mode) {
    BagTenOpenPanel::new_(drops, 0, itemId, mode);
}
void FleetContract::showBlueprintDraw(const std::vector<int>& papers, bool ten, int kind) {
    if (auto* paper = PaperSystem::find()) paper->showDraw(papers, ten, kind);
}

void FleetContract::SetPersonInfPanel_Open(bool flag) { PersonInfPanel::SetPersonInfPanel_Open(flag); }

// ---- ships, dock, shipyard, line-up ----

// A task's shortcut to the dock on a tab: the dock's lists as the dock
// building asks for them, with the shortcut's captain and bag lists first.
void FleetContract::openFormationGet(int formation) { FormationGetPanel::new_(formation); }
void FleetContract::closeCurWindow() { FormationPanel::close(); }
// The stage tower's "adjust the fleet": the fleet screen, asked for as the home port asks.
void FleetContract::setRankLevel(int level) {
    MarineSystem::with([level](MarineSystem& m) { m.setRankLevel(level); });
}

// ---- parts ----
void FleetContract::setIsStepResolve(bool stepped) {
    PartsSystem::with([stepped](PartsSystem& s) { s.stepResolve = stepped; });
}

// ---- blueprints ----

void FleetContract::GetPaperPiece() {
    PaperSystem::with([](PaperSystem& s) { s.GetPaperPiece(); });
}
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
bool FleetContract::ifGotoFleet() {
    auto* r = RefitSystem::find();
    return r != nullptr && r->ifGotoFleet;
}
void FleetContract::setIfGotoFleet(bool on) {
    RefitSystem::with([on](RefitSystem& r) { r.ifGotoFleet = on; });
}
void FleetContract::requestAllPlaneData() {
    PlaneSystem::requestAllPlaneData();
}
void FleetContract::OpenPanelSocket() {
    JianZhangSystem::with([](JianZhangSystem& c) { c.OpenPanelSocket(); });
}
void FleetContract::onEnterRequest() {
    DecorationListSystem::onEnterRequest();
}
bool FleetContract::unlock() { return DecorationDataSystem::unlock(); }
void FleetContract::openPanel(int tab) {
    DecorationListSystem::with([tab](DecorationListSystem& l) { l.openPanel(false, tab); });
}

// ---- what the other features' replies ask of the fleet's screens ----

void FleetContract::showRenameResult(int res) { RenamePanel::Wind_Words(res); }
void FleetContract::refreshPersonInf() { PersonInfPanel::refresh(); }
// The formation takes the place of the fleet screen.
void FleetContract::closeMarinePanel() { MarinePanel::close(); }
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

// ---- the gift-box choice dialogs ----

void FleetContract::openJianzhang16select1(int box, const std::vector<int>& ids) { openGiftBox<Jianzhang16select1>(box, ids); }
void FleetContract::openJianzhang4select1(int box, const std::vector<int>& ids) { openGiftBox<Jianzhang4select1>(box, ids); }
void FleetContract::openJianzhang8select1(int box, const std::vector<int>& ids) { openGiftBox<Jianzhang8select1>(box, ids); }
void FleetContract::openPlaneItemSelectPlane(int box, const std::vector<int>& ids) {
    openGiftBox<PlaneItemSelectPlane>(box, ids);
}
void FleetContract::openEightSelectOnePanel(int box, const std::vector<int>& ids) {
    openGiftBox<EightSelectOnePanel>(box, ids);
}
void FleetContract::openShipAndCpS2to1Panel(int box, const std::vector<int>& ids) {
    openGiftBox<ShipAndCpS2to1Panel>(box, ids);
}
void FleetContract::openSixteenSelectOnePanel(int box, const std::vector<int>& ids) {
    openGiftBox<SixteenSelectOnePanel>(box, ids);
}
void FleetContract::openFourSelectOnePanel(int box, const std::vector<int>& ids) {
    openGiftBox<FourSelectOnePanel>(box, ids);
}
void FleetContract::openDecoration14select1(int box, const std::vector<int>& ids) {
    openGiftBox<Decoration14select1>(box, ids);
}
void FleetContract::openSpyTwoSelectOnePanel(int box, const std::vector<int>& ids) {
    openGiftBox<SpyTwoSelectOnePanel>(box, ids);
}
void FleetContract::openPromoteFiveSelectOnePanel(int box, const std::vector<int>& ids) {
    openGiftBox<PromoteFiveSelectOnePanel>(box, ids);
}
void FleetContract::openPromoteSixSelectOnePanel(int box, const std::vector<int>& ids) {
    openGiftBox<PromoteSixSelectOnePanel>(box, ids);
}

}  // namespace kh
