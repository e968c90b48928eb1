#pragma once
// The result of fifty explorations, which can repeat: while `isRepeat`
// holds, every successful result starts the next fifty (through the
// controller's callback) until the player stops it, an exploration fails
// (the reply table clears the flag) or the medal store is full. Leaving the
// screen (OK) stops it too, and the answer of the fifty then out opens
// nothing.

#include "app/fleet/DecorationFiftyResultSystem.h"
#include "app/fleet/screens/DecorationResultScreen.h"

namespace kh {

class DecorationFiftyResultPanel
    : public DecorationResultScreen<DecorationFiftyResultPanel, DecorationFiftyResultSystem> {
public:
    static constexpr const char* kLayout = "decoration_fifty_result_panel";

    static std::shared_ptr<DecorationFiftyResultPanel> open(const msg::DseSoul& pkg, int cost);
    // The repeat flag; it lives in the fifty results' controller, where a
    // failed exploration clears it (off while there is none).
    static bool isRepeat();
    // Starts or stops repeating; starting runs the next fifty at once.
    static void setRepeat(bool repeat);
    // The repeat button's caption follows the flag (nothing while closed).
    static void redrawRepeat();

    void closePanel() override;
    std::string panelName() const override { return "DecorationFiftyResultPanel"; }
    void show(const msg::DseSoul& pkg, int cost) override;

private:
    static void storeRepeat(bool repeat);
    void drawRepeat();
};

}  // namespace kh
