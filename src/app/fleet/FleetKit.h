#pragma once
// What the fleet controllers share: the request functions when a connection
// exists, the loading frame's kinds and the player's level and purse.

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

inline int playerLevel() { return PlayerOptData::instance().getLevel(); }

}  // namespace kh::fleet
