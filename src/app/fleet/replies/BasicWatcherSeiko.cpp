// The precision-equipment replies: the pieces and the piece list, fitting,
// remoulding, upgrades (one piece or the whole fleet), forging,
// decomposition in chunks, the reduction preview merged over its chunks,
// composition, locks, the first-time hint, the stage-tower shop carried as
// seiko-shop messages, the box exchange and the material exchange.

#include <variant>

#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "app/fleet/JingGongSystem.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/screens/ShipScreens.h"
#include "app/shell/core/Alerts.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/screens/JingGongGZPanel.h"
#include "app/fleet/screens/JingGongHCPanel.h"
#include "app/fleet/screens/JingGongKFPanel.h"
#include "app/fleet/screens/JingGongPanel.h"
#include "app/fleet/screens/JingGongRetiredPanel.h"
#include "app/tables/MedalSeikoTables.h"
#include "app/models/JinggongOptData.h"
#include "app/protocol/ServerValues.h"
#include "equipment.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

JinggongOptData* pieces() { return JinggongOptData::find(); }

// Adds `count` to the entry of `id` in a list of {id, count} records, or appends one.
template <class List, class Id>
void addCount(List& list, Id id, int count) {
    for (auto& e : list) {
        if (e.id() == id) {
            e.set_count(servervalue::addUpTo(e.count(), count));
            return;
        }
    }
    auto* e = list.Add();
    e->set_id(id);
    e->set_count(count);
}

// One chunk's preview folded into the preview so far. The values are copied
// out of the reply: the registry reuses the reply object for the next chunk.
void mergeReductionPreview(const msg::DseReductionSeikoInfo& pkg, msg::DseReductionSeikoInfo& into) {
    into.set_res(pkg.res());
    into.set_type(pkg.type());
    into.set_gold(servervalue::addUpTo(into.gold(), pkg.gold()));
    into.set_remouldmaterial(servervalue::addUpTo(into.remouldmaterial(), pkg.remouldmaterial()));
    for (const auto& p : pkg.proplist()) addCount(*into.mutable_proplist(), p.id(), p.count());
    for (const auto& j : pkg.juniorseikolist()) {
        bool found = false;
        for (auto& e : *into.mutable_juniorseikolist())
            if (e.juniorseikoid() == j.juniorseikoid()) {
                e.set_count(servervalue::addUpTo(e.count(), j.count()));
                found = true;
            }
        if (!found) *into.add_juniorseikolist() = j;
    }
}

void onSeikoList(msg::DseSeikoList& pkg) {
    WaitCloser wait(Wait::Framed);
    if (auto* p = pieces()) p->processData(pkg.seiko().list());
    JingGongSystem::instance().ShowJingGongPanel();
}

void onSeikoPieceList(msg::DseSeikoPieceList& pkg) {
    WaitCloser wait(Wait::Framed);
    if (auto* p = pieces()) p->setPieceData(pkg);
}

void onEquipSeiko(msg::DseEquipSeiko& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.res() > 0) reply::toastCode("panel_jinggong_EquipSeiko_show_txt_", pkg.res());
}

void onAutoEquipSeikoSoldier(msg::DseAutoEquipSeikoSoldier& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.res() > 0) reply::toastCode("panel_jinggong_AutoEquipSeikoSoldier_show_txt_", pkg.res());
}

void onUnEquipSeiko(msg::DseUnEquipSeiko&) { reply::endWait(Wait::Framed); }

void onRemouldSeiko(msg::DseRemouldSeiko& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.res() == 5) JingGongGZPanel::refreshHavItemCount();
    reply::toastCode("panel_jinggong_RemouldSeiko_show_txt_", pkg.res());
}

void onUpgradeSeiko(msg::DseUpgradeSeiko& pkg) {
    WaitCloser wait(Wait::Framed);
    const int res = pkg.res();
    if (!pkg.allseiko()) {
        if (res == 0) JingGongSystem::updateCurShowJGPanel();
        return reply::toastCode("panel_jinggong_sj_show_cur_txt_", res);
    }
    switch (res) {
        case 0:
            MarineAllUpgradeResultForSeikoPanel::new_(pkg);
            reply::toast(MarineSystem::IsMaxAllSeikoUpgrade() ? "panel_MarineAllUpgradePanel_result_wind_7"
                                                            : "panel_MarineAllUpgradePanel_result_wind_6");
            break;
        case 1: reply::toast("panel_MarineAllUpgradePanel_result_wind_8"); break;
        case 2: reply::toast("panel_MarineAllUpgradePanel_result_wind_9"); break;
        case 3:
        case 4: reply::toast("panel_MarineAllUpgradePanel_result_wind_10"); break;
        case 5: reply::toast("panel_MarineAllUpgradePanel_result_wind_11"); break;
        case 6: reply::toast("panel_MarineAllUpgradePanel_result_wind_12"); break;
        default: reply::toast("panel_dftz_windwd_1", {static_cast<long long>(res)}); break;
    }
}

