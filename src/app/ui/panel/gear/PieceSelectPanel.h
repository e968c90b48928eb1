#pragma once
// The gift-box dialogs of blueprint pieces: the bag opens a box that lets
// the player take one of its 2, 4, 8 or 16 pieces; the choice goes out with
// the box's id and the reply's outcome comes back through selectResult (a
// success closes the dialog). Each box kind is its own dialog class, all
// drawn from one layout with as many cells as the box has choices.

#include <string>
#include <vector>

#include "app/ui/panel/player/ReplyScreen.h"

namespace kh {

class PieceSelectDialog {
public:
    static constexpr const char* kLayout = "piece_select_panel";
    static constexpr const char* kCell = "piece_select_item";
    virtual ~PieceSelectDialog() = default;

    int giftId = 0;
    std::vector<int> choices;  // piece ids, in the box's order
    int chosen = 0;            // 0 until the player taps one

    void choose(int pieceId);
    // Sends the choice; a toast when nothing is chosen.
    void confirm();

protected:
    void draw(LayoutNode* root, int cells);
};

// `Choices` cells; `Kind` is the bag's box kind that routes the reply.
template <int Choices, int Kind, const char* Name>
class PieceSelectPanel : public ReplyScreen<PieceSelectPanel<Choices, Kind, Name>>, public PieceSelectDialog {
    using Base = ReplyScreen<PieceSelectPanel<Choices, Kind, Name>>;

public:
    static constexpr int kChoices = Choices;
    static constexpr int kKind = Kind;

    // Opens on a box and its pieces (at most `Choices` are shown).
    static std::shared_ptr<PieceSelectPanel> open(int gift, std::vector<int> pieces) {
        auto p = Base::build(kLayout);
        if (!p) return nullptr;
        p->giftId = gift;
        p->choices = std::move(pieces);
        if (p->choices.size() > static_cast<std::size_t>(Choices)) p->choices.resize(static_cast<std::size_t>(Choices));
        std::weak_ptr<PieceSelectPanel> weak = p;
        screen::onTap(p->layout.get(), "btn_ok", [weak] {
            if (auto s = weak.lock()) s->confirm();
        });
        p->redraw();
        return p;
    }
    std::string panelName() const override { return Name; }
    // The outcome of the choice: a success closes the dialog.
    static void selectResult(bool sucess) {
        if (!Base::isOpen()) return;
        screen::toastCode("panel_piece_select_res_", sucess ? 0 : 1);
        if (sucess) Base::close();
    }
    void redraw() { draw(this->layout.get(), Choices); }
};

inline constexpr char kEightSelectOne[] = "EightSelectOnePanel";
inline constexpr char kShipAndCpS2to1[] = "ShipAndCpS2to1Panel";
inline constexpr char kSixteenSelectOne[] = "SixteenSelectOnePanel";
inline constexpr char kFourSelectOne[] = "FourSelectOnePanel";

// The box kinds the bag sets: 1 eight pieces, 111 two, 3 sixteen, any other four.
using EightSelectOnePanel = PieceSelectPanel<8, 1, kEightSelectOne>;
using ShipAndCpS2to1Panel = PieceSelectPanel<2, 111, kShipAndCpS2to1>;
using SixteenSelectOnePanel = PieceSelectPanel<16, 3, kSixteenSelectOne>;
using FourSelectOnePanel = PieceSelectPanel<4, 2, kFourSelectOne>;

// The kind of the piece dialog that is open, 0 when none is.
int openPieceBoxKind();

}  // namespace kh
