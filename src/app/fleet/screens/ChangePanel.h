#pragma once
// The exchange dialog of one blueprint: the blueprint, the pieces held, the
// discounted exchanges left, and the exchange itself in the mode the caller
// gives (1 an ordinary exchange, 2 a discounted one). The shipyard shows
// the reply's result; the dialog closes once the exchange is sent.

#include "app/base/ReplyScreen.h"

namespace kh {

class ChangePanel : public ReplyScreen<ChangePanel> {
public:
    static constexpr const char* kLayout = "paper_change_panel";
    static std::shared_ptr<ChangePanel> open(int paperId, int mode);
    std::string panelName() const override { return "ChangePanel"; }
    void exchange();

    int paperId = 0;
    int mode = 1;
};

}  // namespace kh
