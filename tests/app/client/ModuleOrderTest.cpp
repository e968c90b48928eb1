/*
 * Checks the module order from two sides: what a booted client shows after loading, and what the
 * order object itself says about names and positions. The boot tests read the log and the
 * singletons that the modules leave behind, above all the message registry shared by the tutorial
 * manager, the protocol slot and the connection. The others work on ModuleOrder directly, with a
 * small order of their own or with the standard one, and compare the latter with a fixed table of
 * positions. Loading is remembered in the ModuleSet, so the same order can be applied to a set
 * twice.
 */
#include "app/client/ModuleOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "AppWorld.h"
#include "EnglishText.h"
#include "app/kit/GlobalSystem.h"
#include "app/tables/TableEngine.h"
#include "app/client/KeelHaven.h"
#include "app/connection/IODefines.h"
#include "app/connection/Transport.h"
#include "app/login/LoginSystem.h"
#include "app/shell/core/Config.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/base/TutorialManager.h"
#include "platform/Log.h"

using namespace kh;

namespace {

// Gives the index of the first line that begins with the prefix, or lines.size() when there is
// none. A missing line therefore compares as later than all others, and callers have to check
// against the size.
std::size_t indexOf(const std::vector<std::string>& lines, const std::string& prefix) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].starts_with(prefix)) return i;
    return lines.size();
}

}  // namespace

TEST(ModuleOrder, LoadTimeEffectsComeInOrderBetweenTheTwoLines) {
    test::AppWorld world;
    std::vector<std::string> lines;
    // Set up before boot(), since the lines to be ordered are logged while the modules load.
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
    world.boot();

    auto start = indexOf(lines, ModuleOrder::kStartLine);
    auto font = indexOf(lines, "Config.RES_FONT_UI_PATH: ");
    auto end = indexOf(lines, ModuleOrder::kEndLine);
    // The start and end lines must exist before their order means anything. The font line needs no
    // check of its own: if it were missing, its index would be lines.size(), which is not below
    // `end`, and the second comparison would fail.
    ASSERT_LT(start, lines.size());
    ASSERT_LT(end, lines.size());
    EXPECT_LT(start, font);
    EXPECT_LT(font, end);

    // The tutorial manager's registry is the one in the slot, with the message set in it.
    ASSERT_NE(TutorialManager::find(), nullptr);
    ASSERT_NE(ProtocolSlot::find(), nullptr);
    // Compares the registries by identity: both must be the same object. The check for null that
    // follows is needed because two empty pointers would be equal too.
    EXPECT_EQ(TutorialManager::instance().registry(), ProtocolSlot::instance().pkgMap);
    EXPECT_NE(TutorialManager::instance().registry(), nullptr);
    ASSERT_NE(LoginSystem::find(), nullptr);
    EXPECT_GT(LoginSystem::instance().GOOGLE_ANALYZER_LOADER_TIME, 0);
}

// The registry the tutorial manager builds as it loads never receives
// handlers: once the login builds the connection's, only that one lives, and
// it is the one the tutorial reaches.
TEST(ModuleOrder, TheTutorialManagersFirstRegistryIsLetGoOnceTheLoginBuildsTheConnections) {
    // Follows one registry from the boot to the login. After boot() it sits in the protocol slot;
    // connectGame() then creates the Transport with its own, and the tutorial manager must reach
    // that one.
    test::AppWorld world;
    world.boot();
    // A weak pointer watches the registry without keeping it alive. With a shared pointer here the
    // test itself would prevent the release it checks for.
    std::weak_ptr<PkgMap> first = ProtocolSlot::instance().pkgMap;
    ASSERT_FALSE(first.expired());
    // No connection may exist yet, otherwise the registry seen above could already be the
    // connection's.
    ASSERT_EQ(Transport::find(), nullptr);
    IODefines::instance().server_port = 9;  // nothing listens
    // The result is true although nothing answers on that port, so it does not say that a server
    // was reached. What matters here is that the Transport now exists.
    ASSERT_TRUE(LoginSystem::instance().connectGame(0.1));
    ASSERT_NE(Transport::find(), nullptr);
    // Expired means that the last owner has let go: neither the slot nor the tutorial manager
    // still holds the first registry.
    EXPECT_TRUE(first.expired());
    // Compares addresses, because the Transport hands out a reference and the tutorial manager a
    // pointer.
    EXPECT_EQ(TutorialManager::instance().registry().get(), &Transport::instance().pkgMap());
}

