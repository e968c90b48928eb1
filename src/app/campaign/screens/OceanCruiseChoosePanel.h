#pragma once
// The ocean cruise's dispatch chooser for one island: the cruise type (the
// rows of the cruise type table the VIP level allows), its hours, what to
// send (a ship no other island's cruise shares a design with, on islands 1
// to 4; an item held in the bag, on island 5) and an optional captain not on
// another cruise. Start sends the cruise; plan keeps the choice as the
// island's one-key plan. The item island asks for the bag as it opens, and
// its choices follow the bag's contents as they come.

#include <memory>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

class OceanCruiseChoosePanel : public ReplyScreen<OceanCruiseChoosePanel> {
public:
    static constexpr const char* kLayout = "ocean_cruise_choose_panel";
    static std::shared_ptr<OceanCruiseChoosePanel> open(int island);
    // The cruise started: the chooser closes.
    static void onCloseBtnClicked() { close(); }

    // The hours a cruise type offers ("4|8|12" in its time column).
    static std::vector<int> hoursOf(int type);

    int island = 1;
    std::vector<int> types, candidates, captains;  // captains[0] is 0: none
    std::size_t type = 0, hours = 0, candidate = 0, captain = 0;
    std::string panelName() const override { return "OceanCruiseChoosePanel"; }

    // The choice as (type, hours, item, captain); nothing while one is missing.
    struct Choice {
        int type = 0, hours = 0, item = 0, captain = 0;
    };
    std::optional<Choice> choice() const;

private:
    Subscription bagRead_;  // the item island's choices follow the bag
    void gather();
    void redraw();
    void step(const char* what, int by);
};

}  // namespace kh
