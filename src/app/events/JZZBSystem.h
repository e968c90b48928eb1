#pragma once
// The military goods event and its Riraru-world twin. Four pages: recharge
// rewards, challenge rewards, discounted goods and the exchange shop. Each
// twin keeps the last data reply, applies every action reply to it, derives
// the four red-dot flags from it, shows the reward of each action and names
// its catalogue entry's title, images and page labels. The twins differ only
// in their messages, tables, catalogue entry, screen and texts (Twin).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

// A row of one of the four pages, from the twin's tables.
struct MilitaryGoodsRow {
    int id = 0;
    int gift = 0;      // rechargegift, reawardid or salegoods; the exchanged item for an exchange row
    int need = 0;      // recharge needed, challenge times, gem price; first token's cost for an exchange row
    int need2 = 0;     // second token's cost of an exchange row
    int itemType = 0;  // exchangeitem of an exchange row
    int scale = 0;     // count per exchange
    int limit = 0;     // total times (sale) or count limit (exchange)
    std::string text;  // remarks or name
    int token1 = 0;    // the two tokens (activity items) an exchange row costs
    int token2 = 0;
};

class MilitaryGoodsSystem {
public:
    // The reward display's modes: a claimed gift, and an exchange.
    static constexpr int kGiftShowId = 335, kExchangeShowId = 336;
    // What the twins differ in.
    struct Twin {
        int entry = 77;                // catalogue entry and switch model
        std::string name;              // "JZZBSystem", "RiraruJZZBSystem"
        std::function<void()> sendData;
        std::function<void(int type, int id, int times)> sendAction;
        std::function<std::vector<MilitaryGoodsRow>(int page)> rows;  // pages 1-4
        std::function<std::string()> title;
        std::function<std::string()> normalImg, pressedImg;        // catalogue icons
        std::function<std::string()> tabNormalImg, tabPressedImg;  // tab of the activity window
        std::function<std::string(int page)> pageLabel;            // pages 1-4
        // The event screen: open (create when closed), refresh when open.
        std::function<void()> openScreen, refreshScreen;
    };

    explicit MilitaryGoodsSystem(Twin twin) : twin_(std::move(twin)) {}

    // The catalogue's opener: the data reply opens the screen from now on.
    void openFromCatalogue();
    void OpenPanelSocket();
    void GetGift(int type, int id, std::optional<int> count = std::nullopt);
    void setPkg(const msg::DseMilitaryGoodsData& pkg);
    void ResetData(const msg::DseMilitaryGoodsAction& pkg);
    void OpenBagChestData(const msg::DseMilitaryGoodsAction& pkg);
    void UpdateRedFlag();
    // Asks the main tick for one red-flag update (its row clears the mark):
    // set at the start, so the first second of the game draws the dot, and
    // by every successful data reply, so the dot follows the new data.
    bool isfirst = true;

    // The replies, as their handlers pass them on.
    void onData(const msg::DseMilitaryGoodsData& pkg);
    void onAction(const msg::DseMilitaryGoodsAction& pkg);
    void onTips(bool rewardtips);

    std::string getTitleStr() const { return twin_.title(); }
    std::string getUIPushButtonNORMALIMG() const { return twin_.normalImg(); }
    std::string getUIPushButtonPRESSEDIMG() const { return twin_.pressedImg(); }
    std::string getACPanelButtonPRESSEDIMG() const { return twin_.tabPressedImg(); }
    std::string getBtnStrByid(int page) const { return twin_.pageLabel(page >= 1 && page <= 4 ? page : 4); }
    std::vector<MilitaryGoodsRow> rows(int page) const { return twin_.rows(page); }
    int entry() const { return twin_.entry; }

    const msg::DseMilitaryGoodsData* pkgData() const { return pkg_ ? &*pkg_ : nullptr; }
    bool isOpen = false;
    bool flag_1 = true, flag_2 = true, flag_3 = true, flag_4 = true;

private:
    void recomputeFlags(bool fromData);
    Twin twin_;
    std::optional<msg::DseMilitaryGoodsData> pkg_;
};

// The normal world's twin (catalogue entry 77).
class JZZBSystem : public MilitaryGoodsSystem, public Module<JZZBSystem> {
public:
    JZZBSystem();
    // The edition's row of "MilitarygoodsSwitch.txt": the first para position of model 77.
    static int edition();
};

// The Riraru world's twin (catalogue entry 98).
class RiraruJZZBSystem : public MilitaryGoodsSystem, public Module<RiraruJZZBSystem> {
public:
    RiraruJZZBSystem();
};

}  // namespace kh
