#pragma once
// Helpers shared by the kit's panel sources: the panel stack where one is
// live, and the configured UI image folder.

#include <string>

#include "app/shell/core/Config.h"
#include "app/kit/BasePanel.h"

namespace kh::panel_local {

inline PanelStack* stack() { return PanelStack::find(); }
inline std::string uiPath() { return Config::instance().UI_PATH; }

}  // namespace kh::panel_local
