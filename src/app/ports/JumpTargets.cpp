/*
 * Stores jump targets under kind and number together, and builds one-shot hub links whose arming
 * and running share one flag.
 */
#include "app/ports/JumpTargets.h"

#include <memory>
#include <utility>

#include "app/ports/Records.h"

namespace kh::ports {

bool armHubLink(int number) {
    const auto* t = records<JumpTarget>().find(JumpKey{JumpKind::HubLink, number});
    // A link that exists but has no arm function also answers false.
    if (!t || !t->arm) return false;
    t->arm();
    return true;
}

JumpTarget oneShotHubLink(int number, std::function<void()> open) {
    // Shared, because go and arm are separate closures, and copies of the target must see the same
    // flag.
    auto armed = std::make_shared<bool>(false);
    return {{JumpKind::HubLink, number}, {}, [armed, open = std::move(open)] {
                // The flag is cleared before open runs, so arming twice still opens once.
                if (std::exchange(*armed, false)) open();
            },
            std::nullopt, [armed] { *armed = true; }};
}

void addJumpTarget(JumpTarget target) { records<JumpTarget>().add(std::move(target)); }
const JumpTarget* jumpTarget(JumpKind kind, int number) { return records<JumpTarget>().find(JumpKey{kind, number}); }
const std::vector<JumpTarget>& jumpTargets() { return records<JumpTarget>().all(); }

}  // namespace kh::ports
