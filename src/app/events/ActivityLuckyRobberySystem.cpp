/*
 * Drives the lucky robbery's draws, score boxes and exchange shop. Successful replies are recorded
 * by cost type in luckyParams or gemParams, which the box queries read together with the type
 * table. A draw reply either shows its rewards at once or starts an animation from the previous
 * reward cell. ifOpenPanel and shopOpt are set before their requests go out, because the reply
 * handlers use them to choose between opening a panel and refreshing it.
 */
#include "app/events/ActivityLuckyRobberySystem.h"

#include <algorithm>
#include <string>

#include "app/base/replies/ReplyConventions.h"
#include "app/events/BoardKit.h"
#include "app/events/screens/BoardScreens.h"
#include "app/requests/SocketSender.h"
#include "app/tables/LuckyRobberyTables.h"
#include "app/kit/AudioManager.h"
#include "app/ports/rewards/ChestWindow.h"
#include "platform/Places.h"
#include "platform/Log.h"

namespace kh {

namespace {

long long robberyGold(int type, std::size_t k) {
    auto row = LuckyRobberyTypeDataLib::getDataById(type);
    // k counts from 1 and must not be 0. With the entries 100 and 500, k = 2 gives 500; a missing
    // row, a missing entry or text that is no number gives 0.
    if (!row || row->goldAwardOne.size() < k) return 0;
    try {
        return std::stoll(row->goldAwardOne[k - 1]);
    } catch (...) {
        return 0;
    }
}

std::vector<msg::DropData> robberyDrops(const msg::DseLuckyRobbery& pkg) {
    return {pkg.robreward().droplist().begin(), pkg.robreward().droplist().end()};
}

}  // namespace

int ActivityLuckyRobberySystem::costTypeOf(int type) {
    auto row = LuckyRobberyTypeDataLib::getDataById(type);
    return row ? row->costType : 0;
}

void ActivityLuckyRobberySystem::requestDataAndOpenPanel() {
    // The flag turns the next successful info reply into an opening; requestNormalData alone leads
    // to a redraw.
    ifOpenPanel = true;
    scenekit::send([](SocketSender& s) { s.getBagItemData(); });
    requestNormalData();
}

void ActivityLuckyRobberySystem::requestNormalData() {
    scenekit::send([](SocketSender& s) { s.DceLuckyRobbery(1); });
}

void ActivityLuckyRobberySystem::requestRobberyOneTime(int type, int times) {
    scenekit::send([type, times](SocketSender& s) { s.DceLuckyRobbery(2, type, times); });
}

void ActivityLuckyRobberySystem::requestRobberyExtraReward(int type, int extraIndex) {
    scenekit::send(
                [type, extraIndex](SocketSender& s) { s.DceLuckyRobbery(3, type, std::nullopt, extraIndex); });
}

void ActivityLuckyRobberySystem::requestShopData() {
    shopOpt = 1;
    scenekit::send([](SocketSender& s) { s.DceLuckyRobberyShop(1); });
}

void ActivityLuckyRobberySystem::requestShopDataExchange(int index, int count) {
    shopOpt = 2;
    scenekit::send([index, count](SocketSender& s) { s.DceLuckyRobberyShop(2, index, count); });
}

void ActivityLuckyRobberySystem::record(const msg::DseLuckyRobbery& pkg) {
    // A type missing from the reply keeps its earlier record, and if two types share a cost type
    // the later one stays.
    for (const auto& t : pkg.typedata()) {
        TypeRecord r{t.index(), t.luckyvalue(), t.totaltimes(), t.freetimes1(), t.freetimes5(), t.prewrewardid(),
                     {t.extrarewards().begin(), t.extrarewards().end()}};
        const int cost = costTypeOf(t.index());
        if (cost == 1)
            luckyParams = r;
        else if (cost == 2)
            gemParams = r;
        else
            platform::logWarning("lucky robbery: type " + std::to_string(t.index()) + " has cost type " +
                                 std::to_string(cost));
    }
    params = {pkg.ticketnum(), pkg.totalcash()};
}

void ActivityLuckyRobberySystem::dealDraw(const msg::DseLuckyRobbery& pkg) {
    const bool lucky = costTypeOf(pkg.index()) == 1;
    const bool five = pkg.times() == 5;
    // Only types whose cost type is not 1 get the gold toast. A draw of five reads the second gold
    // entry, any other the first.
    auto goldToast = [&] {
        if (!lucky) reply::toast("panel_activity_lucky_robbery_30", {robberyGold(pkg.index(), five ? 2 : 1)});
    };
    if (directShow) {
        // directShow covers a single draw: once cleared here, the next one is animated again
        // unless the flag is set anew.
        directShow = false;
        record(pkg);
        goldToast();
        if (!five) {
            AudioManager::playSound(SOUND_PARTS_SJ);
            const int page = ActivityLuckyRobberyPanel::getPageType();
            places::open(
                ports::ChestWindow{.drops = robberyDrops(pkg), .style = page == 1 ? kPageOneSource : kPageTwoSource});
        } else {
            std::vector<library::DataTables::DisplayItem> items;
            for (const auto& d : pkg.robreward().droplist())
                items.push_back(board::displayItem(d.type(), d.id(), d.count()));
            ActivityLuckyRobberyFivePanel::open(items, ActivityLuckyRobberyPanel::getPageType());
        }
        ActivityLuckyRobberyPanel::refreshPage();
        return;
    }
    // before refers to the member itself, which record(pkg) can overwrite with the new position,
    // so start has to be copied out first. If the last cell was 4 and this draw ends on 9, the
    // animation must run from 4 to 9. Without an earlier record it starts at 0.
    const auto& before = lucky ? luckyParams : gemParams;
    const int start = before ? before->prewrewardid : 0;
    goldToast();
    record(pkg);
    const std::vector<int> cells(pkg.rewardid().begin(), pkg.rewardid().end());
    // A single draw whose reply names no cell ends where it started, since front() must not be
    // called on an empty list.
    if (!five)
        ActivityLuckyRobberyPanel::startActionOne(start, cells.empty() ? start : cells.front(), robberyDrops(pkg));
    else
        ActivityLuckyRobberyPanel::startActionFive(start, cells, robberyDrops(pkg));
}

void ActivityLuckyRobberySystem::DealData(const msg::DseLuckyRobbery& pkg) {
    if (pkg.ret() != 0) return ShowError(pkg.ret());
    switch (pkg.opcode()) {
        case 1:
            record(pkg);
            if (ifOpenPanel) {
                ifOpenPanel = false;
                ActivityLuckyRobberyPanel::open();
            } else {
                ActivityLuckyRobberyPanel::refreshPage();
            }
            return;
        case 2: return dealDraw(pkg);
        case 3:
            reply::toast("ui_world_battle_get_suc");
            // Recording comes before the two redraws, so that ifGetBoxIndex already sees the box
            // just claimed.
            record(pkg);
            ActivityLuckyRobberyPanel::refreshPage();
            ActivityLuckyRobberyBoxPanel::refresh();
            return;
        default: return;
    }
}

void ActivityLuckyRobberySystem::DealShopData(const msg::DseLuckyRobberyShop& pkg) {
    // A shop reply that arrives before any shop request is dropped. After that, the kind of the
    // last request decides between opening the panel and the success toast with a refresh.
    if (!shopOpt) return;
    if (pkg.ret() != 0) return ShowError(pkg.ret());
    // The map is replaced whole, so goods absent from this reply count as 0 in boughtTimes.
    shopData.clear();
    for (const auto& d : pkg.data()) shopData[d.index()] = d.buytimes();
    if (*shopOpt == 1) {
        ActivityLuckyRobberyExchangePanel::open(openShopType);
    } else {
        reply::toast("panel_activity_czddh_show_txt_0");
        ActivityLuckyRobberyExchangePanel::refresh();
    }
}

std::optional<int> ActivityLuckyRobberySystem::boxThreshold(int type, int box) {
    auto row = LuckyRobberyTypeDataLib::getDataById(type);
    // Boxes count from 1. With scores 10, 30 and 60, box 2 gives 30; an unknown type, a box out of
    // range or unreadable text gives no value, which callers can tell from a threshold of 0.
    if (!row || box < 1 || static_cast<std::size_t>(box) > row->score.size()) return std::nullopt;
    try {
        return std::stoi(row->score[static_cast<std::size_t>(box - 1)]);
    } catch (...) {
        return std::nullopt;
    }
}

int ActivityLuckyRobberySystem::boxCount(int type) {
    auto row = LuckyRobberyTypeDataLib::getDataById(type);
    return row ? static_cast<int>(row->score.size()) : 0;
}

int ActivityLuckyRobberySystem::boxGiftId(int type, int box) {
    auto row = LuckyRobberyTypeDataLib::getDataById(type);
    if (!row || box < 1) return 0;
    // The gifts stand in box order, "|"-separated (a leading "|" as in the lists).
    std::vector<std::string> gifts;
    std::string part;
    // The added "|" closes the last part, which would otherwise never be stored. "|101|102" gives
    // 101 and 102, because the empty piece before the first bar is skipped, so box 2 yields 102.
    for (char c : row->scoreGiftID + "|") {
        if (c != '|') {
            part += c;
            continue;
        }
        if (!part.empty()) gifts.push_back(part);
        part.clear();
    }
    if (static_cast<std::size_t>(box) > gifts.size()) return 0;
    try {
        return std::stoi(gifts[static_cast<std::size_t>(box - 1)]);
    } catch (...) {
        return 0;
    }
}

const ActivityLuckyRobberySystem::TypeRecord* ActivityLuckyRobberySystem::typeRecord(int type) const {
    // Any cost type other than 1 leads to the gem record, including the 0 of a type without a row.
    // The pointer leads into the member, so a later record call can change what it shows.
    const auto& rec = costTypeOf(type) == 1 ? luckyParams : gemParams;
    return rec ? &*rec : nullptr;
}

bool ActivityLuckyRobberySystem::ifGetBoxIndex(int type, int box) const {
    const auto threshold = boxThreshold(type, box);
    const auto* rec = typeRecord(type);
    if (!threshold || !rec) return false;
    // Claimed boxes are listed by their score threshold, not by their number: box 2 with threshold
    // 30 counts as claimed once 30 is in the list.
    return std::find(rec->extrarewards.begin(), rec->extrarewards.end(), *threshold) != rec->extrarewards.end();
}

int ActivityLuckyRobberySystem::getLimitCountByIndex(int index) {
    auto row = LuckyRobberyExchangeDataLib::getDataById(index);
    return row ? row->countLimit : 0;
}

int ActivityLuckyRobberySystem::boughtTimes(int index) const {
    auto it = shopData.find(index);
    return it == shopData.end() ? 0 : it->second;
}

void ActivityLuckyRobberySystem::ShowError(int code) {
    // Codes from 1 to kHighestCode have a text for the player; others only reach the log.
    if (code >= 1 && code <= kHighestCode)
        reply::toastCode("panel_activity_lucky_robbery_res_", code);
    else
        platform::logInfo("lucky robbery: result " + std::to_string(code));
}

}  // namespace kh
