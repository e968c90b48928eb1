#pragma once
// The card-flip screens: the refit card flip (JinDaiGaiZhuangPanel) and the
// lucky card flip (XingYunFanPaiPanel), one board of nine cards each on the
// layout "activity_card_flip". A face-down card of a running deal turns on a
// tap; the start and restart buttons deal anew; the labels show the price of
// the next turn and what the player holds. Every operation does nothing
// while its screen is closed.

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"
#include "app/events/CardFlipSystems.h"

namespace kh {

// The board both screens share: the nine cards of a deal on a layout.
struct CardBoardView {
    static constexpr const char* kLayout = "activity_card_flip";
    // Shows each card face up with its prize or face down, and the start and restart buttons.
    static void draw(const LayoutNode* root, const CardDeal& deal);
    static engine::Node* cardOf(const LayoutNode* root, int pos);
    static engine::Node* buttonOf(const LayoutNode* root, const std::string& name);
    void noteAnim(const std::string& name, int pos, bool critical) {
        lastAnim = name;
        lastOpened = pos;
        lastCritical = critical;
    }
    // What the last animation showed, for the player's eye and the tests.
    std::string lastAnim;
    int lastOpened = 0;
    bool lastCritical = false;
};

class JinDaiGaiZhuangPanel : public ReplyScreen<JinDaiGaiZhuangPanel>, public CardBoardView {
public:
    static std::shared_ptr<JinDaiGaiZhuangPanel> open();
    static void refreshLabels();
    static void refreshBtnStatus();
    static void animStart();
    static void animOpen(int pos);
    static void animRestart();
    engine::Node* card(int pos) const { return cardOf(layout.get(), pos); }
    engine::Node* button(const std::string& name) const { return buttonOf(layout.get(), name); }
    std::string panelName() const override { return "JinDaiGaiZhuangPanel"; }

    // Redraws from the controller's state.
    void redraw();
    static void anim(const std::string& name, int pos = 0);
};

class XingYunFanPaiPanel : public ReplyScreen<XingYunFanPaiPanel>, public CardBoardView {
public:
    static constexpr int kRankRows = 5;
    static std::shared_ptr<XingYunFanPaiPanel> open();
    static void refreshLabels();
    static void refreshBtnStatus();
    static void animStart();
    static void animOpen(int pos, bool critical);
    static void animRestart();
    static void refreshRank();
    engine::Node* card(int pos) const { return cardOf(layout.get(), pos); }
    engine::Node* button(const std::string& name) const { return buttonOf(layout.get(), name); }
    std::string panelName() const override { return "XingYunFanPaiPanel"; }

    // Redraws from the controller's state.
    void redraw();
    static void anim(const std::string& name, int pos = 0, bool critical = false);
};

}  // namespace kh