// Applies a newly built standard order to the set the client has already loaded. Nothing may run
// again: no log line, no new entry in the set and no new registry.
TEST(ModuleOrder, SecondLoadDoesNothingAndATwiceNamedModuleLoadsOnce) {
    test::AppWorld world;
    world.boot();
    auto& set = *world.client->modules();
    // Holding the shared pointer keeps the old registry alive, so a newly built one could not turn
    // up at the same address and pass the comparison below.
    auto registry = ProtocolSlot::instance().pkgMap;
    std::size_t before = set.size();

    std::vector<std::string> lines;
    // Opened after boot(), so the lines of the first load are not in it. An empty list then also
    // means that a load with nothing to do leaves out its start and end lines.
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
    // A different ModuleOrder object is used on purpose of the check: what is loaded is known to
    // the set, not to the order.
    ModuleOrder::standard().load(set);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(set.size(), before);
    EXPECT_EQ(ProtocolSlot::instance().pkgMap, registry);
}

// Uses an empty set and three entries of its own, so no client is needed. They are added as 20,
// 10, 30 and have to run by position: A at 10, then B at 20, while the second A at 30 is dropped
// because its name is already loaded.
TEST(ModuleOrder, AModuleNamedTwiceLoadsAtItsFirstPosition) {
    ModuleSet other;
    ModuleOrder order;
    std::vector<std::string> ran;
    order.add(20, "B", [&](ModuleSet&) { ran.push_back("B"); });
    order.add(10, "A", [&](ModuleSet&) { ran.push_back("A"); });
    // Writes a different text from the first A, so the result shows which of the two ran.
    order.add(30, "A", [&](ModuleSet&) { ran.push_back("A again"); });
    order.load(other);
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B"}));
}

