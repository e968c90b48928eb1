/*
 * Describes the reward and drop tables and answers queries on them. As a package or pool is spread
 * over several rows, it is found by scanning for the shared id, and displayItems turns such rows
 * into entries for display. ClientDropDataLib and DropDataLib also keep lists in their derived
 * data: a getter that takes an id fills the list, and getTanBaoList or getFuDaiList reads it back
 * later without loading anything, so the filling call has to come first.
 */
#include "app/tables/GiftTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

#include "platform/Log.h"

namespace kh {

using library::Schema;

namespace {

// T must have the members index, id, type, item and count. The schema comes back by value, so a
// caller can chain further columns before storing it.
template <class T>
Schema<T> rewardRows(const char* className, const char* file) {
    // What item refers to depends on the type in the same row, so a fixed table name as in ref()
    // would not do; the lambda hands both values to dropRef.
    return Schema<T>(className, file)
        .col(1, &T::index)
        .col(2, &T::id)
        .col(3, &T::type)
        .col(4, &T::item)
        .col(5, &T::count)
        .referencedBy(&T::id)
        .refs([](const T& row, library::RefSink& sink) { library::dropRef(sink, "item", row.type, row.item); });
}

// Every row of a pool, in ascending index (the map's order).
template <class Lib>
std::vector<typename Lib::Ptr> rowsOfPool(int id) {
    // Compares id, not the key, so each call goes through the whole table.
    std::vector<typename Lib::Ptr> out;
    Lib::forEachRow([&](const typename Lib::Ptr& row) {
        if (row->id == id) out.push_back(row);
    });
    return out;
}

// The rows of a pool from index 1 up to the first missing index.
template <class Lib>
std::vector<typename Lib::Ptr> rowsOfPoolFromOne(int id) {
    // With indexes 1, 2 and 4 in the table the walk ends after 2, and a matching row at 4 is left
    // out.
    std::vector<typename Lib::Ptr> out;
    Lib::walkFromOne([&](const typename Lib::Ptr& row) {
        if (row->id == id) out.push_back(row);
    });
    return out;
}

// Gives one entry per row in the order of the rows; two rows with the same item stay two entries.
template <class Ptr>
std::vector<GiftItem> displayItems(const std::vector<Ptr>& rows) {
    std::vector<GiftItem> out;
    const auto& tables = library::DataTables::instance();
    for (const auto& row : rows) out.push_back(tables.displayItem(row->type, row->item, row->count));
    return out;
}

// Returns a null row for an empty pool, so callers have to check. The warning names
// kRandomDropPool, which is right as long as callers pass that pool.
template <class Ptr>
Ptr pickAtRandom(const std::vector<Ptr>& pool, const char* className) {
    if (pool.empty()) {
        platform::logWarning(std::string(className) + ": pool " + std::to_string(kRandomDropPool) + " has no rows");
        return nullptr;
    }
    // Without a random source the first row is taken. For a pool of 3 rows the source is asked for
    // 0 to 2.
    int i = 0;
    if (library::DataTables::instance().random)
        i = library::DataTables::instance().random(0, static_cast<int>(pool.size()) - 1);
    // Keeps the index inside the pool whatever the source answers: for 3 rows, both -1 and 3
    // become 0.
    if (i < 0 || static_cast<std::size_t>(i) >= pool.size()) i = 0;
    return pool[static_cast<std::size_t>(i)];
}

// One empty list per row type, static so that a reference to it outlives the getter that returns
// it.
template <class Ptr>
const std::vector<Ptr>& emptyList() {
    static const std::vector<Ptr> none;
    return none;
}

}  // namespace

const Schema<GiftDataLib>& GiftDataLib::schema() {
    static const auto s = rewardRows<GiftDataLib>("GiftDataLib", "giftData.txt");
    return s;
}

std::vector<GiftDataLib::Ptr> GiftDataLib::getListByGiftId(int id) { return rowsOfPool<GiftDataLib>(id); }

std::vector<GiftItem> GiftDataLib::getItemListByGiftId(int giftId) { return displayItems(getListByGiftId(giftId)); }

const Schema<ActivityGiftPackDataLib>& ActivityGiftPackDataLib::schema() {
    using T = ActivityGiftPackDataLib;
    static const auto s = Schema<T>("ActivityGiftPackDataLib", "ActivityGiftPack.txt")
                              .col(1, &T::id)
                              .col(2, &T::giftid)
                              .col(3, &T::cost);
    return s;
}

const Schema<ClientDropDataLib>& ClientDropDataLib::schema() {
    using T = ClientDropDataLib;
    static const auto s = rewardRows<T>("ClientDropDataLib", "ClientDropData.txt").col(6, &T::remarks);
    return s;
}

ClientDropDataLib::Ptr ClientDropDataLib::getDataBy() {
    return pickAtRandom(rowsOfPool<ClientDropDataLib>(kRandomDropPool), "ClientDropDataLib");
}

// Replaces the kept list, and an unknown id leaves it empty. The reference is to the kept list
// itself, so a later call changes what an earlier caller sees.
const std::vector<ClientDropDataLib::Ptr>& ClientDropDataLib::getTanBaoDataById(int id) {
    auto pool = rowsOfPool<ClientDropDataLib>(id);
    auto* d = mutableDerived();
    if (d == nullptr) return emptyList<Ptr>();
    d->tanBao = std::move(pool);
    return d->tanBao;
}
const std::vector<ClientDropDataLib::Ptr>& ClientDropDataLib::getTanBaoDataById(std::string_view id) {
    return getTanBaoDataById(static_cast<int>(library::toint(id)));
}

const std::vector<ClientDropDataLib::Ptr>& ClientDropDataLib::getTanBaoList() {
    auto* d = derivedNoLoad();
    return d != nullptr ? d->tanBao : emptyList<Ptr>();
}

std::vector<ClientDropDataLib::Ptr> ClientDropDataLib::getDataListByid(int id) {
    return rowsOfPool<ClientDropDataLib>(id);
}

// Adds to the kept list and does not replace it, so several pools can be gathered. Asking twice
// for one pool lists its rows twice until CleanFuDaiList is called.
const std::vector<ClientDropDataLib::Ptr>& ClientDropDataLib::getFuDaiDataById(int id) {
    auto pool = rowsOfPool<ClientDropDataLib>(id);
    auto* d = mutableDerived();
    if (d == nullptr) return emptyList<Ptr>();
    d->fuDai.insert(d->fuDai.end(), pool.begin(), pool.end());
    // Sorts the whole list by index, not just the added part: rows 40 and 41 followed by a pool
    // with row 12 give 12, 40, 41.
    std::stable_sort(d->fuDai.begin(), d->fuDai.end(), sortList);
    return d->fuDai;
}
const std::vector<ClientDropDataLib::Ptr>& ClientDropDataLib::getFuDaiDataById(std::string_view id) {
    return getFuDaiDataById(static_cast<int>(library::toint(id)));
}

// Call this before gathering a new set of pools; without derived data there is nothing to empty.
void ClientDropDataLib::CleanFuDaiList() {
    if (auto* d = derivedNoLoad()) d->fuDai.clear();
}

const std::vector<ClientDropDataLib::Ptr>& ClientDropDataLib::getFuDaiList() {
    auto* d = derivedNoLoad();
    return d != nullptr ? d->fuDai : emptyList<Ptr>();
}

std::vector<GiftItem> ClientDropDataLib::getItemDataList(int id) { return displayItems(getDataListByid(id)); }
std::vector<GiftItem> ClientDropDataLib::getItemDataList(std::string_view id) {
    return getItemDataList(static_cast<int>(library::toint(id)));
}

const Schema<DropDataLib>& DropDataLib::schema() {
    using T = DropDataLib;
    // With noLazyLoad a query does not load the file, so processData has to run first. The weight
    // in column 6 moves remarks to 7, while ClientDropDataLib has them in 6.
    static const auto s =
        rewardRows<T>("DropDataLib", "dropData.txt").noLazyLoad().col(6, &T::rnd).col(7, &T::remarks);
    return s;
}

// The draw goes by position in the pool and does not use the rnd weights.
DropDataLib::Ptr DropDataLib::getDataBy() {
    return pickAtRandom(rowsOfPoolFromOne<DropDataLib>(kRandomDropPool), "DropDataLib");
}

// Asks for the derived data without loading, in keeping with noLazyLoad; while there is none, the
// answer is the static empty list.
const std::vector<DropDataLib::Ptr>& DropDataLib::getTanBaoDataById(int id) {
    auto pool = rowsOfPoolFromOne<DropDataLib>(id);
    auto* d = derivedNoLoad();
    if (d == nullptr) return emptyList<Ptr>();
    d->tanBao = std::move(pool);
    return d->tanBao;
}
const std::vector<DropDataLib::Ptr>& DropDataLib::getTanBaoDataById(std::string_view id) {
    return getTanBaoDataById(static_cast<int>(library::toint(id)));
}

const std::vector<DropDataLib::Ptr>& DropDataLib::getTanBaoList() {
    auto* d = derivedNoLoad();
    return d != nullptr ? d->tanBao : emptyList<Ptr>();
}

void library::addGiftTables(library::TableRegistry& r) {
    r.add<GiftDataLib>();
    r.add<ActivityGiftPackDataLib>();
    r.add<ClientDropDataLib>();
    r.add<DropDataLib>();
}

}  // namespace kh
