#pragma once
// What the fleet controllers share: the request functions when a connection
// exists, the loading frame's kinds, the guided tutorial's state and the
// player's level and purse.

#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/models/PlayerOptData.h"

namespace kh::fleet {

// The request functions, or nullptr while there is no connection.
inline SocketSender* sender() { return SocketSender::find(); }

// The modal loading frame with callback kind `kind`, with or without its image.
inline void showFrame(int kind, bool withImage = true) {
    auto& f = LoadingFrame::instance();
    f.LoadingFrame_SetCallback_falg(kind);
    if (withImage) f.LoadingFrame_Show();
    else f.LoadingFrame_NoImg_Show();
}

// Whether the guided tutorial runs (out of line: the tutorial's contract is
// then included only where the fleet asks it).
bool tutorialRunning();
inline int guideStep() { return PlayerOptData::instance().getGuidestep(); }
inline int playerLevel() { return PlayerOptData::instance().getLevel(); }
// The guided tutorial's ship upgrade is still to come: the upgrade goes out
// with the step it stores.
inline bool shipUpgradeStepDue() { return tutorialRunning() && guideStep() < 41; }

}  // namespace kh::fleet
