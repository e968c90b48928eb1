/*
 * Finds nodes of a loaded layout by path and acts on them. find is the lookup under onTap, setText
 * and show, and each of these does nothing when the node is missing or of another type. A mistyped
 * path therefore gives no error, only a dead button or an unchanged text.
 */
#include "app/campaign/screens/CampaignScreenKit.h"

#include "app/shell/utils/Config_LocaleText.h"
#include "engine/Button.h"
#include "app/base/ReplyScreen.h"
#include "engine/Label.h"
#include "platform/Log.h"

namespace kh::campaignkit {

engine::Node* find(LayoutNode* root, const std::string& path) {
    // A plain name goes to getChild, a path with a slash to findPath. The result is a raw pointer
    // that owns nothing, so it must not outlive the tree.
    if (!root) return nullptr;
    if (path.find('/') == std::string::npos) return root->getChild(path).get();
    return root->findPath(path).get();
}

std::shared_ptr<LayoutNode> loadScreen(const std::string& layout, const std::string& screenName) {
    auto root = LayoutLoader::load(screen::layoutPath() + layout);
    if (!root) {
        platform::logError(screenName + ": the layout " + layout + " is missing");
        root = std::make_shared<LayoutNode>();
    }
    root->setName(screenName);
    return root;
}

void onTap(LayoutNode* root, const std::string& path, std::function<void()> fn) {
    engine::Node* n = find(root, path);
    auto* b = dynamic_cast<engine::Button*>(n);
    if (!b) {
        if (auto* group = dynamic_cast<LayoutNode*>(n)) b = dynamic_cast<engine::Button*>(group->getChild("btn").get());
    }
    if (!b) return;
    b->addEventListener([fn = std::move(fn)](engine::Button&, engine::Button::Event e) {
        if (e == engine::Button::Event::Click && fn) fn();
    });
}

void setText(LayoutNode* root, const std::string& path, const std::string& value) {
    if (auto* l = dynamic_cast<engine::Label*>(find(root, path))) l->setString(value);
}

void show(LayoutNode* root, const std::string& path, bool on) {
    if (auto* n = find(root, path)) n->setVisible(on);
}

void stars(LayoutNode* group, int n) {
    if (!group) return;
    // With n = 2, star_1 and star_2 show and star_3 hides; 0 hides all three.
    for (int i = 1; i <= 3; ++i)
        if (auto s = group->getChild("star_" + std::to_string(i))) s->setVisible(i <= n);
}

std::string numText(const std::string& key, std::initializer_list<long long> args) {
    const auto& t = Config_LocaleText::instance();
    const long long* a = args.begin();
    // a[1] is read only from two arguments up, so a shorter list is never read past its end.
    switch (args.size()) {
        case 0: return t.lang(key);
        case 1: return t.lang(key, {LangArg(a[0])});
        default: return t.lang(key, {LangArg(a[0]), LangArg(a[1])});
    }
}

std::string fightsText(int fought, int allowed) { return std::to_string(fought) + "/" + std::to_string(allowed); }

}  // namespace kh::campaignkit
