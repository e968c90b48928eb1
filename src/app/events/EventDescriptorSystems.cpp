/*
 * Derives names, images, red dots and open states for events that are described entirely by their
 * switch records. Most functions read the switch again on each call and keep no copy, so a changed
 * parameter shows at the next call. The red dots rest on daily marks in the key-value store: a dot
 * shows while its event runs and today's mark is absent, and setting the mark also dispatches an
 * event so listeners can refresh. The campaign jumps go through the request sender and do nothing
 * without one.
 */
#include "app/events/EventDescriptorSystems.h"

#include <utility>

#include <ctime>

#include "app/base/replies/ReplyConventions.h"
#include "app/events/GiftEventKit.h"
#include "app/events/screens/GiftScreens.h"
#include "app/connection/IODefines.h"
#include "app/kit/ColorLabel.h"
#include "app/ports/campaign/EliteOnNextMapEntry.h"
#include "app/ports/events/AnnualDoubleMarked.h"
#include "app/ports/ActivityEntryFace.h"
#include "platform/Places.h"
#include "app/shell/managers/EventManager.h"
#include "platform/KeyValueStore.h"

namespace kh {

// ---- the anniversary gift ----

long long ActivityThreeYearsSystem::GetActivityType() { return giftkit::paramInt(giftkit::params(kEntry), 1); }
long long ActivityThreeYearsSystem::GetActivityPara() { return giftkit::paramInt(giftkit::params(kEntry), 2); }

// The variant number selects both the title and the image pair.
std::optional<ports::ActivityEntryFace> ActivityThreeYearsSystem::face() {
    switch (GetActivityType()) {
        case 1: return ports::ActivityEntryFace{reply::text("panel_tree_yaers_title"), "three_years_enter.png", "three_years_enter_press.png"};
        case 2:
            return ports::ActivityEntryFace{reply::text("panel_tree_yaers_title_2"), "three_years_enter_2.png",
                                            "three_years_enter_press_2.png"};
        // A missing or unknown variant gives no face instead of a wrong one.
        default: return std::nullopt;
    }
}

// ---- the double rewards ----

namespace {

// The record is tested first because its end time is read last. An end time equal to the server
// time counts as over.
bool giftEntryRuns(int id) {
    const auto rec = giftkit::switchRecord(id);
    return rec && giftkit::switchOnline(id) && rec->endTime - giftkit::serverTime() > 0;
}

// Without a store the mark counts as unseen, so the dot keeps showing.
bool giftMarkSeen(const std::string& key) {
    auto* store = platform::KeyValueStore::find();
    return store && toint(store->getStringForKey(key)) == 1;
}

void giftMarkWrite(const std::string& key) {
    if (auto* store = platform::KeyValueStore::find()) store->setStringForKey(key, "1");
}

}  // namespace

// The date is part of the key, so a new day looks for a new mark and the dot returns without
// anything being reset. The user id keeps accounts on one device apart.
std::string AnnualDoubleSystem::markKey(const char* prefix) {
    const std::time_t t = static_cast<std::time_t>(giftkit::serverTime());
    std::tm d{};
    localtime_r(&t, &d);  // the server time is shifted so local formatting shows its date
    const std::string uid = IODefines::instance().uid;
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. User 77 on 5 March 2024
    // gets the prefix followed by "77_202435".
    return std::string(prefix) + uid + "_" + std::to_string(d.tm_year + 1900) + std::to_string(d.tm_mon + 1) +
           std::to_string(d.tm_mday);
}

bool AnnualDoubleSystem::GetIfAnnualDoubleOpen() { return giftEntryRuns(kAnnual); }

bool AnnualDoubleSystem::GetIfAnnualDoubleOneOpen() {
    const auto rec = giftkit::switchRecord(kArena);
    std::string p = rec ? rec->para : std::string();
    // Line breaks are dropped before the parameter is compared as a number.
    std::erase_if(p, [](char c) { return c == '\n' || c == '\r'; });
    return giftEntryRuns(kArena) && toint(p) == 1;
}

bool AnnualDoubleSystem::ifFirstChapterRedPot() { return GetIfAnnualDoubleOpen() && !giftMarkSeen(markKey(kFirstKey)); }
bool AnnualDoubleSystem::ifSecondChapterRedPot() {
    return GetIfAnnualDoubleOneOpen() && !giftMarkSeen(markKey(kSecondKey));
}
// The catalogue recomputes its annual-double dots from the marks.
void AnnualDoubleSystem::setFirstChapterRedPot() {
    // The mark is written before the dispatch, because a listener that checks the dot during it
    // must already find the mark.
    giftMarkWrite(markKey(kFirstKey));
    dispatchGameEvent(ports::AnnualDoubleMarked{});
}
void AnnualDoubleSystem::setSecondChapterRedPot() {
    giftMarkWrite(markKey(kSecondKey));
    dispatchGameEvent(ports::AnnualDoubleMarked{});
}

// Chooses the images by the same parameter test as GetIfAnnualDoubleOneOpen(), but does not ask
// whether the entry is running.
std::optional<ports::ActivityEntryFace> AnnualDoubleSystem::arenaFace() {
    const auto rec = giftkit::switchRecord(kArena);
    std::string p = rec ? rec->para : std::string();
    std::erase_if(p, [](char c) { return c == '\n' || c == '\r'; });
    const bool anniversary = toint(p) == 1;
    return ports::ActivityEntryFace{reply::text("panel_activity_jjc_double_title"),
                                    anniversary ? "year_jingji.png" : "jingji_double.png",
                                    anniversary ? "year_jingji_active.png" : "jingji_double_active.png"};
}

// Numbering starts at 1: index 2 with count 2 gives the keys ending in "_2_1" and "_2_2". A count
// of 0 gives an empty list.
std::vector<std::string> AnnualDoubleSystem::textsOf(int index, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i)
        out.push_back(reply::text("panel_activity_annual_double_text_" + std::to_string(index) + "_" + std::to_string(i)));
    return out;
}

