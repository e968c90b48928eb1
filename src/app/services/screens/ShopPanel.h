#pragma once
// The shop screen: six tabs, the open one in the gold tab picture. Three hold the main shop's rows (special
// offers, general goods, VIP goods, the last with the shop discount's notice
// while it runs), each with its price and what is left of its day and week
// limits; the captain recruitment and the medal exploration pages lead to
// their screens, which switching to them opens; the VIP gifts page lists each
// VIP level's free gift and whether it waits to be claimed. The player's gold
// and gems stand above. A buy
// is refused on the client when the level, the VIP level or a limit stops
// it; the server decides the rest. Its scouting entry draws one blueprint of
// the chosen card (mid-grade or senior scouting, the chosen one in gold too). It redraws on the shop data, on every
// item refresh and on the player's record.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/services/screens/BagShopKit.h"

namespace kh {

class ShopPanel : public BagShopScreen<ShopPanel> {
public:
    static constexpr const char* kLayout = "shop_panel";
    static constexpr const char* kRow = "shop_item";
    static constexpr int kCostGold = 1;  // costType: 1 gold, else gems
    static constexpr int kTabs = 6;
    // The tabs that list shop rows; the others are pages of their own.
    static constexpr int kRowTabs = 3;
    static constexpr int kVipTab = 3, kRecruitTab = 4, kExploreTab = 5, kVipGiftTab = 6;

    static std::shared_ptr<ShopPanel> open();
    std::string panelName() const override { return "ShopPanel"; }

    // The purchase toast of a main-shop row with the server's code.
    static void Wind_Words(int res, int id);
    // The success text of a purchase: the shop's text followed by the row's item.
    static std::string boughtText(int id);
    // The per-second draw display; nothing while the screen is closed.
    static void revelSpyShow();

    // Switches to tab 1 to 6 (any other: the first), which the shop
    // controller remembers; the recruitment and exploration tabs open their
    // screens over the shop.
    void gotoTab(int tab);
    int tab = 1;  // the tab shown (1 to 6)
    // The VIP page redraws when it is shown; nothing otherwise.
    static void refreshVipPage();
    // The screen a page tab leads to (the recruitment or the exploration).
    void openTabScreen() const;

    struct Row {
        int id = 0;
        std::string name, price, limit;
        std::string refusal;  // the toast key when the client refuses a buy, else empty
        long long limitLeft = -1;
        bool buyable = true;  // false: a row that only informs (a VIP gift's state)
    };
    std::vector<Row> rows;
    void fill() override;
    void buy(std::size_t index);

    // The scouting card chosen: 2 mid-grade, 3 senior.
    int spyKind = 2;
    void chooseSpy(int kind);
    // One draw of the chosen card.
    void scoutOnce();

private:
    // The open tab and the chosen scouting card wear the gold tab picture,
    // the others their own (kept as the layout gave it); all stay touchable,
    // as the tutorial's scouting step taps the card already chosen.
    void wearChosen(const std::string& path, bool chosen);
    std::map<std::string, std::string> ownLook_;
    std::shared_ptr<List> list_;
};

// The guild shop: the rows of the shop table the guild sells (row type 3),
// paid with guild contribution, with what is left of their limits. While it
// is shown the guild model marks it open, so the shop data it asks for
// (the purchase counts) refreshes it instead of opening the main shop.
class GuildShopPanel : public BagShopScreen<GuildShopPanel> {
public:
    static constexpr const char* kLayout = "guild_shop_panel";
    static constexpr int kRowType = 3;

    static std::shared_ptr<GuildShopPanel> open();
    std::string panelName() const override { return "GuildShopPanel"; }
    void closePanel() override;

    // The purchase results: the row bought with its count, or the text of the
    // refusal (1 not on sale, 2 limit reached, 3 not enough guild
    // contribution, 4 not in a guild, 5 guild level too low).
    static void Wind_Words(int res, int id, int count);

    std::vector<ShopPanel::Row> rows;
    void fill() override;
    void buy(std::size_t index);

private:
    std::shared_ptr<List> list_;
};

}  // namespace kh
