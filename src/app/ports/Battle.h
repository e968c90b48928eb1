#pragma once
// The operations of the battle: its controller, scene, screens and tables of
// scripted battles that other features and the layers below call. Each is a
// typed port (see platform/Port.h) named "Owner.operation", grouped by its
// owner; the owner binds it when the composition root registers the owner, and
// until then the call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class Battle : public Module<Battle> {
public:
    struct {
        Port<void()> CreateMainSeaback{"BattleFieldSystem.CreateMainSeaback"};
    } BattleFieldSystem;
    struct {
        Port<void()> ChangeShipName{"BattleScene.ChangeShipName"};
    } BattleScene;
    struct {
        Port<long long()> init{"BattleSystem.init"};
        Port<void()> startSecondVirtualBattle{"BattleSystem.startSecondVirtualBattle"};
    } BattleSystem;
    struct {
        Port<void(long long)> battleRoundChange{"BattleUI.battleRoundChange"};
    } BattleUI;
    struct {
        Port<void()> init{"BuffSystem.init"};
    } BuffSystem;
    struct {
        Port<void()> processData{"VirtualBattleRoundDataLib.processData"};
    } VirtualBattleRoundDataLib;
    struct {
        Port<bool()> isReplaceVirtualData{"VirtualBattleShipDataLib.isReplaceVirtualData"};
        Port<void()> processData{"VirtualBattleShipDataLib.processData"};
    } VirtualBattleShipDataLib;
};

inline Battle& battle() { return Battle::instance(); }

}  // namespace kh::ports
