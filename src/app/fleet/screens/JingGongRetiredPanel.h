#pragma once
// The reduction preview: the gold, remould material and items a reduction
// returns. Opened for the piece of the open detail screen, its confirmation
// reduces that piece; a batch preview (no single piece shown) is shown only.
// The screen keeps its own copy of the preview.

#include <string>

#include "app/base/ReplyScreen.h"
#include "equipment.pb.h"

namespace kh {

class JingGongRetiredPanel : public ReplyScreen<JingGongRetiredPanel> {
public:
    static constexpr const char* kLayout = "jinggong_retired_panel";

    static std::shared_ptr<JingGongRetiredPanel> open(const msg::DseReductionSeikoInfo& preview);
    void confirm();

    // The piece a confirmation reduces, or "" for a preview only.
    const std::string& piece() const { return piece_; }
    std::string panelName() const override { return "JingGongRetiredPanel"; }

private:
    std::string piece_;
};

}  // namespace kh
