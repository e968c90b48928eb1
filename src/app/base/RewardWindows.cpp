/*
 * Registers the openers of the reward windows and fills the three screens behind them. An opener
 * hands its drops to the screen's opening function, which builds the screen or gets the one
 * already open, turns the drops into plain names, counts, descriptions and icons, and then draws.
 * The chest and gift windows wire their buttons and row list only on the first opening; later ones
 * swap the stored rows and reset the list. The list callbacks read those rows through the panel,
 * so the rows must be stored before the list is reset.
 */
#include "app/base/RewardWindows.h"

#include "app/base/BagChestOpenPanel.h"
#include "app/base/BagTenOpenPanel.h"
#include "app/base/LineRows.h"
#include "app/base/QualitySystem.h"
#include "app/base/SceneKit.h"
#include "app/base/ScreenPaths.h"
#include "app/base/ScreenRows.h"
#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "platform/PlaceOpeners.h"
#include "app/tables/ItemDataLib.h"
#include "app/ports/rewards/DropsWindow.h"
#include "app/ports/rewards/ChestStamp.h"
#include "app/ports/rewards/ChestWindow.h"
#include "app/ports/rewards/GiftWindow.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace kh {

void addRewardWindows() {
    // The plain list of a source, or a bag item's batch use.
    places::add<ports::DropsWindow>([](const ports::DropsWindow& p) {
        // A request without drops opens nothing. The list is passed by reference, and the panel
        // copies what it shows out of it.
        if (p.drops) BagTenOpenPanel::new_(*p.drops, p.source, p.itemId, p.mode);
    });
    places::add<ports::ChestWindow>([](const ports::ChestWindow& c) {
        // The stamp goes through an overload of its own, because the plain one leaves the stamp
        // holder empty. The 0 is the item id, and the style becomes the panel's kind.
        if (c.stamp) BagChestOpenPanel::open(c.drops, 0, c.style, *c.stamp);
        else BagChestOpenPanel::open(c.drops, 0, c.style);
    });
    places::add<ports::GiftWindow>([](const ports::GiftWindow& g) {
        if (g.drops) VipBagOpenPanel::new_(*g.drops, g.randomIndex);
    });
}

// While the window is shown, `build` returns that same panel, so its fields and lines are
// overwritten with the new drops. An empty drop list is accepted here, unlike in the chest and
// gift windows, and shows the "none" text.
std::shared_ptr<BagTenOpenPanel> BagTenOpenPanel::new_(const msg::DropList& drops, int kind, int itemId, int mode) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->kind = kind;
    p->itemId = itemId;
    p->mode = mode;
    p->items.clear();
    for (const auto& d : drops.droplist()) p->items.emplace_back(dropShownName(d.type(), d.id()), d.count());
    auto* root = p->layout.get();
    screen::label(root, "btn_ok_txt", scenekit::text("panel_ok"));
    screen::onTap(root, "btn_ok", [] { close(); });
    p->fill();
    return p;
}

void BagTenOpenPanel::fill() {
    auto* root = layout.get();
    // An id of 0 or below, or one without a row in the item table, falls back to the plain title.
    const auto item = itemId > 0 ? ItemDataLib::getItemById(itemId) : nullptr;
    screen::label(root, "txt_title", item ? scenekit::text("panel_bag_ten_title_item", {item->name}) : scenekit::text("panel_bag_ten_title"));
    std::vector<screen::Line> lines;
    // A drop of three becomes the name with "x3" beside it.
    for (const auto& [name, count] : items) lines.push_back({name, "x" + std::to_string(count)});
    screen::lines(root->getNode("list"), lines, "drop_", kLines, 40.0f);
    if (auto none = root->getChild("txt_none")) none->setVisible(items.empty());
    screen::label(root, "txt_none", scenekit::text("panel_bag_ten_none"));
}

namespace {

constexpr float kRowWidth = 560, kRowHeight = 150;
constexpr float kGiftRowHeight = 140;
constexpr int kBagItem = 1;  // the drop type of a bag item

// A bag item's description; other drops have none.
std::string itemDesc(const msg::DropData& drop) {
    // The type is checked before the id is looked up: the same number under another drop type
    // would fetch the text of an unrelated item.
    if (drop.type() != kBagItem) return {};
    auto row = ItemDataLib::getItemById(drop.id());
    return row ? row->desc : std::string();
}

}  // namespace

// Name, description and icon are resolved once here, so drawing a row needs no table lookups. The
// gift window builds its rows with it too.
BagChestOpenPanel::Entry BagChestOpenPanel::entryOf(const msg::DropData& drop) {
    return {drop.type(), drop.id(), drop.count(), dropShownName(drop.type(), drop.id()), itemDesc(drop),
            dropIcon(drop.type(), drop.id())};
}

std::shared_ptr<BagChestOpenPanel> BagChestOpenPanel::open(const msg::DropList& drops, int itemId, int kind) {
    return open(std::vector<msg::DropData>(drops.droplist().begin(), drops.droplist().end()), itemId, kind);
}

std::shared_ptr<BagChestOpenPanel> BagChestOpenPanel::open(const std::vector<msg::DropData>& drops, int itemId, int kind,
                                                           const ports::ChestStamp& stamp) {
    auto p = open(drops, itemId, kind);
    if (!p) return nullptr;
    // The stamp must come after `open`, whose redraw wipes the holder; drawn earlier, it would be
    // lost.
    p->drawStamp(&stamp);
    return p;
}

