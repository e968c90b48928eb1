#pragma once
// The fleet's side of ports::Fleet: what the battle, the campaign, the side
// modes, the services and the composition root ask of the fleet's and the
// gear's controllers and screens. Each call looks its module up, so a call
// while a controller is not in the set (or after a teardown) does nothing.

#include <vector>

#include "app/ports/Fleet.h"
#include "platform/ModuleSet.h"

namespace kh {

class FleetContract final : public Module<FleetContract>, public ports::Fleet {
public:
    bool hasPkg() override;
    void showMsg(long long power) override;
    void clearPkg() override;
    void OpenTuJianSocket(int kind) override;
    void showDrops(const msg::DropList& drops, int source) override;
    void showItemDrops(const msg::DropList& drops, int itemId, int mode) override;
    void showBlueprintDraw(const std::vector<int>& papers, bool ten, int kind) override;
    void SetPersonInfPanel_Open(bool flag) override;
    void openFormationGet(int formation) override;
    void closeCurWindow() override;
    void setRankLevel(int level) override;
    void setIsStepResolve(bool stepped) override;

    void GetPaperPiece() override;
    long long Show_StageID() override;
    void resetShow_StageID() override;
    int Show_Normal_AreaID() override;
    void resetShow_Normal_AreaID() override;
    int Show_Special_AreaID() override;
    void resetShow_Special_AreaID() override;
    int Show_SpecialStageID() override;
    void resetShow_SpecialStageID() override;
    bool takeShow_IsSpecialStage() override;
    void onStepSpecialStage(int campaign) override;
    void onStepNormalStage(float x, float y, float width, float height) override;
    void refreshPieceSources() override;
    void refreshPieceOutcomes() override;
    bool ifGotoFleet() override;
    void setIfGotoFleet(bool on) override;
    void requestAllPlaneData() override;
    void OpenPanelSocket() override;
    void onEnterRequest() override;
    bool unlock() override;
    void openPanel(int tab) override;

    void showRenameResult(int res) override;
    void refreshPersonInf() override;
    void closeMarinePanel() override;
    bool getPiecePanelIsOpen() override;
    bool getPieceOutPanelIsOpen() override;
    bool pieceFromPanelOpen() override;
    bool pieceOutComePanelOpen() override;

    void openJianzhang16select1(int box, const std::vector<int>& ids) override;
    void openJianzhang4select1(int box, const std::vector<int>& ids) override;
    void openJianzhang8select1(int box, const std::vector<int>& ids) override;
    void openPlaneItemSelectPlane(int box, const std::vector<int>& ids) override;
    void openEightSelectOnePanel(int box, const std::vector<int>& ids) override;
    void openShipAndCpS2to1Panel(int box, const std::vector<int>& ids) override;
    void openSixteenSelectOnePanel(int box, const std::vector<int>& ids) override;
    void openFourSelectOnePanel(int box, const std::vector<int>& ids) override;
    void openDecoration14select1(int box, const std::vector<int>& ids) override;
    void openSpyTwoSelectOnePanel(int box, const std::vector<int>& ids) override;
    void openPromoteFiveSelectOnePanel(int box, const std::vector<int>& ids) override;
    void openPromoteSixSelectOnePanel(int box, const std::vector<int>& ids) override;
};

}  // namespace kh
