/*
 * Shows one talent with its bonuses and costs, and sends the requests to activate or upgrade it.
 * open reuses the panel if one exists, so the buttons are wired once, and fill redraws it from the
 * talent tables. fill also sets canActivate and canUpgrade, which the button handlers test before
 * they send anything. After a successful action telentAction asks for the list anew, and updateUI
 * redraws the panel if it is open.
 */
#include "app/fleet/screens/TelentDescPanel.h"

#include <algorithm>
#include <cstdlib>
#include <variant>

#include "app/base/BuffSystem.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/TalentTables.h"
#include "app/tables/TableText.h"
#include "engine/CompositeActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"

namespace kh {

namespace {

// Text that does not start with a number counts as 0.
long long toNumber(const std::string& s) { return std::atoll(s.c_str()); }

// The sum of the first n values of a bonus list.
double sumOf(const library::List<std::string>& values, int n) {
    double sum = 0;
    // The list's length also bounds the sum: with values 1.5 and 2, n = 1 gives 1.5 and n = 3
    // gives 3.5. With n = 0 the sum is 0.
    for (int i = 0; i < n && i < static_cast<int>(values.size()); ++i) sum += std::atof(values[static_cast<std::size_t>(i)].c_str());
    return sum;
}

// The table answers either with finished text, used as it stands, or with a number that still has
// to be formatted.
std::string valueText(int buffId, double v) {
    const auto shown = TelentDataLib::getBuffValue(buffId, v);
    if (const auto* s = std::get_if<std::string>(&shown)) return *s;
    return library::numberText(std::get<double>(shown));
}

void colour(LayoutNode* root, const std::string& name, const TelentDataLib::Color& c) {
    if (auto l = root ? root->getChildAs<engine::Label>(name) : nullptr)
        l->setTextColor({static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b)});
}

}  // namespace

namespace telentui {

std::vector<int> talentIds() {
    std::vector<int> ids;
    for (const auto& [id, row] : TelentDataLib::getDataList()) ids.push_back(row->id);
    // Sorted here, so the order shown does not depend on how the data list is keyed.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::string levelText(int talentId) {
    auto row = TelentDataLib::getDataById(talentId);
    if (!row) return "";
    const int lv = row->level();
    // A negative level has to be told apart from 0 first: the one is not obtained, the other
    // obtained but inactive.
    if (lv < 0) return reply::text("panel_telent_not_obtained");
    if (lv == 0) return reply::text("panel_telent_not_active");
    return "Lv." + std::to_string(lv) + "/" + std::to_string(row->levelLimit);
}

}  // namespace telentui

std::shared_ptr<TelentDescPanel> TelentDescPanel::open(int talentId) {
    auto row = TelentDataLib::getDataById(talentId);
    if (!row) return nullptr;
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        std::weak_ptr<TelentDescPanel> weak = p;
        screen::label(p->layout.get(), "txt_title", reply::text("panel_telent_title"));
        screen::label(p->layout.get(), "txt_activate_btn", reply::text("panel_telent_btn_activate"));
        screen::label(p->layout.get(), "txt_upgrade_btn", reply::text("panel_telent_btn_upgrade"));
        screen::onTap(p->layout.get(), "btn_activate", [weak] {
            if (auto s = weak.lock()) s->activate();
        });
        screen::onTap(p->layout.get(), "btn_upgrade", [weak] {
            if (auto s = weak.lock()) s->upgrade();
        });
    }
    p->talent = talentId;
    p->fill();
    // Seen: the talent's red ball goes; the server answers with the whole set.
    if (row->unuse()) {
        std::vector<int> rest;
        // The request carries the talents still unseen, leaving out the one just opened. If it was
        // the last, an empty list is sent.
        for (int id : telentui::talentIds())
            if (auto r = TelentDataLib::getDataById(id); r && id != talentId && r->unuse()) rest.push_back(id);
        SocketSender::instance().setTalentRedBalls(rest);
    }
    return p;
}

