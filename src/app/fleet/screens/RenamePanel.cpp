#include "app/fleet/screens/RenamePanel.h"

#include "app/fleet/ShipSystem.h"
#include "app/game/core/LoadingFrame.h"
#include "app/game/core/io/SocketSender.h"

namespace kh {

std::shared_ptr<RenamePanel> RenamePanel::open() { return buildWithConfirm(kLayout); }

void RenamePanel::confirm() {
    if (name.empty() || !SocketSender::exists()) return;
    if (!shipId.empty() && RenameSystem::exists()) {
        RenameSystem::instance().RenameShip(shipId, name);
        return;
    }
    if (LoadingFrame::exists()) LoadingFrame::instance().LoadingFrame_Show();
    SocketSender::instance().RenameRole(name);
}

void RenamePanel::Wind_Words(int res) { resultToast("panel_rename_txt_", res); }

}  // namespace kh
