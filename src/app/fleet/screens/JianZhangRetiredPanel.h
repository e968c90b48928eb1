#pragma once
// The dismissal of captains: the captains chosen, confirmed or cancelled. A
// locked captain is refused here. The dismissal reply closes it.

#include <vector>

#include "app/base/ReplyScreen.h"

namespace kh {

class JianZhangRetiredPanel : public ReplyScreen<JianZhangRetiredPanel> {
public:
    static constexpr const char* kLayout = "jianzhang_retired_panel";
    // The dismissal type the server takes for a plain dismissal.
    static constexpr int kFireType = 1;

    static std::shared_ptr<JianZhangRetiredPanel> open(const std::vector<int>& captainIds);
    static void Close() { close(); }
    // Sends the dismissal; nothing and a toast when a chosen captain is locked.
    void confirm();

    const std::vector<int>& chosen() const { return ids_; }
    std::string panelName() const override { return "JianZhangRetiredPanel"; }

private:
    std::vector<int> ids_;
};

}  // namespace kh
