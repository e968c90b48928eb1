/*
 * Resolves a drop's type and id to a name, icon or grade by trying sources in a fixed order.
 * Amounts are settled first from a small constant table; names then try a few model tables
 * directly; what remains goes to the general drop lookup, whose answer counts only when it holds a
 * DropRecord. The shown name and the reward line build on the resolved name, so a change to that
 * order reaches them too.
 */
#include "app/kit/DropNames.h"

#include <variant>

#include "app/kit/GlobalSystem.h"
#include "app/models/tables/ModelTables.h"
#include "app/shell/utils/Config_LocaleText.h"

namespace kh {

namespace {

// The amounts: kinds that carry no row of their own, only a count. Each is
// named by its "panel_bag_ten_resource_" text and drawn with its own icon.
struct Amount {
    int type;
    const char* icon;
};
constexpr Amount kAmounts[] = {
    {DROP_TYPE_GOLD, "icon_drop_gold"},         {DROP_TYPE_CASH, "icon_drop_gems"},
    {DROP_TYPE_SCIENCE, "icon_drop_science"},   {DROP_TYPE_OIL, "icon_drop_oil"},
    {DROP_TYPE_HONOR, "icon_drop_honour"},      {DROP_TYPE_SHENGWANG, "icon_drop_prestige"},
    {DROP_TYPE_GUARD_BIWU, "icon_drop_biwu"},   {DROP_TYPE_JINGGONG_POINT, "icon_drop_seiko_gear"},
    {DROP_TYPE_GONGXUN, "icon_drop_merit"},
};

// The pointer leads into the constant table, so it stays valid for the whole run; null means the
// type is not an amount.
const Amount* amountOf(int type) {
    for (const Amount& a : kAmounts)
        if (a.type == type) return &a;
    return nullptr;
}

// The whole things a drop may grant that the drop lookup leaves to the
// general resolver: named by their own table's row.
constexpr int kAlloyPartDrop = 32;
// An empty result means a type not handled here, a missing row or an empty name; dropName goes on
// to the drop lookup in each case.
std::string wholeThingName(int type, int id) {
    const ModelTables& t = tables();
    switch (type) {
    case DROP_TYPE_XUNZHANG:
        if (auto row = t.MedalDecDataLib_getDataById(id)) return row->name;
        return {};
    case DROP_TYPE_CAPTAIN: return captainName(id);
    case kAlloyPartDrop:
        if (auto row = t.AlloyDataLib_getDataById(id)) return row->alloyname;
        return {};
    default: return {};
    }
}

}  // namespace

std::string dropName(int type, int id) {
    if (amountOf(type)) return Config_LocaleText::instance().lang("panel_bag_ten_resource_" + std::to_string(type));
    if (std::string name = wholeThingName(type, id); !name.empty()) return name;
    const DropDisplay shown = GlobalSystem::getDropDataByTypeAndId(type, id);
    if (const auto* record = std::get_if<DropRecord>(&shown)) return record->name;
    return {};
}

std::string captainName(int captainId) {
    const auto row = tables().CaptainDataLib_getDataBtId(captainId);
    return row ? row->name : std::string();
}

// Unlike the name, the icon and the grade skip wholeThingName: after the amounts they go straight
// to the drop lookup.
std::string dropIcon(int type, int id) {
    if (const Amount* a = amountOf(type)) return a->icon;
    const DropDisplay shown = GlobalSystem::getDropDataByTypeAndId(type, id);
    if (const auto* record = std::get_if<DropRecord>(&shown)) return record->icon;
    return {};
}

int dropQuality(int type, int id) {
    if (amountOf(type)) return 0;
    const DropDisplay shown = GlobalSystem::getDropDataByTypeAndId(type, id);
    if (const auto* record = std::get_if<DropRecord>(&shown)) return record->quality;
    return 0;
}

// For a drop of id 7 without a name, dropLine with a count of 3 gives "7 x3".
std::string dropShownName(int type, int id) {
    std::string name = dropName(type, id);
    return name.empty() ? std::to_string(id) : name;
}

std::string dropLine(int type, int id, int count) { return dropShownName(type, id) + " x" + std::to_string(count); }

}  // namespace kh
