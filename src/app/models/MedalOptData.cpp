#include "app/models/MedalOptData.h"

#include "app/models/PlayerOptData.h"
#include "app/models/ports/ModelPorts.h"
#include "app/models/tables/ModelTables.h"

namespace kh {

void MedalOptData::processServerData(const msg::DseMedalData& pkg) {
    juniorstar_ = pkg.juniorstar();
    seniorstar_ = pkg.seniorstar();
    const int from = medal_;
    const int to = pkg.medal();
    const bool several = to - from > 1;
    medal_ = to;

    const auto& player = PlayerOptData::instance();
    if (player.getLevel() < OPEN_LEVEL) return;

    auto& p = modelPorts();
    bool canBuy = false;
    if (auto next = tables().MedalDataLib.getDataByMedal(medal_ + 1)) {
        const int stars = next->costType == 1 ? juniorstar_ : seniorstar_;
        canBuy = stars >= next->costStars && player.getGold() >= static_cast<double>(next->costGold);
    }
    p.CanUseSystem.medalUseFlag = canBuy;

    if (isOpen_) {
        if (several) {
            p.MedalPanel.decWindWord(from, to);
            p.MedalPanel.levelUpSoMuch();
        } else {
            p.MedalPanel.medalAction();
        }
    }
    if (isToOpen_) {
        p.MedalPanel.open();
        isToOpen_ = false;
    }
}

}  // namespace kh
