/*
 * Keeps the interruption holders as records and asks them in turn until one answers true.
 */
#include "app/ports/HeldInterruptions.h"

#include <utility>

#include "app/ports/Records.h"

namespace kh::ports {

void addInterruptionHolder(std::string key, std::function<bool()> holds) {
    records<InterruptionHolder>().add({std::move(key), std::move(holds)});
}

bool interruptionsHeld() {
    auto* holders = Module<Records<InterruptionHolder>>::find();
    if (holders == nullptr) return false;
    // A record whose function is empty counts as not holding, since calling an empty std::function
    // throws.
    for (const auto& h : holders->all())
        if (h.holds && h.holds()) return true;
    return false;
}

}  // namespace kh::ports
