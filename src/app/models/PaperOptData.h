#pragma once
// The player's ship blueprints, blueprint pieces and purchase counts, with the
// current price of a purchase with universal blueprints and the ship-building
// red dot (a blueprint can be composed from its pieces).

#include <optional>
#include <utility>
#include <vector>

#include "app/models/tables/ModelTables.h"
#include "fleet_records.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class PaperOptData : public Module<PaperOptData> {
public:
    struct Entry {
        std::optional<PaperRow> baseData;
        msg::PaperData serverData;
    };
    struct Count { int id = 0; int count = 0; };

    static Entry newEntry(const msg::PaperData& record);
    static bool sortList(const Entry& a, const Entry& b);

    void processData(const google::protobuf::RepeatedPtrField<msg::PaperData>& list);
    void addPieceData(const google::protobuf::RepeatedPtrField<msg::PaperPiece>& list);
    void addPieceChargeCountData(const google::protobuf::RepeatedPtrField<msg::PaperChargeCountData>& list);
    void addPieceChargeCountreferData(int id, int count);
    std::optional<int> getPieceChargeCountreferDataPriceByID(int id) const;
    int getPaperPirceById(int id) const;
    const std::vector<Entry>& getPaperList() const { return papers_; }
    const Entry* getPaperById(int id) const;
    std::optional<int> getPiecePaperListById(int pieceId) const;
    // The cheapest senior and the cheapest junior purchase, in this order.
    std::pair<std::optional<long long>, std::optional<long long>> getPaperChargeCount() const;
    // ceil(count * price / 100) in whole numbers.
    static long long purchaseCost(long long count, long long pricePercent);

private:
    std::vector<Entry> papers_;
    std::vector<msg::PaperPiece> pieces_;
    std::vector<msg::PaperChargeCountData> serverCounts_;
    std::vector<Count> reported_;
};

}  // namespace kh
