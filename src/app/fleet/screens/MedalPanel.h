#pragma once
// The medal ladder's screen: the medal level, the junior and senior stars
// held, the next step with its price and its promotion, the promotion as
// far as stars and gold go, and the raises of the steps taken. Opened over
// the science centre from its medal tab, on the medal data the tab asks
// for; the ladder's model knows it is showing exactly while it is open.
// A promotion holds the buttons until its answer: a refusal gives them back
// (openTouch), a promotion comes as new medal data (medalAction, or, for a
// jump of several steps, decWindWord and levelUpSoMuch).

#include "app/base/ReplyScreen.h"

namespace kh {

class MedalPanel : public ReplyScreen<MedalPanel> {
public:
    static constexpr const char* kLayout = "medal_panel";
    static constexpr int kBonuses = 8;

    static std::shared_ptr<MedalPanel> open();
    // Opens the screen on the next medal data, which it asks for; below the
    // ladder's level it says so and asks nothing.
    static void requestOpen();
    // Opens the screen on the medal data already held (the science centre's
    // opening asked for it); below the ladder's level it says so.
    static void openOnDataHeld();
    // A single step taken (or the data unchanged): the screen redraws.
    static void medalAction();
    // A jump of several steps, from one level to another, is told.
    static void decWindWord(int from, int to);
    static void levelUpSoMuch();
    // A promotion refused: the buttons take taps again.
    static void openTouch();
    // The talents changed (a talent activated or upgraded, their red balls
    // written): the talent page redraws where it shows, on the science
    // centre's talent tab.
    static void updateTelent();

    // One step (all false) or as far as stars and gold go.
    void promote(bool all);
    bool touchable() const { return touchable_; }
    void closePanel() override;
    std::string panelName() const override { return "MedalPanel"; }

private:
    void draw();
    bool touchable_ = true;
};

}  // namespace kh
