/*
 * Lets the player pick one item of a pack and uses the pack with that choice's position. open()
 * loads the choices and resets the screen, pick() marks one, and confirm() sends the request once.
 * view() is rebuilt after each step and derives the buttons from picked and sent, so those two
 * fields decide what can still be tapped.
 */
#include "app/events/screens/SelectPackScreens.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/GiftEventKit.h"
#include "app/tables/ItemDataLib.h"

namespace kh {

namespace {

using reply::text;

constexpr int kPickOneKind = 9;  // the item kind of a pick-one pack

std::string packChoiceName(const GiftItem& it) {
    return (it.name.empty() ? std::to_string(it.item) : it.name) + " x" + std::to_string(it.count);
}

}  // namespace

// An unknown item, another kind of item or a pack without a gift id gives an empty list, which
// open() takes as nothing to show.
std::vector<GiftItem> JTLBselect1Panel::choicesOf(int packId) {
    auto item = ItemDataLib::getItemById(packId);
    if (!item || item->type != kPickOneKind || item->randomId <= 0) return {};
    return GiftDataLib::getItemListByGiftId(item->randomId);
}

bool JTLBselect1Panel::open(int packId) {
    auto choices = choicesOf(packId);
    if (choices.empty()) return false;
    // A screen already open is reused for the new pack. Clearing picked and sent matters then: a
    // position picked in the old pack would otherwise point into the new choices.
    auto p = panel();
    if (!p) {
        p = new_();
        if (!p) return false;
    }
    p->packId = packId;
    p->choices = std::move(choices);
    p->picked = 0;
    p->sent = false;
    p->redraw();
    return true;
}

// Positions count from 1, so picked 2 reads choices[1].
int JTLBselect1Panel::getItemId() {
    auto p = panel();
    if (!p || p->picked < 1 || p->picked > static_cast<int>(p->choices.size())) return 0;
    return p->choices[static_cast<std::size_t>(p->picked - 1)].item;
}

void JTLBselect1Panel::pick(int n) {
    // Once the use was sent the pick is frozen, so getItemId() keeps naming the item that was
    // asked for.
    if (n < 1 || n > static_cast<int>(choices.size()) || sent) return;
    picked = n;
    redraw();
}

void JTLBselect1Panel::confirm() {
    // One use per screen: a second tap while the reply is on its way sends nothing.
    if (picked == 0 || sent) return;
    auto* s = giftkit::sender();
    if (!s) return;
    // Set after the sender was found, so a tap without one can be repeated. The redraw then takes
    // the pick and confirm buttons away.
    sent = true;
    s->BagItemUse(packId, 0, picked);
    redrawFigures();
}

GuildEventView JTLBselect1Panel::view() const {
    GuildEventView v;
    auto item = ItemDataLib::getItemById(packId);
    v.title = item ? item->name : text("panel_jtlb_select_title");
    v.lines.push_back(text("panel_jtlb_select_info"));
    if (picked > 0 && picked <= static_cast<int>(choices.size()))
        v.lines.push_back(text("panel_jtlb_select_picked", {packChoiceName(choices[static_cast<std::size_t>(picked - 1)])}));
    // view() is const, so the pointer to itself is const too and has to be cast before a tap can
    // call pick() or confirm(). It is held weakly so that the buttons do not keep a closed screen
    // alive.
    std::weak_ptr<JTLBselect1Panel> weak =
        std::static_pointer_cast<JTLBselect1Panel>(std::const_pointer_cast<BasePanel>(shared_from_this()));
    for (int n = 1; n <= static_cast<int>(choices.size()); ++n) {
        GuildEventRow r;
        r.name = packChoiceName(choices[static_cast<std::size_t>(n - 1)]);
        r.state = text(n == picked ? "panel_jtlb_select_state_picked" : "panel_jtlb_select_state_open");
        if (n != picked && !sent) {
            r.action = text("panel_jtlb_select_pick");
            r.tap = [weak, n] {
                if (auto s = weak.lock()) s->pick(n);
            };
        }
        v.rows.push_back(std::move(r));
    }
    if (picked > 0 && !sent)
        v.actions.push_back({"", "", text("panel_jtlb_select_confirm"), [weak] {
                                 if (auto s = weak.lock()) s->confirm();
                             }});
    return v;
}

}  // namespace kh
