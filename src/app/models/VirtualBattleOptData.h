#pragma once
// The switch of the new-player flow that makes the next campaign battle the
// second scripted battle: its fleets and rounds replace the server's report.
// Off at start and after every restart.

#include "platform/ModuleSet.h"

namespace kh {

class VirtualBattleOptData : public Module<VirtualBattleOptData> {
public:
    bool isReplaceVirtualData = false;
};

}  // namespace kh
