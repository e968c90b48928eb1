#pragma once
// The fleet race and the plot encounter board as the module order adds
// them (called from the side modes' own adders).

#include "platform/ModuleSet.h"

namespace kh {

void addBoardModules(ModuleSet& set);
// Registers the board's scene and screen and binds the race's and the
// board's ports.
void bindBoardPorts();
// The plot board's entry (the hub's plot card, the return after the plot's
// last battle): the reason when the plot is closed, else the entry screen.
void openPlotEntry();

}  // namespace kh
