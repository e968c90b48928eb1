#pragma once
// The places a player is sent to by a number. The mode that owns a target
// registers it (`ports::records<JumpTarget>()`) in its feature's adder; a
// caller looks the number up and runs it, and a number without a record does
// what that caller does for an unknown number.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/ports/HubCards.h"
#include "app/ports/Records.h"

namespace kh::ports {

enum class JumpKind {
    // A combat mode reached over the combat-mode hub, numbered as the
    // adviser's gain-resource items (2 pirate lines ... 28 guild boss):
    // `check` answers before the player leaves, `go` runs once the hub is up.
    HubMode,
    // A link another screen left for the combat-mode hub: the hub, when it
    // is built, runs every link's `go` by rising number; a `go` with no link
    // left does nothing.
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
};

// The target of a number, or nullptr.
inline const JumpTarget* jumpTarget(JumpKind kind, int number) {
    return records<JumpTarget>().find(JumpKey{kind, number});
}

}  // namespace kh::ports
