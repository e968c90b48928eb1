#pragma once
// The controller of the parts screen and of the part actions (upgrade,
// remould, equip, unequip, decompose, recollect, revolve), and the owner of
// the equip-for mask: bit t-1 of a whole number 0-255 stands for ship type t
// (cannon units have no bit); parts, seiko pieces, captains, medals and
// tactics carry such masks.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

class PartsSystem : public Module<PartsSystem> {
public:
    // The localised name of ship type 1-8 ("PartsSystem_ShipType_" + type).
    static std::optional<std::string> getShipType(int shipType);
    // The number of types in the mask and their localised names joined by
    // ",", highest bit first (SS ... BB); nothing for 0 or an invalid mask.
    static std::pair<int, std::optional<std::string>> getEquipList(int mask);
    // The short codes of the mask's types, highest bit first; nothing for 0.
    static std::optional<std::string> getEquipfor(int mask);
    // Whether a ship of type t fits an item of the mask.
    static bool fits(int mask, int shipType);

    void SetPartsSystem_Open(bool flag) { PartsSystem_Open = flag; }
    // On the parts list: opens the parts screen once after arming.
    void openPanel();

    void UpgradeParts(const std::string& id, bool all);
    void TransformParts(const std::string& id, bool all);
    void EquipParts(const std::string& id, int pos);
    void UnEquipParts(const std::string& id, int pos);
    // Long lists go out in chunks of 400 ids, 0.2 s apart; the pay flag of
    // the screen is not carried by the request.
    void DecomposeParts(const std::vector<std::string>& list, bool pay = false);
    void RecollectParts(const std::vector<std::string>& list);
    void RevolveParts(const std::string& id);

    bool PartsSystem_Open = false;
};

}  // namespace kh
