/*
 * Turns equip-for masks into ship types and passes the part actions on to the fleet sender. A mask
 * is first unpacked into a list of types, and that list is then joined into text with one of two
 * naming functions, so the localised names and the short codes come out in the same order. The
 * actions change nothing here: each is dropped without a message when there is no sender.
 */
#include "app/fleet/PartsSystem.h"

#include "app/fleet/FleetKit.h"
#include "app/fleet/ShipSystem.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/fleet/screens/PartsPanel.h"
#include "app/ports/Fleet.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

namespace {

// The types of a mask from the highest bit down; empty for an invalid mask.
std::vector<int> typesOf(int mask) {
    std::vector<int> types;
    // Above 255 there would be a remainder that the eight types can't use up, so such a mask gives
    // no types instead of a partial list.
    if (mask <= 0 || mask > 255) return types;
    int rest = mask;
    for (int t = 8; t >= 1; --t) {
        const int bit = 1 << (t - 1);
        // Taking away the highest bit that still fits unpacks the mask: 133 gives 8 (128), then 3
        // (4), then 1 (1), and leaves 0.
        if (rest >= bit) {
            types.push_back(t);
            rest -= bit;
        }
    }
    return types;
}

std::optional<std::string> joined(const std::vector<int>& types, std::optional<std::string> (*name)(int)) {
    // No types gives nullopt, not an empty string, so callers can tell an empty or invalid mask
    // from types whose names are missing.
    if (types.empty()) return std::nullopt;
    std::string out;
    for (int t : types) {
        if (!out.empty()) out += ",";
        out += name(t).value_or("");
    }
    return out;
}

}  // namespace

std::optional<std::string> PartsSystem::getShipType(int shipType) {
    if (shipType < 1 || shipType > 8) return std::nullopt;
    const std::string key = "PartsSystem_ShipType_" + std::to_string(shipType);
    return Config_LocaleText::instance().lang(key);
}

std::pair<int, std::optional<std::string>> PartsSystem::getEquipList(int mask) {
    const auto types = typesOf(mask);
    return {static_cast<int>(types.size()), joined(types, &PartsSystem::getShipType)};
}

std::optional<std::string> PartsSystem::getEquipfor(int mask) {
    return joined(typesOf(mask), &ShipSystem::getShipTypeStrByType);
}

bool PartsSystem::fits(int mask, int shipType) {
    // The type is checked before the shift, because shifting by a negative count is undefined.
    return shipType >= 1 && shipType <= 8 && (mask & (1 << (shipType - 1))) != 0;
}

void PartsSystem::openPanel() {
    if (!PartsSystem_Open) return;
    // Cleared before opening, so a later parts list doesn't open the screen again until the flag
    // is set anew.
    PartsSystem_Open = false;
    PartsPanel::open();
}

void PartsSystem::UpgradeParts(const std::string& id, bool all) {
    if (auto* s = fleet::sender()) s->UpgradeParts(id, all);
}

void PartsSystem::TransformParts(const std::string& id, bool all) {
    if (auto* s = fleet::sender()) s->TransformParts(id, all);
}

void PartsSystem::EquipParts(const std::string& id, int pos) {
    if (auto* s = fleet::sender()) s->EquipParts(id, pos);
}

void PartsSystem::UnEquipParts(const std::string& id, int pos) {
    if (auto* s = fleet::sender()) s->UnEquipParts(id, pos);
}

void PartsSystem::DecomposeParts(const std::vector<std::string>& list, bool /*pay*/) {
    // The request tells the resolve screen when it goes out in chunks (PartsResolvingInSteps).
    if (auto* s = fleet::sender()) s->DecomposeParts(list);
}

void PartsSystem::RecollectParts(const std::vector<std::string>& list) {
    if (auto* s = fleet::sender()) s->RecollectParts(list);
}

void PartsSystem::RevolveParts(const std::string& id) {
    if (auto* s = fleet::sender()) s->RevolveParts(id);
}

}  // namespace kh
