#pragma once
// The training of one precision piece: its four trained values, and after a
// training the four values it offered, to keep or to discard; then training
// once more. The piece update refreshes it (refreshCurPanel).

#include "app/fleet/screens/SeikoScreen.h"

namespace kh {

class JingGongKFPanel : public SeikoScreen<JingGongKFPanel> {
public:
    static constexpr const char* kLayout = "jinggong_kf_panel";
    // The forge type of a training.
    static constexpr int kTrain = 1;

    static std::shared_ptr<JingGongKFPanel> open(const std::string& pieceId);
    static void refreshCurPanel() { redraw(); }
    void train();
    // Keeps (true) or discards the values the last training offered.
    void settle(bool keep);
    // A training's values wait to be kept or discarded.
    static bool pending(const JinggongOptData::Entry& e);

    void draw(const JinggongOptData::Entry& e);
    std::string panelName() const override { return "JingGongKFPanel"; }
};

}  // namespace kh
