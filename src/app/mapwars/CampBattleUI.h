#pragma once
// The camp war's head-up screen over its map: the player block with morale
// and merit, the camps' resources and ports, the camp buffs, the cooldown,
// scouting and repair with their prices, the time left until the war ends,
// the auto-battle banner, the latest battle messages, and the buttons to
// rules, reports, fleet, ranking and home. It holds no war state: it reads
// the controller and forwards the player's commands to it.

#include <deque>
#include <memory>
#include <string>

#include "app/base/SceneObject.h"
#include "app/mapwars/CampBattleScene.h"

namespace kh {

class LayoutNode;

class CampBattleUI : public SceneObject, public WarCountdowns {
public:
    static constexpr const char* kLayout = "ui_campBattle";
    static constexpr std::size_t kQuickMsgs = 4;

    CampBattleUI();
    ~CampBattleUI() override;
    std::string className() const override { return "CampBattleUI"; }
    void update() override;
    void clear() override;
    void updateCDTime(int seconds) override;
    void updateDetectTime(int seconds) override;
    void updateEndTime(const std::string& timeStr, bool isFlash);

    static CampBattleUI* getInstance();
    static void setQuickMsg(const std::string& text);
    static void ShowChatCanUse();
    static engine::Node* getHuadong();

    LayoutNode* root() const { return root_.get(); }
    const std::deque<std::string>& quickMsgs() const { return quickMsgs_; }
    int autoDots() const { return dots_; }

private:
    void toggleOpt();
    void toggleCommands();
    void drawQuickMsgs();

    std::shared_ptr<LayoutNode> root_;
    std::deque<std::string> quickMsgs_;
    int dots_ = 0;
    bool optOpen_ = true, commandsOpen_ = true;
    bool bannerHidden_ = false;
};

}  // namespace kh
