/*
 * Shows a one-screen notice made of labels, two coloured text blocks and a button that leads on to
 * the recharge place. Opening adds the texture atlases, builds the layout and raises a
 * process-wide flag; closing reads that flag to know whether the atlases must be handed back. Both
 * ends take the atlas names from the same list, so what is added is what is removed.
 */
#include "app/events/screens/Activity1111Panel.h"

#include "app/base/SceneKit.h"
#include "app/shell/managers/ModelManager.h"
#include "app/kit/ColorLabel.h"
#include "app/kit/GuiManager.h"
#include "app/ports/services/Recharge.h"
#include "platform/Places.h"

namespace kh {

namespace {

std::vector<std::string> festivalAtlases() {
    return {scenekit::uiPath() + "panel_activty_gem/panel_activty_gem", scenekit::uiPath() + "panel_zhuanpan/panel_zhuanpan"};
}

std::string festivalText(const std::string& key, std::initializer_list<LangArg> args = {}) {
    return scenekit::text(key, args);
}

// Puts a coloured text block into a holder node, in place of what it held.
void festivalBlock(LayoutNode* root, const std::string& holder, float width,
                   std::initializer_list<std::pair<const char*, engine::Color3B>> runs) {
    // Without a root or holder the block is skipped and the rest of the screen still fills.
    auto* node = root ? root->findPath(holder).get() : nullptr;
    if (!node) return;
    node->removeAllChildren();
    auto block = ColorLabel::create(width, 0, 18);
    for (const auto& [key, colour] : runs) block->addString(festivalText(key), "", colour);
    block->layer->setName("text");
    node->addChild(block->layer);
}

}  // namespace

bool& Activity1111Panel::panel_open_flag() {
    static bool flag = false;
    return flag;
}

// The calendar struct counts years from 1900 and months from 0, so tm_year 125, tm_mon 10, tm_mday
// 11 prints 2025, 11 and 11. The hour goes in as the last text's argument; minutes are not shown.
std::string Activity1111Panel::startLine(const std::tm& t) {
    return festivalText("panel_activity1111_txt_comment_1") + std::to_string(t.tm_year + 1900) +
           festivalText("panel_activity1111_txt_comment_2") + std::to_string(t.tm_mon + 1) +
           festivalText("panel_activity1111_txt_comment_3") + std::to_string(t.tm_mday) +
           festivalText("panel_activity1111_txt_comment_4") +
           festivalText("panel_activity1111_txt_comment_5", {static_cast<long long>(t.tm_hour)});
}

std::shared_ptr<Activity1111Panel> Activity1111Panel::open() {
    if (auto p = panel()) return p;
    GuiManager::addResource(festivalAtlases());
    auto p = build(kLayout);
    if (!p) {
        // The flag is still false here, so closePanel would not hand the atlases back; a failed
        // build has to do it itself.
        GuiManager::removeResourceCache(festivalAtlases());
        return nullptr;
    }
    panel_open_flag() = true;
    auto* root = p->layout.get();
    screen::label(root, "btn_pay/txt_name", festivalText("panel_activity1111_btn_pay"));
    screen::onTap(root, "btn_pay/btn_red", [] {
        close();
        places::open(ports::Recharge{});
    });
    // The raw start of the festival's switch, in the device's time zone.
    const auto rec = ModelManager::instance().getModelDataByID(kEntry);
    // With no record the start is 0, and the line shows the epoch's date, 1 January 1970 in UTC.
    const std::time_t start = rec ? static_cast<std::time_t>(rec->serverStart) : 0;
    std::tm local{};
    localtime_r(&start, &local);
    screen::label(root, "txt_time", startLine(local));
    screen::label(root, "txt_shuoming", festivalText("panel_activity1111_txt_comment_6"));
    const engine::Color3B white{255, 255, 255}, gold{255, 210, 0}, grey{160, 160, 160};
    festivalBlock(root, "neirong", 520,
                  {{"panel_activity1111_txt_comment_7", white}, {"panel_activity1111_txt_comment_8", gold},
                   {"panel_activity1111_txt_comment_9", white}, {"panel_activity1111_txt_comment_10", gold}});
    festivalBlock(root, "comment", 520, {{"panel_activity1111_txt_comment_11", grey}});
    return p;
}

void Activity1111Panel::closePanel() {
    // Tested before it is lowered: a repeated close finds it false and does not remove the atlases
    // twice.
    if (panel_open_flag()) GuiManager::removeResourceCache(festivalAtlases());
    panel_open_flag() = false;
    ReplyScreen::closePanel();
}

}  // namespace kh
