#pragma once
// Stepping between the filled slots of a fleet position (precision
// equipment, medals): the filled slot before and after the current one.

#include <algorithm>
#include <optional>
#include <vector>

namespace kh {

struct SlotSteps {
    bool hasPrev = false, hasNext = false;
    std::optional<int> prev, next;
    bool operator==(const SlotSteps&) const = default;

    // `filled` in slot order; nothing when `current` is not among them.
    static SlotSteps around(const std::vector<int>& filled, int current) {
        auto at = std::find(filled.begin(), filled.end(), current);
        if (at == filled.end()) return {};
        SlotSteps out;
        if (at != filled.begin()) out.prev = *(at - 1);
        if (at + 1 != filled.end()) out.next = *(at + 1);
        out.hasPrev = out.prev.has_value();
        out.hasNext = out.next.has_value();
        return out;
    }
};

}  // namespace kh
