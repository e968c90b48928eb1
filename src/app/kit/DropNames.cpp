#include "app/kit/DropNames.h"

#include <variant>

#include "app/kit/GlobalSystem.h"
#include "app/models/tables/ModelTables.h"
#include "app/shell/utils/Config_LocaleText.h"

namespace kh {

std::string dropName(int type, int id) {
    const DropDisplay shown = GlobalSystem::getDropDataByTypeAndId(type, id);
    if (const auto* record = std::get_if<DropRecord>(&shown)) return record->name;
    if (const auto* resource = std::get_if<int>(&shown))
        return Config_LocaleText::instance().lang("panel_bag_ten_resource_" + std::to_string(*resource));
    return {};
}

std::string captainName(int captainId) {
    const auto row = tables().CaptainDataLib_getDataBtId(captainId);
    return row ? row->name : std::string();
}

std::string dropLine(int type, int id, int count) {
    std::string name = dropName(type, id);
    if (name.empty()) name = std::to_string(id);
    return name + " x" + std::to_string(count);
}

}  // namespace kh
