#pragma once
// The camp and role choice of the first-start demo (`ChooseSystem`): decides
// which of camp, portrait and name a new commander still lacks, asks the
// server for the camp it proposes, opens the portrait-and-name screen, and
// once the role is complete moves the demo on to the first stage and sends
// the platform's role reports. It keeps no state: the progress lives in the
// player model and in the server's replies, so `ChoosePanelOpen` may run any
// number of times and always goes on from what is still missing.

#include <string>

#include "platform/ModuleSet.h"

namespace kh {

class ChooseSystem : public Module<ChooseSystem> {
public:
    // The decision; called by the demo's DEMO_SELECT and by the reply to an
    // accepted role.
    void ChoosePanelOpen();
    // DceGetWeakCamp.
    void getWeakCamp();
    // Opens the portrait-and-name screen for the camp in its random mode.
    void ChoosePersonPanel(int camp);
    // DceSetRole.
    void setRole(const std::string& name, int head, int camp, bool randomflag);

private:
    void roleReports();
};

}  // namespace kh
