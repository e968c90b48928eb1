#pragma once
// The cross-server camp war's head-up screen over its map: the camp war's
// screen over the cross-server controller, with the camp the player fights
// for in this war, one war buff or the count of defeats to the next one, the
// kinds of cooldown, a paid clear of the refit after a defeat at a home port
// (the operations are withdrawn meanwhile) and trustee mode, in which the
// operations presses are ignored.

#include <string>

#include "app/mapwars/CampBattleUI.h"

namespace kh {

class GlobalCampBattleUI : public CampBattleUI {
public:
    static constexpr const char* kLayout = "ui_globalCampBattle";
    static const CampHudSide& globalSide();

    GlobalCampBattleUI();
    void updateCDTime(int seconds) override;

    static GlobalCampBattleUI* getInstance();
    static void setQuickMsg(const std::string& text);
    static void ShowChatCanUse();
    static engine::Node* getHuadong();

    bool isDead() const { return isDead_; }

protected:
    void refreshOwn() override;
    bool optWithdrawn() const override { return isDead_; }

private:
    void restoreOperations();
    bool isDead_ = false;
};

}  // namespace kh
