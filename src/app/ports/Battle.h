#pragma once
// The operations of the battle: its controller, scene, screens and tables of
// scripted battles that other features and the layers below call. Each is a
// typed port (see platform/Port.h) named "Owner.operation", grouped by its
// owner; the owner binds it when the composition root registers the owner, and
// until then the call does its least behaviour.

#include <string>
#include <optional>
#include <vector>

#include <common.pb.h>

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::engine {
class Node;
}

namespace kh::ports {

class Battle : public Module<Battle> {
public:
    struct {
        // Closes the peak challenge's result screen when it is open (its
        // automatic match goes on without it).
        Port<void()> closePanelOnClick{"BattleOverDFTZPanel.closePanelOnClick"};
    } BattleOverDFTZPanel;

    struct {
        // Adds the home port's sea to the container (its lowest child).
        Port<void(engine::Node* container)> CreateMainSeaback{"BattleFieldSystem.CreateMainSeaback"};
    } BattleFieldSystem;
    struct {
        Port<void()> ChangeShipName{"BattleScene.ChangeShipName"};
    } BattleScene;
    struct {
        // The scripted first battle of the first-start demo.
        Port<void()> startVirtualBattle{"BattleSystem.startVirtualBattle"};
        // The replay of a battle report: the scene with the two line-ups, then its rounds.
        Port<void(const msg::TacticInfo& attacker, const msg::TacticInfo& defender)> EmailRepalybattleInit{
            "BattleSystem.EmailRepalybattleInit"};
        Port<void(const msg::BattleInfo& info)> battlePlay{"BattleSystem.battlePlay"};
        // The ocean battle's port battle: the two line-ups and the grade of the whole record.
        Port<void(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int grade)> initCannonBattleInit{
            "BattleSystem.initCannonBattleInit"};
        // The side modes that bring their own battle reports set the fight up.
        Port<void(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int stars,
                  const std::vector<msg::DropData>& drops)>
            initPoltBattleInit{"BattleSystem.initPoltBattleInit"};
        Port<void(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int stars)>
            initGoldIslandBattleInit{"BattleSystem.initGoldIslandBattleInit"};
        // A guild transport robbery's battle: the robber left, the robbed team right.
        Port<void(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int stars, int gold)>
            initGuildTransportBattleInit{"BattleSystem.initGuildTransportBattleInit"};
        // A peak-challenge duel: with the scene switch, or set up in place to show the result at once.
        Port<void(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int stars)> initDFTZBattleInit{
            "BattleSystem.initDFTZBattleInit"};
        Port<void(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int stars)> initDFTZBattleSkipInit{
            "BattleSystem.initDFTZBattleSkipInit"};
        // Ends the battle; 1 skips the rest of a chain.
        Port<void(std::optional<int>)> endBattle{"BattleSystem.endBattle"};
        // The global arena's raid: the result (3 won, 0 lost) and the gold gained.
        Port<void(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int result, int gold)>
            initDaXiYangBattle{"BattleSystem.initDaXiYangBattle"};
        // The replay of a cross-server arena bout, the attacker on the left.
        Port<void(const msg::TacticInfo& attacker, const msg::TacticInfo& defender)> WorldBattleRepalybattleInit{
            "BattleSystem.WorldBattleRepalybattleInit"};
        // A cross-server guild battle's replay: the attacker on the player's side.
        Port<void(const msg::TacticInfo& attacker, const msg::TacticInfo& defender)> initGlobalGuildBattle{
            "BattleSystem.initGlobalGuildBattle"};
        // A rush-hour ladder fight: the attacker on the left and whether it won.
        Port<void(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, bool attackWin)> RushHourbattleInit{
            "BattleSystem.RushHourbattleInit"};
        // The replay of a guild tournament battle, with the stars it won.
        Port<void(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int stars)> NewGuildBattleRepalyInit{
            "BattleSystem.NewGuildBattleRepalyInit"};
        // The campaign's fights and sweeps.
        Port<void(int stageId)> sendMainBattleStart{"BattleSystem.sendMainBattleStart"};
        Port<void(int stageId, int sweepType)> sendMainSweepBattleStart{"BattleSystem.sendMainSweepBattleStart"};
        Port<void(int stageId, int sweepType)> sendMainSpeSweepBattleStart{"BattleSystem.sendMainSpeSweepBattleStart"};
        Port<void(int campaignId)> sendMainSpecialBattleStart{"BattleSystem.sendMainSpecialBattleStart"};
        Port<void(double exp, double gold)> setFirstBaseData{"BattleSystem.setFirstBaseData"};
        // Whether the battle that just ended goes on to the next stage.
        Port<bool()> isNextStage{"BattleSystem.isNextStage", false};
    } BattleSystem;
    struct {
        // Counts a fight that a side mode's own reply reports (its attacker
        // and the rounds of each of its battles) for the result screens.
        Port<void(const msg::TacticInfo& attacker, const std::vector<const msg::BattleInfo*>& battles)> tally{
            "BattleResultSystem.tally"};
        // Whether the left side won the fight being counted.
        Port<void(bool)> setLeftWin{"BattleResultSystem.setLeftWin"};
    } BattleResultSystem;
    struct {
        Port<void(int)> battleRoundChange{"BattleUI.battleRoundChange"};
    } BattleUI;
    struct {
    } BuffSystem;
    struct {
        Port<bool()> isReplaceVirtualData{"VirtualBattleShipDataLib.isReplaceVirtualData"};
    } VirtualBattleShipDataLib;
};

inline Battle& battle() { return Battle::instance(); }

}  // namespace kh::ports
