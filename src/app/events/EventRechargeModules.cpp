#include "app/base/replies/ReplyConventions.h"
#include "app/events/ActivityAnnualRechargeSystem.h"
#include "app/events/ActivityCentennialNavySystem.h"
#include "app/events/ActivityFestivalGiftSystem.h"
#include "app/events/ActivityJXDHSystem.h"
#include "app/events/ActivityMRCZSystem.h"
#include "app/events/ActivityNXWSSystem.h"
#include "app/events/BaoxiangDHSystem.h"
#include "app/events/CZFLSystem.h"
#include "app/events/EventCatalogue.h"
#include "app/events/EventModules.h"
#include "app/events/EventsContract.h"
#include "app/events/SevenDaySystem.h"
#include "app/events/TTXFActivitySystem.h"
#include "app/events/screens/ActivityCHDDHPanel.h"
#include "app/events/screens/RechargeEventScreens.h"
#include "app/events/screens/RechargeGiftScreens.h"
#include "app/ports/Activities.h"

namespace kh {

namespace {

// The replies the activity framework's reply families hand over, and the
// screens they open.
void bindRechargeReplyPorts(ActivityAnnualRechargeSystem& annual, ActivityFestivalGiftSystem& festival,
                            ActivityMRCZSystem& mrcz, ActivityJXDHSystem& jxdh, CZFLSystem& czfl) {
    auto& s = ports::activities().ActivityRewardScreens;
    s.annualRechargeDealData.bind([&annual](const msg::DseRechargeLoginOp& pkg) { annual.DealData(pkg); });
    s.festivalDealData.bind([&festival](const msg::DseHolidayPackOp& pkg) { festival.DealData(pkg); });
    s.mrczSetPkgData.bind([&mrcz](const msg::DseArmamentDailyRecharge& pkg) { mrcz.SetPkgData(pkg); });
    s.jxdhSetPkgData.bind([&jxdh](const msg::DseArmamentExchange& pkg) { jxdh.SetPkgData(pkg); });
    s.sevenDayIsOpen.bind([] { return SevenDayPanel::isOpen(); });
    s.sevenDayNew.bind([](bool on) { SevenDayPanel::new_(on); });
    s.sevenDayWindWord.bind([](int res) { SevenDayPanel::wind_word(res); });
    s.czflSetData.bind([&czfl](const msg::DseRechargeBackGiftData& pkg) {
        czfl.SetData(pkg);
        CZFLPanel::refresh();
    });
    s.czflNew.bind([] { CZFLPanel::open(); });
    s.czflWindWords.bind([](const msg::DseRechargeBackGift& pkg) { CZFLPanel::Wind_Words(pkg); });
    s.czddhOpen.bind([] { ActivityCHDDHPanel::new_(); });
    s.czddhRefresh.bind([](bool ret) { ActivityCHDDHPanel::refresh(ret); });
    s.ttxfNew.bind([] { ActivityTTXFPanel::open(); });
    s.ttxfFresh.bind([] { ActivityTTXFPanel::Fresh(); });
    s.ttxfGetNew.bind([] { ActivityTTXFGetPanel::open(); });
}

}  // namespace

// The events of this area: recharge gift events, daily picks, armament exchange and daily recharge, exchanges and spend rewards.
void addEventRechargeModules(ModuleSet& set) {
    auto& annual = set.add<ActivityAnnualRechargeSystem>();
    auto& festival = set.add<ActivityFestivalGiftSystem>();
    auto& navy = set.add<ActivityCentennialNavySystem>();
    auto& nxws = set.add<ActivityNXWSSystem>();
    auto& mrcz = set.add<ActivityMRCZSystem>();
    auto& jxdh = set.add<ActivityJXDHSystem>();
    auto& seven = set.add<SevenDaySystem>();
    auto& box = set.add<BaoxiangDHSystem>();
    auto& ttxf = set.add<TTXFActivitySystem>();
    auto& czfl = set.add<CZFLSystem>();

    eventcatalogue::add(ActivityAnnualRechargeSystem::kId, {[&annual] { annual.RequestOpenPanel(); }, {}});
    eventcatalogue::add(ActivityFestivalGiftSystem::kId, {[&festival] { festival.OpenPanel(); }, {}});
    eventcatalogue::add(ActivityCentennialNavySystem::kId, {[&navy] { navy.OpenPanel(); }, {}});
    eventcatalogue::add(ActivityNXWSSystem::kId, {[&nxws] { nxws.OpenPanel(); }, {}});
    eventcatalogue::add(BaoxiangDHSystem::kId, {[&box] { box.OpenPanel(); }, {}});
    eventcatalogue::add(CZFLSystem::kId, {[&czfl] { czfl.OpenPanel(); }, {}});
    eventcatalogue::add(TTXFActivitySystem::kId, {[&ttxf] { ttxf.OpenPanel(); }, {}});
    // The seven-day entry's title and images follow its variant.
    eventcatalogue::add(SevenDaySystem::kId, {[&seven] { seven.OpenPanel(); }, [&seven] {
                                            return std::optional<ports::ActivityEntryFace>(ports::ActivityEntryFace{
                                                seven.getTitleStr(), seven.getUIPushButtonPRESSEDIMG(),
                                                seven.getUIPushButtonNORMALIMG()});
                                        }});

    set.addContract<ports::Events, EventsContract>();
    bindRechargeReplyPorts(annual, festival, mrcz, jxdh, czfl);
    addRechargeGiftScreen(set);
}

}  // namespace kh
