#pragma once

namespace kh::ports {

// The server fitted a part (DseEquipParts with result 0). `listOpen`: the
// fitting list that asked for it still stands (it is redrawn after the
// listeners, if it still stands then).
struct PartFitted {
    static constexpr const char* kName = "PartFitted";
    bool listOpen = false;
};

}  // namespace kh::ports
