#pragma once
// The come-back gift: the contents of the gift package, in index order, and
// the claim button; the claim reply closes it.

#include <vector>

#include "app/ports/home/GiftRow.h"
#include "app/base/ReplyScreen.h"

namespace kh {

class OldPlayerBackPanel : public ReplyScreen<OldPlayerBackPanel> {
public:
    static constexpr const char* kLayout = "old_player_back_panel";
    static std::shared_ptr<OldPlayerBackPanel> open(int giftId, const std::vector<ports::GiftRow>& rows);
    int giftId = 0;
    std::vector<ports::GiftRow> rows;
    std::string panelName() const override { return "OldPlayerBackPanel"; }
};

}  // namespace kh
