#include "app/fleet/screens/DecorationFiftyResultPanel.h"

#include "app/base/replies/ReplyConventions.h"

namespace kh {

namespace {

bool fullStore() { return DecorationDataSystem::instance().isFull(); }

}  // namespace

bool DecorationFiftyResultPanel::isRepeat() {
    auto& s = DecorationFiftyResultSystem::instance();
    return s.isRepeat;
}

void DecorationFiftyResultPanel::storeRepeat(bool repeat) {
    DecorationFiftyResultSystem::instance().isRepeat = repeat;
}

std::shared_ptr<DecorationFiftyResultPanel> DecorationFiftyResultPanel::open(const msg::DseSoul& pkg, int cost) {
    auto p = DecorationResultScreen::open(pkg, cost);
    if (!p) return nullptr;
    screen::onTap(p->layout.get(), "btn_repeat", [] { setRepeat(!isRepeat()); });
    return p;
}

void DecorationFiftyResultPanel::setRepeat(bool repeat) {
    if (repeat && fullStore()) {
        reply::toast("panel_dec_full");
        repeat = false;
    }
    storeRepeat(repeat);
    redrawRepeat();
    if (repeat) DecorationFiftyResultSystem::instance().again();
}

void DecorationFiftyResultPanel::show(const msg::DseSoul& pkg, int cost) {
    DecorationResultScreen::show(pkg, cost);
    // A refresh while repeating is the last fifty's result: go on unless it
    // failed or the store is full.
    if (isRepeat() && (pkg.res() != 0 || fullStore())) storeRepeat(false);
    drawRepeat();
    if (isRepeat()) DecorationFiftyResultSystem::instance().again();
}

void DecorationFiftyResultPanel::redrawRepeat() {
    ifOpen([](DecorationFiftyResultPanel& p) { p.drawRepeat(); });
}

void DecorationFiftyResultPanel::drawRepeat() {
    screen::label(layout.get(), "txt_repeat", reply::text(isRepeat() ? "panel_dec_repeat_stop" : "panel_dec_repeat"));
}

void DecorationFiftyResultPanel::closePanel() {
    // While the repeat runs its next fifty is always out (each result sends
    // the next at once), and "again" may have sent one more: leaving stops
    // the repeat, and none of those answers may bring the screen back.
    DecorationFiftyResultSystem::instance().leftSinceAsked = true;
    storeRepeat(false);
    DecorationResultScreen::closePanel();
}

}  // namespace kh
