#include "app/campaign/screens/AlertLueduolingBuy.h"

#include "app/base/SceneKit.h"
#include "app/campaign/PveCommon.h"
#include "app/campaign/screens/CampaignScreenKit.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/WarehouseOptData.h"
#include "app/ports/services/EVENT_LUEDUOLING_REFRESH.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ItemDataLib.h"
#include "platform/Log.h"

namespace kh {

using namespace campaignkit;

int AlertLueduolingBuy::held(int item) {
    return pve::bagCount(item);
}

namespace {

// The item each kind offers and its texts.
struct PackKind {
    int kind, item;
    const char* title;  // the alert's title
    const char* none;   // the toast when no pack is left
};
constexpr PackKind kPackKinds[] = {
    {AlertLueduolingBuy::kArenaKind, AlertLueduolingBuy::kArenaItem, "panel_lueduoling_title_arena", "panel_lueduoling_none_arena"},
    {AlertLueduolingBuy::kOilKind, AlertLueduolingBuy::kOilItem, "panel_lueduoling_title_oil", "panel_lueduoling_none"},
};

const PackKind* packKind(int kind) {
    for (const auto& k : kPackKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

}  // namespace

std::shared_ptr<AlertLueduolingBuy> AlertLueduolingBuy::open(int kind) {
    if (!packKind(kind)) {
        platform::logLine(platform::LogLevel::Info, "AlertLueduolingBuy: no item for kind " + std::to_string(kind));
        return nullptr;
    }
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        LayoutNode* r = p->layout.get();
        onTap(r, "close", [] { close(); });
        onTap(r, "btn_blue/btn_blue", [] { close(); });
        std::weak_ptr<AlertLueduolingBuy> weak = p;
        onTap(r, "btn_red/btn_red", [weak] {
            auto self = weak.lock();
            if (!self) return;
            const int item = self->item;
            if (held(item) <= 0) {
                const auto* k = packKind(self->kind);
                return scenekit::toast(numText(k ? k->none : "panel_lueduoling_none"));
            }
            scenekit::send([item](SocketSender& s) { s.BagItemUse(item); });
        });
        listen<EventDefines::EVENT_LUEDUOLING_REFRESH>(p->itemsUsed_, [weak](const EventDefines::EVENT_LUEDUOLING_REFRESH&) {
                if (auto self = weak.lock()) self->redraw(true);
            });
        // The bag as the server holds it, asked for when the alert opens.
        listen<EventDefines::EVENT_REFRESH_ITEM>(p->bagRead_, [weak](const EventDefines::EVENT_REFRESH_ITEM&) {
            if (auto self = weak.lock()) self->redraw(false);
        });
    }
    p->kind = kind;
    p->item = packKind(kind)->item;
    p->redraw(false);
    // The oil's opener has looked into the bag already; the arena's has not.
    if (kind == kArenaKind) scenekit::send([](SocketSender& s) { s.getBagItemData(); });
    return p;
}

void AlertLueduolingBuy::redraw(bool afterUse) {
    const int count = held(item);
    if (afterUse && count <= 0 && isOnStack()) {
        // The last pack was used: nothing is left to offer.
        closePanel();
        return;
    }
    LayoutNode* r = layout.get();
    const auto row = ItemDataLib::getItemById(item);
    const auto* k = packKind(kind);
    setText(r, "txt_name", numText(k ? k->title : "panel_lueduoling_title_oil"));
    setText(r, "item_panel/txt_name", row ? row->name : std::to_string(item));
    setText(r, "item_panel/txt_desc", row ? row->desc : std::string{});
    setText(r, "item_panel/txt_count_comment", numText("panel_lueduoling_count"));
    setText(r, "item_panel/txt_count", std::to_string(count));
    setText(r, "btn_blue/txt_name", numText("alert_cancel"));
    setText(r, "btn_red/txt_name", numText("panel_lueduoling_use"));
    // The packs are used, not bought here: the price line and the ten button stay hidden.
    show(r, "btn_blue_ten", false);
    show(r, "bottom", false);
}

void AlertLueduolingBuy::closePanel() {
    itemsUsed_.reset();
    bagRead_.reset();
    ReplyScreen::closePanel();
}

}  // namespace kh
