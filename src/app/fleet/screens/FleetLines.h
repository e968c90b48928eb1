#pragma once
// The one-line rows that the fleet's smaller screens list (base's
// screen::lines) and the success effect of its screens.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/base/LineRows.h"
#include "app/kit/LayoutLoader.h"

namespace kh::fleetui {

using screen::Line;
using screen::lines;

// A screen's success effect: its text in `txt_effect` and the particle
// `particle` at the node `effect` (the text alone when the particle is missing).
void effect(LayoutNode* root, const std::string& textKey, const std::string& particle);

}  // namespace kh::fleetui
