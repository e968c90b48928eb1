#pragma once
// The fleet's side of ports::Fleet: what the campaign and the request
// functions ask of the fleet's and the gear's controllers and screens, which
// the fleet's adder adds with it (the medals' level check is a table's).

#include "app/ports/Fleet.h"
#include "platform/ModuleSet.h"

namespace kh {

class FleetContract final : public Module<FleetContract>, public ports::Fleet {
public:

    bool unlock() override;

    bool getPiecePanelIsOpen() override;
    bool getPieceOutPanelIsOpen() override;
    bool pieceFromPanelOpen() override;
    bool pieceOutComePanelOpen() override;
};

}  // namespace kh
