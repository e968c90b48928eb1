/*
 * Keeps the player's medals as the last list message and scouted medals as a separate vector, and
 * joins either with the medal tables into records for the screens. List replies replace the cache,
 * while fitting replies edit the wearer's ship id inside it, so no new list is needed after a
 * fitting. The level, property and slot rules are computed from the player's level, the tables and
 * the record. A medal counts as free when its ship id is empty.
 */
#include "app/fleet/DecorationDataSystem.h"

#include <algorithm>

#include "app/tables/MedalSeikoTables.h"
#include "app/tables/TableText.h"
#include "app/tables/VipTables.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ShipOptData.h"

namespace kh {

namespace {

int playerLevel() { return PlayerOptData::instance().getLevel(); }

bool hundredths(int buff) { return buff == 21 || buff == 22; }

// With buff 21 a value of 250 becomes 2.5; with buff 5 it stays 250.
double scaled(int buff, double value) { return hundredths(buff) ? value / 100.0 : value; }

std::string valueText(int buff, double value) {
    return library::numberText(value) + DecorationDataSystem::getPropUnit(buff);
}

// Ids are compared as numbers, so "07" matches "7". Entries of "0" are skipped, or they would
// match an id that atoll reads as 0.
bool listed(const google::protobuf::RepeatedPtrField<std::string>& ids, const std::string& id) {
    for (const auto& x : ids)
        if (x != "0" && std::atoll(x.c_str()) == std::atoll(id.c_str())) return true;
    return false;
}

}  // namespace

// Replaces the whole cache, including the ship ids patched in since the last list.
void DecorationDataSystem::onListResponse(const msg::DseSoulList& pkg) { cache_ = pkg; }

void DecorationDataSystem::otherDecList(const msg::DseScoutSoldier& pkg) {
    other_.clear();
    for (const auto& ship : pkg.ship())
        if (!ship.id().empty() && ship.id() != "0")
            for (const auto& m : ship.soullist().list()) other_.push_back(m);
}

// Returns copies, so later patches to the cache don't show in them.
std::vector<msg::SoulData> DecorationDataSystem::getDecList() const {
    if (!cache_) return {};
    return {cache_->soul().list().begin(), cache_->soul().list().end()};
}

// Joins a medal with its table row; a medal whose soulid has no row gives no record. The level
// isn't taken from the message but worked out from the experience points and the row's quality.
std::optional<DecorationDataSystem::Record> DecorationDataSystem::record(const msg::SoulData& d, bool own) const {
    auto row = MedalDecDataLib::getDataById(d.soulid());
    if (!row) return std::nullopt;
    Record r;
    r.soulid = row->id;
    r.name = row->name;
    r.quality = row->quality;
    r.medalType = row->medalType;
    r.buff = row->buff;
    r.buffValue = row->buffValue;
    r.adv_update_value = row->adv_update_value.value_or(0);
    r.exp = d.point();
    r.sid = d.id();
    r.lvl = MedalDecExpDataLib::getLevelByExp(d.point(), row->quality);
    r.promotelvl = d.promotelvl();
    r.isred = d.isred();
    // Scouted medals leave this field empty, so an empty ship id in their records doesn't mean the
    // medal is free.
    if (own) r.equipedshipid = d.equipedshipid();
    return r;
}

// The player's own medals are searched first and win if a scouted medal has the same id.
std::optional<DecorationDataSystem::Record> DecorationDataSystem::getDecDataBySid(const std::string& sid) const {
    if (cache_)
        for (const auto& d : cache_->soul().list())
            if (d.id() == sid) return record(d, true);
    for (const auto& d : other_)
        if (d.id() == sid) return record(d, false);
    return std::nullopt;
}

bool DecorationDataSystem::unlock() { return playerLevel() >= kOpenLevel; }

bool DecorationDataSystem::unlockTen() {
    auto row = ViplDataLib::getDataBylevel(PlayerOptData::instance().getViplevel());
    return row && row->autoExplore > 0;
}

// Below level 40 the cap is 0. After that it starts at 20 and gains 5 for every full ten levels:
// level 57 gives 20 + 1 * 5 = 25, as the division drops the remainder. From level 100 the listed
// kinds stay at 50, where others reach 55 at level 110. Medals of type 9 have a cap of 1.
int DecorationDataSystem::getDecMaxLVL(int medalKind) {
    const int level = playerLevel();
    if (level < 40) return 0;
    static constexpr int kCapped[] = {30601, 40601, 50601, 50701};
    if (level >= 100 && std::find(std::begin(kCapped), std::end(kCapped), medalKind) != std::end(kCapped)) return 50;
    auto row = MedalDecDataLib::getDataById(medalKind);
    if (row && row->medalType == 9) return 1;
    return 20 + (level - 40) / 10 * 5;
}

// The value grows linearly with the level: buffValue 50 at level 3 is 150, or 1.5 for buff 21.
double DecorationDataSystem::getPropNumValue(const Record& r, std::optional<int> level) {
    return scaled(r.buff, static_cast<double>(r.buffValue) * level.value_or(r.lvl));
}

double DecorationDataSystem::getNewPropNumValue(const Record& r, std::optional<int> level) {
    return scaled(r.buff, r.adv_update_value * level.value_or(r.lvl));
}

std::string DecorationDataSystem::getPropUnit(int buff) { return hundredths(buff) ? "%" : ""; }

std::string DecorationDataSystem::getPropValue(const Record& r, std::optional<int> level) {
    return valueText(r.buff, getPropNumValue(r, level));
}

std::string DecorationDataSystem::getNewPropValue(const Record& r, std::optional<int> level) {
    return valueText(r.buff, getNewPropNumValue(r, level));
}

std::string DecorationDataSystem::getAddPropNumValue(const Record& r) {
    return valueText(r.buff, getNewPropNumValue(r) - getPropNumValue(r));
}

std::pair<int, std::vector<DecorationDataSystem::Record>> DecorationDataSystem::backQualityFourTips() const {
    std::vector<Record> out;
    if (cache_)
        for (auto it = cache_->soul().list().rbegin(); it != cache_->soul().list().rend(); ++it)
            if (it->equipedshipid().empty())
                if (auto r = record(*it, true); r && r->quality == 4) out.push_back(std::move(*r));
    // The flag is worked out before the pair's constructor moves the vector.
    return {out.empty() ? 0 : 1, std::move(out)};
}

// The pointer leads into the cache, so it must not be kept past the next list reply.
msg::SoulData* DecorationDataSystem::find(const std::string& id) {
    if (!cache_) return nullptr;
    for (auto& d : *cache_->mutable_soul()->mutable_list())
        if (d.id() == id) return &d;
    return nullptr;
}

// The old medal is freed before the new one is marked, so if both ids name the same medal it ends
// up worn.
void DecorationDataSystem::onEquipChange(const std::string& shipId, const msg::DseEquipSoul& pkg) {
    if (pkg.res() != 0) return;
    if (auto* old = find(pkg.oldsoulid())) old->set_equipedshipid("");
    if (auto* now = find(pkg.soulid())) now->set_equipedshipid(shipId);
}

void DecorationDataSystem::onAutoEquipChange(const msg::DseAutoEquipSoul& pkg) {
    if (pkg.res() != 0 || !cache_) return;
    const std::string ship = shownShipId ? shownShipId() : std::string();
    // Removal comes before fitting for each medal, so one that is in both lists ends up on the
    // ship.
    for (auto& d : *cache_->mutable_soul()->mutable_list()) {
        if (listed(pkg.oldlist(), d.id())) d.set_equipedshipid("");
        if (listed(pkg.newlist(), d.id())) d.set_equipedshipid(ship);
    }
}

void DecorationDataSystem::onAutoUnEquipChange(const msg::DseUnAutoEquipSoul& pkg) {
    if (pkg.res() != 0 || !cache_) return;
    for (auto& d : *cache_->mutable_soul()->mutable_list())
        if (listed(pkg.soullist(), d.id())) d.set_equipedshipid("");
}

// The ids are strings and sort as text, so "10" comes before "9".
void DecorationDataSystem::pkgsort(msg::DseAutoEquipSoul& pkg) {
    std::sort(pkg.mutable_oldlist()->begin(), pkg.mutable_oldlist()->end());
    std::sort(pkg.mutable_newlist()->begin(), pkg.mutable_newlist()->end());
}

void DecorationDataSystem::unpkgsort(msg::DseUnAutoEquipSoul& pkg) {
    std::sort(pkg.mutable_soullist()->begin(), pkg.mutable_soullist()->end());
}

// Collects the filled slots the player's level has unlocked, in rising order, and lets SlotSteps
// look around the given one. At level 55 slots 1 to 3 are unlocked, so a list with slots 1, 3 and
// 4 filled gives 1 and 3. Slots count from 1 and the list from 0; a list shorter than eight leaves
// the rest unfilled.
DecorationDataSystem::Steps DecorationDataSystem::slotSteps(const std::vector<std::string>& soullist, int slot,
                                                            int playerLevel) {
    std::vector<int> filled;
    for (int s = 1; s <= 8; ++s) {
        const std::size_t i = static_cast<std::size_t>(s - 1);
        if (kSlotLevels[i] <= playerLevel && i < soullist.size() && !soullist[i].empty() && soullist[i] != "0")
            filled.push_back(s);
    }
    return SlotSteps::around(filled, slot);
}

}  // namespace kh

namespace kh {

DecorationDataSystem::Steps DecorationDataSystem::calOneSoliderDecorationPreAndNextChangeState(
    int slot, std::optional<int> position) const {
    const int pos = position.value_or(shownPosition ? shownPosition() : 1);
    std::vector<std::string> slots;
    const auto& fleet = ShipOptData::instance().getSoliderList();
    // Positions count from 1. One outside the fleet leaves the slot list empty, so no slot counts
    // as filled.
    if (pos >= 1 && static_cast<std::size_t>(pos) <= fleet.size())
        slots = fleet[static_cast<std::size_t>(pos - 1)].soliderdata.soullist;
    return slotSteps(slots, slot, playerLevel());
}

}  // namespace kh
