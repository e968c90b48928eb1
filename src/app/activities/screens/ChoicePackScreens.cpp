/*
 * Runs the choice screen of the two packs from opening to result. new_ checks that the item
 * belongs to its panel class, builds the screen and fills a cell per reward; taps then go through
 * choose, which keeps selectIndex, and confirm, which sends that position. The screen stays open
 * after sending, until selectResult reads the same selectIndex, names the reward and closes it.
 * Positions are 1-based, with 0 for no choice, so vector access subtracts one.
 */
#include "app/activities/screens/ChoicePackScreens.h"

#include <algorithm>

#include "app/kit/DropNames.h"
#include "app/base/ScreenPaths.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ItemDataLib.h"
#include "app/tables/ShopTables.h"
#include "engine/Pressable.h"

namespace kh {

namespace choicepack {

namespace {
constexpr int kChoicePackItemType = 7;
constexpr int kMostChoices = 3;
}  // namespace

// Both tests must hold: an item of type 7 whose randomId is 5, for example, is still kNone, as is
// an id missing from the item table.
int packOf(int itemId) {
    const auto item = ItemDataLib::getItemById(itemId);
    if (!item || item->type != kChoicePackItemType) return kNone;
    return item->randomId == kPack98 || item->randomId == kPack328 ? item->randomId : kNone;
}

int choicesOf(int pack) {
    if (pack == kPack98) return 2;
    if (pack == kPack328) return kMostChoices;
    return 0;
}

std::vector<GiftItem> rewardsOf(int pack) {
    const auto day = SuperSupplyDataLib::getDataById(kFinalDay);
    if (!day || choicesOf(pack) == 0) return {};
    auto items = GiftDataLib::getItemListByGiftId(pack == kPack98 ? day->type1 : day->type2);
    // Cuts only downwards: a gift of four items gives the 98 pack two, while a shorter gift stays
    // short and callers must allow for that.
    if (items.size() > static_cast<std::size_t>(choicesOf(pack))) items.resize(static_cast<std::size_t>(choicesOf(pack)));
    return items;
}

}  // namespace choicepack

namespace {

// A reward's name: the kit's, else the gift table's, else its id.
std::string choiceName(const GiftItem& it) {
    if (std::string name = dropName(it.type, it.item); !name.empty()) return name;
    return it.name.empty() ? std::to_string(it.item) : it.name;
}

}  // namespace

template <class Self>
bool ChoicePackScreen<Self>::new_(int itemId) {
    if (choicepack::packOf(itemId) != Self::kPack) return false;
    auto rewards = choicepack::rewardsOf(Self::kPack);
    if (rewards.empty()) return false;  // nothing to choose from: the plain use goes out instead
    auto p = Self::build(Self::kLayout, PANELTYPE_LVL_3);
    if (!p) return false;
    p->itemId = itemId;
    p->selectIndex = 0;
    p->sent = false;
    p->rewards = std::move(rewards);
    auto* root = p->layout.get();
    const auto item = ItemDataLib::getItemById(itemId);
    screen::label(root, "title", reply::text(Self::kTitle, {item ? item->name : std::string()}));
    screen::label(root, "btn_blue/txt_name", screen::text("panel_cz_select_cancel"));
    screen::label(root, "btn_red/txt_name", screen::text("panel_cz_select_ok"));
    screen::onTap(root, "btn_blue/btn_blue", [] { Self::close(); });
    // The handlers hold the panel weakly, so they don't keep it alive, and a tap after it is gone
    // does nothing.
    std::weak_ptr<Self> weak = p;
    screen::onTap(root, "btn_red/btn_red", [weak] {
        if (auto s = weak.lock()) s->confirm();
    });
    screenpath::enable(root, "btn_red/btn_red", false);
    // Runs over the cells of the pack, not over the rewards: with two rewards in the 328 pack,
    // item_3 is hidden and gets no tap handler.
    for (int i = 1; i <= choicepack::choicesOf(Self::kPack); ++i) {
        const std::string cell = "item_" + std::to_string(i);
        const bool has = i <= static_cast<int>(p->rewards.size());
        screenpath::show(root, cell, has);
        if (!has) continue;
        const auto& it = p->rewards[static_cast<std::size_t>(i - 1)];
        screen::label(root, cell + "/item_name", choiceName(it));
        screen::label(root, cell + "/item_count/txt_num", std::to_string(it.count));
        screenpath::show(root, cell + "/item_count", it.count > 1);
        screenpath::show(root, cell + "/select", false);
        screenpath::show(root, cell + "/frame", false);
        screen::onTap(root, cell + "/touch", [weak, i] {
            if (auto s = weak.lock()) s->choose(i);
        });
    }
    return true;
}

template <class Self>
void ChoicePackScreen<Self>::choose(int i) {
    if (i < 1 || i > static_cast<int>(rewards.size())) return;
    auto* root = this->layout.get();
    auto marks = [root](int k, bool on) {
        if (k < 1) return;
        screenpath::show(root, "item_" + std::to_string(k) + "/select", on);
        screenpath::show(root, "item_" + std::to_string(k) + "/frame", on);
    };
    // The old mark must go before selectIndex changes. With 2 chosen, a tap on 3 clears 2 and
    // marks 3; a second tap on 2 instead sets 0, which marks skips, and the button is disabled
    // again.
    marks(selectIndex, false);
    selectIndex = i == selectIndex ? 0 : i;
    marks(selectIndex, true);
    screenpath::enable(root, "btn_red/btn_red", selectIndex != 0);
}

template <class Self>
void ChoicePackScreen<Self>::confirm() {
    if (selectIndex == 0) return;
    sent = true;
    SocketSender::instance().BagItemUse(itemId, 0, selectIndex, 0);
}

template <class Self>
void ChoicePackScreen<Self>::selectResult() {
    auto p = Self::panel();
    if (!p || !p->sent || p->selectIndex < 1 || p->selectIndex > static_cast<int>(p->rewards.size())) return;
    const auto& it = p->rewards[static_cast<std::size_t>(p->selectIndex - 1)];
    reply::toast("panel_cz_select_result", {choiceName(it), static_cast<long long>(it.count)});
    Self::close();
}

// The member bodies live in this source file, so each panel class needs its instantiation here; a
// new one without it would fail to link where they are used.
template class ChoicePackScreen<CZ98_2Select1Panel>;
template class ChoicePackScreen<CZ328_2Select3Panel>;

}  // namespace kh
