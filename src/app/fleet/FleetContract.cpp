#include "app/fleet/FleetContract.h"

#include "app/fleet/DecorationDataSystem.h"
#include "app/fleet/PaperSystem.h"
#include "app/fleet/screens/PaperPieceFromPanel.h"
#include "app/fleet/screens/PaperPieceOutComePanel.h"

namespace kh {

// ---- the gear ----
bool FleetContract::unlock() { return DecorationDataSystem::unlock(); }

// ---- what the campaign's replies ask of the blueprint-source screens ----

bool FleetContract::getPiecePanelIsOpen() { return PaperSystem::instance().getPiecePanelIsOpen(); }
bool FleetContract::getPieceOutPanelIsOpen() { return PaperSystem::instance().getPieceOutPanelIsOpen(); }
// While a source screen is open, the campaign's lists update what it shows
// instead of entering the campaign map.
bool FleetContract::pieceFromPanelOpen() { return PaperPieceFromPanel::isOpen(); }
bool FleetContract::pieceOutComePanelOpen() { return PaperPieceOutComePanel::isOpen(); }

}  // namespace kh
