/*
 * Runs a battle event whose look and items depend on an edition number read from the switch's
 * parameters at each call. Requests share one message, told apart by its first argument: 1 for
 * data, 2 to fight or sweep, 3 to combine and 4 to buy. A successful reply is stored before the
 * screens are opened or updated, and the book, item and won-stage queries all read that stored
 * reply.
 */
#include "app/events/ActivitySZNHGSystem.h"

#include <array>

#include "app/events/CardEventKit.h"
#include "app/events/screens/AnniversaryReviewScreens.h"
#include "app/requests/SocketSender.h"
#include "app/models/ServerClock.h"

namespace kh {

namespace {

SocketSender* sznhgSender() { return SocketSender::find(); }

// One edition: its catalogue title key, icons, the event items of stage kinds 1-3 and its enemy name numbers.
struct SznhgEdition {
    const char* title;
    const char* normal;
    const char* press;
    std::array<int, 3> items;
    bool enemies;
};

// Editions 1-4; any other value takes the third edition's face, without items or enemies.
constexpr std::array<SznhgEdition, 4> kSznhgEditions{{
    {"ActivitySZNHG_desc_title", "w_activity_icon_three_year.png", "w_activity_icon_three_year_a.png", {17, 18, 19}, true},
    {"ActivitySZNHG_zqdzz_title", "w_activity_icon_mid_autumn.png", "w_activity_icon_mid_autumn_a.png", {26, 27, 28}, true},
    {"ActivitySZNHG_sddzz_title", "christmas_snata.png", "christmas_snata_active.png", {26, 27, 28}, true},
    {"ActivitySZNHG_hjjdzz_title", "navy_san_active.png", "navy_san_active.png", {26, 27, 28}, true},
}};

// Null marks a number outside 1 to 4, which lets callers choose between a fallback and no result;
// edition 1 sits at index 0.
const SznhgEdition* sznhgEdition(int type) {
    return type >= 1 && type <= 4 ? &kSznhgEditions[static_cast<std::size_t>(type - 1)] : nullptr;
}

const SznhgEdition& sznhgFace(int type) {
    const auto* e = sznhgEdition(type);
    return e ? *e : kSznhgEditions[2];
}

}  // namespace

int ActivitySZNHGSystem::GetActivityType() const { return static_cast<int>(cardevent::para(kId, 1)); }

std::string ActivitySZNHGSystem::GetActivityName() const {
    return reply::text(sznhgFace(GetActivityType()).title);
}
std::string ActivitySZNHGSystem::GetActivityNormalPic() const { return sznhgFace(GetActivityType()).normal; }
std::string ActivitySZNHGSystem::GetActivityPressPic() const { return sznhgFace(GetActivityType()).press; }

std::string ActivitySZNHGSystem::enemyNameKey() const {
    const int type = GetActivityType();
    if (!sznhgEdition(type)) return "";
    // Each edition owns three consecutive name numbers, and any fleet other than 1 or 2 counts as
    // 3. Edition 2 with fleet 1 gives (2 - 1) * 3 + 1 = 4.
    const int fleet = EnemyType == 1 || EnemyType == 2 ? EnemyType : 3;
    return reply::codeKey("panel_ActivitySZNHG_enemy_name_", (type - 1) * 3 + fleet);
}

std::string ActivitySZNHGSystem::enemyName() const {
    const auto key = enemyNameKey();
    return key.empty() ? std::string() : reply::text(key);
}

// Finds the k-th row of the current edition by counting matches in the table's own order, so k is
// a position and not a row id. With fewer than k matching rows, or k below 1, the result is null.
threeYearsBattleDataLib::Ptr ActivitySZNHGSystem::getThreeYearsBattleByType(int k) const {
    const int type = GetActivityType();
    int seen = 0;
    for (const auto& [id, row] : threeYearsBattleDataLib::getRewardList()) {
        if (row->groupid != type) continue;
        if (++seen == k) return row;
    }
    return nullptr;
}

int ActivitySZNHGSystem::getActivityitemByType(int k) const {
    const auto* e = sznhgEdition(GetActivityType());
    // k is checked before it becomes an array index; 0 tells the caller there is no item.
    if (!e || k < 1 || k > 3) return 0;
    return e->items[static_cast<std::size_t>(k - 1)];
}

void ActivitySZNHGSystem::OpenPanelFunc() {
    cardevent::noImageWait();
    // Set before the request so that dealReply opens the screen on the next successful reply,
    // whatever its operation.
    OpenPanel = true;
    if (auto* s = sznhgSender()) s->DceAnniversaryReview(1);
}

void ActivitySZNHGSystem::dealReply(const msg::DseAnniversaryReview& pkg) {
    if (pkg.result() != 0) {
        // A refused info reply keeps the open request and the stored reply.
        return reply::toastCode("panel_ActivitySZNHGBuyPanel_error_wind_", pkg.result());
    }
    // Stored first, because the screens opened and updated below can then query the new counts and
    // books.
    SetPkgData(pkg);
    if (OpenPanel) {
        // Cleared on use, so later replies update the screens without opening the main one again.
        OpenPanel = false;
        ActivitySZNHGPanel::open();
    }
    ActivitySZNHGPanel::update();
    ActivitySZNHGBuyPanel::update();
    ActivitySZNHGHCPanel::update();
    ActivitySZNHGSweepPanel::update();
    // Only a combine reply that names what was made brings up this screen.
    if (pkg.opt() == 3 && pkg.composeid() != 0) ActivitySZNHGHCPanel::Show();
}

int ActivitySZNHGSystem::getCountByID(int id) const {
    if (!pkgData.has()) return 0;
    for (const auto& item : pkgData->act_info().itemlist())
        if (item.id() == id) return item.num();
    return 0;
}

void ActivitySZNHGSystem::BuyChallengeByType(int k) {
    cardevent::noImageWait();
    if (auto* s = sznhgSender()) s->DceAnniversaryReview(4, k);
}

void ActivitySZNHGSystem::FightByType(int k) {
    cardevent::noImageWait();
    // A fight is operation 2 without a count; SweepByType sends the same operation with one.
    if (auto* s = sznhgSender()) s->DceAnniversaryReview(2, k);
}

int ActivitySZNHGSystem::booksOf(int k) const {
    if (!pkgData.has()) return 0;
    const auto& c = pkgData->act_info().challenge_books();
    switch (k) {
        // Only the first stage kind has free challenges to add: 2 free and 3 bought give 5, while
        // the other kinds count bought books alone.
        case 1: return c.free_low_challenge() + c.low_buyed_no();
        case 2: return c.mid_buyed_no();
        case 3: return c.high_buyed_no();
        default: return 0;
    }
}

bool ActivitySZNHGSystem::isStageWon(int k) const {
    if (!pkgData.has()) return false;
    for (const int won : pkgData->act_info().stage_win_list())
        if (won == k) return true;
    return false;
}

bool ActivitySZNHGSystem::SweepByType(int k, int count) {
    // The won check comes first, so a stage that is neither won nor covered by books shows only
    // the not-won toast. Before the first reply is stored no stage counts as won.
    if (!isStageWon(k)) {
        reply::toast("panel_ActivitySZNHG_sweep_not_won");
        return false;
    }
    if (count < 1 || booksOf(k) < count) {
        // Borrows the toast family that dealReply uses for refusals, so a shortage found here
        // reads like one reported by the server.
        reply::toastCode("panel_ActivitySZNHGBuyPanel_error_wind_", 3);
        return false;
    }
    cardevent::noImageWait();
    if (auto* s = sznhgSender()) s->DceAnniversaryReview(2, k, count);
    return true;
}

void ActivitySZNHGSystem::ComposeFunc(int composeid) {
    cardevent::noImageWait();
    if (auto* s = sznhgSender()) s->DceAnniversaryReview(3, std::nullopt, std::nullopt, composeid);
}

void ActivitySZNHGSystem::openSweepResultPanel(const msg::DseBattleStartBySweep& pkg) {
    // The sweep screen is closed first so that the results take its place.
    ActivitySZNHGSweepPanel::close();
    ActivitySZNHGSweepResultPanel::open(pkg);
}

bool ActivitySZNHGSystem::IsOpenFlag() const {
    // Both conditions are needed: an event still flagged online stops counting as open at the very
    // second its end time is reached.
    return cardevent::online(kId) && cardevent::endTime(kId) > serverNow();
}

}  // namespace kh
