#pragma once

namespace kh::ports {

// The camp war's entry request went out: its state replies open the war.
struct CampBattleEntrySent {
    static constexpr const char* kName = "CampBattleEntrySent";
};

}  // namespace kh::ports