void TelentDescPanel::fill() {
    auto* root = layout.get();
    auto row = TelentDataLib::getDataById(talent);
    // For an unknown talent the labels and both button flags keep their former state.
    if (!row) return;
    const int lv = row->level();
    screen::label(root, "txt_name", row->name.empty() ? reply::text("panel_telent_name_n", {static_cast<long long>(talent)}) : row->name);
    screen::label(root, "txt_level", telentui::levelText(talent));
    const auto condition = TelentDataLib::getConditionStr(*row);
    screen::label(root, "txt_condition", condition.second);
    colour(root, "txt_condition", condition.first);
    const auto act = TelentDataLib::getActStr(*row);
    screen::label(root, "txt_activate", lv < 1 ? act.second : "");
    colour(root, "txt_activate", act.first);
    screen::label(root, "txt_upgrade", lv >= 1 ? TelentDataLib::getUpgradeStr(*row) : "");
    const std::pair<int, const library::List<std::string>*> bonuses[kBonuses] = {
        {row->addBuff1, &row->addValues1}, {row->addBuff2, &row->addValues2}, {row->addBuff3, &row->addValues3}};
    // A talent not obtained has level -1; raising it to 0 lets its bonuses start from a sum of 0
    // and its next level be the first.
    const int now = std::max(lv, 0);
    for (int i = 0; i < kBonuses; ++i) {
        std::string line;
        const auto& [buff, values] = bonuses[i];
        if (buff > 0 && !values->empty()) {
            // The table holds the gain of each level, so the bonus is a running sum: with gains 5,
            // 5 and 10, level 2 shows 10 now and 20 for the next level.
            line = reply::text(BuffSystem::nameKey(buff)) + " +" + valueText(buff, sumOf(*values, now));
            if (now < row->levelLimit) line += "  ->  +" + valueText(buff, sumOf(*values, now + 1));
        }
        screen::label(root, "txt_bonus_" + std::to_string(i + 1), line);
    }
    // -1: not obtained yet; 0: obtained, waiting for its activation; 1 and up: active at that level.
    canActivate = lv == 0;
    canUpgrade = lv >= 1 && lv < row->levelLimit;
    // What the next level costs: talent points and gold of the level it reaches.
    const std::size_t at = static_cast<std::size_t>(now);
    // Entry 0 is the cost of reaching level 1, so the present level is the index of the next one:
    // at level 3 entry 3 is read, the cost of level 4. A list that is too short gives 0.
    const long long points = at < row->needTalentPoint.size() ? toNumber(row->needTalentPoint[at]) : 0;
    const long long gold = at < row->needgold.size() ? toNumber(row->needgold[at]) : 0;
    screen::label(root, "txt_cost", canUpgrade ? reply::text("panel_telent_cost", {points, gold}) : "");
    if (auto b = root->getChild("btn_activate")) b->setVisible(canActivate);
    if (auto b = root->getChild("txt_activate_btn")) b->setVisible(canActivate);
    if (auto b = root->getChild("btn_upgrade")) b->setVisible(canUpgrade);
    if (auto b = root->getChild("txt_upgrade_btn")) b->setVisible(canUpgrade);
}

void TelentDescPanel::activate() {
    if (canActivate) SocketSender::instance().ActivateTalent(talent);
}

void TelentDescPanel::upgrade() {
    if (canUpgrade) SocketSender::instance().UpgradeTalent(talent);
}

void TelentDescPanel::telentAction() {
    // The server's new levels come with the talent list.
    SocketSender::instance().getTalentList();
    ifOpen([](TelentDescPanel& p) {
        if (auto l = p.layout->getChild("txt_level")) {
            // A running effect is stopped and the scale put back to 1, so two successes in quick
            // succession do not start the pulse from a half-grown label.
            l->stopAllActions();
            l->setScale(1.0f);
            l->runAction(engine::Sequence::create({engine::ScaleTo::create(0.15f, 1.4f), engine::ScaleTo::create(0.15f, 1.0f)}));
        }
    });
}

void TelentDescPanel::updateUI() {
    ifOpen([](TelentDescPanel& p) { p.fill(); });
}

}  // namespace kh
