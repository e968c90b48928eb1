/*
 * Fills the level-up notice and, once it has closed, dispatches an event with the level it showed;
 * fixed captions and the button are set on opening, the level on each call.
 */
#include "app/battle/screens/PlayerLevelUpPanel.h"

#include "app/base/ScreenPaths.h"
#include "app/kit/BasePanel.h"
#include "app/ports/battle/LevelUpNoticeClosed.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

std::shared_ptr<PlayerLevelUpPanel> PlayerLevelUpPanel::new_(int level) {
    // Read before build(), which leaves the screen open: asked afterwards it would be false, and
    // the captions and the button would stay unset.
    const bool fresh = !isOpen();
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    if (fresh) {
        screenpath::label(root, "txt_title", screenpath::text("panel_level_up_title"));
        screenpath::label(root, "btn_ok/txt_name", screenpath::text("alert_ok"));
        screenpath::onTap(root, "btn_ok/btn_red", [] { close(); });
    }
    p->level = level;
    screenpath::label(root, "txt_level", screenpath::text("panel_level_up_level", {static_cast<long long>(level)}));
    screenpath::label(root, "txt_desc", screenpath::text("panel_level_up_desc"));
    return p;
}

void PlayerLevelUpPanel::setSwallow(bool swallow) {
    auto p = panel();
    if (!p) return;
    p->swallowing = swallow;
    // The stack's touch blocker of this notice stops catching touches while
    // a prompt opened over it needs them.
    for (auto& e : PanelStack::instance().Panel_Stack)
        if (e.instance.get() == p.get() && e.swallow) e.swallow->setVisible(swallow);
}

void PlayerLevelUpPanel::closePanel() {
    // The base close may release this panel, so the level is copied first and no member is read
    // afterwards.
    const int closed = level;
    ReplyScreen<PlayerLevelUpPanel>::closePanel();
    dispatchGameEvent(ports::LevelUpNoticeClosed{closed});
}

}  // namespace kh
