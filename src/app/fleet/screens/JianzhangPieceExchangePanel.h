#pragma once
// The captain pieces: each kind held with its count against the pieces its
// captain takes, eight a page; composing the captain of a kind (refused
// here while the pieces fall short) and selling a kind's pieces. The piece
// list reply redraws it; the sale reply shows its text here and redraws.

#include <vector>

#include "app/fleet/screens/GearListPanel.h"
#include "fleet.pb.h"

namespace kh {

class JianzhangPieceExchangePanel : public ReplyScreen<JianzhangPieceExchangePanel> {
public:
    static constexpr const char* kLayout = "jianzhang_piece_exchange_panel";
    // The sale style the server takes for a kind's pieces.
    static constexpr int kSellStyle = 1;

    static std::shared_ptr<JianzhangPieceExchangePanel> open();
    static void refresh();
    static void Wind_Words(const msg::DseCaptainPieceSale& pkg);

    void composeRow(int row);
    void sellRow(int row);

    struct Kind {
        int captainId = 0, held = 0, needed = 0;
    };
    const std::vector<Kind>& kinds() const { return kinds_; }
    std::string panelName() const override { return "JianzhangPieceExchangePanel"; }

private:
    const Kind* kindOfRow(int row) const;
    void draw();
    std::vector<Kind> kinds_;
    GearRows rows_;
};

}  // namespace kh