void onForgeSeiko(msg::DseForgeSeiko& pkg) {
    WaitCloser wait(Wait::Framed);
    reply::toastCode("panel_jinggong_ForgeSeiko_show_txt_", pkg.res());
}

void onDecomposeSeiko(msg::DseDecomposeSeiko& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.res() == 0) JingGongPanel::refreshCurPanel();
}

void onReductionSeikoInfo(msg::DseReductionSeikoInfo& pkg) {
    auto& s = JingGongSystem::instance();
    const int chunks = SocketSender::instance().getSendCount();
    if (pkg.type() != 1 || chunks == 0) {
        reply::endWait(Wait::Framed);
        JingGongRetiredPanel::open(pkg);
        return;
    }
    // A new preview starts its own merge: the replies an earlier one still
    // owed never come now, and must not fill this one up.
    if (s.receiveSerial != SocketSender::getPreviewSerial()) {
        s.receiveSerial = SocketSender::getPreviewSerial();
        s.receiveCount = 0;
    }
    if (s.receiveCount == 0) s.receiveData.Clear();
    ++s.receiveCount;
    mergeReductionPreview(pkg, s.receiveData);
    if (s.receiveCount < chunks) return;  // the wait stays up for the next chunk
    s.receiveCount = 0;
    reply::endWait(Wait::Framed);
    JingGongRetiredPanel::open(s.receiveData);
}

void onReductionSeiko(msg::DseReductionSeiko&) {
    WaitCloser wait(Wait::Framed);
    JingGongSystem::updateCurShowJGPanel();
}

void onUpdateSeiko(msg::DseUpdateSeiko& pkg) {
    WaitCloser wait(Wait::Framed);
    if (auto* p = pieces()) p->UpdateJingGong(pkg.seiko());
    JingGongSystem::updateCurShowJGPanel();
    JingGongKFPanel::refreshCurPanel();
}

void onComposeSeiko(msg::DseComposeSeiko& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.res() != 0) return reply::toastCode("panel_jinggong_ComposeSeiko_show_txt_", pkg.res());
    JingGongHCPanel::open(pkg);
    JingGongPanel::refreshCurPanel();
}

void onSeikoLockOpt(msg::DseSeikoLockOpt& pkg) {
    WaitCloser wait(Wait::Framed);
    JingGongPanel::lock_Wind_Words(pkg.sucess());
}

void onSeikoShopHandle(msg::DseSeikoShopHandle& pkg) {
    WaitCloser wait(Wait::Framed);
    // A purchase names what it bought by its type; a refusal reads by its code.
    if (pkg.res() == 0) return reply::toastCode("panel_guard_zongheng_buy_show_text_0_", pkg.type());
    reply::toastCode("panel_guard_zongheng_buy_show_text_", pkg.res());
}

void onSeiKoExchange(msg::DseSeiKoExchange& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (pkg.result() != 0) return reply::toastCode("panel_jonggong_baoxiang_dh_text_", pkg.result());
    auto row = SeikoExchangeDataLib::getListById(pkg.type());
    if (!row) return;
    const std::string name = dropShownName(row->itemtype, row->itemid);
    // A virtual currency counts its exchanges, other rewards their items.
    const long long unit = row->itemtype == DROP_TYPE_VIRTUAL ? 1 : row->itemcount;
    // The name's text, then " X " and the units of all the exchanges.
    const std::string line = reply::text("panel_DHtrade_wind_3", {name}) + " X " + std::to_string(unit * pkg.nuber());
    Alerts::instance().Wind_Words(line);
}

void onMaterialExchange(msg::DseMaterialExchange& pkg) {
    reply::toastCode("panel_new_dh_exchange_show_txt_", pkg.res());
}

}  // namespace

void registerSeiko(BasicWatcher& t) {
    t.on<msg::DseSeikoList>(onSeikoList);
    t.on<msg::DseSeikoPieceList>(onSeikoPieceList);
    t.on<msg::DseEquipSeiko>(onEquipSeiko);
    t.on<msg::DseAutoEquipSeikoSoldier>(onAutoEquipSeikoSoldier);
    t.on<msg::DseUnEquipSeiko>(onUnEquipSeiko);
    t.on<msg::DseRemouldSeiko>(onRemouldSeiko);
    t.on<msg::DseUpgradeSeiko>(onUpgradeSeiko);
    t.on<msg::DseForgeSeiko>(onForgeSeiko);
    t.on<msg::DseDecomposeSeiko>(onDecomposeSeiko);
    t.on<msg::DseReductionSeikoInfo>(onReductionSeikoInfo);
    t.on<msg::DseReductionSeiko>(onReductionSeiko);
    t.on<msg::DseUpdateSeiko>(onUpdateSeiko);
    t.on<msg::DseComposeSeiko>(onComposeSeiko);
    t.on<msg::DseSeikoLockOpt>(onSeikoLockOpt);
    t.on<msg::DseSeikoShopHandle>(onSeikoShopHandle);
    t.on<msg::DseSeiKoExchange>(onSeiKoExchange);
    t.on<msg::DseMaterialExchange>(onMaterialExchange);
}

}  // namespace kh::replies
