#pragma once
// The damage statistics of the battle on screen: for every ship and every
// aircraft team of both sides, the damage it dealt in the report, credited at
// most up to the hit points its target still had. The ranking shifts each
// side's ship figures towards the ships of higher balancing coefficient
// (the side's total stays) and sorts each side from the highest figure down;
// the unshifted figures are kept beside them.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/battle/BattleRecords.h"
#include "battle.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class DamageCalcSystem : public Module<DamageCalcSystem> {
public:
    struct Entry {
        BattleShipPtr ship;                   // ships (coastal guns included)
        std::optional<int> planeId;           // aircraft teams: the first aircraft's table id
        int quality = 0;
        int refitLevel = 0;
        int level = 1;
        double damage = 0;
        double hp = 0;
        std::string icon;
        std::optional<double> damageCof;
        std::string name;
        bool isShip = true;
        double offset = 0;
    };
    using EntryPtr = std::shared_ptr<Entry>;
    using List = std::vector<EntryPtr>;

    bool ifChangeSide = false;

    void clearData();
    void initBattle(const std::vector<BattleShipPtr>& mineList, const std::vector<BattleShipPtr>& enemyList,
                    const BattleTeamOptData::Planes& myPlane, const BattleTeamOptData::Planes& enemyPlane);
    void initByPkg(const msg::DseBattleStart& pkg);
    void initByVirtualData(const BattleTeamPtr& mine, const BattleTeamPtr& enemy);
    EntryPtr getShipTableById(const std::string& id) const;
    void addDamage(const std::string& actionShipId, const std::string& targetShipId, double damage);
    void CalcDamageByRoundList(const BattleRoundList& rounds);
    void DealDamageDataWithCof();
    static void DealDamageData(List& side);
    std::pair<const List&, const List&> getDamageData() const { return {first_, second_}; }
    std::pair<const List&, const List&> getDamageDataOri() const { return {rawFirst_, rawSecond_}; }

private:
    void addSide(const std::vector<BattleShipPtr>& ships, const BattleTeamOptData::Planes& planes, List& list,
                 std::map<std::string, EntryPtr>& ids);
    List first_, second_, rawFirst_, rawSecond_;
    std::map<std::string, EntryPtr> firstIds_, secondIds_;
    bool ranked_ = false;
};

}  // namespace kh
