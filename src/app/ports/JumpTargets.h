#pragma once
// The places a player is sent to by a number. The mode that owns a target
// registers it (`ports::addJumpTarget`) in its feature's adder; a
// caller looks the number up and runs it, and a number without a record does
// what that caller does for an unknown number.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>


namespace kh::ports {

enum class HubList;  // HubList.h

enum class JumpKind {
    // A combat mode reached over the combat-mode hub, numbered as the
    // adviser's gain-resource items (2 pirate lines ... 28 guild boss):
    // `check` answers before the player leaves, `go` runs once the hub is up.
    HubMode,
    // A link another screen left for the combat-mode hub: the screen arms it
    // (`arm`) and sends the player to the hub; the hub, when it is built,
    // runs every link's `go` by rising number, and a `go` takes its link once
    // (with none armed it does nothing). The numbers, in the hub's order:
    // 1 plunder, 2 arena, 3 pirate lines, 4 transport lines, 5 oil field,
    // 6 camp war, 7 cross-server camp war, 8-10 the guild war's ranking and
    // panels, 11 armada, 12 armada ranking, 13 stage tower, 14 quiz,
    // 15 offshore exercise, 16 fleet raid, 17 plane stages, 18 ocean cruise,
    // then the achievements' 19 arena, 20 oil field, 21 pirate lines,
    // 22 transport lines, 23 gold island, 24 plot copy, the refit screen's
    // 25 fleet raid, and last (26) the adviser's jump.
    HubLink,
};

struct JumpKey {
    JumpKind kind = JumpKind::HubMode;
    int number = 0;
    bool operator==(const JumpKey&) const = default;
};

struct JumpTarget {
    JumpKey key;
    // Whether the target is open now, and the text a refused jump shows
    // (empty: none); none: always open.
    std::function<std::pair<bool, std::string>()> check;
    std::function<void()> go;
    // The hub's list the target is on (none: the list is left as it is).
    std::optional<HubList> list = std::nullopt;
    // A hub link: arms it for the next hub build (none: armed by its owner).
    std::function<void()> arm = {};
};

// Arms a hub link; false when no feature offers it.
bool armHubLink(int number);

// A one-shot hub link of its own: armed by the screen that sends the player
// to the hub, taken by the hub's next build, which then runs `open`.
JumpTarget oneShotHubLink(int number, std::function<void()> open);

// Adds a target (a later target of one key replaces the earlier one).
void addJumpTarget(JumpTarget target);
// The target of a number, or nullptr.
const JumpTarget* jumpTarget(JumpKind kind, int number);
// Every target, in the order they were added.
const std::vector<JumpTarget>& jumpTargets();

}  // namespace kh::ports
