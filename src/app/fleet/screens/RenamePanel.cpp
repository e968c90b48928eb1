#include "app/fleet/screens/RenamePanel.h"

#include "app/base/SceneKit.h"
#include "app/fleet/ShipSystem.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/kit/ResourcePath.h"
#include "engine/EditBox.h"
#include "engine/Label.h"

namespace kh {

std::shared_ptr<RenamePanel> RenamePanel::open() {
    auto p = buildWithConfirm(kLayout);
    if (p && !p->entry_) p->attachEntry();
    return p;
}

// The name is typed into an edit box over the entry's background: a tap
// takes the keyboard, each edit is the name so far, and the return key
// confirms as the button does.
void RenamePanel::attachEntry() {
    using engine::EditBox;
    auto* root = layout.get();
    auto field = root ? root->getChild("input_bg") : nullptr;
    if (!field) return;
    const engine::Rect box = field->getBoundingBox();
    entry_ = EditBox::create({box.size.width, box.size.height}, "#transparent.png");
    entry_->setPosition(box.getMidX(), box.getMidY());
    entry_->setReturnType(EditBox::ReturnType::Done);
    entry_->setFontColor(engine::Color3B::white());
    float size = 22;
    if (auto shown = root->getChildAs<engine::Label>("txt_name")) {
        size = shown->getFont().size;
        shown->setVisible(false);  // the box shows the name as it is typed
    }
    entry_->setFont(uiFontFile(), size);
    entry_->setText(name);
    std::weak_ptr<RenamePanel> weak = std::static_pointer_cast<RenamePanel>(shared_from_this());
    entry_->addEventListener([weak](EditBox& b, EditBox::Event e) {
        auto p = weak.lock();
        if (!p) return;
        if (e == EditBox::Event::Changed) p->name = b.getText();
        if (e == EditBox::Event::Return) p->confirm();
    });
    root->addChild(entry_);
}

void RenamePanel::confirm() {
    // An empty name is not sent: the player is told what is missing.
    if (name.empty()) return scenekit::toast(screen::text("panel_rename_desc"));
    if (!shipId.empty()) {
        RenameSystem::instance().RenameShip(shipId, name);
        return;
    }
    LoadingFrame::instance().LoadingFrame_Show();
    SocketSender::instance().RenameRole(name);
}

void RenamePanel::Wind_Words(int res) {
    // One table serves the player's, the ships' and the guild's renames; its
    // code 2 speaks of the guild's leader, so a rename asked on this screen
    // (the player's or a ship's) has its own text for it.
    if (res == 2 && isOpen()) return screen::toastCode("panel_rename_txt_own_", res);
    resultToast("panel_rename_txt_", res);
}

}  // namespace kh
