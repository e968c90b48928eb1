#include "app/services/screens/BagShopKit.h"

#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "engine/Sprite.h"

namespace kh::bagui {

Shown shown(int type, int id) {
    Shown s;
    s.name = dropShownName(type, id);
    s.icon = dropIcon(type, id);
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
