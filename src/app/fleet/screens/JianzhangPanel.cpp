#include "app/fleet/screens/JianzhangPanel.h"

#include "app/fleet/JianZhangSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/JianZhangOptData.h"
#include "app/fleet/screens/AllCaptainPanel.h"
#include "app/fleet/screens/CaptainTexts.h"
#include "app/fleet/screens/JianZhangDetailPanel.h"
#include "app/fleet/screens/JianZhangShopPanel.h"
#include "app/fleet/screens/JianzhangPieceExchangePanel.h"
#include "engine/Sprite.h"

namespace kh {

namespace {

const std::vector<JianZhangOptData::Entry>* captains() {
    return &JianZhangOptData::instance().getDataList();
}

void frame(LayoutNode* card, const std::string& name, const std::optional<std::string>& image) {
    if (card == nullptr) return;
    auto s = card->getChildAs<engine::Sprite>(name);
    if (!s) return;
    s->setVisible(image.has_value());
    if (image) s->setSpriteFrame(*image);
}

}  // namespace

std::shared_ptr<JianzhangPanel> JianzhangPanel::open() {
    if (auto open = panel()) {  // a second open shows the open screen
        open->showPage(open->page());
        return open;
    }
    auto p = build(kLayout);
    if (!p) return nullptr;
    std::weak_ptr<JianzhangPanel> weak = p;
    screen::onTap(p->layout.get(), "btn_prev", [weak] {
        if (auto s = weak.lock()) s->showPage(s->page() - 1);
    });
    screen::onTap(p->layout.get(), "btn_next", [weak] {
        if (auto s = weak.lock()) s->showPage(s->page() + 1);
    });
    // The captain of card i on the shown page, or nothing.
    auto captainAt = [weak](int i) -> std::optional<int> {
        auto s = weak.lock();
        const auto* list = captains();
        if (!s || !list) return std::nullopt;
        const std::size_t at = static_cast<std::size_t>(s->page() * kCardsPerPage + i - 1);
        if (at >= list->size()) return std::nullopt;
        return (*list)[at].serverData.id();
    };
    for (int i = 1; i <= kCardsPerPage; ++i) {
        LayoutNode* card = p->layout->getNode("item_" + std::to_string(i));
        screen::onTap(card, "btn_upgrade", [captainAt, i] {
            if (auto id = captainAt(i)) JianZhangSystem::instance().DceUpgradeCaptain(*id, false);
        });
        screen::onTap(card, "btn_detail", [captainAt, i] {
            if (auto id = captainAt(i)) JianZhangDetailPanel::open(*id);
        });
    }
    screen::onTap(p->layout.get(), "btn_peizhi", [] { AllCaptainPanel::open(); });
    screen::onTap(p->layout.get(), "btn_piece", [] { JianzhangPieceExchangePanel::open(); });
    screen::onTap(p->layout.get(), "btn_shop", [] { JianZhangShopPanel::open(); });
    p->itemsChanged_.watch([weak] {
        if (auto s = weak.lock()) s->showPage(s->page());
    });
    p->showPage(p->page());
    return p;
}

void JianzhangPanel::closePanel() {
    itemsChanged_.stop();
    ReplyScreen::closePanel();
}

int JianzhangPanel::pageCount() const {
    const auto* list = captains();
    const int n = list ? static_cast<int>(list->size()) : 0;
    return n == 0 ? 1 : (n + kCardsPerPage - 1) / kCardsPerPage;
}

void JianzhangPanel::showPage(int page) {
    page_ = std::clamp(page, 0, pageCount() - 1);
    const auto* list = captains();
    const std::size_t total = list ? list->size() : 0;
    screen::label(layout.get(), "txt_count", reply::text("panel_jianzhang_count", {static_cast<long long>(total)}));
    screen::label(layout.get(), "txt_page", std::to_string(page_ + 1) + "/" + std::to_string(pageCount()));
    for (int i = 1; i <= kCardsPerPage; ++i) {
        LayoutNode* card = layout->getNode("item_" + std::to_string(i));
        if (card == nullptr) continue;
        const std::size_t at = static_cast<std::size_t>(page_ * kCardsPerPage + i - 1);
        card->setVisible(at < total);
        if (at >= total) continue;
        const auto& e = (*list)[at];
        const int quality = e.baseData ? e.baseData->quality : 1;
        const int rank = e.serverData.promotelevel();
        frame(card, "img_bg", JianZhangSystem::GetQualityBG(quality));
        frame(card, "img_country", JianZhangSystem::GetCountryBG(e.baseData ? e.baseData->country : 0));
        screen::label(card, "txt_name", captaintext::name(e));
        screen::label(card, "txt_level", "Lv." + std::to_string(e.serverData.upgradelevel()));
        screen::label(card, "txt_rank", captaintext::rank(rank));
    }
}

void JianzhangPanel::refresh() {
    ifOpen([](JianzhangPanel& p) { p.showPage(p.page()); });
}

void JianzhangPanel::Hecheng_wind_word(int res) {
    screen::toastCode("panel_jianzhang_hecheng_wind_", res);
    if (res == 0) refresh();
}

void JianzhangPanel::Jiegu_wind_word(int res) {
    screen::toastCode("panel_jianzhang_jiegu_wind_", res);
    if (res == 0) refresh();
}

void JianzhangPanel::lock_wind_word(int sucess) { screen::toastCode("panel_jianzhang_lock_wind_", sucess); }

}  // namespace kh
