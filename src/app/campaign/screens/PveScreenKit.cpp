#include "app/campaign/screens/PveScreenKit.h"

#include "app/campaign/PveCommon.h"
#include "app/game/utils/Config_LocaleText.h"
#include "app/base/ReplyScreen.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "platform/Log.h"

namespace kh::pvescreen {

namespace {
engine::Node::Ptr at(const LayoutNode* root, const std::string& path) {
    return root == nullptr ? nullptr : root->findPath(path);
}
}  // namespace

void label(const LayoutNode* root, const std::string& path, const std::string& value) {
    if (auto l = std::dynamic_pointer_cast<engine::Label>(at(root, path))) l->setString(value);
}

void onTap(const LayoutNode* root, const std::string& path, std::function<void()> fn) {
    auto b = std::dynamic_pointer_cast<engine::Button>(at(root, path));
    if (!b) return;
    b->addEventListener([fn = std::move(fn)](engine::Button&, engine::Button::Event e) {
        if (e == engine::Button::Event::Click) fn();
    });
}

void show(const LayoutNode* root, const std::string& path, bool visible) {
    if (auto n = at(root, path)) n->setVisible(visible);
}

bool shown(const LayoutNode* root, const std::string& path) {
    auto n = at(root, path);
    return n && n->isVisible();
}

std::string text(const std::string& key, std::initializer_list<LangArg> args) {
    return Config_LocaleText::exists() ? Config_LocaleText::instance().lang(key, args) : key;
}

namespace {
template <class Drops>
std::string dropsOf(const Drops& drops) {
    std::string out;
    for (const auto& d : drops) {
        std::string name = pve::rewardName(d.type(), d.id());
        if (name.empty()) name = std::to_string(d.type()) + ":" + std::to_string(d.id());
        out += (out.empty() ? "" : ", ") + name + " x" + std::to_string(d.count());
    }
    return out;
}
}  // namespace

std::string dropsText(const google::protobuf::RepeatedPtrField<msg::DropData>& drops) { return dropsOf(drops); }
std::string dropsText(const std::vector<msg::DropData>& drops) { return dropsOf(drops); }

std::shared_ptr<List> rowList(const LayoutNode* root, const std::string& listName, const std::string& rowLayout,
                              float rowWidth, float rowHeight, std::function<int()> count, LayoutRow::Bind bind,
                              std::optional<int> direction) {
    return layoutRowList(root, listName, rowLayout, rowWidth, rowHeight, std::move(count), std::move(bind), direction);
}

}  // namespace kh::pvescreen

namespace kh::pvescreen {

void rankRow(const LayoutNode* row, const msg::RankPlayer& r, const std::string& caption, const std::string& value) {
    label(row, "level_comment", std::to_string(r.rank()));
    label(row, "player_name", r.name());
    label(row, "player_level", text("panel_oilfiled_rank_level", {static_cast<long long>(r.level())}));
    label(row, "guild", r.guildname());
    label(row, "stage", caption);
    label(row, "stageV", value);
}

}  // namespace kh::pvescreen
