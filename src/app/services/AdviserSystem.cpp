/*
 * Builds the two advice books from their tables and carries out the jumps their items offer. go()
 * is the checked way in: checkCanGoToWindow decides, then either goToWindow jumps or Wind_Words
 * explains the refusal. Many resource jumps run in two halves: goToActiveGamePanel stores the
 * index in enter_panel_flag_for_resource and opens the hub, and EnterPanelForResource later takes
 * the index and runs the mode's own target. Other hand-off flags are set on the way for the
 * destination to read. The books must be built by initDataByLevel before red dots or item lists
 * mean anything.
 */
#include "app/services/AdviserSystem.h"

#include "app/shell/core/Alerts.h"
#include <algorithm>

#include "app/base/CanUseSystem.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/tables/AdviserTables.h"
#include "app/tables/MedalSeikoTables.h"
#include "app/models/GuildOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/kit/GlobalSystem.h"
#include "app/ports/activities/ActivityWindow.h"
#include "app/ports/campaign/CombatHubList.h"
#include "app/ports/campaign/EliteOnNextMapEntry.h"
#include "app/ports/campaign/OilSupply.h"
#include "app/ports/contests/ArenaOnNextData.h"
#include "app/ports/contests/CombatHubOverContests.h"
#include "app/ports/fleet/Atlas.h"
#include "app/ports/fleet/Captains.h"
#include "app/ports/fleet/Dock.h"
#include "app/ports/fleet/LineUp.h"
#include "app/ports/fleet/MedalList.h"
#include "app/ports/fleet/PartsScreen.h"
#include "app/ports/fleet/ScienceTab.h"
#include "app/ports/fleet/Seiko.h"
#include "platform/Places.h"
#include "app/ports/JumpTargets.h"
#include "app/ports/Campaign.h"
#include "app/ports/HubCards.h"
#include "app/ports/HubList.h"
#include "app/services/ShopSystem.h"
#include "app/services/screens/AdviserPanel.h"
#include "app/services/screens/ShopPanel.h"

