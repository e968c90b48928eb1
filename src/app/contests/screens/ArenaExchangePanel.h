#pragma once
// The arena's honour exchange: every row of the arena exchange table with
// what it gives, its honour price, the rank and level it asks for and the
// exchanges made of its limit (from the player's arena data), and an
// exchange button that sends one exchange of the row. The arena data reply
// redraws it; the exchange reply only says how it went.

#include <memory>
#include <string>
#include <vector>

#include "app/contests/screens/ContestScreen.h"
#include "app/kit/List.h"
#include "app/tables/ArenaTables.h"

namespace kh {

class ArenaDuiHuanPanel : public ContestScreen<ArenaDuiHuanPanel> {
public:
    static constexpr const char* kLayout = "arena_exchange_panel";
    static constexpr const char* kName = "ArenaDuiHuanPanel";
    // The exchanges made of a row, as the last arena data counts them (0 for a row it does not name).
    static int getCountById(int id);
    // The table's rows by their id's number.
    static std::vector<ArenaExchangeDataLib::Ptr> rows();
    List* rowList() const { return list_.get(); }
    void wire() override;
    void draw() override;

private:
    std::shared_ptr<List> list_;
};

}  // namespace kh
