#pragma once
// The recharge rebate (activity 48): holds the rebate data the server pushes,
// for the rebate screen.

#include <optional>

#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class CZFLSystem : public Module<CZFLSystem> {
public:
    static constexpr int kId = 48;
    // The catalogue entry: asks to enter; the reply opens the rebate screen.
    void OpenPanel();
    void SetData(const msg::DseRechargeBackGiftData& pkg) { Data = pkg; }

    std::optional<msg::DseRechargeBackGiftData> Data;
};

}  // namespace kh
