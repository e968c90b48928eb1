/*
 * Decides which medals an operation may list and turns a raw slot list into the eight slots of the
 * fitting screen. offers() holds the one rule, and both filters go through it and keep the list's
 * order. Only cachedStore() reads the shared medal cache; the rest work from their arguments and
 * fixed tables.
 */
#include "app/fleet/screens/DecorationChoices.h"

#include <algorithm>

#include "app/tables/MedalSeikoTables.h"

namespace kh::medalui {

bool offers(Use use, const msg::SoulData& medal) {
    // A ship id of "0" means unfitted, just as an empty one does.
    const bool free = medal.equipedshipid().empty() || medal.equipedshipid() == "0";
    switch (use) {
        case Use::Fit: return free;
        case Use::Convert:
        case Use::Resolve: return free && !medal.islocked();
        // Restoring does not ask for a free medal, so a fitted one is offered too.
        case Use::Restore: return !medal.islocked() && medal.point() > 0;
    }
    return false;
}

std::vector<std::string> offered(Use use, const msg::SoulList& list) {
    std::vector<std::string> out;
    for (const auto& m : list.list())
        if (offers(use, m)) out.push_back(m.id());
    return out;
}

std::string promotionRefusal(const DecorationDataSystem::Record& medal) {
    if (medal.quality >= kTopQuality) return "panel_dec_quality_top";
    if (medal.quality < 1) return "panel_dec_quality_unknown";
    return {};
}

std::vector<SlotView> slotViews(const std::vector<std::string>& soullist, int playerLevel) {
    std::vector<SlotView> out;
    for (int s = 1; s <= 8; ++s) {
        const std::size_t i = static_cast<std::size_t>(s - 1);
        SlotView v;
        v.slot = s;
        v.openLevel = DecorationDataSystem::kSlotLevels[i];
        v.open = playerLevel >= v.openLevel;
        // A medal is kept even when its slot is not open. A list of {"12", "0"} gives slot 1 medal
        // "12" and leaves slots 2 to 8 empty.
        if (i < soullist.size() && !soullist[i].empty() && soullist[i] != "0") v.medalId = soullist[i];
        out.push_back(std::move(v));
    }
    return out;
}

int firstSlot(const std::vector<SlotView>& slots) {
    for (const auto& s : slots)
        if (s.open && s.medalId.empty()) return s.slot;
    for (const auto& s : slots)
        if (s.open) return s.slot;
    return 1;
}

msg::SoulList cachedStore() {
    if (const auto* pkg = DecorationDataSystem::instance().getPkgData()) return pkg->soul();
    return {};
}

std::vector<std::string> ofQualities(Use use, const msg::SoulList& list, const std::vector<int>& qualities) {
    std::vector<std::string> out;
    for (const auto& m : list.list()) {
        if (!offers(use, m)) continue;
        auto row = MedalDecDataLib::getDataById(m.soulid());
        // A kind without a table row counts as quality 0, so it is picked only if the caller asks
        // for 0.
        const int q = row ? row->quality : 0;
        if (std::find(qualities.begin(), qualities.end(), q) != qualities.end()) out.push_back(m.id());
    }
    return out;
}

}  // namespace kh::medalui
