#pragma once
// The player's warships: every ship owned, the battle line-up (slots 1-8 and
// the bench places 9-10), the own fleet roster (fleet slots 1-10, support
// slots 11-14) and, while another player's fleet is looked at, that player's
// roster. Derives a ship's combat power and the support bonus.
//
// Entries are shared: the own roster holds the very entries of the ship list,
// so a replaced list leaves the roster pointing at entries that still live.
// The own and the scouted flagship are kept apart.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/models/tables/ModelTables.h"
#include "common.pb.h"
#include "fleet.pb.h"
#include "fleet_records.pb.h"
#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ShipOptData : public Module<ShipOptData> {
public:
    using ServerRecord = std::variant<msg::ShipData, msg::BattleShip, msg::ScoutShip>;
    struct Entry {
        std::optional<ShipRow> baseData;
        std::optional<ShipModelRow> modelData;
        ServerRecord serverData;  // the entry's own copy

        std::string id() const;
        int shipid() const;
        int level() const;
        const std::string& name() const;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    // One roster slot's equipment. The own roster copies the SoldierData; a
    // scouted roster carries the ship's type id in `shipid`.
    struct SoliderSlot {
        std::string shipid = "0";
        std::vector<std::string> partslist;
        std::vector<std::string> soullist;
        int captainid = 0;
        int isreserveship = 0;
        std::vector<std::string> seikolist;
    };
    struct RosterEntry {
        EntryPtr shipdata;
        SoliderSlot soliderdata;
    };

    struct ShowName {
        std::string shipname;
        std::optional<std::string> remouldLvl;
        int quality = 0;
        int isreserveship = 0;
    };

    struct PowerCalcRow { int index; int attrType; const char* name; };
    static const std::array<PowerCalcRow, 14> powerCalc;

    static EntryPtr newEntry(ServerRecord record);
    static bool sortList(const EntryPtr& a, const EntryPtr& b);

    void processData(const google::protobuf::RepeatedPtrField<msg::ShipData>& list);
    void addShip(const msg::ShipData& record);
    void RemouldShip(const google::protobuf::RepeatedPtrField<msg::ShipData>& list);
    void RemoveShip(const std::string& id);

    const std::vector<EntryPtr>& getShipList() const { return shipList_; }
    EntryPtr getShipDataById(int typeId) const;
    EntryPtr getShipDataByServerId(const std::string& id) const;
    const std::array<EntryPtr, 10>& getActiveShipList() const { return activeShipList_; }
    // slot 1-10; an absent record or one whose id is "0" empties the slot.
    void addActiveShipShip(int slot, const msg::BattleShip* record);

    // Whether the fleet lists (ships, parts, alloys) show the fleet a scout
    // reply filled instead of the player's own: on while the scouted fleet's
    // screens are open.
    bool showsOtherPlayer() const { return showsOtherPlayer_; }
    void setShowsOtherPlayer(bool on) { showsOtherPlayer_ = on; }
    // The same switch as the parts and alloys read it: off while no ship model is live.
    static bool otherPlayerShown();

    void setCaptionid(const std::string& id) { captionid_ = id; }
    void setOtherCaptionid(const std::string& id) { otherCaptionid_ = id; }
    // The scouted fleet's flagship while a scouted fleet is shown, else the own.
    std::optional<std::string> getCaptionid() const;
    std::optional<std::string> getOwnCaptionid() const { return captionid_; }

    void addSoliderShipList(int slot, const msg::DseSoldierList& message);
    void addOtherPlayerSoliderShipList(int slot, const msg::DseScoutSoldier& message);
    void clearnSoliderShipList() { SoliderList_.clear(); }
    void clearnOtherPlayerSoliderShipList() { OtherPlayerSoliderList_.clear(); }
    const std::vector<RosterEntry>& getSoliderList() const;
    const RosterEntry* getSoliderDataByShipServerId(const std::string& id) const;

    // Fire attack, explosion attack, fire defence, explosion defence, hit points.
    std::array<long long, 5> getZhuZhanSX() const;

    static long long CalcShipPower(const msg::ShipData& record);
    static long long CalcShipPower(const msg::BattleShip& record);
    static long long CalcShipPower(const msg::ScoutShip& record);

private:
    void sortShips();

    std::vector<EntryPtr> shipList_;
    std::array<EntryPtr, 10> activeShipList_{};
    std::vector<RosterEntry> SoliderList_;
    std::vector<RosterEntry> OtherPlayerSoliderList_;
    std::optional<std::string> captionid_;
    std::optional<std::string> otherCaptionid_;
    bool showsOtherPlayer_ = false;
};

// GlobalSystem.getShipName: the text before the first "+" and the rest from
// that "+" on; the whole name and nothing when there is none.
std::pair<std::string, std::optional<std::string>> splitShipName(const std::string& name);

}  // namespace kh
