/*
 * Loads atlases by base path and keeps a user count for each, shared by all callers through the
 * module instance. Synchronous and asynchronous loading both end in loadNow, which registers the
 * atlas and adds a user; retain adds one without loading. removeResourceCache takes one off and
 * unloads the atlas at zero, so each load or retain needs one matching removal. The two init
 * methods load fixed lists taken from Config.
 */
#include "app/kit/GuiManager.h"

#include <memory>

#include "app/shell/core/Config.h"
#include "app/kit/FileManager.h"
#include "app/kit/PlaceholderFrames.h"
#include "app/kit/ResourcePath.h"
#include "engine/Engine.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "platform/Log.h"

namespace kh {

// Both the frame list and the texture must resolve. The output strings are optional and are
// written only on success, so callers that just want the check pass null.
bool GuiManager::filesExist(const std::string& base, std::string* plist, std::string* texture) {
    auto p = resolveResource(base + ".plist");
    auto t = resolveResource(base + FileManager::imageFormat());
    if (!p || !t) return false;
    if (plist) *plist = *p;
    if (texture) *texture = *t;
    return true;
}

bool GuiManager::isTextureLoaded(const std::string& base) { return FileManager::isTextureLoaded(base + FileManager::imageFormat()); }

int GuiManager::users(const std::string& base) const {
    // Looking up with find keeps a mere question from adding a zero entry to the map.
    auto it = users_.find(base);
    return it == users_.end() ? 0 : it->second;
}

bool GuiManager::loadNow(const std::string& base) {
    if (!filesExist(base, nullptr, nullptr)) {
        platform::logError("##############Error:Plist/Resource is not exist, url:" + base);
        return false;
    }
    // This must be read before loadAtlas, which brings the texture in and would make the answer
    // useless.
    bool before = isTextureLoaded(base);
    if (!FileManager::loadAtlas(base + ".plist", base + FileManager::imageFormat())) return false;
    int& n = instance().users_[base];
    // The uncounted earlier loader is given a user of its own: the first load here then makes the
    // count 2, and one removal leaves 1, so the atlas stays.
    if (n == 0 && before) n = 1;  // loaded by someone who does not count
    ++n;
    return true;
}

void GuiManager::addResource(const std::vector<std::string>& list) {
    for (const auto& base : list) {
        platform::logInfo("GuiLoad:" + base + ".plist");
        loadNow(base);
    }
}

void GuiManager::retain(const std::string& base) {
    // An atlas that is not loaded gains no user, so the caller should have loaded it or know that
    // another screen did.
    if (!isTextureLoaded(base)) return;
    int& n = instance().users_[base];
    if (n == 0) n = 1;
    ++n;
}

void GuiManager::addResourceAsync(const std::vector<std::string>& list, std::function<void()> callback) {
    struct State {
        std::vector<std::string> list;
        std::function<void()> callback;
        std::size_t total = 0, done = 0;
        bool completed = false;
    };
    // The state is shared because the texture callbacks can run after this method has returned;
    // the last one holding it frees it.
    auto st = std::make_shared<State>();
    st->list = list;
    st->callback = std::move(callback);
    st->total = list.size();
    auto complete = [st] {
        // If the last texture reports back while the loop is still running, both the callback and
        // the check after the loop reach this point. The flag keeps the users from being counted
        // twice and the caller from being called twice.
        if (st->completed) return;
        st->completed = true;
        for (const auto& base : st->list)
            if (filesExist(base, nullptr, nullptr)) loadNow(base);
        if (st->callback) st->callback();
    };
    engine::Engine* e = engine::Engine::currentOrNull();
    for (const auto& base : list) {
        std::string plist, texture;
        if (e && filesExist(base, &plist, &texture)) {
            e->textures().addImageAsync(texture, [st, complete](std::shared_ptr<engine::Texture>) {
                if (++st->done == st->total) complete();
            });
        } else {
            // Missing files, or no engine, count as done straight away; otherwise the total would
            // never be reached and the callback never run.
            ++st->done;
        }
    }
    // Covers an empty list and one with nothing to wait for: the callback then runs before this
    // method returns.
    if (st->done == st->total) complete();
}

void GuiManager::removeResourceCache(const std::vector<std::string>& list) {
    platform::logInfo("GuiRemoveCount:" + std::to_string(list.size()));
    for (const auto& base : list) {
        if (!filesExist(base, nullptr, nullptr)) {
            platform::logError("##############Error:Plist/Resource is not exist, url:" + base);
            continue;
        }
        auto& users = instance().users_;
        auto it = users.find(base);
        // A count of 2 drops to 1 and the atlas stays; a count of 1 drops to 0 and it is unloaded.
        // An atlas without an entry has no counted users and is unloaded directly.
        if (it != users.end() && --it->second > 0) continue;  // another screen still uses it
        if (it != users.end()) users.erase(it);
        platform::logInfo("GuiRemove:" + base + ".plist");
        FileManager::unloadAtlas(base + ".plist", base + FileManager::imageFormat());
    }
    platform::logInfo("GuiRemoveComplete !");
}

void GuiManager::init() {
    platform::logInfo("Gui init ...");
    const Config* c = Config::find();
    // Without a Config there are no paths to build, so nothing is loaded and only the log lines
    // appear.
    if (c) {
        addResource({c->RES_ICON_PATH + "icon", c->RES_TUTORIAL_PATH + "tutorial", c->UI_PATH + "ui_full_frame/ui_full_frame",
                     c->UI_PATH + "newIcon/newIcon", c->UI_PATH + "panel_jianzhang/jianzhang_bg",
                     c->UI_PATH + "panel_decoration/dec_item_icon"});
    }
    platform::logInfo("Gui init Complete ...");
}

void GuiManager::initStart() {
    platform::logInfo("Gui initStart ...");
    // Runs whether or not a Config exists, unlike the atlas list below it.
    PlaceholderFrames::install();
    const Config* c = Config::find();
    if (c) {
        addResource({c->RES_HEAD_PATH + "headImg", c->LOCALLIZE_PATH + "localization", c->UI_COMMON_PATH + "ui_common",
                     c->UI_COMMON_PATH + "ui_common_bg", c->UI_COMMON_PATH + "ui_common_new",
                     c->UI_PATH + "ui_frames/ui_frames"});
    }
    platform::logInfo("Gui initStart Complete ...");
}

}  // namespace kh
