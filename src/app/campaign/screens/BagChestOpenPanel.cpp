/*
 * Turns a list of drops into rows of name, count, description and icon, shown in a scrolling list
 * with a single confirm button. The open overloads for a drop message and for a stamped result
 * both go through the one that takes a plain vector. That one replaces the panel's entries, wires
 * buttons and list on the first opening only, and redraws. The list holds no data of its own but
 * reads the entries through callbacks, so they must be filled before it is reset.
 */
#include "app/campaign/screens/BagChestOpenPanel.h"

#include "app/base/QualitySystem.h"
#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "app/tables/ItemDataLib.h"
#include "app/campaign/screens/PveScreenKit.h"
#include "app/ports/campaign/ChestStamp.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace kh {

namespace {

constexpr float kRowWidth = 560, kRowHeight = 150;
constexpr int kBagItem = 1;  // the drop type of a bag item

// A bag item's description; other drops have none.
std::string itemDesc(const msg::DropData& drop) {
    // An id is looked up in the item table only for type 1; an item without a row there gives an
    // empty text as well.
    if (drop.type() != kBagItem) return {};
    auto row = ItemDataLib::getItemById(drop.id());
    return row ? row->desc : std::string();
}

}  // namespace

BagChestOpenPanel::Entry BagChestOpenPanel::entryOf(const msg::DropData& drop) {
    // The braces fill Entry by position, so this order must follow its fields.
    return {drop.type(), drop.id(), drop.count(), dropShownName(drop.type(), drop.id()), itemDesc(drop),
            dropIcon(drop.type(), drop.id())};
}

std::shared_ptr<BagChestOpenPanel> BagChestOpenPanel::open(const msg::DropList& drops, int itemId, int kind) {
    return open(std::vector<msg::DropData>(drops.droplist().begin(), drops.droplist().end()), itemId, kind);
}

std::shared_ptr<BagChestOpenPanel> BagChestOpenPanel::open(const std::vector<msg::DropData>& drops, int itemId, int kind,
                                                           const ports::ChestStamp& stamp) {
    // The plain open clears the stamp and draws without one, so the stamp can only be set after it
    // and needs a draw of its own.
    auto p = open(drops, itemId, kind);
    if (!p) return nullptr;
    p->stamp = stamp;
    p->drawStamp();
    return p;
}

std::shared_ptr<BagChestOpenPanel> BagChestOpenPanel::open(const std::vector<msg::DropData>& drops, int itemId, int kind) {
    if (drops.empty()) return nullptr;
    // Read before build, because a panel that already stood has its buttons and list wired.
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->itemId = itemId;
    p->kind = kind;
    p->entries.clear();
    // A panel that is reused may still carry the stamp of its last opening.
    p->stamp.reset();
    for (const auto& d : drops) p->entries.push_back(entryOf(d));
    if (fresh) {
        auto* root = p->layout.get();
        // One way out: the confirm button. The second button would open
        // another of the same item, which the bag offers itself.
        pvescreen::show(root, "btn_one", false);
        if (auto buy = root->getChild("btn_buy")) buy->setPositionX(0);
        pvescreen::onTap(root, "btn_buy/btn_red", [] { close(); });
        // The panel keeps the list and the list keeps these callbacks; a strong pointer here would
        // be a cycle that holds the panel alive.
        std::weak_ptr<BagChestOpenPanel> weak = p;
        auto count = [weak] {
            auto self = weak.lock();
            return self ? static_cast<int>(self->entries.size()) : 0;
        };
        p->list_ = pvescreen::rowList(root, "huadong", kRow, kRowWidth, kRowHeight, count, [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            // Rows count from 1 and entries from 0, so row 3 shows entries[2].
            if (!self || i < 1 || i > static_cast<int>(self->entries.size())) return;
            const auto& e = self->entries[static_cast<std::size_t>(i - 1)];
            pvescreen::label(&row, "txt_name", e.name);
            pvescreen::label(&row, "txt_count_comment", pvescreen::text("panel_bag_chest_count"));
            pvescreen::label(&row, "txt_count", std::to_string(e.count));
            pvescreen::label(&row, "txt_desc", e.desc);
            pvescreen::icon(&row, "item_img/item_img", e.icon);
        });
    }
    p->redraw();
    return p;
}

void BagChestOpenPanel::redraw() {
    auto* root = layout.get();
    pvescreen::label(root, "txt_name", pvescreen::text("panel_bag_chest_title"));
    pvescreen::label(root, "btn_buy/txt_name", pvescreen::text("panel_bag_chest_ok"));
    if (list_) list_->reset();
    drawStamp();
}

// The stamp drawn afresh in "stamp": its mark, and above it the text in the
// colour of its grade, pressed on aslant; empty without one.
void BagChestOpenPanel::drawStamp() {
    auto holder = layout ? layout->findPath("stamp") : nullptr;
    if (!holder) return;
    // Cleared before the test for a stamp, so a redraw neither piles up marks nor leaves an old
    // one standing.
    holder->removeAllChildren();
    if (!stamp) return;
    holder->setRotation(-15);
    // Without an image, or when the picture cannot be made, the text is still drawn.
    if (!stamp->image.empty())
        if (auto mark = engine::Sprite::create(GlobalSystem::translatePicResType(stamp->image + ".png", true))) {
            mark->setName("mark");
            holder->addChild(mark);
        }
    auto txt = engine::Label::create(stamp->text, "", 24);
    txt->setName("txt");
    txt->setAnchorPoint({0.5f, 0.5f});
    txt->setPosition(-3, 7);
    txt->setRotation(-17);
    // A grade without a colour leaves the label as it was created.
    if (auto c = QualitySystem::getCCC3ByQuality(stamp->quality)) txt->setColor(*c);
    holder->addChild(txt);
}

}  // namespace kh
