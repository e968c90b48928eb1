#pragma once
// The numbers that rise over a screen after an upgrade: the labels on the
// alert layer, in the order they were put there.

#include <string>
#include <vector>

#include "app/kit/UiLayers.h"
#include "engine/Label.h"

namespace kh::test {

inline std::vector<std::string> risingNumbers() {
    std::vector<std::string> out;
    for (const auto& c : UiLayers::instance().layer(UiLayers::Alert)->getChildren())
        if (auto* l = dynamic_cast<engine::Label*>(c.get())) out.push_back(l->getString());
    return out;
}

}  // namespace kh::test
