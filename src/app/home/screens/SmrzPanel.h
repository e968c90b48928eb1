#pragma once
// The identity check: the state the server reports (whether a check is
// needed, its state and whether its reward was taken), refreshed by every
// identity reply while the screen is open. While the check is to be done,
// the player's date of birth is entered and submitted for it. The birth
// date never appears in a label or a log line.

#include <optional>

#include "app/base/ReplyScreen.h"
#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

// What outlives the screen: the last identity reply (a copy) and whether the
// home port offers the screen; added with the home port's modules.
class SmrzPanelState : public Module<SmrzPanelState> {
public:
    std::optional<msg::DseIdentity> state;
    bool needShow = false;
};

class SmrzPanel : public ReplyScreen<SmrzPanel> {
public:
    static constexpr const char* kLayout = "smrz_panel";
    // Opening clears the offer: the home port asks once a second.
    static std::shared_ptr<SmrzPanel> open();
    // Keeps the state of the reply and redraws the screen when it is open;
    // a reply that asks for the check while the screen is closed offers it.
    static void processData(const msg::DseIdentity& pkg);
    static bool needShowPanel();
    static const std::optional<msg::DseIdentity>& state();
    std::string panelName() const override { return "SmrzPanel"; }

    // Submits the date of birth entered; an empty entry, or one that names no
    // day that exists and has come, is told and sends nothing.
    void submit();

private:
    void draw();
    void addBirthdayBox();
    std::string birthday_;
};

}  // namespace kh
