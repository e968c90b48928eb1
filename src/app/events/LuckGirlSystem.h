#pragma once
// The lucky goddess (catalogue entry 16): goddess tokens (a free and a paid
// kind of bag item) drawn singly or ten at a time on a prize wheel, tokens
// claimed for free or bought with gems (a bought token is drawn at once),
// and point rewards in a second screen. The catalogue arms the screen and
// asks for the data; the reply handlers store the replies and call here.

#include <optional>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class LuckGirlSystem : public Module<LuckGirlSystem> {
public:
    static constexpr int kModel = 16;      // `_theModel`: the switch whose parameters the event reads
    static constexpr int kFreeTime = 21600;  // `Time`, read by the screen

    // ---- the switch's parameters ----
    static long long getOneGem();
    static long long getTenGem();
    static std::string getGem(int n);
    static long long getOneGold();
    static long long getTenGold();
    // The goddess tokens in the bag: the free kind plus the paid kind.
    static int getNvShenLingCount();
    static bool isEnoughCount(bool ten);

    // ---- requests ----
    void GetlData();  // the catalogue's: arms nothing itself (the entry sets Open)
    void CashFresh();
    void CostTen(int times);
    void OneMoreLuck();
    void TenMoreLuck();
    void getFreeLing();
    // The screen's free draw, once `Time` has passed since the last one.
    bool freeDrawReady() const;
    void freeDraw();
    // The screen's free button: the free draw when it is ready, else the free token.
    void freeButton();
    void buyItem(int id, int mode);
    void buyLuckGirlItem(int times);
    void requestRewardData();  // `DceGoddessRewardData`
    void requestReward(int id);  // `DceGoddessReward`

    // ---- replies ----
    void OpenPanel(const msg::DseLuckyGoddessData& pkg);
    void RefreshCash();
    void onData(const msg::DseLuckyGoddessData& pkg);
    void onDraw(const msg::DseLuckyGoddnessForCharge& pkg);
    void onFreeDraw(const msg::DseLuckyGoddessForFree& pkg);
    void onBuy(const msg::DseLuckyGodBuyItem& pkg);
    void setRewardData(const msg::DseGoddessRewardData& pkg);
    void onReward(const msg::DseGoddessReward& pkg);

    // The single-draw and ten-draw finishes.
    void OnceSuccese();
    void TenSuccese();

    bool Open = false;
    bool oneMoreTime = false;
    struct Response {
        std::optional<int> diamonds;
        std::optional<std::vector<msg::LuckyGoddnessData>> winnerlist;
    } LuckyGoddessResponseData;
    // The last draw: its drops shown to the player.
    msg::DropList reallist;
    int points = 0;
    std::vector<int> rewardlist;
    const msg::DseLuckyGoddessData* getPkgData() const { return data_.get(); }
    void setPkgData(const msg::DseLuckyGoddessData& pkg) { data_.keep(pkg); }

private:
    void finish(bool ten);
    void luckyGodBuyItemResult(const msg::DseLuckyGodBuyItem& pkg);
    reply::Kept<msg::DseLuckyGoddessData> data_;
};

}  // namespace kh
