/*
 * Takes an invitation code from entry to outcome: the screen opens once, an entered code is
 * confirmed by the player, and the binding's answer comes back to onInvitation as a toast.
 */
#include "app/events/InvitationCodeSystem.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/GiftEventKit.h"
#include "app/events/screens/GiftScreens.h"
#include "app/shell/core/Alerts.h"
#include "app/ports/activities/InvitationCodeBinding.h"
#include "platform/Places.h"

namespace kh {

void InvitationCodeSystem::openPanel() {
    if (open_ || InvitationCodePanel::isOpen()) return;
    // Set before the call so that a second request arriving during the opening is turned away. A
    // failed opening resets it; after a successful one it stays set until onClosePanel.
    open_ = true;
    if (!InvitationCodePanel::open()) open_ = false;
}

bool InvitationCodeSystem::unlock() { return giftkit::level() >= kUnlockLevel; }

void InvitationCodeSystem::invitation(const std::string& code) {
    if (code.empty()) {
        reply::toast("InvitationCodePanel_btn_tips_1");
        return;
    }
    // Kept before the player confirms, so lastCode also returns a code whose confirmation was
    // declined.
    code_ = code;
    Alerts::instance().alertNormal(reply::text("InvitationCodePanel_btn_tips_3", {code}), [code] {
        // The answer may come later, so the callback finds the system again and holds no pointer
        // to this object.
        places::open(ports::InvitationCodeBinding{code, [](bool ok) { InvitationCodeSystem::instance().onInvitation(ok); }});
    });
}

void InvitationCodeSystem::onInvitation(bool ok) {
    if (ok) {
        reply::toast("InvitationCodePanel_btn_tips_0");
        return;
    }
    reply::toast("InvitationCodePanel_btn_tips_1");
    reply::toast("InvitationCodePanel_btn_tips_2");
}

}  // namespace kh
