#pragma once
// The camp change, two screens: the choice of the new camp, then the choice of
// a portrait of that camp. Choosing a camp asks the server for the change; a
// done change moves the camp screen on to the portrait choice (ShowPart), and
// a portrait set with the change closes both.

#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"

namespace kh {

class ChangeCampPanel : public ReplyScreen<ChangeCampPanel> {
public:
    static constexpr const char* kLayout = "panel_changeCamp";
    std::string panelName() const override { return "ChangeCampPanel"; }
    static std::shared_ptr<ChangeCampPanel> open();
    // The next part after the server changed the camp: the portrait choice of
    // the chosen camp. Nothing while the screen is closed or no camp was chosen.
    static void ShowPart();

    int camp = 0;  // the camp asked for, 0 before a choice
};

class ChangeCampHeadPanel : public ReplyScreen<ChangeCampHeadPanel> {
public:
    static constexpr const char* kLayout = "panel_changeCampHead";
    static constexpr int kPortraits = 4;
    std::string panelName() const override { return "ChangeCampHeadPanel"; }
    // The portraits of `camp` (camp * 100 + 1 ..); a tap asks for that portrait.
    static std::shared_ptr<ChangeCampHeadPanel> open(int camp);

    int camp = 0;
    std::vector<int> portraits;
};

}  // namespace kh
