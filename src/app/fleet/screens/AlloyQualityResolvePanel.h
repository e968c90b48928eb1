#pragma once
// The choice by level of the alloys to resolve ("alert_quality_resolve_alloy"),
// over the alloy resolve screen: box N (1-7) takes the alloys of level N, the
// select-all box ticks or clears all seven and follows them. The confirmation
// adds every alloy of the ticked levels that the resolve screen offers (free
// and unlocked: a fitted or locked alloy is never taken) to its ticks; the
// top level is never taken in a batch, only by its own tick.

#include <array>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"

namespace kh {

class AlloyQualityResolvePanel : public ReplyScreen<AlloyQualityResolvePanel> {
public:
    static constexpr const char* kLayout = "alert_quality_resolve_alloy";
    static constexpr int kBoxes = 7;
    using Ticks = std::array<bool, kBoxes>;

    static std::shared_ptr<AlloyQualityResolvePanel> open();
    std::string panelName() const override { return "AlloyQualityResolvePanel"; }

    // The resolvable alloys whose level is ticked, in the resolve list's order.
    static std::vector<std::string> chosenAlloys(const Ticks& ticks);

    // Box 1-7 takes its state; select all follows the seven.
    void tick(int box, bool on);
    void tickAll(bool on);
    // Adds the chosen alloys to the resolve screen's ticks and closes; a toast
    // and the dialog stays when the ticked levels hold no alloy.
    void confirm();

    Ticks ticks{};

private:
    void show();
};

}  // namespace kh
