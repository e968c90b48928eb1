#pragma once
// The rename screen: a name entry and a confirm button that sends the rename
// of the player's role, or of one ship when the dock opened it for a ship;
// the reply hands its code to Wind_Words, which shows the text of the code
// and closes the screen on success.

#include "app/base/ReplyScreen.h"

namespace kh::engine {
class EditBox;
}

namespace kh {

class RenamePanel : public ReplyScreen<RenamePanel> {
public:
    static constexpr const char* kLayout = "rename_panel";
    static std::shared_ptr<RenamePanel> open();
    // The result of a rename: 0 closes the screen; every code has its text
    // ("panel_rename_txt_" + code), and code 2 of a rename asked here its own
    // ("panel_rename_txt_own_2": the table's speaks of the guild).
    static void Wind_Words(int res);
    // The name typed so far (tests and the confirm button).
    std::string name;
    // The ship being renamed; empty for the role.
    std::string shipId;
    void confirm();
    std::string panelName() const override { return "RenamePanel"; }
    // The entry the player types the name into.
    engine::EditBox* entry() const { return entry_.get(); }

private:
    void attachEntry();
    std::shared_ptr<engine::EditBox> entry_;
};

}  // namespace kh
