#pragma once
// The shopping festival's recharge notice (activity 15 of the catalogue):
// when the festival starts, what it offers, and the way to the recharge
// screen. It sends nothing of its own. While it is open the process-wide
// notice flag reads true.

#include <ctime>
#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"

namespace kh {

class Activity1111Panel : public ReplyScreen<Activity1111Panel> {
public:
    static constexpr const char* kLayout = "panel_activity1111";
    static constexpr int kEntry = 15;

    // A second open while it is open does nothing.
    static std::shared_ptr<Activity1111Panel> open();
    // The festival's start line of a start time broken down in the device's
    // time zone: the year, month and day after their texts, then the hour.
    static std::string startLine(const std::tm& start);
    // True from the notice's opening to its closing.
    static bool& panel_open_flag();

    void closePanel() override;
    std::string panelName() const override { return "Activity1111Panel"; }
};

}  // namespace kh
