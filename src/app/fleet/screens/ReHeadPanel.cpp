/*
 * Lets the player pick one of four portraits and sends the change. open builds the images, choose
 * records the pick and reveals the OK button, and confirm sends it. chosen is 0 until a portrait
 * is touched, and both the hidden button and the check in confirm rest on that.
 */
#include "app/fleet/screens/ReHeadPanel.h"

#include "app/base/SceneKit.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "engine/Sprite.h"

namespace kh {

std::shared_ptr<ReHeadPanel> ReHeadPanel::open() {
    // Asked before the build, since afterwards the panel is open either way. A panel that was
    // already open is returned as it is, keeping its pick and not getting its portraits twice.
    const bool fresh = !isOpen();
    auto p = buildWithConfirm(kLayout);
    if (!p || !fresh) return p;
    screen::onTap(p->layout.get(), "btn_close", [] { close(); });
    // OK stands once a portrait is chosen.
    for (const char* name : {"btn_ok", "btn_ok_txt"})
        if (auto n = p->layout->getChild(name)) n->setVisible(false);
    p->chosen = 0;
    p->portraits.clear();
    // The four portraits of the player's camp, side by side under "heads".
    const int camp = PlayerOptData::instance().getCamp();
    // Camp 2, for example, gives the ids 201 to 204.
    for (int i = 1; i <= 4; ++i) p->portraits.push_back(camp * 100 + i);
    engine::Node* heads = p->layout->getNode("heads");
    if (heads == nullptr) return p;
    // Four images 150 apart stand at -225, -75, 75 and 225, centred on "heads".
    float x = -1.5f * 150;
    std::weak_ptr<ReHeadPanel> weak = p;
    for (int portrait : p->portraits) {
        auto img = scenekit::image(scenekit::headPath() + "Picture-" + std::to_string(portrait) + scenekit::resFormat());
        img->setName("head_" + std::to_string(portrait));
        img->setPosition(x, 0);
        x += 150;
        // The raw pointer avoids an image that holds itself through its own handler. A touch that
        // ends off the image chooses nothing.
        scenekit::onTap(*img, [weak, raw = img.get(), portrait](engine::Vec2 end, engine::Vec2) {
            if (!raw->hitTest(end)) return;
            if (auto s = weak.lock()) s->choose(portrait);
        });
        heads->addChild(img);
    }
    return p;
}

void ReHeadPanel::choose(int portrait) {
    chosen = portrait;
    for (const char* name : {"btn_ok", "btn_ok_txt"})
        if (auto n = layout->getChild(name)) n->setVisible(true);
    // The chosen portrait stands out.
    if (engine::Node* heads = layout->getNode("heads"))
        for (int id : portraits)
            if (auto n = heads->getChildByName("head_" + std::to_string(id))) n->setScale(id == chosen ? 1.15f : 1.0f);
}

void ReHeadPanel::confirm() {
    // Without a portrait chosen nothing is sent: the player is told what is missing.
    if (chosen == 0) return scenekit::toast(screen::text("panel_rehead_desc"));
    // Looked up before the loading frame is shown, so that frame does not come up when there is
    // nothing to send with.
    auto* sender = SocketSender::find();
    if (sender == nullptr) return;
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    sender->DceChangeRole(chosen);
}

void ReHeadPanel::Wind_Words(int res) { resultToast("panel_rehead_txt_", res); }

}  // namespace kh
