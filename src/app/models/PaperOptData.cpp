/*
 * Keeps blueprints, pieces and two sets of purchase counts, and derives a flag and prices from
 * them. Blueprints are joined with their rows and sorted on load, while new pieces trigger a check
 * of the whole blueprint table. Prices come from a purchase count, where a count reported through
 * addPieceChargeCountreferData takes precedence over the server list.
 */
#include "app/models/PaperOptData.h"

#include <algorithm>

#include "app/models/flags/ModelFlags.h"
#include "app/models/needs/HomeNeeds.h"

namespace kh {

namespace {

// The price of the next charge; 100 while the charge table is not bound.
int priceAfter(int count) { return tables().PaperChargeCountDataLib_getPriceDataByCount(count); }

}  // namespace

PaperOptData::Entry PaperOptData::newEntry(const msg::PaperData& record) {
    return Entry{tables().PaperDataLib_getDataByPaperId(record.id()), record};
}

// A missing blueprint row or ship row counts as 0, so such entries fall behind those with positive
// values.
bool PaperOptData::sortList(const Entry& a, const Entry& b) {
    const int qa = a.baseData ? a.baseData->quality : 0, qb = b.baseData ? b.baseData->quality : 0;
    if (qa != qb) return qa > qb;
    auto shipType = [](const Entry& e) {
        if (!e.baseData) return 0;
        const auto ship = tables().ShipDataLib_getShipDataById(e.baseData->shipId);
        return ship ? ship->shipType : 0;
    };
    const int sa = shipType(a), sb = shipType(b);
    if (sa != sb) return sa > sb;
    return a.serverData.id() > b.serverData.id();
}

void PaperOptData::processData(const google::protobuf::RepeatedPtrField<msg::PaperData>& list) {
    papers_.clear();
    for (const auto& r : list) papers_.push_back(newEntry(r));
    std::sort(papers_.begin(), papers_.end(), &PaperOptData::sortList);
}

void PaperOptData::addPieceData(const google::protobuf::RepeatedPtrField<msg::PaperPiece>& list) {
    // The pieces must be stored before the loop, because getPiecePaperListById reads them.
    pieces_.assign(list.begin(), list.end());
    bool compose = false;
    // The walk ends at the first id without a row, so the table ids must run from 1 without gaps
    // for each blueprint to be checked.
    for (int id = 1;; ++id) {
        const auto row = tables().PaperDataLib_getDataByPaperId(id);
        if (!row) break;
        if (row->pieceId <= 0) continue;
        const auto count = getPiecePaperListById(row->pieceId);
        if (count && *count >= row->pieceCount) compose = true;
    }
    // The flag is set before the home screen is told to show it.
    modelFlags().CanUseSystem.veveRoeFlag = compose;
    modelneeds::Home::get().showBuildFlag();
}

void PaperOptData::addPieceChargeCountData(const google::protobuf::RepeatedPtrField<msg::PaperChargeCountData>& list) {
    serverCounts_.assign(list.begin(), list.end());
}

// Keeps one count per id: a repeated report overwrites the earlier count.
void PaperOptData::addPieceChargeCountreferData(int id, int count) {
    for (auto& c : reported_) {
        if (c.id == id) {
            c.count = count;
            return;
        }
    }
    reported_.push_back(Count{id, count});
}

// No value means that nothing was reported for this id, which lets getPaperChargeCount fall back
// to the server's count.
std::optional<int> PaperOptData::getPieceChargeCountreferDataPriceByID(int id) const {
    for (const auto& c : reported_) if (c.id == id) return priceAfter(c.count);
    return std::nullopt;
}

// An id the server did not list is priced as if nothing had been bought yet.
int PaperOptData::getPaperPirceById(int id) const {
    for (const auto& c : serverCounts_) if (c.id() == id) return priceAfter(c.count());
    return priceAfter(0);
}

// The match is on the table row's id, so a blueprint without a row is not found. The pointer is
// valid only until the next processData.
const PaperOptData::Entry* PaperOptData::getPaperById(int id) const {
    for (const auto& e : papers_) if (e.baseData && e.baseData->id == id) return &e;
    return nullptr;
}

std::optional<int> PaperOptData::getPiecePaperListById(int pieceId) const {
    for (const auto& p : pieces_) if (p.id() == pieceId) return p.count();
    return std::nullopt;
}

long long PaperOptData::purchaseCost(long long count, long long pricePercent) {
    const long long product = count * pricePercent;
    // Integer division drops the fraction toward zero, so each sign needs its own form to round
    // up: 5 at 150 gives 750, then 849 / 100 = 8; -5 at 150 gives -7.
    return product >= 0 ? (product + 99) / 100 : -((-product) / 100);
}

std::pair<std::optional<long long>, std::optional<long long>> PaperOptData::getPaperChargeCount() const {
    std::optional<long long> junior, senior;
    for (int id = 1;; ++id) {
        const auto row = tables().PaperChargeDataLib_getDataById(id);
        if (!row) break;
        if (row->chargeType != 1 && row->chargeType != 2) continue;
        const auto reported = getPieceChargeCountreferDataPriceByID(id);
        const int price = reported ? *reported : getPaperPirceById(id);
        const long long cost = purchaseCost(row->count, price);
        auto& slot = row->chargeType == 1 ? junior : senior;
        // A type without a row in the table keeps an empty slot, which differs from a cost of 0.
        if (!slot || cost < *slot) slot = cost;
    }
    return {senior, junior};
}

}  // namespace kh
