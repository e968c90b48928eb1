#pragma once
// The full-assault board: the dealt task, its progress and reward, the
// day's claims, and the buttons to claim, deal a new task, go to the task,
// and take the ultimate reward.

#include <memory>

#include "app/base/ReplyScreen.h"

namespace kh {

class FullAssaultPanel : public ReplyScreen<FullAssaultPanel> {
    friend class ReplyScreen<FullAssaultPanel>;  // its redrawOpen calls redraw
public:
    static constexpr const char* kLayout = "full_assault_panel";
    static std::shared_ptr<FullAssaultPanel> open();
    static void refresh();
    std::string panelName() const override { return "FullAssaultPanel"; }

private:
    void redraw();
};

}  // namespace kh
