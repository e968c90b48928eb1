/*
 * Table rows and the player's figures fill the recharge list, the VIP privilege pages, the
 * purchase notices, two text boards and a dialog of item sources. The recharge and VIP screens
 * attach their handlers and their user-data listener only when newly built, then fill themselves
 * on every call. A tap on a recharge row passes its id to places::open as a Purchase; nothing here
 * credits the player. The panels' handlers hold weak pointers or call static functions, so they
 * don't keep a panel alive.
 */
#include "app/services/screens/PlayerServiceScreens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/shell/core/Config.h"
#include "app/requests/SocketSender.h"
#include "app/tables/CashDataLib.h"
#include "app/tables/VipTables.h"
#include "app/models/PlayerOptData.h"
#include "app/base/TutorialManager.h"
#include "app/kit/AlertFrame.h"
#include "app/models/PlayerOptData.h"
#include "app/models/EVENT_REFERSH_USERDATA.h"
#include "app/ports/login/Purchase.h"
#include "platform/Places.h"
#include "app/requests/SocketSender.h"
#include "app/services/ShopSystem.h"
#include "app/shell/core/Config.h"
#include "app/tables/CashDataLib.h"
#include "app/tables/VipTables.h"
#include "engine/Label.h"

namespace kh {

namespace {

constexpr float kPayRowWidth = 560, kPayRowHeight = 110;
// Both the recharge rows and the purchase notice compare ids with this one, so it has to match the
// month card's id in the cash table.
constexpr int kMonthCardId = 7;

PlayerOptData* svPlayer() { return &PlayerOptData::instance(); }

// An id found in this list has used up its first-purchase bonus, and rows() stops advertising it.
bool svFirstBought(int id) {
    auto* p = svPlayer();
    if (!p) return false;
    const auto& list = p->getFirstRechargeList();
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A row without a sale value gives an empty price; otherwise two decimals are kept, so 5 becomes
// "5.00".
std::string svPrice(const CashDataLib& row) {
    if (!row.sale) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", *row.sale);
    return buf;
}

// The text under the anchor node `path` as a label of its own (the anchor
// is an empty node in the layout).
void svAnchorText(const LayoutNode* root, const std::string& path, const std::string& text, float width, float height) {
    if (!root) return;
    auto anchor = root->getChild(path);
    if (!anchor) return;
    // A label made by an earlier call is reused under its name "text"; without this each call
    // would lay another text over the last.
    if (auto* label = dynamic_cast<engine::Label*>(anchor->getChildByName("text"))) {
        label->setString(text);
        return;
    }
    const std::string font = Config::instance().RES_FONT_UI_PATH;
    auto label = engine::Label::create(text, font, 22, {width, height}, engine::TextHAlign::Left, engine::TextVAlign::Top);
    label->setName("text");
    label->setAnchorPoint({0, 1});
    label->setTextColor({0xFF, 0xD2, 0x00});
    anchor->addChild(label);
}

}  // namespace

// ---- recharge -------------------------------------------------------------

std::vector<VipPayPanel::Row> VipPayPanel::rows() {
    // Rows keep the order of the cash table, and null entries are left out, so a position in the
    // result need not match the position in the table.
    std::vector<Row> out;
    for (const auto& c : CashDataLib::getData()) {
        if (!c) continue;
        Row r;
        r.id = c->id;
        r.name = c->name;
        r.price = svPrice(*c);
        r.gems = bagui::text("panel_vippay_gems", {bagui::ll(c->cash)});
        // The month card is tested first, so it shows its daily amount and number of days even if
        // its firstGet is above zero. Another row with firstGet 300 shows that bonus until its id
        // is in the first-recharge list; after that its bonus text is empty.
        if (c->id == kMonthCardId)
            r.bonus = bagui::text("panel_vippay_month_card", {bagui::ll(c->dayGet), bagui::ll(c->dayCount)});
        else if (c->firstGet > 0 && !svFirstBought(c->id))
            r.bonus = bagui::text("panel_vippay_first_bonus", {bagui::ll(c->firstGet)});
        out.push_back(std::move(r));
    }
    return out;
}

std::shared_ptr<VipPayPanel> VipPayPanel::new_() {
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (fresh) {
        auto* root = p->layout.get();
        bagui::label(root, "txt_title", bagui::text("panel_vippay_title"));
        std::weak_ptr<VipPayPanel> weak = p;
        // The count is read from shown whenever the list asks, so refilling shown is enough to
        // change the number of rows.
        auto count = [weak] {
            auto self = weak.lock();
            return self ? static_cast<int>(self->shown.size()) : 0;
        };
        p->list_ = screen::rowList(root, "list", kRow, kPayRowWidth, kPayRowHeight, count, [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            // Rows are numbered from 1: row 1 reads shown[0]. The range check covers a call for a
            // row that shown no longer has.
            if (!self || i < 1 || i > static_cast<int>(self->shown.size())) return;
            const auto& r = self->shown[static_cast<std::size_t>(i - 1)];
            bagui::label(&row, "txt_name", r.name);
            bagui::label(&row, "txt_gems", r.gems);
            bagui::label(&row, "txt_bonus", r.bonus);
            bagui::label(&row, "btn_buy/txt_name", r.price);
            // The id is copied because fill() replaces shown, and a reference into it would dangle
            // by the time of a tap.
            const int id = r.id;
            bagui::onTap(&row, "btn_buy/btn_red", [id] {
                places::open(ports::Purchase{id});
            });
        });
        // Registered only for a newly built panel, so calling new_() again adds no second
        // listener.
        listen<EventDefines::EVENT_REFERSH_USERDATA>(*p, p->redraw());
    }
    p->fill();
    return p;
}

void VipPayPanel::fill() {
    // shown has to be replaced before the list is reset, since the list's callbacks read it.
    shown = rows();
    if (auto* p = svPlayer())
        bagui::label(layout.get(), "txt_vip", bagui::text("panel_person_vip", {bagui::ll(p->getViplevel())}));
    if (list_) list_->reset();
}

// ---- VIP privileges ---------------------------------------------------------

std::shared_ptr<VipIntroducePanel> VipIntroducePanel::new_() {
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (fresh) {
        auto* root = p->layout.get();
        bagui::label(root, "txt_title", bagui::text("panel_vip_introduce_title"));
        bagui::label(root, "btn_pay/txt_name", bagui::text("panel_vippay_title"));
        std::weak_ptr<VipIntroducePanel> weak = p;
        bagui::onTap(root, "btn_left", [weak] {
            if (auto s = weak.lock()) s->page(-1);
        });
        bagui::onTap(root, "btn_right", [weak] {
            if (auto s = weak.lock()) s->page(1);
        });
        bagui::onTap(root, "btn_pay/btn_red", [] {
            // This screen closes before the recharge screen is built, so the two don't lie over
            // each other.
            close();
            VipPayPanel::new_();
        });
        const int vip = svPlayer() ? svPlayer()->getViplevel() : 0;
        // The screen opens on the level after the player's own: VIP 3 of 10 views 4, VIP 10 stays
        // on 10. The inner max keeps the upper bound at 1 or more, because std::clamp needs bounds
        // in order even when the table is empty. Later calls skip this, so the page the player has
        // turned to is kept.
        p->viewed = std::clamp(vip + 1, 1, std::max(1, ViplDataLib::getMaxLevel()));
        listen<EventDefines::EVENT_REFERSH_USERDATA>(*p, p->redraw());
    }
    p->fill();
    return p;
}

void VipIntroducePanel::page(int step) {
    // Paging stops at both ends and doesn't wrap round.
    viewed = std::clamp(viewed + step, 1, std::max(1, ViplDataLib::getMaxLevel()));
    fill();
}

void VipIntroducePanel::fill() {
    auto* root = layout.get();
    const int vip = svPlayer() ? svPlayer()->getViplevel() : 0;
    const int bought = svPlayer() ? svPlayer()->getTotalbuy() : 0;
    bagui::label(root, "txt_vip", bagui::text("panel_person_vip", {bagui::ll(vip)}));
    // The remainder is the next level's cost less what was bought: 500 with 320 bought shows 180.
    // It is held at 0 when the purchases are ahead of the level. When the table has no row for the
    // next level, the maximum text is shown instead.
    if (auto next = ViplDataLib::getDataBylevel(vip + 1))
        bagui::label(root, "txt_progress",
                     bagui::text("panel_vip_introduce_next", {bagui::ll(std::max(0, next->costCash - bought)), bagui::ll(vip + 1)}));
    else
        bagui::label(root, "txt_progress", bagui::text("panel_vip_introduce_max"));
    bagui::label(root, "txt_level", bagui::text("panel_person_vip", {bagui::ll(viewed)}));
    auto row = ViplDataLib::getDataBylevel(viewed);
    // A level without a table row clears the description, so the text of the page before doesn't
    // stay.
    bagui::label(root, "txt_desc", row ? row->desc : std::string());
    const int max = std::max(1, ViplDataLib::getMaxLevel());
    // An arrow is hidden where page() could not move; with a single level both are hidden.
    bagui::show(root, "btn_left", viewed > 1);
    bagui::show(root, "btn_right", viewed < max);
}

// ---- first-recharge notices -----------------------------------------------

std::string FirstChargeAlert::message(int id) {
    auto row = CashDataLib::getDataById(id);
    // An id missing from the cash table still gets a general message, so the notice is never left
    // blank for it.
    if (!row) return bagui::text("alert_first_charge_done");
    if (id == kMonthCardId) return bagui::text("alert_first_charge_month", {bagui::ll(row->dayGet), bagui::ll(row->dayCount)});
    return bagui::text("alert_first_charge_desc", {row->name, bagui::ll(row->cash), bagui::ll(row->firstGet)});
}

std::shared_ptr<FirstChargeAlert> FirstChargeAlert::open(int id) {
    const bool fresh = !isOpen();
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    if (fresh) {
        bagui::label(root, "btn_ok/txt_name", bagui::text("alert_ok"));
        bagui::onTap(root, "btn_ok/btn_red", [] { close(); });
    }
    // The text is set on every call, so a second purchase while the notice is open replaces the
    // first one's message.
    p->text = message(id);
    svAnchorText(root, "txt_desc", p->text, 520, 160);
    return p;
}

std::shared_ptr<AlertSCtishiPanel> AlertSCtishiPanel::new_() {
    const bool fresh = !isOpen();
    auto p = build(kLayout, PANELTYPE_LVL_3);
    // Null when the build failed, otherwise the panel already open. Its texts are fixed, so there
    // is nothing to refresh.
    if (!p || !fresh) return p;
    auto* root = p->layout.get();
    bagui::label(root, "txt_1", bagui::text("alert_sc_tishi_1"));
    bagui::label(root, "txt_2", bagui::text("alert_sc_tishi_2"));
    bagui::label(root, "txt_3", bagui::text("alert_sc_tishi_3"));
    bagui::label(root, "txt_4", bagui::text("alert_sc_tishi_4"));
    bagui::label(root, "txt_5", bagui::text("alert_sc_tishi_5"));
    bagui::label(root, "btn_2/txt_name", bagui::text("panel_vippay_title"));
    bagui::label(root, "btn_1/txt_name", bagui::text("alert_cancel"));
    // The recharge screen lies below the hint: both buttons uncover it; the
    // cancel and the corner close it too.
    bagui::onTap(root, "btn_2/btn_red", [] { close(); });
    bagui::onTap(root, "btn_1/btn_blue", [] {
        close();
        VipPayPanel::close();
    });
    bagui::onTap(root, "top", [] {
        close();
        VipPayPanel::close();
    });
    return p;
}

// ---- text boards ------------------------------------------------------------

namespace {

// Both boards use the same node names, so one template fills them. Board::close() picks the right
// panel by type, and the handler needs no pointer to it.
template <class Board>
std::shared_ptr<Board> svBoard(std::shared_ptr<Board> p, int kind, const std::string& title, const std::string& body) {
    if (!p) return nullptr;
    p->kind = kind;
    auto* root = p->layout.get();
    bagui::label(root, "txt_title", title);
    bagui::label(root, "txt_desc", body);
    bagui::label(root, "btn_ok/txt_name", bagui::text("alert_ok"));
    bagui::onTap(root, "btn_ok/btn_red", [] { Board::close(); });
    return p;
}

}  // namespace

std::shared_ptr<NoticePanel> NoticePanel::new_(int kind) {
    return svBoard<NoticePanel>(build(kLayout), kind, bagui::text("panel_system_seting_text_gonggao"), bagui::text("panel_notice_text"));
}

std::shared_ptr<ShowWebPanel> ShowWebPanel::new_(int kind) {
    // Other kinds are turned away before build(), so no empty board opens. The kind picks the key
    // prefix: 1 reads panel_web_events_title and panel_web_events_text.
    if (kind != 1 && kind != 2) return nullptr;
    const std::string key = kind == 1 ? "panel_web_events" : "panel_web_community";
    return svBoard<ShowWebPanel>(build(kLayout), kind, bagui::text(key + "_title"), bagui::text(key + "_text"));
}

// ---- item sources ------------------------------------------------------------

int GetGoodFromPanel::new_(int kind) {
    // The full assault's tickets come from the shop and from the campaign.
    if (kind != 1) return 0;
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return 0;
    p->kind = kind;
    auto* root = p->layout.get();
    bagui::label(root, "txt_title", bagui::text("panel_get_good_from_title"));
    bagui::label(root, "txt_desc", bagui::text("panel_get_good_from_1"));
    bagui::label(root, "btn_shop/txt_name", bagui::text("btn_shop"));
    bagui::label(root, "btn_campaign/txt_name", bagui::text("btn_campaign"));
    bagui::onTap(root, "btn_shop/btn_red", [] {
        close();
        ShopSystem::instance().openShop();
    });
    bagui::onTap(root, "btn_campaign/btn_red", [] {
        // The dialog and then all other panels are closed before the main world is entered, so
        // none is left over it.
        close();
        BasePanel::CloseAllPanel();
        SocketSender::instance().enterMainWorld();
    });
    return 1;
}

}  // namespace kh
