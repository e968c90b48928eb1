#pragma once
// The one-key plunder: the options dialog (draw the friends' electricity
// gifts, use plunder tokens; the tokens held) that starts the run on the
// current piece of the target screen, and the report of the run.

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"
#include "equipment.pb.h"

namespace kh {

class AlertAutoPlunderPanel : public ReplyScreen<AlertAutoPlunderPanel> {
public:
    static constexpr const char* kLayout = "alert_AutoPlunder";
    static std::shared_ptr<AlertAutoPlunderPanel> open();
    std::string panelName() const override { return "AlertAutoPlunderPanel"; }
};

class AlertAutoPlunderResultPanel : public ReplyScreen<AlertAutoPlunderResultPanel> {
public:
    static constexpr const char* kLayout = "alert_auto_plunder_result";
    // Shows the report (opening the dialog when it is closed); the pieces and
    // the plunder screens are asked for again, since the run changed them.
    static void PkgFresh(const msg::DseRobberyOneKey& pkg);
    std::string panelName() const override { return "AlertAutoPlunderResultPanel"; }
    // The report's lines and what the run yielded.
    static std::string report(const msg::DseRobberyOneKey& pkg);
    static std::string drops(const msg::DseRobberyOneKey& pkg);
    const msg::DseRobberyOneKey& shown() const { return pkg_; }

private:
    msg::DseRobberyOneKey pkg_;
};

}  // namespace kh
