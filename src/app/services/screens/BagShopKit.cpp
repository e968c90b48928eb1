/*
 * Looks up the name and icon a drop shows and passes icon drawing on to the shared screen path
 * helper; it keeps no state.
 */
#include "app/services/screens/BagShopKit.h"

#include "app/base/ScreenPaths.h"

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

void icon(const LayoutNode* root, const std::string& path, const std::string& name) { screenpath::icon(root, path, name); }

}  // namespace kh::bagui
