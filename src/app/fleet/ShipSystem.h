#pragma once
// The controller of the player's ships: the ship-type vocabulary of the whole
// fleet side, the opening of the dock and the shipyard (arm, request, open on
// the first ship or soldier list reply), and every ship action of those
// screens as a request (three of them as tutorial checkpoints while the
// guided tutorial runs). It keeps no ship data: ships, line-up and soldiers
// live in ShipOptData.

#include <optional>
#include <string>

#include "fleet_records.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ShipSystem : public Module<ShipSystem> {
public:
    static constexpr int SHIP_TYPE_BB = 1, SHIP_TYPE_CB = 2, SHIP_TYPE_CV = 3, SHIP_TYPE_CVL = 4, SHIP_TYPE_CA = 5,
                         SHIP_TYPE_CL = 6, SHIP_TYPE_DD = 7, SHIP_TYPE_SS = 8, SHIP_TYPE_CANNON = 9;

    // "BB" to "SS" for types 1-8; nothing for cannon units and any other value.
    static std::optional<std::string> getShipTypeStrByType(int shipType);

    // ---- opening ----
    // Seconds a pending screen waits for its list; a list that never comes
    // must not leave it to be opened by some later, unrelated list.
    static constexpr long long kPendingWatchdog = 12;
    void SetShipSystem_Open(std::optional<int> mode);
    // The first ship or soldier list after arming opens the pending screen
    // (once: a screen already open is not made again); the mode is cleared
    // in every case.
    void openPanel();
    void setIsFromHSSR(bool flag) { isFromHSSR = flag; }
    void setCombineType(std::optional<int> type) { combineType = type; }
    // The screens report their closing.
    void SetDock_Open() { Dock_Open = false; }
    void SetShipyard_Open() { Shipyard_Open = false; }
    // The ship-obtained presentation: touches off, then on the next frame the
    // presentation opens over the top screen (the build reply closes it).
    void OpenShipGet(const msg::ShipData& ship);
    // The presentation waits for its frame; the build reply cancels it.
    bool shipGetPending = false;

    // ---- ship actions ----
    void BuildingShipByid(int id, const std::string& name);
    void RemouldShipByid(const std::string& id);
    // A remould refused for want of blueprints: the outcome screen of the ship
    // last asked for tells what its remould yields and where the blueprints drop.
    void showRemouldWants();
    void GetTactic();
    void SetTactic(const std::vector<std::string>& shipids);
    void UpgradeShipByid(const std::string& id, bool all);
    void RetiredShipByid(const std::string& id, int type);
    void SaveTrainShipByid(const std::string& id, bool besave);
    void TrainShipByid(const std::string& id, int type);
    void SetSolider(const std::string& id, int pos);
    void SkillUpgrade(const std::string& shipid, int skillid, std::optional<bool> isrestore = std::nullopt);
    void SkillUpgradeAuTo(const std::string& shipid, int skillid, int skilltype);
    void SetCaption(const std::string& captionid);
    void SetAutoEquipSoldier(int pos);

    std::optional<int> ShipSystem_Open;
    bool Dock_Open = false;
    bool Shipyard_Open = false;
    bool Dock_Train_open = false;
    bool isFromHSSR = false;
    std::optional<int> combineType;
    int trainType = 1;
    std::optional<int> AutoSkillType;
    int PaperChangeDiscountTime = 0;

private:
    int arming_ = 0;
    std::string remouldAsked_;  // the ship of the last remould asked for
};

// The rename of a ship or of the player's role; the replies hand `res` to
// the rename screen.
class RenameSystem : public Module<RenameSystem> {
public:
    void RenameShip(const std::string& id, const std::string& name);
    void RenameRole(const std::string& name);
};

}  // namespace kh
