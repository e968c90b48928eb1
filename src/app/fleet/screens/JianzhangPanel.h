#pragma once
// The captain screen: the owned captains as cards, eight a page, each with
// its quality artwork, country, name, level and military rank and an upgrade
// button. The captain controller opens it (a second open shows the open
// one) and refreshes it when the captain data arrives; the compose, fire and
// lock replies hand it their codes.

#include "app/fleet/screens/ItemRefreshWatch.h"
#include "app/base/ReplyScreen.h"

namespace kh {

class JianzhangPanel : public ReplyScreen<JianzhangPanel> {
public:
    static constexpr const char* kLayout = "jianzhang_panel";
    static constexpr int kCardsPerPage = 8;

    static std::shared_ptr<JianzhangPanel> open();
    // Redraws the cards from the captain model; nothing while closed.
    static void refresh();
    // "panel_jianzhang_hecheng_wind_" + code; the cards are redrawn on success.
    static void Hecheng_wind_word(int res);
    // "panel_jianzhang_jiegu_wind_" + code; the cards are redrawn on success.
    static void Jiegu_wind_word(int res);
    // "panel_jianzhang_lock_wind_" + code.
    static void lock_wind_word(int sucess);

    void showPage(int page);
    int page() const { return page_; }
    int pageCount() const;
    std::string panelName() const override { return "JianzhangPanel"; }
    void closePanel() override;

private:
    int page_ = 0;
    ItemRefreshWatch itemsChanged_;  // an item refresh redraws the cards
};

}  // namespace kh
