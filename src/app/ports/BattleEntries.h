#pragma once
// Battle entries: what an accepted or refused start reply does before its
// battle. A start reply names a type of its own, which is not always the
// battle type (a spar arrives as 20, the gold island's battle type; the camp
// battles' 10 is also the mail replay's battle type), so its records are
// apart from the battle modes' (BattleModes.h): `BattleEntry`, by the start
// reply's type, turns an accepted reply into the battle type to set up. The
// feature owning the mode adds its entries in its adder; the battle
// controller reads them (ports::records<BattleEntry>()).

#include <functional>
#include <optional>
#include <string>

namespace kh::msg {
class DseBattleStart;
}  // namespace kh::msg

namespace kh::ports {

struct BattleEntry {
    int key = 0;  // the start reply's type
    // The mode's own steps for the battle, and the battle type to set up (0:
    // the mode shows the battle its own way).
    std::function<int(const msg::DseBattleStart&)> enter{};
    // A refused start reply: the mode's steps and its text for the code
    // (none: the battle's own text; empty: the mode showed its own).
    std::function<std::optional<std::string>(int result)> refused{};
};

// A feature's entry, added to the live registry.
void addBattleEntry(BattleEntry entry);
// The record that takes the start reply of battle `type`, or nullptr.
const BattleEntry* battleEntry(int type);

}  // namespace kh::ports
