#include "app/services/GuildActivitySystem.h"

#include "app/base/SceneKit.h"
#include "app/requests/SocketSender.h"
#include "app/shell/core/LoadingFrame.h"

namespace kh {

void GuildActivitySystem::openShaiZi() {
    ShaiZiPanelOpen.set();
    // The dice reply, whatever its code, takes the frame away.
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    scenekit::send([](SocketSender& s) { s.DceGuildRoller(1); });
    scenekit::send([](SocketSender& s) { s.DceGuildRollerRank(); });
}

void GuildActivitySystem::openYanHui() {
    scenekit::send([](SocketSender& s) { s.DceGuildDinnerOpen(2); });
}

}  // namespace kh