// Checks the relative order of some modules in chains, such as GameTimer before Config before
// LogHelper before Config_LocaleText. The exact numbers are left to the test of the position
// table, so this one still holds when positions are shifted without changing the order.
TEST(ModuleOrder, NamesFollowThePositions) {
    auto names = ModuleOrder::standard().names();
    // The distance from the beginning is the module's place in the list of names, not its position
    // number; a name that is not found gets the length of the list.
    auto pos = [&](const char* n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_LT(pos("GameTimer"), pos("Config"));
    EXPECT_LT(pos("Config"), pos("LogHelper"));
    EXPECT_LT(pos("LogHelper"), pos("Config_LocaleText"));
    EXPECT_LT(pos("EventManager"), pos("TutorialManager"));
    EXPECT_LT(pos("TutorialManager"), pos("protocol/ProtocolMgr"));
    EXPECT_LT(pos("SceneSystem"), pos("DemoSystem"));
    EXPECT_LT(pos("DemoSystem"), pos("LoginSystem"));
    EXPECT_LT(pos("LoginSystem"), pos("YYActivitySystem"));
}

namespace {

// The fixed order's named modules and their positions (the data-table classes
// of 28-387, the models of 394-423 and most panels of 471-801 are loaded by
// the order's group entries and are left out).
const std::map<std::string, int> kFixedPositions = {
    {"GameTimer", 4}, {"LayoutLoader", 5}, {"String", 6}, {"Config", 7}, {"Constants", 8}, {"IntUtil", 9},
    {"DateUtil", 10}, {"CostUtil", 11}, {"bitExtend", 12}, {"LogHelper", 14}, {"EmberUtils", 15},
    {"CharTransTool", 16}, {"Config_LocaleText", 17}, {"ColorLabel", 18}, {"role_names", 19}, {"LibraryManager", 21},
    {"FileManager", 22}, {"EventManager", 23}, {"GuiManager", 24}, {"AudioManager", 25}, {"TutorialManager", 26},
    {"ModelManager", 27}, {"protocol/ProtocolMgr", 388}, {"protocol/PkgMap", 389}, {"Transport", 390},
    {"BasicWatcher", 391}, {"SocketSender", 392}, {"general/HeartBeat", 393}, {"PlatformNewUSGoogle", 424},
    {"PlatformNewUSGoogleLogin", 425}, {"PlatformIOSNewUSA", 426}, {"SDKManager", 427}, {"PlatformFaceBook", 428},
    {"PlatformGoogle", 429}, {"PlatformUSAIOS", 430}, {"PlatformBrightloom", 431}, {"PlatformAmazon", 432},
    {"PlatformQUERN", 433}, {"PlatformAmazonQN", 434}, {"BaseScene", 444}, {"BattleScene", 445},
    {"MainWorldScene", 446}, {"MainWorldCampaignScene", 447}, {"LoginScene", 448}, {"DramaEncounterScene", 449},
    {"CampBattleScene", 450}, {"GlobalCampBattleScene", 451}, {"GuildBattleScene", 452}, {"GuildBattlePvpScene", 453},
    {"WorldCampaignScene", 454}, {"AtlanticeBattleScene", 455}, {"BaseUI", 456}, {"BattleUI", 457},
    {"MainWorldUI", 458}, {"MainWorldCampaignUI", 459}, {"WorldBattleUI", 460}, {"panel/BasePanel", 461},
    {"panel/BasePanelLite", 462}, {"LoadingUI", 463}, {"LoginUI", 464}, {"CampBattleUI", 465},
    {"DramaEncounterUI", 466}, {"GlobalCampBattleUI", 467}, {"GuildBattleUI", 468}, {"GuildBattlePVPUI", 469},
    {"AtlanticeBattleUI", 470}, {"activeGame/ActiveGamePanel", 634}, {"building/ActivityLimitShopPanel", 635},
    {"activeGame/ArenaPanel", 636}, {"alert/AlertFrame", 637}, {"loading/LoadingFrame", 638},
    {"loading/PowerChangeShow", 639}, {"campBattle/CampBattleRankListPanel", 640},
    {"globalCampBattle/GlobalCampBattleRankListPanel", 641}, {"guildBattle/GuildBattleContributeRankPanel", 642},
    {"ActivitySJBSystem", 802}, {"GuardGuildBossSystem", 803}, {"GlobalAreanSystem", 804}, {"ZhanBaoSystem", 805},
    {"JingGongSystem", 806}, {"GlobalGuildBattleSystem", 807}, {"ZonghengSystem", 808}, {"BiwuSystem", 809},
    {"GoldIslandSystem", 810}, {"ShareSystem", 811}, {"IosCommentSystem", 812}, {"WeatherSystem", 813},
    {"SceneSystem", 814}, {"DemoSystem", 815}, {"CanUseSystem", 816}, {"BuildingSystem", 817},
    {"WarehouseSystem", 818}, {"ShopSystem", 819}, {"PaperSystem", 820}, {"PlayerNameSystem", 821},
    {"AtlasSystem", 822}, {"BattleSystem", 823}, {"MainSystem", 824}, {"GlobalSystem", 825}, {"PersonInfSystem", 826},
    {"SupplySystem", 827}, {"ShipSystem", 828}, {"QualitySystem", 829}, {"ScienceSystem", 830}, {"PartsSystem", 831},
    {"MainWorldSystem", 832}, {"EmailSystem", 833}, {"RadioSystem", 834}, {"BuffSystem", 835}, {"GuardSystem", 836},
    {"MarineSystem", 837}, {"ActivitySystem", 838}, {"LoadingSystem", 839}, {"LoginSystem", 840},
    {"EffectSystem", 841}, {"ArenaSystem", 842}, {"ChooseSystem", 843}, {"UnlockSystem", 844}, {"AlarmSystem", 845},
    {"YYActivitySystem", 846}, {"KFActivitySystem", 847}, {"BattleSweepSystem", 848}, {"StageCountSystem", 849},
    {"PlunderSystem", 850}, {"PlunderDecorationSystem", 851}, {"FriendsSystem", 852}, {"BattleFieldSystem", 853},
    {"SevenDaySystem", 854}, {"TanbaoSystem", 855}, {"XianshizhanjianSystem", 856}, {"RenameSystem", 857},
    {"AwardCenterSystem", 858}, {"ZhuanPanSystem", 859}, {"CampBattleSystem", 860}, {"GuildBattleSystem", 861},
    {"GlobalCampBattleSystem", 862}, {"DecorationQuickSystem", 863}, {"DecorationSeniorSystem", 864},
    {"DecorationInfoSystem", 865}, {"DecorationGenerateSystem", 866}, {"DecorationListSystem", 867},
    {"DecorationUpgradeSystem", 868}, {"DecorationChangeSystem", 869}, {"DecorationDataSystem", 870},
    {"DecorationResultSystem", 871}, {"DecorationTenResultSystem", 872}, {"DecorationShipInfoSystem", 873},
    {"DecorationFiftyResultSystem", 874}, {"LuckGirlSystem", 875}, {"OldPlayerBackSystem", 876},
    {"ShieldSystem", 877}, {"MilitarySystem", 878}, {"ZhaocaimaoSystem", 879}, {"BaoxiangDHSystem", 880},
    {"IosAdsupportSystem", 881}, {"AdsupportSystem", 882}, {"AndroidAdsupportSystem", 883},
    {"DenglufanpaiSystem", 884}, {"LaohujiSystem", 885}, {"JianZhangSystem", 886}, {"ChallengeShipSystem", 887},
    {"DramaEncounterSystem", 888}, {"DayMissionSystem", 889}, {"WorldBattleSystem", 890}, {"AdviserSystem", 891},
    {"JinPaiLingXiuSystem", 892}, {"LoginBigGiftSystem", 893}, {"RewardDoubleSystem", 894}, {"CZFLSystem", 895},
    {"FenXiangSystem", 896}, {"ChengJiuSystem", 897}, {"GuildBattlePVPSystem", 898}, {"DamageCalcSystem", 899},
    {"TTXFActivitySystem", 900}, {"DianFengTiaoZhanSystem", 901}, {"BitSystem", 902},
    {"ActivityPowerContestSystem", 903}, {"ActivityMonopolySystem", 904}, {"PaySystem", 905}, {"CJBJSystem", 906},
    {"JZZBSystem", 907}, {"AlloySystem", 908}, {"BattleResultSystem", 909}, {"ChatSystem", 910},
    {"OffshoreExerciseSystem", 911}, {"MarchGachaSystem", 912}, {"ActivityNXWSSystem", 913}, {"NewChatSystem", 914},
    {"GuildActivitySystem", 915}, {"ActivityFestivalGiftSystem", 916}, {"FullAssaultSystem", 917},
    {"GuildTransportSystem", 918}, {"ActivityCentennialNavySystem", 919}, {"ActivityGlobalBlackMarketSystem", 920},
    {"ActivityCQZJSystem", 921}, {"ActivityCQJZSystem", 922}, {"RushHourSystem", 923}, {"ActivityZZCCSystem", 924},
    {"ActivityJTLBSystem", 925}, {"OceanCruiseSystem", 926}, {"AnnualDoubleSystem", 927},
    {"ActivityAnnualRechargeSystem", 928}, {"ActivityRiraruSystem", 929}, {"RiraruJZZBSystem", 930},
    {"FleetRaidSystem", 931}, {"RefitSystem", 932}, {"ActivitySZNHGSystem", 933}, {"ActivityHAFBSystem", 934},
    {"ActivityLimitDiscountShopSystem", 935}, {"DayMissionTiaoZhanSystem", 936}, {"AllServerZBSystem", 937},
    {"ActivityZDYZSystem", 938}, {"ActivitySPUPSystem", 939}, {"ActivityJDGZSystem", 940},
    {"ActivityXMasSpGiftSystem", 941}, {"CaptainSkillSystem", 942}, {"ActivityLuckyRobberySystem", 943},
    {"ActivityJZDHSystem", 944}, {"ActivityXYFPSystem", 945}, {"ActivityRetrieveSystem", 946},
    {"ActivityThreeYearsSystem", 947}, {"RaceShipSystem", 948}, {"ActivityGHSYSystem", 949},
    {"ActivityTXZZSystem", 950}, {"ActivityHJTGSystem", 951}, {"ActivityAlloySmeltSystem", 952},
    {"AtlanticeBattleSystem", 953}, {"PlaneSystem", 954}, {"ActivityLYZZSystem", 955}, {"ActivityCSYXSystem", 956},
    {"ActivityJXTZSystem", 957}, {"ActivityQXGJSystem", 958}, {"ActivityFDJJHSystem", 959},
    {"ActivityMRCZSystem", 960}, {"ActivityJXDHSystem", 961}, {"LeytebaySystem", 962}, {"ActivityLTHZSystem", 963},
    {"SetAlarmSystem", 964},
};

}  // namespace

// The standard order lists its entries in the order of their positions, each
// position once, so that the source reads in load order; an entry named after
// a module of the fixed order sits at that module's position. The group
// entries ("models", "ports", "GearSystems", ...) take a place among the
// modules they need at load time.
TEST(ModuleOrder, EntriesComeInPositionOrderAndNamedModulesSitAtTheirPositions) {
    // Walks the entries as they are listed, without sorting them, since the listing order is
    // itself under test. The fixed table is used as a lookup: an entry found there must have that
    // position, "Config" for example 7, and an entry not found there is checked for rising
    // position and a unique name alone. Table names without an entry are not reported.
    const auto order = ModuleOrder::standard();
    // Starting at 0 requires the first position to be at least 1.
    int previous = 0;
    std::set<std::string> seen;
    for (const auto& e : order.entries()) {
        SCOPED_TRACE(e.name);
        // Strictly greater rules out two faults at once: an entry listed too late, such as 14
        // after 15, and a position used twice, such as 15 after 15.
        EXPECT_GT(e.position, previous) << "positions rise, one entry each";
        // Taken over even after a failure, so each entry is compared with its direct neighbour.
        previous = e.position;
        // insert() reports false in `second` when the name was already there.
        EXPECT_TRUE(seen.insert(e.name).second) << "named once";
        auto fixed = kFixedPositions.find(e.name);
        if (fixed != kFixedPositions.end()) {
            EXPECT_EQ(e.position, fixed->second);
        }
    }
    // Guards against a loop that had little or nothing to check: an empty order would pass all the
    // checks above.
    EXPECT_GT(seen.size(), 30u);
}

// A reward list names what it gives: a bare resource (gold, gems, science
// points) by its kind, not by the id 0 it comes with.
TEST(ModuleOrder, RewardListsNameBareResourcesByTheirKind) {
    // The world is booted first because the expected names are the client's own texts and the
    // items come from its data tables.
    test::AppWorld world;
    world.boot();
    const auto& tables = library::DataTables::instance();
    // The id is 0 in all three calls and the kind changes, so three different text keys can be met
    // just by looking at the kind. The amounts 300, 50 and 5 are there to fill the call; the name
    // is compared without them.
    EXPECT_EQ(tables.displayItem(DROP_TYPE_GOLD, 0, 300).name, test::english("panel_bag_ten_resource_3"));
    EXPECT_EQ(tables.displayItem(DROP_TYPE_CASH, 0, 50).name, test::english("panel_bag_ten_resource_4"));
    EXPECT_EQ(tables.displayItem(DROP_TYPE_SCIENCE, 0, 5).name, test::english("panel_bag_ten_resource_5"));
}
