// The ocean battle's port information and the stratagems' research
// cooldown, on the production replies and the devserver's room: what the
// port information shows of each kind of port, its automatic-upgrade switch
// and the answer's toast, the running upgrade and the research cooldown
// counting down on the one-second step (only while the map is shown), and
// the map taking no port taps while the port information is open; the
// scouting report naming the port scouted, its holder, the garrison seen
// and the fleets lying there.

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "EnglishText.h"
#include "OceanWorld.h"
#include "app/mapwars/SeaMath.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {
namespace {

constexpr long long kInfoNow = 1780000000;

struct InfoWorld : OceanWorld {
    // The devserver's room, its map shown.
    InfoWorld() {
        clockAt(kInfoNow);
        ocean().setShowMapPanel(true);
        answer("opcode: 4", kInfoNow);
        mapFrame();
        mapFrame();
    }
    void answerSent(long long now = kInfoNow) {
        std::string text;
        google::protobuf::TextFormat::PrintToString(lastRequest(), &text);
        answer(text, now);
    }
    template <class Panel>
    std::vector<std::string> lineTexts() {
        std::vector<std::string> out;
        if (auto p = Panel::panel())
            for (const auto& l : p->lines) out.push_back(l.text);
        return out;
    }
    // One second later on the manual clock, and the controller's step.
    void second(long long& now) {
        clockAt(++now);
        ocean().Tick();
    }
};

TEST(OceanPortInfo, EachPortShowsItsHolderAndOnlyOwnPortsTheSwitch) {
    struct Case {
        int port;
        const char* firstLine;
        const char* garrison;  // empty: the port has no record
        bool ownSwitch;
    };
    const Case cases[] = {
        {1, "Held by Commander", "Garrison 600/", true},
        {5, "Held by Admiral Reyes", "Garrison 350/", false},
        {3, "Held by no one", "Garrison 200/", false},  // an owner of 9 characters or fewer names no player
        {42, "Held by no one", "", false},              // a port without a record
    };
    OceanWorld w;
    w.room(kInfoNow);
    for (const auto& c : cases) {
        auto p = AtlanticePortInFoPanel::open(c.port);
        ASSERT_NE(p, nullptr) << c.port;
        ASSERT_FALSE(p->lines.empty()) << c.port;
        EXPECT_EQ(p->lines[0].text, c.firstLine) << c.port;
        if (*c.garrison == 0) {
            EXPECT_EQ(p->lines.size(), 1u) << c.port;
        } else {
            ASSERT_GE(p->lines.size(), 2u) << c.port;
            EXPECT_EQ(p->lines[1].text.rfind(c.garrison, 0), 0u) << p->lines[1].text;
        }
        const bool hasSwitch = !p->lines.empty() && !p->lines.back().buttons.empty();
        EXPECT_EQ(hasSwitch, c.ownSwitch) << c.port;
        AtlanticePortInFoPanel::close();
    }
}

TEST(OceanPortInfo, ThePortScreenOpensItAndTheSwitchIsAnsweredWithItsToast) {
    InfoWorld w;
    AtlanticePortPanel::open(1);
    ASSERT_TRUE(AtlanticePortPanel::panel()->press(1, 1)) << "the garrison line's Info";
    ASSERT_TRUE(AtlanticePortInFoPanel::isopen());
    EXPECT_EQ(AtlanticePortInFoPanel::panel()->arg, 1);
    w.newToasts();
    struct Step {
        int sent;
        const char* line;
        const char* toast;
    };
    const Step steps[] = {{1, "panel_AtlanticePortInFoPanel_auto_on", "panel_AtlanticePortInFoPanel_wind_1"},
                          {0, "panel_AtlanticePortInFoPanel_auto_off", "panel_AtlanticePortInFoPanel_wind_2"}};
    for (const auto& s : steps) {
        auto p = AtlanticePortInFoPanel::panel();
        ASSERT_TRUE(p->press(p->lines.size(), 1)) << s.sent;
        EXPECT_EQ(w.lastRequest().opcode(), 35);
        EXPECT_EQ(w.lastRequest().srcport(), 1);
        EXPECT_EQ(w.lastRequest().autoupgradebuild(), s.sent);
        w.answerSent();
        EXPECT_EQ(w.ocean().getPortData(1)->autoupgradebuild(), s.sent);
        EXPECT_EQ(AtlanticePortInFoPanel::panel()->lines.back().text, w.text(s.line));
        EXPECT_EQ(w.newToasts(), std::vector<std::string>{w.text(s.toast)});
    }
    // A rival's port is refused and leaves the setting as it was.
    w.ocean().AutoUpgrade(35, 5, 1);
    w.answerSent();
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{w.text("panel_ActivityAtlanticeBattle_wind_1")});
    EXPECT_EQ(w.ocean().getPortData(5)->autoupgradebuild(), 0);
}

