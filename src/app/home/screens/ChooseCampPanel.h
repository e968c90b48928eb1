#pragma once
// The camp choice of role creation: three camps; the choice asks the server
// for the portrait screen of that camp. A created role closes it.

#include "app/base/ReplyScreen.h"

namespace kh {

class ChooseCampPanel : public ReplyScreen<ChooseCampPanel> {
public:
    static constexpr const char* kLayout = "choose_camp_panel";
    static std::shared_ptr<ChooseCampPanel> open();
    static void Close() { close(); }
    std::string panelName() const override { return "ChooseCampPanel"; }
};

}  // namespace kh