namespace kh {

namespace {

constexpr int kDecorationLevel = 40;

int adviserLevel() { return PlayerOptData::instance().getLevel(); }

// The combat-mode hub's list of a mode's target (the other targets leave
// the choice as it is).
void chooseHubList(int index) {
    const auto* target = ports::jumpTarget(ports::JumpKind::HubMode, index);
    if (target && target->list) places::open(ports::CombatHubList{.pve = *target->list == ports::HubList::Pve});
}

void adviserToast(const std::string& key, std::initializer_list<LangArg> args = {}) {
    Alerts::instance().Wind_Words(Config_LocaleText::instance().lang(key, args));
}

void adviserFrame(int flag) {
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(flag);
    LoadingFrame::instance().LoadingFrame_Show();
}

// May be null; callers test it, so without a sender the screens still open and only the requests
// are left out.
SocketSender* adviserSender() { return SocketSender::find(); }

// Types and items of one book for level L.
template <class Lib, class Item>
void buildBook(int level, bool zeroCountsForTypes, std::vector<AdviserSystem::TypeEntry>& types,
               std::map<int, std::vector<Item>>& items, Item (*copy)(const Lib&)) {
    types.clear();
    items.clear();
    // Collects one entry per type, taken from its row with the lowest order among those the level
    // has unlocked. A type whose rows are all above the level does not appear at all.
    std::map<int, AdviserSystem::TypeEntry> byType;
    for (const auto& [id, row] : Lib::all()) {
        (void)id;
        if (row->openLevel > level) continue;
        // With zeroCountsForTypes, a row of openLevel 0 can name its type but is not listed as an
        // item. A type with only such rows therefore shows up in types and has no key in items,
        // which is why the lookups by type can return null.
        const bool asItem = !(zeroCountsForTypes && row->openLevel == 0);
        auto it = byType.find(row->belongType);
        // The comparison is strict, so of two rows with the same order the one met first keeps the
        // type's name and icon.
        if (it == byType.end() || row->order < it->second.order)
            byType[row->belongType] = {row->order, row->belongType, row->typeName, row->typeIcon};
        if (asItem) items[row->belongType].push_back(copy(*row));
    }
    for (const auto& [t, e] : byType) types.push_back(e);
    std::stable_sort(types.begin(), types.end(), [](const auto& a, const auto& b) {
        return a.order != b.order ? a.order < b.order : a.belongType < b.belongType;
    });
    for (auto& [t, list] : items)
        std::stable_sort(list.begin(), list.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
}

AdviserSystem::ItemEntry powerItem(const AdviserImprovePowerDataLib& r) {
    return {r.id, r.belongType, r.itemType, r.openLevel, r.starNum, r.order, r.hasRedPoint,
            r.typeIcon, r.typeName, r.itemName};
}

// The 0 stands in the hasRedPoint place: items of this book never ask for a red dot.
AdviserSystem::ItemEntry gainItem(const AdviserGainResourceDataLib& r) {
    return {r.id, r.belongType, r.itemType, r.openLevel, r.starNum, r.order, 0, r.typeIcon, r.typeName, r.itemName};
}

}  // namespace

// Open works as a request that is used up here: it must be set again before each call, otherwise
// nothing happens. The books are rebuilt first, so the panel opens on lists that match the
// player's present level.
void AdviserSystem::OpenPanel() {
    if (!Open) return;
    initDataByLevel();
    Open = false;
    AdviserPanel::open();
}

// Rebuilding replaces all entries, so the red dot flags go back to false until checkRedPoint runs
// again, and pointers handed out earlier by the two lookups by type no longer hold.
void AdviserSystem::initDataByLevel() {
    const int level = adviserLevel();
    buildBook<AdviserImprovePowerDataLib, ItemEntry>(level, true, powerTypes_, powerItems_, powerItem);
    buildBook<AdviserGainResourceDataLib, ItemEntry>(level, false, gainTypes_, gainItems_, gainItem);
    built_ = true;
}

// Recomputes the dots of the improve-power book only. A type's flag is the OR of its items' flags,
// so one lit item lights its type; items with hasRedPoint 0, or an itemType other than 2 and 4,
// stay dark.
void AdviserSystem::checkRedPoint() {
    if (!built_) return;
    for (auto& t : powerTypes_) {
        t.flag = false;
        auto it = powerItems_.find(t.belongType);
        if (it == powerItems_.end()) continue;
        for (auto& item : it->second) {
            item.flag = false;
            if (item.hasRedPoint == 0) continue;
            if (item.itemType == 2) item.flag = checkMedal();
            else if (item.itemType == 4) item.flag = checkScience();
            t.flag = t.flag || item.flag;
        }
    }
}

// Null means the type has no items at this level, so callers must test the result. The pointer
// leads into the stored book and is valid until the next initDataByLevel.
const std::vector<AdviserSystem::ItemEntry>* AdviserSystem::getImporvePowerDataByType(int belongType) const {
    auto it = powerItems_.find(belongType);
    return it == powerItems_.end() ? nullptr : &it->second;
}

const std::vector<AdviserSystem::ItemEntry>* AdviserSystem::getGainResourceDataByType(int belongType) const {
    auto it = gainItems_.find(belongType);
    return it == gainItems_.end() ? nullptr : &it->second;
}

// True when medals are usable, a next medal exists and the player's gold covers its cost; gold
// equal to the cost is enough.
bool AdviserSystem::checkMedal() const {
    if (!CanUseSystem::instance().getMedalUseFlag()) return false;
    auto next = MedalDataLib::getNextMedalData();
    return next && PlayerOptData::instance().getGold() >= next->costGold;
}

bool AdviserSystem::checkScience() const {
    return CanUseSystem::instance().getScienceUseFlag();
}

bool AdviserSystem::isQuestionTime() const {
    const WallClock c = ServerClock::instance().serverWallClock();
    const long long now = c.hour * 3600LL + c.minute * 60LL + c.second;
    const long long begin = questionBeginHour * 3600LL + questionBeginMinute * 60LL;
    const long long d = begin - now + 600;
    // The window is open from 296 seconds before the start to 599 seconds after it. With the start
    // at 12:00:00, begin is 43200: at 11:55:04 now is 42904 and d is 896, which passes; at
    // 12:09:59 d is 1, the last second that passes; at 12:10:00 d is 0.
    return d > 0 && d < 897;
}

// Book 1 is allowed whatever the index, and an unknown book is refused. In book 2 a mode with no
// target, or with a target that has no check, counts as open, so only a registered check or a
// missing guild can refuse.
AdviserSystem::Check AdviserSystem::checkCanGoToWindow(int book, int index) const {
    if (book == 1) return Check::of(true);
    if (book != 2) return Check::of(false);
    // The guild shop needs a guild; a combat mode answers for itself.
    if (index == 18) return Check::of(PlayerOptData::instance().getHaveGuild());
    const auto* target = ports::jumpTarget(ports::JumpKind::HubMode, index);
    if (!target || !target->check) return Check::of(true);
    const auto [open, refusal] = target->check();
    Check c = Check::of(open);
    if (!refusal.empty()) c.reasonText = refusal;
    return c;
}

void AdviserSystem::Wind_Words(int book, int index, const Check& reason) const {
    if (book != 2) return;
    // The guild refusal carries no reasonText, so its text is chosen here by index. Other refusals
    // show the text their target's check gave, and nothing if it gave none.
    if (index == 18) return adviserToast("panel_guildBattle_contribute_29");
    if (reason.reasonText) Alerts::instance().Wind_Words(*reason.reasonText);
}

void AdviserSystem::go(int book, int index) {
    const Check c = checkCanGoToWindow(book, index);
    if (c.res) goToWindow(book, index);
    else Wind_Words(book, index, c);
}

void AdviserSystem::goToBattle() {
    adviserFrame(1);
    if (auto* s = adviserSender()) s->enterMainWorld();
}

void AdviserSystem::goToFormation(bool formation) {
    adviserFrame(1);
    places::open(ports::LineUp{.formation = formation});
    // The flag is emptied rather than set to false, so a reader can tell the upgrade jump by the
    // mere presence of a value.
    formation_goUpgrade = formation ? std::optional<bool>(true) : std::nullopt;
}

// Because tab is ignored, indexes 7 to 10 and 21 of book 1 all end in the same dock jump. The list
// requests go out before the dock is opened, and the seiko list is asked for last.
void AdviserSystem::goToDock(std::optional<int> tab) {
    (void)tab;  // the dock keeps its own opening tab
    if (auto* s = adviserSender()) {
        s->getPaperList();
        s->getShipList();
        s->getSoliderList();
        s->DceCaptainList();
        s->DceCaptainPieceList();
        s->DceCaptainData();
        s->getBagItemData();
    }
    places::open(ports::Dock{});
    adviserFrame(0);
    if (auto* s = adviserSender()) s->GetSeikoList();
}

void AdviserSystem::goToParts() {
    places::open(ports::PartsScreen{});
    if (auto* s = adviserSender()) {
        s->getShipList();
        s->getSoliderList();
        s->getPartsList();
    }
}

// This level gate is separate from checkCanGoToWindow, so a jump that check allowed can still end
// in a toast: level 39 is turned away, level 40 gets in.
void AdviserSystem::goToDecoration(int kind) {
    if (adviserLevel() < kDecorationLevel) {
        adviserToast("btn_dec_tips");
        return;
    }
    places::open(ports::MedalList{.tab = kind});
}

void AdviserSystem::goToJingGong(bool kf) {
    places::open(ports::Seiko{.training = kf});
}

// First half of a hub jump. The index is stored and the list chosen before the hub opens, so both
// are in place whenever the hub comes to finish the jump through EnterPanelForResource.
void AdviserSystem::goToActiveGamePanel(int index) {
    enter_panel_flag_for_resource = index;
    chooseHubList(index);
    places::open(ports::CombatHubOverContests{});
    if (auto* s = adviserSender()) {
        s->GoldIslandOpen(2, 1, true);
        s->enterCampaign(3, 0);
        s->enterArena();
    }
}

void AdviserSystem::EnterPanelForResource() {
    if (!enter_panel_flag_for_resource) return;
    const int index = *enter_panel_flag_for_resource;
    // Copied out and cleared before anything opens, so the jump runs once: a further call, even
    // one made while the target is opening, finds no index and returns.
    enter_panel_flag_for_resource.reset();
    // The guild shop is the guild screen's: it opens over it.
    if (index == 18) {
        GuildShopPanel::open();
        return;
    }
    // The hub's list is chosen again for the modes it lists. A number without
    // a target (21 and 22 are dropped) opens nothing.
    chooseHubList(index);
    const auto* target = ports::jumpTarget(ports::JumpKind::HubMode, index);
    if (target && target->go) target->go();
}

// Makes no check of its own; go() does that first, and a direct caller must do the same. Any book
// other than 1 is read as book 2, and an index without a branch does nothing.
void AdviserSystem::goToWindow(int book, int index) {
    if (book == 1) {
        switch (index) {
            case 1: goToBattle(); break;
            case 2:
            // Here the index doubles as the tab, so 2 opens tab 2 and 3 opens tab 3, while index 4
            // below opens tab 1.
            case 3: places::open(ports::ScienceTab{.tab = index}); break;
            case 4: places::open(ports::ScienceTab{.tab = 1}); break;
            case 5: places::open(ports::Atlas{.kind = 1}); break;
            case 6: goToFormation(false); break;
            case 7:
            case 8: goToDock(std::nullopt); break;
            case 9: goToDock(2); break;
            case 10: goToDock(1); break;
            case 11: goToFormation(true); break;
            case 12:
            case 13:
                if (auto* s = adviserSender()) s->DceExchangeCaptainCount();
                places::open(ports::Captains{});
                break;
            case 14:
            case 15: goToParts(); break;
            case 16:
            case 17: goToDecoration(3); break;
            case 18:
            case 19: goToJingGong(false); break;
            case 20: goToJingGong(true); break;
            case 21: goToDock(3); break;
            default: break;
        }
        return;
    }
    switch (index) {
        // The supply screen, asked for as the supply centre asks for it (the
        // screen shows its oil and its supply together, whoever asks).
        case 1: places::open(ports::OilSupply{.from = 2}); break;
        case 13: goToBattle(); break;
        case 14:
            // Placed before goToBattle so that it is already there when the request to enter the
            // world goes out.
            places::open(ports::EliteOnNextMapEntry{});
            goToBattle();
            break;
        case 15:
            // Set before the window opens, so that it can be read during opening; the same order
            // holds for the flags of 19 and 20 below.
            goToOil_flag = true;
            adviserFrame(0);
            places::open(ports::ActivityWindow{});
            break;
        case 16: places::open(ports::OilSupply{.from = 1}); break;
        case 17:
            places::open(ports::ArenaOnNextData{.shop = true});
            goToActiveGamePanel(17);
            break;
        case 18:
            // Does not pass through the hub: the index is left for EnterPanelForResource, which
            // opens the guild shop for 18, and only the guild screen is opened here.
            enter_panel_flag_for_resource = 18;
            if (auto* guild = GuildOptData::find()) guild->openManagePanel();
            break;
        case 19:
            openCampBattleDH_flag = true;
            goToActiveGamePanel(19);
            break;
        case 20:
            openBiwuDHPanel_flag = true;
            goToActiveGamePanel(20);
            break;
        case 21:
            // The shop: opened as the home port's shop button opens it, on the tab it keeps.
            enter_panel_flag_for_resource = 21;
            ShopSystem::instance().openShop();
            break;
        case 22:
            enter_panel_flag_for_resource = 22;
            goToParts();
            break;
        case 24:
            enter_panel_flag_for_resource = 24;
            goToDecoration(2);
            break;
        case 25:
            if (auto* s = adviserSender()) {
                s->PlotCopyWarOpen(ports::Campaign::get().getCurPolt());
                s->getShipList();
                s->getSoliderList();
            }
            goToActiveGamePanel(25);
            break;
        default:
            // The modes that need no preparation: 2 to 12, 23 and 26 to 28. Numbers such as 0 or
            // 29 fall through without effect, so a new mode has to be added here or given a case
            // above.
            if ((index >= 2 && index <= 12) || index == 23 || (index >= 26 && index <= 28)) goToActiveGamePanel(index);
            break;
    }
}

// The number 26 belongs to the HubLink kind and is not mode 26 of the HubMode kind. The lambda
// looks up the adviser when it runs, so registering the link does not itself need the instance.
void addAdviserHubLink() {
    // The hub, once built and its other links run, finishes the jump the
    // adviser took there.
    ports::addJumpTarget(
{{ports::JumpKind::HubLink, 26}, {}, [] { AdviserSystem::instance().EnterPanelForResource(); }});
}

}  // namespace kh