std::shared_ptr<BagChestOpenPanel> BagChestOpenPanel::open(const std::vector<msg::DropData>& drops, int itemId, int kind) {
    // Empty drops open no window, and one already shown keeps its rows.
    if (drops.empty()) return nullptr;
    // Read before `build`, which makes the screen open; asked afterwards, it would be false even
    // on the first opening and nothing would be wired.
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->itemId = itemId;
    p->kind = kind;
    p->entries.clear();
    for (const auto& d : drops) p->entries.push_back(entryOf(d));
    if (fresh) {
        auto* root = p->layout.get();
        // One way out: the confirm button. The second button would open
        // another of the same item, which the bag offers itself.
        screenpath::show(root, "btn_one", false);
        if (auto buy = root->getChild("btn_buy")) buy->setPositionX(0);
        screenpath::onTap(root, "btn_buy/btn_red", [] { close(); });
        // The panel holds the list and the list holds these callbacks, so a strong pointer here
        // would keep the panel alive through itself.
        std::weak_ptr<BagChestOpenPanel> weak = p;
        auto count = [weak] {
            auto self = weak.lock();
            return self ? static_cast<int>(self->entries.size()) : 0;
        };
        p->list_ = screen::rowList(root, "huadong", kRow, kRowWidth, kRowHeight, count, [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            // Rows are numbered from 1 and entries from 0: row 1 shows entry 0. The bounds check
            // covers a row asked for after a shorter set of drops has replaced the old one.
            if (!self || i < 1 || i > static_cast<int>(self->entries.size())) return;
            const auto& e = self->entries[static_cast<std::size_t>(i - 1)];
            screenpath::label(&row, "txt_name", e.name);
            screenpath::label(&row, "txt_count_comment", screenpath::text("panel_bag_chest_count"));
            screenpath::label(&row, "txt_count", std::to_string(e.count));
            screenpath::label(&row, "txt_desc", e.desc);
            screenpath::icon(&row, "item_img/item_img", e.icon);
        });
    }
    p->redraw();
    return p;
}

void BagChestOpenPanel::redraw() {
    auto* root = layout.get();
    screenpath::label(root, "txt_name", screenpath::text("panel_bag_chest_title"));
    screenpath::label(root, "btn_buy/txt_name", screenpath::text("panel_bag_chest_ok"));
    if (list_) list_->reset();
    // Removes the stamp of an earlier opening, so that new drops without a stamp do not appear
    // under the old grade.
    drawStamp(nullptr);
}

// The stamp drawn afresh in "stamp": its mark, and above it the text in the
// colour of its grade, pressed on aslant; empty without one.
void BagChestOpenPanel::drawStamp(const ports::ChestStamp* stamp) {
    auto holder = layout ? layout->findPath("stamp") : nullptr;
    if (!holder) return;
    // Emptying the holder comes before the null check, which is what makes drawStamp(nullptr)
    // clear the stamp.
    holder->removeAllChildren();
    if (!stamp) return;
    holder->setRotation(-15);
    if (!stamp->image.empty())
        if (auto mark = engine::Sprite::create(GlobalSystem::translatePicResType(stamp->image + ".png", true))) {
            mark->setName("mark");
            holder->addChild(mark);
        }
    auto txt = engine::Label::create(stamp->text, "", 24);
    txt->setName("txt");
    txt->setAnchorPoint({0.5f, 0.5f});
    txt->setPosition(-3, 7);
    // This adds to the holder's own -15, so the text leans -32 in all while the mark leans -15.
    txt->setRotation(-17);
    // A grade without a colour leaves the label in its default one.
    if (auto c = QualitySystem::getCCC3ByQuality(stamp->quality)) txt->setColor(*c);
    holder->addChild(txt);
}

std::shared_ptr<VipBagOpenPanel> VipBagOpenPanel::new_(const msg::DropList& drops, int randomIndex) {
    if (drops.droplist_size() == 0) return nullptr;
    const bool fresh = !isOpen();
    // Opened as a dialog, so the screen that previews the gift stays visible below it.
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    p->randomIndex = randomIndex;
    p->rows.clear();
    for (const auto& d : drops.droplist()) p->rows.push_back(BagChestOpenPanel::entryOf(d));
    auto* root = p->layout.get();
    // The fixed texts, the buttons and the list are set up once; a repeated opening goes straight
    // to the reset below, which shows the new rows.
    if (fresh) {
        screenpath::label(root, "txt_name", screenpath::text("panel_bag_chest_title"));
        screenpath::label(root, "btn_buy/txt_name", screenpath::text("panel_bag_chest_ok"));
        screenpath::show(root, "btn_rebuy", false);
        screenpath::onTap(root, "btn_buy/btn_red", [] { close(); });
        std::weak_ptr<VipBagOpenPanel> weak = p;
        auto count = [weak] {
            auto self = weak.lock();
            return self ? static_cast<int>(self->rows.size()) : 0;
        };
        p->list_ = screen::rowList(root, "huadong", kRow, kRowWidth, kGiftRowHeight, count, [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            if (!self || i < 1 || i > static_cast<int>(self->rows.size())) return;
            const auto& r = self->rows[static_cast<std::size_t>(i - 1)];
            screenpath::label(&row, "txt_name", r.name);
            screenpath::label(&row, "txt_count_comment", screenpath::text("panel_bag_chest_count"));
            screenpath::label(&row, "txt_count", std::to_string(r.count));
            screenpath::label(&row, "txt_comment", r.desc);
            screenpath::icon(&row, "item_img/item_img", r.icon);
        });
    }
    if (p->list_) p->list_->reset();
    return p;
}

}  // namespace kh
