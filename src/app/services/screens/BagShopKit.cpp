#include "app/services/screens/BagShopKit.h"

#include <variant>

#include "app/kit/GlobalSystem.h"
#include "engine/Sprite.h"

namespace kh::bagui {

Shown shown(int type, int id) {
    Shown s;
    auto d = GlobalSystem::getDropDataByTypeAndId(type, id);
    if (const auto* r = std::get_if<DropRecord>(&d)) {
        s.name = r->name;
        s.icon = r->icon;
    } else if (const auto* resource = std::get_if<int>(&d)) {
        s.name = text("panel_bag_ten_resource_" + std::to_string(*resource));
    }
    if (s.name.empty()) s.name = std::to_string(type) + ":" + std::to_string(id);
    return s;
}

void icon(const LayoutNode* root, const std::string& path, const std::string& name) {
    auto anchor = root == nullptr ? nullptr : root->findPath(path);
    if (!anchor) return;
    anchor->removeAllChildren();
    if (name.empty()) return;
    // Item tables name icons without their extension.
    const std::string frame = name.find('.') == std::string::npos ? name + ".png" : name;
    if (auto s = engine::Sprite::create(GlobalSystem::translatePicResType(frame, true))) anchor->addChild(s);
}

}  // namespace kh::bagui
