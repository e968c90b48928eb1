#pragma once
// The invitation code: from level 10 the player enters a friend's code once.
// An empty code is refused before anything is asked; otherwise the player
// confirms and the activity framework binds the code.

#include <string>

#include "platform/ModuleSet.h"

namespace kh {

class InvitationCodeSystem : public Module<InvitationCodeSystem> {
public:
    static constexpr int kUnlockLevel = 10;

    // Opens the code screen unless it is open or asked for already.
    void openPanel();
    // The screen closed.
    void onClosePanel() { open_ = false; }
    static bool unlock();
    // The code entered: refused when empty, else confirmed and bound.
    void invitation(const std::string& code);
    // The binding's outcome.
    void onInvitation(bool ok);
    const std::string& lastCode() const { return code_; }

private:
    bool open_ = false;
    std::string code_;
};

}  // namespace kh
