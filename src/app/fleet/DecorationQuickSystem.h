#pragma once
// The quick exploration screen's controller: exploration types 2, 5 and 7.

#include "app/fleet/DecorationModeSystem.h"

namespace kh {

class DecorationQuickSystem : public DecorationModeSystem<DecorationQuickSystem, 2, 5, 7> {
public:
    static void generateQuick(int type) { send(type); }
    void onGenerateQuickResult(const msg::DseSoul& pkg) { forward(pkg); }
};

}  // namespace kh
