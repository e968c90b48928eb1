#pragma once
// The combat-mode hub's cards as it shows them: each mode's record with its
// gate at the build, in display order. Apart from the hub's screen, so that
// a source that opens the hub or taps a card does not read the card records.

#include <vector>

#include "app/ports/HubCards.h"

namespace kh {

// A card as the hub shows it: the mode's record and its gate at the build.
struct ShownCard {
    ports::HubCard card;
    ports::HubCardGate gate;
};

// The cards of a list in display order: open cards first, each group by its
// order, from the registered records.
std::vector<ShownCard> hubCards(ports::HubList list);

}  // namespace kh
