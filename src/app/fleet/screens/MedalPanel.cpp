/*
 * Shows the medal ladder and sends its promotions, with MedalOptData as the source of the values
 * drawn. requestOpen() only marks the wish to open and asks for data, while openOnDataHeld() opens
 * at once. promote() locks both buttons and sends the request; draw() is the one place that
 * unlocks them, so the ways an answer comes in, medalAction(), levelUpSoMuch() and openTouch(),
 * all lead there.
 */
#include "app/fleet/screens/MedalPanel.h"

#include "app/fleet/screens/ScienceCenterPanel.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/models/MedalOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/requests/SocketSender.h"
#include "app/tables/MedalSeikoTables.h"
#include "engine/Button.h"

namespace kh {

namespace {

// The two buttons that promote() locks and draw() unlocks; both walk this list, so a further
// promotion button belongs here too.
constexpr const char* kButtons[] = {"row_next/btn_promote", "row_all/btn_all"};

long long ll(int v) { return static_cast<long long>(v); }

}  // namespace

std::shared_ptr<MedalPanel> MedalPanel::open() {
    if (auto open = panel()) {  // a second open redraws the open screen
        open->draw();
        return open;
    }
    auto p = build(kLayout);
    if (!p) return nullptr;
    std::weak_ptr<MedalPanel> weak = p;
    auto* root = p->layout.get();
    screen::label(root, "txt_title", reply::text("panel_medal_title"));
    screen::label(root, "txt_info", reply::text("panel_science_tab_info_2"));
    screen::label(root, "row_next/txt_promote", reply::text("panel_science_medal_promote"));
    screen::label(root, "row_all/txt_name", reply::text("panel_science_medal_all_desc"));
    screen::label(root, "row_all/txt_all", reply::text("panel_science_medal_promote_all"));
    screen::label(root, "txt_bonus_title", reply::text("panel_medal_bonus_title"));
    screen::onTap(root, "row_next/btn_promote", [weak] {
        if (auto s = weak.lock()) s->promote(false);
    });
    screen::onTap(root, "row_all/btn_all", [weak] {
        if (auto s = weak.lock()) s->promote(true);
    });
    // Set only once the layout is built, and taken back in closePanel(), so a failed build leaves
    // the model's flag alone.
    MedalOptData::instance().setIsOpen(true);
    p->draw();
    return p;
}

namespace {

// The opening level itself is enough; below it the player is told which level is needed.
bool ladderOpen() {
    if (PlayerOptData::instance().getLevel() >= MedalOptData::OPEN_LEVEL) return true;
    reply::toast("ui_main_function_scientific", {ll(MedalOptData::OPEN_LEVEL)});
    return false;
}

}  // namespace

void MedalPanel::requestOpen() {
    if (!ladderOpen()) return;
    // Marked before the request leaves, so the wish already stands when the answer arrives.
    MedalOptData::instance().setIsToOpen(true);
    SocketSender::with([](SocketSender& s) { s.getMedalData(); });
}

void MedalPanel::openOnDataHeld() {
    if (ladderOpen()) open();
}

void MedalPanel::draw() {
    // Each redraw ends the lock of promote(), whether the step was taken or refused. Drawing while
    // an answer is still awaited would therefore allow a second request.
    touchable_ = true;
    for (const char* name : kButtons)
        if (auto b = std::dynamic_pointer_cast<engine::Button>(layout->findPath(name))) b->setEnabled(true);
    const auto& m = MedalOptData::instance();
    auto* root = layout.get();
    screen::label(root, "row_level/txt_name", reply::text("panel_science_medal_level"));
    screen::label(root, "row_level/txt_value", "Lv." + std::to_string(m.getMedal()));
    screen::label(root, "row_stars/txt_name", reply::text("panel_science_medal_stars"));
    screen::label(root, "row_stars/txt_value",
                  reply::text("panel_science_medal_star_counts", {ll(m.getJuniorstar()), ll(m.getSeniorstar())}));
    // Null at the top step, which swaps the two promotion rows for the notice and skips the price
    // below.
    auto next = MedalDataLib::getNextMedalData();
    // At the top step nothing is left to buy: the two promotions give way to the notice.
    for (const char* name : {"row_next", "row_all"})
        if (auto n = layout->getNode(name)) n->setVisible(next != nullptr);
    if (auto top = layout->getChild("txt_top")) top->setVisible(next == nullptr);
    screen::label(root, "txt_top", reply::text("panel_science_medal_top"));
    if (next) {
        const std::string stars = reply::text(next->costType == 1 ? "panel_science_medal_junior" : "panel_science_medal_senior");
        screen::label(root, "row_next/txt_name",
                      next->name.empty() ? reply::text("panel_medal_step", {ll(next->id)}) : next->name);
        // The price names one kind of star, chosen by costType: 1 means junior stars, any other
        // value senior ones.
        screen::label(root, "row_next/txt_value",
                      reply::text("panel_science_medal_cost", {ll(next->costStars), stars, ll(next->costGold)}));
    }
    const auto t = MedalDataLib::getTotalDataByMedal();
    // The order fixes the label: the first value goes to bonus_1 and the eighth to bonus_8, each
    // with the text key of the same number. The first five are numbers; the last three come as
    // ready text and are shown as they are.
    const std::string values[kBonuses] = {std::to_string(t.huogong), std::to_string(t.baogong), std::to_string(t.huofang),
                                          std::to_string(t.baofang), std::to_string(t.shengming), t.mingzhong,
                                          t.shanbi, t.baoji};
    for (int i = 0; i < kBonuses; ++i)
        screen::label(root, "bonus_" + std::to_string(i + 1),
                      reply::text("panel_medal_bonus_" + std::to_string(i + 1), {values[i]}));
}

void MedalPanel::promote(bool all) {
    if (!touchable_) return;  // one promotion at a time: the answer gives the buttons back
    // Locked before sending. The flag stops a repeated call even if a button is missing from the
    // layout, and the disabled buttons show the wait to the player.
    touchable_ = false;
    for (const char* name : kButtons)
        if (auto b = std::dynamic_pointer_cast<engine::Button>(layout->findPath(name))) b->setEnabled(false);
    // The request carries 1 for as many steps as possible and 0 for a single one.
    SocketSender::with([all](SocketSender& s) { s.costMedal(all ? 1 : 0); });
}

void MedalPanel::medalAction() {
    // Does nothing when the screen is closed, so answers may arrive late.
    ifOpen([](MedalPanel& p) { p.draw(); });
}

void MedalPanel::decWindWord(int from, int to) {
    reply::toast("panel_science_medal_jump", {ll(from), ll(to)});
}

void MedalPanel::levelUpSoMuch() { medalAction(); }

void MedalPanel::openTouch() { medalAction(); }

void MedalPanel::closePanel() {
    // The override exists for this flag: without it the model would go on believing that the
    // screen is showing.
    MedalOptData::instance().setIsOpen(false);
    ReplyScreen<MedalPanel>::closePanel();
}

void MedalPanel::updateTelent() {
    ScienceCenterPanel::ifOpen([](ScienceCenterPanel& p) {
        // Showing the tab again is what redraws it; on another tab nothing happens, so the player
        // isn't moved.
        if (p.tab() == 3) p.showTab(3);
    });
}

}  // namespace kh
