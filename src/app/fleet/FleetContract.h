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
    void setIsStepResolve(bool stepped) override;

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
    bool unlock() override;

    bool getPiecePanelIsOpen() override;
    bool getPieceOutPanelIsOpen() override;
    bool pieceFromPanelOpen() override;
    bool pieceOutComePanelOpen() override;
};

}  // namespace kh
