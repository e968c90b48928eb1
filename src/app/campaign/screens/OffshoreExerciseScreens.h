#pragma once
// The offshore exercise's screens: the description page (runs left, start,
// buy a run), the exercise page (the stage to fight, the best stage, fight,
// sweep, reset) and the rank list.

#include <memory>

#include "app/kit/List.h"
#include "app/base/ReplyScreen.h"

namespace kh {

class OffshoreExercisePanel : public ReplyScreen<OffshoreExercisePanel> {
public:
    static constexpr const char* kLayout = "offshore_exercise_panel";
    static std::shared_ptr<OffshoreExercisePanel> open();
    // Shows the exercise page.
    static void enterExercise();
    static void refreshInfo();
    // Back to the description page.
    static void returnDesPage();
    // The fleet sails to the next stage (after the scene switch of a return).
    static void StartShipMoveAnim();
    bool exercisePage = false;
    std::string panelName() const override { return "OffshoreExercisePanel"; }

private:
    void redraw();
};

class OffshoreExerciseRankPanel : public ReplyScreen<OffshoreExerciseRankPanel> {
public:
    static constexpr const char* kLayout = "leytebay_list_panel";
    static constexpr const char* kRow = "leytebay_mission_item";
    static std::shared_ptr<OffshoreExerciseRankPanel> open();
    std::string panelName() const override { return "OffshoreExerciseRankPanel"; }

private:
    std::shared_ptr<List> list_;
};

}  // namespace kh
