/*
 * Binds the columns of five text tables to the members of their row classes and answers the
 * lookups that need more than a key. Each schema() pairs column numbers with members, and
 * addItemTables hands the classes to the registry. Broadcast contents are split once in afterLoad,
 * so getContent only indexes the ready list and depends on that step having run. The lost-battle
 * lookup instead scans rows on each call.
 */
#include "app/tables/ItemTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

namespace kh {

using library::Schema;

const Schema<ActivityitemLib>& ActivityitemLib::schema() {
    using T = ActivityitemLib;
    // A function-local static is built on the first call and shared by later ones, so the returned
    // reference stays valid. Plain auto makes s an object of its own, whatever the builder calls
    // return, so it does not hang on the temporary.
    static const auto s = Schema<T>("ActivityitemLib", "activityitem.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .col(3, &T::type)
                              .col(4, &T::quality)
                              .col(5, &T::canStack)
                              .col(6, &T::pvTime)
                              .col(7, &T::pvDate)
                              .col(8, &T::saleType)
                              .col(9, &T::saleValue)
                              .col(10, &T::autoUse)
                              .col(11, &T::icon)
                              .localised(12, &T::desc)
                              .col(13, &T::icon_small);
    return s;
}

const Schema<AwardDataLib>& AwardDataLib::schema() {
    using T = AwardDataLib;
    static const auto s = Schema<T>("AwardDataLib", "awardCenterData.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .localised(3, &T::desc)
                              .col(4, &T::color);
    return s;
}

const Schema<BuffDataLib>& BuffDataLib::schema() {
    using T = BuffDataLib;
    // Types and values alternate in columns 4 to 9, and effects() pairs them by slot number, so a
    // type and its value have to move together.
    static const auto s = Schema<T>("BuffDataLib", "buffData.txt")
                              .col(1, &T::id)
                              .col(2, &T::name)
                              .col(3, &T::icon)
                              .col(4, &T::buffType1)
                              .col(5, &T::buffValue1)
                              .col(6, &T::buffType2)
                              .col(7, &T::buffValue2)
                              .col(8, &T::buffType3)
                              .col(9, &T::buffValue3)
                              .col(10, &T::buffTime);
    return s;
}

// Slots (3, 10), (0, 5), (7, 0) give just {3, 10}. Skipped slots leave no gap, so a position in
// the result is not a slot number.
std::vector<BuffDataLib::Effect> BuffDataLib::effects() const {
    std::vector<Effect> out;
    for (Effect e : {Effect{buffType1, buffValue1}, Effect{buffType2, buffValue2}, Effect{buffType3, buffValue3}})
        if (e.type != 0 && e.value != 0) out.push_back(e);
    return out;
}

const Schema<BroadCastDataLib>& BroadCastDataLib::schema() {
    using T = BroadCastDataLib;
    static const auto s = Schema<T>("BroadCastDataLib", "broadcast.txt")
                              .col(1, &T::id)
                              .col(2, &T::target)
                              .localised(3, &T::trigger)
                              .col(4, &T::priority)
                              .col(5, &T::instant)
                              .localised(6, &T::content)
                              .col(7, &T::color);
    return s;
}

// "a#1#" gives "a", "1" and an empty piece. An empty text gives one empty piece, so the result has
// at least one entry.
std::vector<std::string> splitAtHash(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t hash = text.find('#', start);
        out.emplace_back(text.substr(start, hash == std::string_view::npos ? std::string_view::npos : hash - start));
        if (hash == std::string_view::npos) return out;
        start = hash + 1;
    }
}

void BroadCastDataLib::afterLoad(const Map& rows, Derived& d) {
    for (int k = 1;; ++k) {
        auto row = rows.get(k);
        // Stopping at the first gap keeps key k at position k - 1, which getContent relies on:
        // keys 1, 2 and 4 give two entries, and 4 is left out.
        if (!row) break;
        d.contentList.push_back(splitAtHash(row->content));
    }
}

const std::vector<std::string>* BroadCastDataLib::getContent(int id) {
    const auto& list = derived().contentList;
    // The first test is the one that catches 0: 0 > size() is false, and the index id - 1 would
    // wrap to a huge number.
    if (id < 1 || static_cast<std::size_t>(id) > list.size()) return nullptr;
    return &list[static_cast<std::size_t>(id - 1)];
}

const Schema<BattleLostDataLib>& BattleLostDataLib::schema() {
    using T = BattleLostDataLib;
    static const auto s = Schema<T>("BattleLostDataLib", "battleLost.txt")
                              .col(1, &T::id)
                              .col(2, &T::startLv)
                              .col(3, &T::endLv)
                              .col(4, &T::content1)
                              .col(5, &T::content2)
                              .col(6, &T::content3);
    return s;
}

BattleLostDataLib::Ptr BattleLostDataLib::getDataBylvl(long long lvl) {
    Ptr found;
    walkFromOne([&](const Ptr& row) {
        // Later matches overwrite found: with ranges 1 to 10 and 10 to 20, level 10 gives the
        // second row. No match leaves it null.
        if (row->startLv <= lvl && lvl <= row->endLv) found = row;
    });
    return found;
}

void library::addItemTables(library::TableRegistry& r) {
    r.add<ActivityitemLib>();
    r.add<AwardDataLib>();
    r.add<BuffDataLib>();
    r.add<BroadCastDataLib>();
    r.add<BattleLostDataLib>();
}

}  // namespace kh
