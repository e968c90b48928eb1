/*
 * Opens the paper screen and carries requests for campaign and piece data through to the screens
 * that wait for them. The show functions store what is to be shown, raise a flag and call
 * loadCampaign; openPieceFromPanel later uses up the flag and opens the matching screen with the
 * stored values. Calls to the fleet ports and the sender are skipped when these are absent.
 */
#include "app/game/controllers/PaperSystem.h"

#include "app/game/controllers/FleetKit.h"
#include "app/ui/panel/fleet/PaperPanel.h"

namespace kh {

namespace {
constexpr int BATTLE_TYPE_SPECIAL = 2;  // the elite campaign's stage-list kind
}

void PaperSystem::openPanel() {
    if (!PaperSystem_Open) return;
    // Every piece list comes here while the flag is set (the shipyard and the
    // source screens ask for it too): one screen, refreshed by the later lists.
    if (PaperPanel::isOpen()) {
        PaperPanel::refresh();
        return;
    }
    // open is set only if the panel reports that it opened; a refused opening leaves it unchanged.
    if (PaperPanel::open()) open = true;
}

void PaperSystem::openQualityPanel() {
    if (FleetPorts::exists()) fleetPorts().QualityPanel.new_();
}

void PaperSystem::openChangePanel(int item, int type) {
    if (FleetPorts::exists()) fleetPorts().ChangePanel.new_(item, type);
}

void PaperSystem::SetSalePaper(const std::vector<SocketSender::PaperCount>& list) {
    if (auto* s = fleet::sender()) s->SetSalePaper(list);
}

void PaperSystem::GetPaperPiece() {
    if (auto* s = fleet::sender()) s->GetPaperPiece();
}

void PaperSystem::loadCampaign(bool withPieces) {
    if (FleetPorts::exists()) {
        // Raised before the requests go out, so it is already set when their replies come in.
        fleetPorts().MainWorldSystem.setPieceOpenFlag(true);
    }
    if (auto* s = fleet::sender()) s->enterMainWorld();
    if (FleetPorts::exists()) fleetPorts().MainWorldSystem.sendEnterCampaign(0, BATTLE_TYPE_SPECIAL);
    // Only the paper screens ask for the pieces; the captain path passes false.
    if (withPieces) GetPaperPiece();
}

void PaperSystem::showPicecFromPanel(int paperId) {
    fleet::showFrame(1);
    Piece_From_Panel_flag = true;
    showPaperId = paperId;
    // 1 marks a paper and 2 a captain; openPieceFromPanel turns this into the second argument of
    // the screen.
    showPaperType = 1;
    loadCampaign(true);
}

void PaperSystem::showCaptainPicecFromPanel(int captainId) {
    fleet::showFrame(1);
    Piece_From_Panel_flag = true;
    showPaperId = captainId;
    showPaperType = 2;
    loadCampaign(false);
}

void PaperSystem::showPieceOutComePanel(int paperId, ShipOptData::EntryPtr ship) {
    fleet::showFrame(1);
    Piece_OutCome_Panel_flag = true;
    showPaperId = paperId;
    showShipItem = std::move(ship);
    loadCampaign(true);
}

bool PaperSystem::servesWaitingScreens(int stageKind) {
    // Stage kinds 3, 4, 5, 6 and 40 give false, every other number true.
    return stageKind != 3 && stageKind != 4 && stageKind != 40 && stageKind != 5 && stageKind != 6;
}

void PaperSystem::openPieceFromPanel() {
    if (!FleetPorts::exists()) return;
    if (Piece_From_Panel_flag) {
        // Cleared before the screen is opened, so a further call does not open it a second time.
        Piece_From_Panel_flag = false;
        fleetPorts().PaperPieceFromPanel.new_(showPaperId, showPaperType == 2);
    }
    if (Piece_OutCome_Panel_flag) {
        Piece_OutCome_Panel_flag = false;
        fleetPorts().PaperPieceOutComePanel.new_(showPaperId);
    }
}

}  // namespace kh
