#pragma once
// The recharge-points exchange (activity 53): the goods of the exchange
// table, four to a row, bought with the recharge points the server keeps;
// entries the player's level allows first. One press exchanges an entry of
// one exchange; the others ask the count first.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/tables/ContestShopTables.h"
#include "app/kit/List.h"

namespace kh {

class ActivityCHDDHPanel : public ReplyScreen<ActivityCHDDHPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_czddh";
    static constexpr const char* kRow = "panel_chddh_item";
    static constexpr int kCells = 4;
    static constexpr int kNoLimitMost = 999;

    struct Entry {
        rechargeExchangeDataLib::Ptr row;
        int canBuy = 0;     // 0: the level allows it, else the level needed
        int serverNum = 0;  // times exchanged
        bool soldOut() const { return row->countLimit >= 0 && serverNum >= row->countLimit; }
        // Exchanges left: the limit less the times, or the most when unlimited.
        int most() const { return row->countLimit == -1 ? kNoLimitMost : row->countLimit - serverNum; }
    };
    // The entries listed for a player of `level`: ids 1, 2 ... to the first gap,
    // enabled ones, by lock level, then by order.
    static std::vector<Entry> listed(int level);
    // The count steps of the count dialog: (new count, limit toast due).
    static std::pair<int, bool> plusOne(int q, int most);
    static std::pair<int, bool> plusTen(int q, int most);

    static std::shared_ptr<ActivityCHDDHPanel> new_();
    static void refresh(bool ret);

    // The exchange button of an entry (its place in the listed entries, from 1).
    void press(int index);

    std::vector<Entry> entries;
    std::optional<int> chosen;  // the entry being exchanged
    std::string panelName() const override { return "ActivityCHDDHPanel"; }
    void closePanel() override;
    List* rowList() const { return list_.get(); }

private:
    void redraw(bool ret);
    std::shared_ptr<List> list_;
};

}  // namespace kh
