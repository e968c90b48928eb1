#pragma once
// The senior exploration screen's controller: exploration types 3, 4 and 6.

#include "app/fleet/DecorationModeSystem.h"

namespace kh {

class DecorationSeniorSystem : public DecorationModeSystem<DecorationSeniorSystem, 3, 4, 6> {
public:
    static void generateSenior(int type) { send(type); }
    void onGenerateSeniorResult(const msg::DseSoul& pkg) { forward(pkg); }
};

}  // namespace kh
