#pragma once
// The anniversary double-reward notice (activity 94 of the catalogue): the
// event's dates and its three double-reward offers, each with a button into
// the combat mode concerned (pirates, transport line, oil-field defence). It
// sends nothing of its own; opening it clears the day's red dot of its entry.

#include <memory>
#include <optional>
#include <string>

#include "app/base/ReplyScreen.h"

namespace kh {

class ActivityAnnualDoublePanel : public ReplyScreen<ActivityAnnualDoublePanel> {
public:
    static constexpr const char* kLayout = "panel_activity_annual_double_1";
    static constexpr int kEntry = 94;
    static constexpr int kOffers = 3;

    // An offer button's way into its mode: the player level it needs and the
    // adviser's index of the mode the hub opens.
    struct Offer {
        int level = 0;
        int target = 0;
    };
    // The offer of button 1 to 3 (pirates, transport line, oil-field defence).
    static std::optional<Offer> offerOf(int button);

    // A second open while it is open does nothing.
    static std::shared_ptr<ActivityAnnualDoublePanel> open();
    // The press of an offer button: below its level a toast and the notice
    // stays; otherwise the notice closes and the hub opens on the mode.
    static void pressOffer(int button);

    void closePanel() override;
    std::string panelName() const override { return "ActivityAnnualDoublePanel"; }
};

}  // namespace kh
