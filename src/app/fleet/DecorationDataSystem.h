#pragma once
// The medal data controller: the cache of the last medal list, the medals of
// a scouted fleet, and the client's medal rules (limits, slot unlock levels,
// the level cap, property values) and the cache patches after fittings.
// Medals are "souls" on the wire.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/base/SlotSteps.h"
#include "equipment.pb.h"
#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class DecorationDataSystem : public Module<DecorationDataSystem> {
public:
    static constexpr int kMaxCount = 500;
    static constexpr int kOpenLevel = 40;
    static constexpr int kSlotLevels[8] = {40, 40, 50, 60, 70, 80, 90, 100};

    // A medal as the screens see it: its table row's fields with the instance's.
    struct Record {
        int soulid = 0, quality = 0, medalType = 0, buff = 0, buffValue = 0;
        double adv_update_value = 0;
        std::string name, sid, equipedshipid;
        long long exp = 0;
        int lvl = 0, promotelvl = 0;
        bool isred = false;
    };

    // What the fitting patches need of the fleet screen: the ship id of the
    // fleet position it shows.
    std::function<std::string()> shownShipId;
    // The gift-choice dialog the medal box's reply reaches, as the dialogs
    // set it before their request (1 at start: the fourteen-choice box).
    int giftChoiceKind = 1;

    void onListResponse(const msg::DseSoulList& pkg);
    void otherDecList(const msg::DseScoutSoldier& pkg);
    const msg::DseSoulList* getPkgData() const { return cache_ ? &*cache_ : nullptr; }
    std::vector<msg::SoulData> getDecList() const;
    int Count() const { return cache_ ? cache_->soul().list_size() : 0; }
    static int getMaxCount() { return kMaxCount; }
    bool isFull() const { return Count() >= kMaxCount; }
    std::optional<Record> getDecDataBySid(const std::string& sid) const;
    static bool unlock();
    static bool unlockTen();
    static int getDecMaxLVL(int medalKind);
    // Property values at a level (the record's own when none is given):
    // the ordinary and the advanced value, in hundredths for buffs 21 and 22
    // (shown with "%"); the texts carry the unit.
    static double getPropNumValue(const Record& r, std::optional<int> level = std::nullopt);
    static double getNewPropNumValue(const Record& r, std::optional<int> level = std::nullopt);
    static std::string getPropUnit(int buff);
    static std::string getPropValue(const Record& r, std::optional<int> level = std::nullopt);
    static std::string getNewPropValue(const Record& r, std::optional<int> level = std::nullopt);
    // The advanced value minus the ordinary one at the record's level, with the unit.
    static std::string getAddPropNumValue(const Record& r);
    // (1, the records of the free medals of quality 4, from the end of the
    // cached list towards its start) when there are any, else (0, none).
    std::pair<int, std::vector<Record>> backQualityFourTips() const;

    // Cache patches after fittings (result 0 only).
    void onEquipChange(const std::string& shipId, const msg::DseEquipSoul& pkg);
    void onAutoEquipChange(const msg::DseAutoEquipSoul& pkg);
    void onAutoUnEquipChange(const msg::DseUnAutoEquipSoul& pkg);
    static void pkgsort(msg::DseAutoEquipSoul& pkg);
    static void unpkgsort(msg::DseUnAutoEquipSoul& pkg);

    using Steps = SlotSteps;
    // The fleet position the fleet screen shows (1 when it is closed).
    std::function<int()> shownPosition;

    // Whether slot `slot` of fleet position `position` (the shown one when
    // none is given) has a filled, unlocked neighbour before and after it.
    // The position counts the placed ships of the models' fleet list (the
    // scouted one while that is shown), in their order.
    Steps calOneSoliderDecorationPreAndNextChangeState(int slot, std::optional<int> position = std::nullopt) const;
    // The same on a slot list and a player level.
    static Steps slotSteps(const std::vector<std::string>& soullist, int slot, int playerLevel);

private:
    std::optional<Record> record(const msg::SoulData& d, bool own) const;
    msg::SoulData* find(const std::string& id);
    std::optional<msg::DseSoulList> cache_;
    std::vector<msg::SoulData> other_;
};

}  // namespace kh