TEST(OceanPortInfo, TheRunningUpgradeCountsDownEverySecond) {
    InfoWorld w;
    long long now = kInfoNow;
    w.ocean().UpgrandeBuild(19, 1, 1);
    w.answerSent(now);
    AtlanticePortInFoPanel::open(1);
    const auto upgrading = [&w](const char* clock) {
        for (const auto& t : w.lineTexts<AtlanticePortInFoPanel>())
            if (t.rfind("Building 1 upgrading", 0) == 0) return t == std::string("Building 1 upgrading: ") + clock;
        return false;
    };
    EXPECT_TRUE(upgrading("00:05:00"));
    w.second(now);
    EXPECT_TRUE(upgrading("00:04:59"));
    w.clockAt(now + 298);
    now += 298;
    w.second(now);
    const auto lines = w.lineTexts<AtlanticePortInFoPanel>();
    EXPECT_NE(std::find(lines.begin(), lines.end(), w.text("panel_AtlanticePortInFoPanel_no_upgrade")), lines.end())
        << "the upgrade ends at its start plus its length";
}

TEST(OceanStratagems, TheResearchCooldownCountsDownAndAClearEndsIt) {
    InfoWorld w;
    long long now = kInfoNow;
    w.ocean().JiCe(23);
    w.answerSent(now);
    ASSERT_TRUE(AtlanticeJiCePanel::isopen());
    auto jc = AtlanticeJiCePanel::panel();
    EXPECT_EQ(jc->lines[0].text, w.text("panel_AtlanticeJiCePanel_cd_ready"));
    ASSERT_GE(jc->lines.size(), 2u);
    ASSERT_TRUE(jc->press(2, 1)) << "research the first stratagem";
    EXPECT_EQ(w.lastRequest().opcode(), 24);
    w.answerSent(now);
    EXPECT_EQ(jc->lines[0].text, "Research cooldown 00:10:00");
    for (std::size_t i = 1; i < jc->lines.size(); ++i)
        for (const auto& b : jc->lines[i].buttons) EXPECT_NE(b.first, "panel_AtlanticeJiCePanel_btn_research") << "research waits";
    w.second(now);
    EXPECT_EQ(jc->lines[0].text, "Research cooldown 00:09:59");

    // Research while it cools down is refused by the room.
    w.newToasts();
    w.ocean().YanJiu(24, 1);
    w.answerSent(now);
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{w.text("panel_ActivityAtlanticeBattle_wind_7")});

    ASSERT_TRUE(jc->press(1, 1)) << "the paid clear";
    EXPECT_EQ(w.lastRequest().opcode(), 25);
    w.answerSent(now);
    EXPECT_EQ(jc->lines[0].text, w.text("panel_AtlanticeJiCePanel_cd_ready"));
    EXPECT_FALSE(jc->lines[1].buttons.empty());
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{w.text("panel_AtlanticeJiCePanel_wind_13")});
}

TEST(OceanStratagems, TheCooldownEndsOnTheClockAndStandsStillAwayFromTheMap) {
    struct Case {
        long long after;
        const char* line;
    };
    const Case cases[] = {{1, "Research cooldown 00:00:02"}, {3, "Research ready"}, {10, "Research ready"}};
    for (const auto& c : cases) {
        OceanWorld w;
        w.enterMap(kInfoNow);
        w.deliverText("opcode: 23 ret: 0 plans { plantype: 1 num: 1 } plancdtime: " + std::to_string(kInfoNow + 3));
        ASSERT_TRUE(AtlanticeJiCePanel::isopen());
        w.clockAt(kInfoNow + c.after);
        w.ocean().Tick();
        EXPECT_EQ(AtlanticeJiCePanel::panel()->lines[0].text, c.line) << c.after;
    }
    // Away from the map the step leaves the panel's countdown as it was drawn.
    OceanWorld w;
    w.room(kInfoNow);
    w.deliverText("opcode: 23 ret: 0 plans { plantype: 1 num: 1 } plancdtime: " + std::to_string(kInfoNow + 3));
    ASSERT_TRUE(AtlanticeJiCePanel::isopen());
    w.clockAt(kInfoNow + 1);
    w.ocean().Tick();
    EXPECT_EQ(AtlanticeJiCePanel::panel()->lines[0].text, "Research cooldown 00:00:03");
    EXPECT_EQ(sea::secondsLeft(kInfoNow + 3, kInfoNow + 5), 0) << "never below zero";
}