std::shared_ptr<ColorLabel> AnnualDoubleSystem::GetColorLabelByIndex(int index, int count) {
    const engine::Color3B green{0, 255, 0}, white{255, 255, 255};
    auto label = ColorLabel::create(1000, 30, 20);
    const auto texts = textsOf(index, count);
    // k starts at 0, so the even k are the first, third and further odd-numbered texts, which are
    // green.
    for (std::size_t k = 0; k < texts.size(); ++k) label->addString(texts[k], "", k % 2 == 0 ? green : white);
    return label;
}

// ---- the reward double ----

bool RewardDoubleSystem::isTypeDouble(int n) {
    // No record means no doubling; a position missing from the list or holding 0 gives the same
    // answer.
    if (!giftkit::switchRecord(kEntry)) return false;
    const auto list = giftkit::params(kEntry);
    const auto v = giftkit::param(list, n);
    return v && toint(*v) != 0;
}

std::string RewardDoubleSystem::getLobbyTitleStr() {
    // Both kinds together must be tested first, since the coin and experience tests are then true
    // as well. The suffix is 3 for both, 1 for coins, 2 for experience and 0 for neither.
    const int i = isCrazyDouble() ? 3 : isCoinDouble() ? 1 : isExpDouble() ? 2 : 0;
    return "panel_yy_activite_title_17_" + std::to_string(i);
}

std::string RewardDoubleSystem::getUITitleStr() {
    const auto v = giftkit::param(giftkit::params(kEntry), 11);
    return "panel_rewarddouble_title_" + (v ? *v : std::string("0"));
}

namespace {
int giftTitleImageIndex() {
    // Same order as the lobby title, but with nothing doubled it falls back to image 1, not 0.
    return RewardDoubleSystem::isCrazyDouble() ? 3 : RewardDoubleSystem::isCoinDouble() ? 1 : RewardDoubleSystem::isExpDouble() ? 2 : 1;
}
}  // namespace

std::string RewardDoubleSystem::getUITitleImgStr() { return "reward_double_title_" + std::to_string(giftTitleImageIndex()) + ".png"; }
std::string RewardDoubleSystem::getUITitleSmallImgStr() {
    return "reward_double_title_small_" + std::to_string(giftTitleImageIndex()) + ".png";
}

// Level 9 is limited and level 10 is not.
bool RewardDoubleSystem::isLimitLv() { return giftkit::level() < limitLv; }

void RewardDoubleSystem::openPanel() {
    if (isLimitLv()) {
        reply::toast("ui_main_function_scientific", {static_cast<long long>(limitLv)});
        return;
    }
    RewardDoublePanel::open();
}

void RewardDoubleSystem::goToSpecialBattle() {
    // The map, once built, goes on to the elite campaign (its level gate holds there).
    places::open(ports::EliteOnNextMapEntry{});
    // The elite request is placed before the map is entered, so it is already waiting when the map
    // picks it up.
    if (auto* s = giftkit::sender()) s->enterMainWorld();
}

// Enters the same map without leaving an elite request.
void RewardDoubleSystem::goToNormalBattle() {
    if (auto* s = giftkit::sender()) s->enterMainWorld();
}

}  // namespace kh
