/*
 * Takes the holiday event messages, copies their values into the model and then opens or refreshes
 * the matching screen. Values are stored before the Events call, since that call carries no data
 * and the getters are where they can be read. The two open flags, set from outside through their
 * setters, decide between opening a screen and updating it.
 */
#include "app/models/ChristmasOptData.h"

#include "app/models/needs/CampaignNeeds.h"
#include "app/models/needs/EventsNeeds.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/utils/Config_LocaleText.h"

namespace kh {

namespace {
void toast(std::string_view key) {
    if (auto* alerts = Alerts::find())
        alerts->Wind_Words(Config_LocaleText::instance().lang(key));
}
}  // namespace

// An unset result covers both cases: no list received yet, and k out of range.
std::optional<bool> ChristmasOptData::getIsHaveById(int k) const {
    if (!exchanged_ || k < 1 || k > static_cast<int>(exchanged_->size())) return std::nullopt;
    return (*exchanged_)[static_cast<std::size_t>(k - 1)];
}

std::optional<int> ChristmasOptData::getLastTimeById(int k) const {
    if (k < 1 || k > static_cast<int>(surplus_.size())) return std::nullopt;
    return surplus_[static_cast<std::size_t>(k - 1)];
}

void ChristmasOptData::readTreeData(const msg::DseChritmasLottery& pkg) {
    setCanfree(pkg.canfree());
    setLastfree(pkg.lastfree());
    setScore(pkg.diamond());
    setIsStart(pkg.isstart());
    setList(pkg.exchanged());
    // The values above are stored even when isstart is false; the return holds back just the
    // screen.
    if (!pkg.isstart()) return;
    if (treeOpen_) modelneeds::Events::get().updateChristmasTree();
    else modelneeds::Events::get().openChristmasTree();
}

void ChristmasOptData::readTreeStart(const msg::DseChritmasLotteryStart& pkg) {
    // Results 1 and 2 show a notice and leave the free draw, the score and the drops as they were.
    switch (pkg.result()) {
        case 0:
            setCanfree(pkg.canfree());
            setLastfree(pkg.lastfree());
            setScore(pkg.diamond());
            drops_.assign(pkg.droplist().droplist().begin(), pkg.droplist().droplist().end());
            modelneeds::Events::get().showChristmasTreeDrops();
            break;
        case 1: toast("panel_misteryShop_notice2"); break;
        case 2: toast("panel_christmasTreature_finish"); break;
        default: break;
    }
}

void ChristmasOptData::readExchangeData(const msg::DseChristmasScroeExchange& pkg) {
    // A refused exchange changes nothing and shows nothing.
    if (!pkg.result()) return;
    setScore(pkg.score());
    setList(pkg.exchanged());
    const std::vector<msg::DropData> drops(pkg.droplist().droplist().begin(), pkg.droplist().droplist().end());
    modelneeds::Campaign::get().openChest(drops, 4);
    modelneeds::Events::get().updateChristmasTreeUI();
}

void ChristmasOptData::readTreatureData(const msg::DseChristmasMineral& pkg) {
    mineral_.assign(pkg.mineralcount().begin(), pkg.mineralcount().end());
    surplus_.assign(pkg.surpluscount().begin(), pkg.surpluscount().end());
    if (treasureOpen_) modelneeds::Events::get().updateChristmasTreasureUI();
    else modelneeds::Events::get().openChristmasTreasure();
}

// Shows the drops or a notice but leaves mineral_ and surplus_ alone; those change when a
// DseChristmasMineral message reaches readTreatureData.
void ChristmasOptData::readTreatureStart(const msg::DseChristmasMineralStart& pkg) {
    switch (pkg.result()) {
        case 0: {
            const std::vector<msg::DropData> drops(pkg.droplist().droplist().begin(), pkg.droplist().droplist().end());
            modelneeds::Campaign::get().openChest(drops, 4);
            break;
        }
        case 6: toast("panel_christmasTreature_finish"); break;
        case 7: toast("panel_christmasTreature_already"); break;
        default: toast("panel_christmasTreature_notEnough"); break;
    }
}

void ChristmasOptData::readSpecialGiftData(const msg::DseXmasSpecialGift& pkg) {
    // Starts from an empty map, so gifts of an earlier report do not linger, and marks a report as
    // received even when it names no gift.
    receivedTimes_.emplace();
    for (const auto& d : pkg.datas()) (*receivedTimes_)[d.id()] = d.taketimes();
}

std::optional<int> ChristmasOptData::getReceivedTimes(int giftId) const {
    if (!receivedTimes_) return std::nullopt;
    auto it = receivedTimes_->find(giftId);
    return it == receivedTimes_->end() ? 0 : it->second;
}

}  // namespace kh