// The button `path` of the row whose line reads `text`, or nullptr.
engine::Button* rowButton(engine::Node& root, const std::string& text, const std::string& path) {
    if (auto* row = dynamic_cast<LayoutNode*>(&root)) {
        auto label = row->getChildAs<engine::Label>("txt_line");
        if (label && label->getString() == text) return dynamic_cast<engine::Button*>(row->findPath(path).get());
    }
    for (const auto& c : root.getChildren())
        if (auto* b = c ? rowButton(*c, text, path) : nullptr) return b;
    return nullptr;
}

TEST(OceanStratagems, APressUnderWayKeepsItsButtonOverTheSecondsStep) {
    InfoWorld w;
    long long now = kInfoNow;
    w.ocean().JiCe(23);
    w.answerSent(now);
    w.ocean().YanJiu(24, 1);
    w.answerSent(now);
    auto jc = AtlanticeJiCePanel::panel();
    ASSERT_NE(jc, nullptr);
    w.frame();
    auto* clear = rowButton(*jc->layout, "Research cooldown 00:10:00", "btn_1/btn");
    ASSERT_NE(clear, nullptr);
    const auto at = clear->convertToWorldSpace({clear->getContentSize().width / 2, clear->getContentSize().height / 2});
    w.engine->touch().touchBegan(at);
    w.second(now);
    EXPECT_EQ(rowButton(*jc->layout, "Research cooldown 00:09:59", "btn_1/btn"), clear) << "the row is relabelled in place";
    w.engine->touch().touchEnded(at);
    EXPECT_EQ(w.lastRequest().opcode(), 25) << "the clear pressed across the step";
}

TEST(OceanPortInfo, TheMapTakesNoPortTapsWhileItIsOpen) {
    for (const bool infoOpen : {true, false}) {
        InfoWorld w;
        if (infoOpen) AtlanticePortInFoPanel::open(2);
        auto* scene = AtlanticeBattleScene::current();
        ASSERT_NE(scene, nullptr);
        const auto at = scene->portScreenPoint(1);
        w.engine->touch().touchBegan(at);
        w.engine->touch().touchEnded(at);
        w.mapFrame();
        EXPECT_EQ(AtlanticeBattleScene::selectedPort(), infoOpen ? 0 : 1) << infoOpen;
    }
}

// The scouting report over the devserver's room: the port scouted, who holds
// it and the garrison the scouting counted (not what lies there later), then
// one line for each fleet lying there.
TEST(OceanScoutReport, NamesThePortItsHolderAndTheGarrisonSeenThenTheFleetsThere) {
    struct Case {
        int port;
        const char* holder;  // nullptr: held by no player
        long long garrison;
        std::size_t fleets;
    };
    const Case cases[] = {{5, "Admiral Reyes", 350, 0}, {3, nullptr, 200, 0}, {1, "Commander", 600, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        InfoWorld w;
        w.answer("opcode: 20 dstport: " + std::to_string(c.port), kInfoNow);
        const auto& scouts = w.ocean().data().scouts();
        ASSERT_GT(scouts.size(), 0);
        const std::string id = scouts[scouts.size() - 1].scoutinfoid();
        // The port's garrison moves on after the scouting; the report keeps what was seen.
        msg::DseOceanBattle refresh;
        refresh.set_opcode(13);
        *refresh.mutable_players() = w.ocean().data().players();
        *refresh.mutable_ports() = w.ocean().data().ports();
        for (auto& p : *refresh.mutable_ports())
            if (p.portid() == c.port) p.set_soldiernum(1);
        w.deliver(refresh);
        w.ocean().ACtionPortId = c.port;
        w.ocean().IsZhenCha = true;
        w.answer("opcode: 21 scoutdataid: '" + id + "'", kInfoNow);
        ASSERT_TRUE(AtlanticeZhenChaPanel::isOpen());
        const auto lines = w.lineTexts<AtlanticeZhenChaPanel>();
        ASSERT_EQ(lines.size(), 1 + c.fleets);
        const std::string name = AtlanticeBattleSystem::portName(c.port);
        EXPECT_EQ(lines[0], c.holder ? english("panel_AtlanticeZhenChaPanel_port", {name, std::string(c.holder), c.garrison})
                                     : english("panel_AtlanticeZhenChaPanel_port_unowned", {name, c.garrison}));
        for (std::size_t f = 1; f < lines.size(); ++f)
            EXPECT_EQ(lines[f], english("panel_AtlanticeJianDuiPanel_fleet", {static_cast<long long>(f), name, 3LL, 150LL}));
    }
}

}  // namespace
}  // namespace kh::test
