#pragma once
// One precision piece in detail: type, quality, levels, trained values and
// where it is fitted; its lock, its fitting to a ship or off it; the ways to its upgrade, remould, training and
// reduction and to the fitted ship's attribute totals. A fitted piece steps
// between the filled slots of its ship. Every piece change and every
// fleet-position list refresh it (refreshCurItem); a reduced piece closes it.

#include "app/fleet/screens/SeikoScreen.h"

namespace kh {

class JingGongDetilPanel : public SeikoScreen<JingGongDetilPanel> {
public:
    static constexpr const char* kLayout = "jinggong_detil_panel";
    // The reduction type of a single piece (a batch preview comes in chunks).
    static constexpr int kReduceOne = 2;
    // The preview of a decomposition.
    static constexpr int kDecomposeOne = 1;

    static std::shared_ptr<JingGongDetilPanel> open(const std::string& pieceId);
    static void refreshCurItem() { redraw(); }
    // Shows the piece of the previous (-1) or next (+1) filled slot of the
    // fitted ship; nothing without one.
    void step(int by);
    // Locks a free piece, or frees a locked one.
    void toggleLock();
    // Takes a fitted piece off its ship; fits a free one to the first fleet
    // position whose ship's type the piece is made for and whose slot of its
    // type is empty, else to the first such ship (the piece there comes free).
    void fitOrFree();
    // That position (1-based) for a piece of `type` made for the ship types
    // of the mask `equipfor`, 0 with no such ship.
    static int fitTarget(int type, int equipfor);
    // Asks for the reduction preview of the shown piece; an untouched piece
    // has nothing to return and is refused here.
    void reduce();
    // Asks what decomposing the shown piece returns; a fitted or locked
    // piece is refused here.
    void decompose();

    void draw(const JinggongOptData::Entry& e);
    std::string panelName() const override { return "JingGongDetilPanel"; }

private:
    int position_ = 0;  // the fleet position the piece is fitted to, or 0
};

}  // namespace kh
