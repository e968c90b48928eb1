#include "app/fleet/screens/JianZhangShopPanel.h"

#include <algorithm>

#include "app/fleet/JianZhangSystem.h"
#include "app/fleet/PlaneSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/CaptainTables.h"
#include "app/fleet/screens/FleetScreen.h"
#include "app/fleet/screens/CaptainShopRules.h"
#include "app/fleet/screens/JianXhangDuiHuanPanel.h"

namespace kh {

namespace {

std::vector<int> exchangeIds() {
    std::vector<int> ids;
    for (const auto& [id, row] : CaptainRecruitExchangeDataLib::getDataList()) ids.push_back(row->id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::string freeText(int kind) {
    auto left = captainshop::freeIn(kind);
    if (!left) return {};
    if (*left == 0) return reply::text("panel_jianzhang_shop_free_now");
    const auto t = PlaneSystem::s2hms(*left);
    return reply::text("panel_jianzhang_shop_free_in", {t[0] + ":" + t[1] + ":" + t[2]});
}

void drawKind(LayoutNode* node, int kind) {
    if (node == nullptr) return;
    auto row = CaptainRecruitDataLib::getDataBtId(kind);
    node->setVisible(row != nullptr);
    if (!row) return;
    screen::label(node, "txt_name", !row->name.empty() ? row->name : reply::text("panel_jianzhang_shop_kind_" + std::to_string(kind)));
    const auto price = captainshop::price(kind);
    screen::label(node, "txt_have",
                  reply::text("panel_jianzhang_shop_have", {captainshop::itemName(row->itemId), static_cast<long long>(price->items())}));
    screen::label(node, "txt_free", freeText(kind));
    screen::label(node, "txt_cost_one", captainshop::costText(kind, 1));
    screen::label(node, "txt_cost_ten", captainshop::costText(kind, 10));
    screen::label(node, "txt_cost_hundred", captainshop::costText(kind, 100));
}

}  // namespace

std::shared_ptr<JianZhangShopPanel> JianZhangShopPanel::open() {
    if (auto open = redrawOpen()) return open;  // a second open shows the open shop
    auto p = build(kLayout);
    if (!p) return nullptr;
    std::weak_ptr<JianZhangShopPanel> weak = p;
    for (int kind : {captainshop::kJunior, captainshop::kSenior}) {
        LayoutNode* node = p->layout->getNode("kind_" + std::to_string(kind));
        screen::onTap(node, "btn_one", [kind] { captainshop::tryRecruit(kind, 1); });
        screen::onTap(node, "btn_ten", [kind] { captainshop::tryRecruit(kind, 10); });
        screen::onTap(node, "btn_hundred", [kind] { captainshop::tryRecruit(kind, 100); });
        screen::onTap(node, "btn_buy", [kind] { captainshop::tryBuyItem(kind); });
    }
    for (int i = 1; i <= kExchangeRows; ++i) {
        screen::onTap(p->layout->getNode("exchange_" + std::to_string(i)), "btn_exchange", [weak, i] {
            auto s = weak.lock();
            if (!s) return;
            const auto ids = s->exchangePage();
            if (static_cast<std::size_t>(i) <= ids.size()) JianXhangDuiHuanPanel::open(ids[static_cast<std::size_t>(i - 1)]);
        });
    }
    screen::onTap(p->layout.get(), "btn_ex_prev", [weak] {
        if (auto s = weak.lock()) s->showExchangePage(s->exPage_ - 1);
    });
    screen::onTap(p->layout.get(), "btn_ex_next", [weak] {
        if (auto s = weak.lock()) s->showExchangePage(s->exPage_ + 1);
    });
    p->itemsChanged_.watch([weak] {
        if (auto s = weak.lock()) s->redraw();
    });
    p->redraw();
    return p;
}

void JianZhangShopPanel::refresh() { redrawOpen(); }

void JianZhangShopPanel::closePanel() {
    itemsChanged_.stop();
    ReplyScreen::closePanel();
}

int JianZhangShopPanel::exchangePageCount() const {
    const int n = static_cast<int>(exchangeIds().size());
    return std::max(1, (n + kExchangeRows - 1) / kExchangeRows);
}

std::vector<int> JianZhangShopPanel::exchangePage() const {
    const auto ids = exchangeIds();
    const std::size_t from = static_cast<std::size_t>(exPage_ * kExchangeRows);
    if (from >= ids.size()) return {};
    return {ids.begin() + static_cast<std::ptrdiff_t>(from),
            ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), from + kExchangeRows))};
}

void JianZhangShopPanel::showExchangePage(int page) {
    exPage_ = std::clamp(page, 0, exchangePageCount() - 1);
    redraw();
}

void JianZhangShopPanel::redraw() {
    exPage_ = std::clamp(exPage_, 0, exchangePageCount() - 1);
    screen::label(layout.get(), "txt_souls",
                  reply::text("panel_jianzhang_shop_souls", {captainshop::souls(1), captainshop::souls(2)}));
    drawKind(layout->getNode("kind_1"), captainshop::kJunior);
    drawKind(layout->getNode("kind_2"), captainshop::kSenior);
    screen::label(layout.get(), "txt_ex_page", std::to_string(exPage_ + 1) + "/" + std::to_string(exchangePageCount()));
    const auto ids = exchangePage();
    for (int i = 1; i <= kExchangeRows; ++i) {
        LayoutNode* rowNode = layout->getNode("exchange_" + std::to_string(i));
        if (rowNode == nullptr) continue;
        const std::size_t at = static_cast<std::size_t>(i - 1);
        auto row = at < ids.size() ? CaptainRecruitExchangeDataLib::getListById(ids[at]) : nullptr;
        rowNode->setVisible(row != nullptr);
        if (!row) continue;
        screen::label(rowNode, "txt_name", captainshop::exchangeGives(row->id));
        screen::label(rowNode, "txt_cost",
                      reply::text("panel_jianzhang_duihuan_cost_" + std::to_string(row->type), {static_cast<long long>(row->money)}));
        const long long made = captainshop::exchangesMade(row->id);
        screen::label(rowNode, "txt_times",
                      row->timeslimit > 0
                          ? reply::text("panel_jianzhang_duihuan_times", {made, static_cast<long long>(row->timeslimit)})
                          : reply::text("panel_jianzhang_duihuan_unlimited"));
    }
}

}  // namespace kh
