/*
 * Forwards the hub's cards to the shared record store, moving each added card in rather than
 * copying it.
 */
#include "app/ports/HubCards.h"

#include <utility>

#include "app/ports/Records.h"

namespace kh::ports {

void addHubCard(HubCard card) { records<HubCard>().add(std::move(card)); }
const HubCard* hubCard(const std::string& key) { return records<HubCard>().find(key); }
const std::vector<HubCard>& hubCards() { return records<HubCard>().all(); }

}  // namespace kh::ports
