#pragma once
// The recycling preview: the gold, remould material and items a reduction
// or a decomposition returns. Opened for the piece of the open detail
// screen, its confirmation reduces or decomposes that piece; a batch preview
// (no single piece shown) is shown only.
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

    // The piece a confirmation reduces or decomposes, or "" for a preview only.
    const std::string& piece() const { return piece_; }
    std::string panelName() const override { return "JingGongRetiredPanel"; }

private:
    std::string piece_;
    int type_ = 0;  // the preview's kind, as the detail screen asked for it
};

}  // namespace kh
