#pragma once
// Reward packages and drop pools: one row per item of a reward (a drop
// type, an item id and an amount), grouped by a shared package or pool id.

#include <string>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

using GiftItem = library::DataTables::DisplayItem;

// The contents of every reward package ("giftData.txt"), keyed by a running
// index; `id` is the package id.
class GiftDataLib : public library::TableClass<GiftDataLib> {
public:
    int index = 0;
    int id = 0;
    int type = 0;  // drop type
    int item = 0;
    int count = 0;

    static const library::Schema<GiftDataLib>& schema();
    // The rows of a package in ascending index; empty for an unknown package.
    static std::vector<Ptr> getListByGiftId(int id);
    static std::vector<GiftItem> getItemListByGiftId(int giftId);
};

// The gifts of the welfare pages whose messages name only their activity
// ("ActivityGiftPack.txt", keyed by the activity id): the assistant cursor's
// day (15) and week (16) gifts. `giftid` is the
// package of giftData.txt it gives, `cost` the gems it takes (0: free).
class ActivityGiftPackDataLib : public library::TableClass<ActivityGiftPackDataLib> {
public:
    int id = 0;
    int giftid = 0;
    int cost = 0;

    static const library::Schema<ActivityGiftPackDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// Item pools by drop id ("ClientDropData.txt"), with the treasure-hunt and
// lucky-bag lists the event screens keep.
class ClientDropDataLib : public library::TableClass<ClientDropDataLib> {
public:
    int index = 0;
    int id = 0;
    int type = 0;
    int item = 0;
    int count = 0;
    std::string remarks;

    struct Derived {
        std::vector<Ptr> tanBao;
        std::vector<Ptr> fuDai;
    };

    static const library::Schema<ClientDropDataLib>& schema();
    static Ptr getDataByindex(int index) { return get(index); }
    // One row of pool 10101 at random; nothing (logged) for an empty pool.
    static Ptr getDataBy();
    static bool sortList(const Ptr& a, const Ptr& b) { return a->index < b->index; }
    static const std::vector<Ptr>& getTanBaoDataById(std::string_view id);
    static const std::vector<Ptr>& getTanBaoDataById(int id);
    static const std::vector<Ptr>& getTanBaoList();
    static std::vector<Ptr> getDataListByid(int id);
    static const std::vector<Ptr>& getFuDaiDataById(std::string_view id);
    static const std::vector<Ptr>& getFuDaiDataById(int id);
    static void CleanFuDaiList();
    static const std::vector<Ptr>& getFuDaiList();
    static std::vector<GiftItem> getItemDataList(std::string_view id);
    static std::vector<GiftItem> getItemDataList(int id);
};

// The server-side drop table in the same shape, with a weight column; its
// getters answer only after an explicit processData, and its scans stop at
// the first missing index.
class DropDataLib : public library::TableClass<DropDataLib> {
public:
    int index = 0;
    int id = 0;
    int type = 0;
    int item = 0;
    int count = 0;
    int rnd = 0;
    std::string remarks;

    struct Derived {
        std::vector<Ptr> tanBao;
    };

    static const library::Schema<DropDataLib>& schema();
    static Ptr getDataByindex(int index) { return get(index); }
    static Ptr getDataBy();
    static bool sortList(const Ptr& a, const Ptr& b) { return a->index < b->index; }
    static const std::vector<Ptr>& getTanBaoDataById(std::string_view id);
    static const std::vector<Ptr>& getTanBaoDataById(int id);
    static const std::vector<Ptr>& getTanBaoList();
};

// The pool whose random sample the drop tables give.
inline constexpr int kRandomDropPool = 10101;

}  // namespace kh
