#pragma once
// The combat-mode hub's way-back entries of the versus modes: a battle or a
// contest screen returns over the hub to its mode, which the versus features
// bind for their own cards (the arena, plunder, the cross-server contests,
// the ocean battle). Each is a typed port (see platform/Port.h) named
// "ActiveGamePanel.operation"; until it is bound the call does nothing.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class Pve : public Module<Pve> {
public:
    struct {
        Port<void()> fun_AltanticeBattle{"ActiveGamePanel.fun_AltanticeBattle"};
        Port<void()> fun_Arena{"ActiveGamePanel.fun_Arena"};
        Port<void(long long)> fun_GlobalArean{"ActiveGamePanel.fun_GlobalArean"};
        Port<void()> fun_GlobalGuildBattle{"ActiveGamePanel.fun_GlobalGuildBattle"};
        Port<void()> fun_NewAdd_1{"ActiveGamePanel.fun_NewAdd_1"};
        Port<void()> fun_WorldBattleBack{"ActiveGamePanel.fun_WorldBattleBack"};
        Port<void(bool)> setGlobalAreanFlag{"ActiveGamePanel.setGlobalAreanFlag"};
    } ActiveGamePanel;
};

inline Pve& pve() { return Pve::instance(); }

}  // namespace kh::ports
