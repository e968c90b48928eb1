/*
 * Decides from the recruitment and exchange tables, the captain data and the server clock whether
 * a captain shop request is worth sending. The try functions share one course: look up the row,
 * test the conditions, then either toast and return false or send the request and return true. A
 * true result means sent, not granted. Costs and free turns are worked out anew on each call.
 */
#include "app/fleet/screens/CaptainShopRules.h"

#include "app/fleet/JianZhangSystem.h"
#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/CaptainTables.h"
#include "app/models/PlayerOptData.h"

namespace kh::captainshop {

namespace {

JianZhangSystem& controller() { return JianZhangSystem::instance(); }

}  // namespace

std::string itemName(int itemId) { return dropShownName(DROP_TYPE_ITEM, itemId); }

std::string exchangeGives(int exchangeId) {
    auto row = CaptainRecruitExchangeDataLib::getListById(exchangeId);
    if (!row) return {};
    // The exchange gives a captain when the captain table has its id, else an item.
    const int type = CaptainDataLib::getDataBtId(row->propid) ? DROP_TYPE_CAPTAIN : DROP_TYPE_ITEM;
    return dropLine(type, row->propid, row->propcount);
}

// Mode 0 marks a count the shop does not offer, and tryRecruit() refuses it without a toast.
int modeFor(int times) {
    switch (times) {
        case 1: return 1;
        case 10: return 2;
        case 100: return 3;
        default: return 0;
    }
}

std::optional<DrawPrice> price(int kind) {
    auto row = CaptainRecruitDataLib::getDataBtId(kind);
    if (!row) return std::nullopt;
    return DrawPrice{row->itemId, row->freeItemId, row->credit, row->creditforten};
}

std::optional<long long> freeIn(int kind) {
    auto row = CaptainRecruitDataLib::getDataBtId(kind);
    auto& c = controller();
    if (!row || row->freeCount <= 0 || !c.pkgData) return std::nullopt;
    // Any kind other than junior is timed by the senior timestamp.
    const long long last = kind == kJunior ? c.pkgData->juniorlasttime() : c.pkgData->seniorlasttime();
    const long long now = PlayerOptData::instance().getOldServerTime();
    // With a last free turn at 1000 and a cooldown of 600, a clock of 1300 leaves 300 seconds; at
    // 1700 the result is -100, returned as 0.
    const long long left = last + row->cd - now;
    return left > 0 ? left : 0;
}

std::string costText(int kind, int times) {
    auto p = price(kind);
    if (!p) return {};
    // An empty optional does not equal 0, so a kind without a free turn falls through to its
    // normal price.
    if (times == 1 && freeIn(kind) == 0) return reply::text("panel_jianzhang_shop_free");
    return p->costLine(times);
}

bool tryRecruit(int kind, int times) {
    auto p = price(kind);
    auto& c = controller();
    const int mode = modeFor(times);
    if (!p || mode == 0) return false;
    // A free turn covers a single recruitment and skips the payment test. The request carries the
    // same mode 1 either way.
    const bool free = times == 1 && freeIn(kind) == 0;
    if (!free && !p->canPay(times)) {
        if (p->gemPriced()) reply::toast("panel_jianzhang_shop_lack_gem", {p->gemPrice(times)});
        else reply::toast("panel_jianzhang_shop_lack_item");
        return false;
    }
    c.DceRecruitCaptain(kind, mode);
    return true;
}

bool tryBuyItem(int kind) {
    auto p = price(kind);
    auto& c = controller();
    if (!p) return false;
    if (!p->gemPriced() || playerGems() < p->credit) {
        reply::toast("panel_jianzhang_shop_lack_gem", {static_cast<long long>(p->credit)});
        return false;
    }
    c.DceBuyRecruitItem(p->itemId, 1);
    return true;
}

long long souls(int type) {
    auto& c = controller();
    if (!c.pkgData) return 0;
    // An unknown currency counts as 0, as does either one before the data arrives.
    return type == 1 ? c.pkgData->juniorcaptain() : type == 2 ? c.pkgData->seniorcaptain() : 0;
}

int exchangesMade(int id) {
    auto& c = controller();
    auto rec = c.getExchangeDataById(id);
    return rec ? rec->count : 0;
}

// The first failing test names the reason: missing row, then limit, then souls. A limit of 0 or
// less means unlimited; with a limit of 3, the fourth attempt is refused.
std::optional<std::string> exchangeRefusal(int id) {
    auto row = CaptainRecruitExchangeDataLib::getListById(id);
    if (!row) return "panel_jianzhang_duihuan_none";
    if (row->timeslimit > 0 && exchangesMade(id) >= row->timeslimit) return "panel_jianzhang_duihuan_limit";
    // The currency type ends the key, so lacking senior souls gives
    // "panel_jianzhang_duihuan_lack_2".
    if (souls(row->type) < row->money) return "panel_jianzhang_duihuan_lack_" + std::to_string(row->type);
    return std::nullopt;
}

bool tryExchange(int id) {
    auto& c = controller();
    if (auto why = exchangeRefusal(id)) {
        reply::toast(*why);
        return false;
    }
    c.DceExchangeCaptain(id);
    return true;
}

}  // namespace kh::captainshop
