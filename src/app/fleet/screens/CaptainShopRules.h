#pragma once
// The rules of the captain shop: what a recruitment of one, ten or a hundred
// captains costs and whether the player can pay it, when a free recruitment
// is due, and what the captain exchange allows. The server judges again;
// these checks only spare the player a request that must fail, each with its
// toast.

#include <optional>
#include <string>

#include "app/fleet/DrawPrice.h"

namespace kh::captainshop {

// The recruitment kinds of the shop, in the table's order.
inline constexpr int kJunior = 1;
inline constexpr int kSenior = 2;

// The request's mode of 1, 10 and 100 recruitments (0 for other counts).
int modeFor(int times);
// The price of a kind's recruitments; nothing without its table row.
std::optional<DrawPrice> price(int kind);
// Seconds until the kind's free recruitment is due: 0 when it is due now,
// nothing when the kind has none (no row, no free count or no data yet).
std::optional<long long> freeIn(int kind);
// An item's name (its id when the table has none).
std::string itemName(int itemId);
// "<captain or item> xN": what an exchange gives, named as the reward lists
// name it; empty for an exchange outside the table.
std::string exchangeGives(int exchangeId);
// "<item or gems> xN": what `times` recruitments take, the free one included.
std::string costText(int kind, int times);
// Recruits `times` captains of a kind when the player can pay (a due free
// recruitment pays one); otherwise shows why and sends nothing.
bool tryRecruit(int kind, int times);
// Buys one recruitment item of a kind for gems, when the player has them.
bool tryBuyItem(int kind);

// The captain currencies of the exchange: 1 junior souls, 2 senior souls.
long long souls(int type);
// The exchanges of an id made so far (0 when none is recorded).
int exchangesMade(int id);
// Why the exchange cannot be made (a localisation key), or nothing when it can.
std::optional<std::string> exchangeRefusal(int id);
// Sends the exchange when it can be made; otherwise toasts the refusal.
bool tryExchange(int id);

}  // namespace kh::captainshop
