#pragma once
// The gift-box dialogs: the bag opens a box that lets the player take one of
// its choices (2, 4, 8 or 16 blueprint pieces, 4, 8 or 16 captains, or
// aircraft); the choice goes out with the box's id and the reply's outcome
// comes back through selectResult (a success closes the dialog). Each box
// kind is its own dialog class, all drawn from one layout with as many cells
// as the box has choices; what a choice is called, the request that takes
// it and the texts come from the box's family (a Box type).

#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/fleet/screens/FleetScreenState.h"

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
    virtual std::string choiceName(int id) const = 0;
    virtual void sendChoice() const = 0;
    virtual const char* textPrefix() const = 0;
};

// Blueprint pieces, taken with DceUsePaperPieceGift.
struct PaperPieceBox {
    static constexpr const char* kPrefix = "panel_piece_select_";
    static std::string name(int pieceId);
    static void send(int giftId, int chosen);
};
// Captains, taken with DceUseSuperCaptainGift (one box).
struct CaptainBox {
    static constexpr const char* kPrefix = "panel_jianzhang_select_";
    static std::string name(int captainId);
    static void send(int giftId, int chosen);
};
// Aircraft, taken with DceUseAirPlaneGift.
struct PlaneBox {
    static constexpr const char* kPrefix = "panel_plane_select_";
    static std::string name(int planeId);
    static void send(int giftId, int chosen);
};

// `Choices` cells; `Kind` is the bag's box kind that routes the reply.
template <int Choices, int Kind, const char* Name, class Box = PaperPieceBox>
class PieceSelectPanel : public ReplyScreen<PieceSelectPanel<Choices, Kind, Name, Box>>, public PieceSelectDialog {
    using Base = ReplyScreen<PieceSelectPanel<Choices, Kind, Name, Box>>;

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
        std::string prefix = Box::kPrefix;
        prefix += "res_";
        screen::toastCode(prefix, sucess ? 0 : 1);
        if (sucess) Base::close();
    }
    void redraw() { draw(this->layout.get(), Choices); }

protected:
    std::string choiceName(int id) const override { return Box::name(id); }
    void sendChoice() const override {
        // The reply goes to the dialog of the kind the bag holds.
        if (auto* s = FleetScreenState::find(); s && Kind != 0) s->boxOpenType = Kind;
        Box::send(giftId, chosen);
    }
    const char* textPrefix() const override { return Box::kPrefix; }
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

inline constexpr char kJianzhang8select1[] = "Jianzhang8select1";
inline constexpr char kJianzhang16select1[] = "Jianzhang16select1";
inline constexpr char kJianzhang4select1[] = "Jianzhang4select1";
inline constexpr char kPlaneItemSelectPlane[] = "PlaneItemSelectPlane";

// The captain boxes' kinds: 1 eight captains, 2 sixteen, any other four.
using Jianzhang8select1 = PieceSelectPanel<8, 1, kJianzhang8select1, CaptainBox>;
using Jianzhang16select1 = PieceSelectPanel<16, 2, kJianzhang16select1, CaptainBox>;
using Jianzhang4select1 = PieceSelectPanel<4, 4, kJianzhang4select1, CaptainBox>;
// The aircraft box (its reply goes to it whatever the kind).
using PlaneItemSelectPlane = PieceSelectPanel<8, 0, kPlaneItemSelectPlane, PlaneBox>;

}  // namespace kh
