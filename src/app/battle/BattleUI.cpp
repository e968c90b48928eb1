#include "app/battle/BattleUI.h"

#include "app/battle/BattleSystem.h"
#include "app/base/SceneSystem.h"
#include "app/game/core/Config.h"
#include "app/battle/BattleScene.h"
#include "app/base/SceneKit.h"
#include "engine/Button.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "platform/Log.h"

namespace kh {

using namespace engine;

namespace {

Label* labelAt(LayoutNode* root, const std::string& path) {
    return root ? dynamic_cast<Label*>(root->findPath(path).get()) : nullptr;
}

}  // namespace

BattleUI::BattleUI() {
    root_ = LayoutLoader::load((Config::exists() ? Config::instance().LAYOUT_PATH : "normal/layout/") + "ui_mainbattle");
    if (!root_) {
        platform::logError("BattleUI: the layout ui_mainbattle cannot be built; the battle runs without its HUD");
        container = Node::create();
        container->setName("BattleUI");
        return;
    }
    container = root_;
    container->setName("BattleUI");
    for (auto* name : {"bottomLeft", "bottomRight"})
        if (auto n = root_->findPath(name)) n->setVisible(false);
    for (auto* name : {"left", "right"})
        if (auto n = root_->findPath(name)) {
            n->setCascadeOpacityEnabled(true);
            n->setOpacity(0);
        }
    auto tap = [this](const char* name, std::function<void()> fn) {
        if (auto b = std::dynamic_pointer_cast<Button>(root_->findPath(name)))
            b->addEventListener([fn](Button&, Button::Event e) {
                if (e == Button::Event::Click) fn();
            });
    };
    tap("btn_speed/btn", [this] {
        if (BattleSystem::exists()) BattleSystem::instance().nextSpeed();
        refreshSpeed();
    });
    tap("btn_end/btn", [] {
        if (BattleSystem::exists()) BattleSystem::instance().pressEndButton();
    });
    tap("btn_changename/btn", [] { BattleScene::ChangeShipName(); });
    tap("btn_info/btn", [this] { toggleNotes(); });
    if (auto n = root_->findPath("btn_end")) n->setVisible(false);
    if (auto n = root_->findPath("btn_changename"))
        n->setVisible(!BattleSystem::exists() || BattleSystem::instance().getBattleType() != BattleSystem::BATTLE_TYPE_VIRTUAL);
    // Ships start with their base names: the button offers the other view.
    if (auto* l = labelAt(root_.get(), "btn_changename/txt_name"))
        scenekit::setLabelText(*l, scenekit::text("panel_oilfiled_battle_ui_btn_changename"));
    refreshSpeed();
}

BattleUI* BattleUI::current() {
    if (!SceneSystem::exists()) return nullptr;
    return dynamic_cast<BattleUI*>(SceneSystem::instance().currentUI.get());
}

std::shared_ptr<Node> BattleUI::getPanelNode() {
    auto* ui = current();
    return ui ? ui->container : nullptr;
}

void BattleUI::setMyData(bool has) {
    if (auto* ui = current()) ui->myData = has;
}

void BattleUI::setOherData(bool has) {
    if (auto* ui = current()) ui->otherData = has;
}

void BattleUI::panelAction() {
    auto* ui = current();
    if (!ui || !ui->root_) return;
    if (auto top = ui->root_->findPath("top"))
        top->runAction(Sequence::create({DelayTime::create(0.5f), MoveBy::create(0.3f, {0, -62})}));
    for (auto* name : {"left", "right"})
        if (auto n = ui->root_->findPath(name)) n->runAction(Sequence::create({DelayTime::create(2.0f), FadeIn::create(0.5f)}));
    std::weak_ptr<LayoutNode> weak = ui->root_;
    ui->root_->runAction(Sequence::create({DelayTime::create(2.0f), CallFunc::create([weak] {
                                               if (auto r = weak.lock())
                                                   for (auto* name : {"bottomLeft", "bottomRight"})
                                                       if (auto n = r->findPath(name)) n->setVisible(true);
                                           })}));
}

void BattleUI::setEndButtonShow(bool show) {
    if (auto* ui = current(); ui && ui->root_)
        if (auto n = ui->root_->findPath("btn_end")) n->setVisible(show);
}

void BattleUI::SetChangeShipName(bool own) {
    auto* ui = current();
    if (!ui) return;
    if (auto* l = labelAt(ui->root_.get(), "btn_changename/txt_name"))
        scenekit::setLabelText(*l, scenekit::text(own ? "panel_oilfiled_battle_ui_btn_changename_2"
                                                      : "panel_oilfiled_battle_ui_btn_changename"));
}

void BattleUI::battleRoundChange(int round) {
    auto* ui = current();
    if (!ui) return;
    const int total = BattleSystem::exists() ? BattleSystem::instance().battleMaxNum : round;
    if (auto* l = labelAt(ui->root_.get(), "top/txt_round"))
        scenekit::setLabelText(*l, std::to_string(round) + "/" + std::to_string(total));
}

void BattleUI::toggleNotes() {
    notesShown = !notesShown;
    if (auto n = root_ ? root_->findPath("bottomLeft") : nullptr) n->setVisible(notesShown && myData);
    if (auto n = root_ ? root_->findPath("bottomRight") : nullptr) n->setVisible(notesShown && otherData);
}

void BattleUI::refreshSpeed() {
    const int speed = BattleSystem::exists() ? BattleSystem::instance().CURRENT_SPEED_TYPE : 1;
    if (auto* l = labelAt(root_.get(), "btn_speed/txt_speed")) scenekit::setLabelText(*l, "x" + std::to_string(speed));
}

}  // namespace kh
