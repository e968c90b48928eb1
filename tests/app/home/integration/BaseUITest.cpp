// The home-port screen: construction and controls, the per-second refresh,
// first-open notices, side buttons, the drawer, the activity bars, the red
// dots and the month card, and the clean-up. Where the screen's own
// behaviour is tested, a control's record is a fixture of the test; where a
// control leads into a feature, the feature's own records are added.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "DrawnBoxes.h"
#include "WindowTextMetrics.h"
#include "app/kit/GlobalSystem.h"
#include "engine/ClippingNode.h"
#include "EnglishText.h"
#include "ContestsFake.h"
#include "TutorialFake.h"
#include "ActivitiesFake.h"
#include "app/ports/HubCards.h"
#include "SceneWorld.h"
#include "app/home/screens/WXGuanZhuPanel.h"
#include "app/models/EVENT_MAIN_UI_FALG.h"
#include "app/ports/contests/CombatHubOverContests.h"
#include "app/ports/home/EVENT_MONTH_CARD_REFRESH.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "TouchPress.h"
#include "engine/ClippingNode.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/ChengJiuSystem.h"
#include "app/campaign/FleetRaidSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/home/HomeControls.h"
#include "app/ports/HomeEntries.h"
#include "app/ports/StateChanges.h"
#include "app/ports/services/RadioMessage.h"
#include "app/services/ShopSystem.h"
#include "app/services/screens/PlayerServiceScreens.h"
#include "app/home/screens/ChoosePersonPanel.h"
#include "app/ports/services/BroadcastStarted.h"
#include "app/ports/HubList.h"
#include "app/base/ModeScreen.h"
#include "app/services/screens/SetAlarmPanel.h"
#include "app/base/SceneKit.h"
#include "app/kit/PlaceholderFrames.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace kh::test {
namespace {

using engine::Node;

TEST(BaseUIAmounts, ShortForms) {
    const std::pair<double, const char*> gold[] = {{999999, "999999"},       {1000000, "1000K"},
                                                   {1234567, "1234K"},       {999999999, "999999K"},
                                                   {1000000000, "1000M"},    {2345678901.0, "2345M"}};
    for (const auto& [g, t] : gold) EXPECT_EQ(BaseUI::goldText(g), t) << g;
    const std::pair<long long, const char*> gems[] = {{999999, "999999"}, {1000000, "1000K"}, {12345678, "12345K"},
                                                      {-1, "0"},          {0, "0"}};
    for (const auto& [c, t] : gems) EXPECT_EQ(BaseUI::gemText(c), t) << c;
}

class HomeScreen : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        w.setBuildings();
        w.setPlayer(level);
    }
    void build() {
        w.scenes().initBaseScene();
        w.frame();
        ui = BaseUI::getInstance();
        ASSERT_NE(ui, nullptr);
    }
    Node* at(const char* group, const char* path) { return ui->find(group, path); }
    std::string textOf(const char* group, const char* path) {
        auto* l = dynamic_cast<engine::Label*>(at(group, path));
        return l ? l->getString() : "<no label>";
    }
    bool visible(const char* group, const char* path) {
        Node* n = at(group, path);
        return n && n->isVisible();
    }
    // Open activities with catalogue entries (ids from 1).
    void openActivities(int n, std::function<std::array<int, 4>()> time = nullptr) {
        auto& s = w.ui();
        s.yy.getOpenList = [n] {
            std::vector<int> ids;
            for (int i = 1; i <= n; ++i) ids.push_back(i);
            return ids;
        };
        s.yy.getActivity = [this, time](int id) -> std::optional<ActivityEntry> {
            return ActivityEntry{"act" + std::to_string(id), "ui_main_activity_item.png", "ui_main_activity_item.png", time,
                                 [this, id] { opened.push_back(id); }};
        };
    }
    int level = 30;
    std::vector<int> opened;  // the activities the bar's buttons opened
    SceneWorld w;
    BaseUI* ui = nullptr;
};

TEST_F(HomeScreen, ShowsThePlayerFromTheModel) {
    PlayerOptData::instance().setServerTime(0);
    build();
    EXPECT_EQ(textOf("topLeft", "txt_userName"), "Captain");
    EXPECT_EQ(textOf("topLeft", "txt_user_lvl"), "30");
    EXPECT_EQ(textOf("topLeft", "txt_gold"), "1000");
    EXPECT_EQ(textOf("topLeft", "txt_gem"), "100");
    EXPECT_EQ(textOf("topLeft", "txt_oil"), "80/" + std::to_string(PlayerOptData::instance().getOilMax()));
    EXPECT_EQ(textOf("topLeft", "txt_servertime"), "1970-01-01 00:00:00");
    EXPECT_FALSE(visible("", "cursor"));  // the cursor gift is off
    // The tutorial's anchors.
    for (const char* path : {"btn_marine", "btn_campaign", "btn_ship", "btn_huodong", "btn_challenge"})
        EXPECT_NE(at("bottomRight", path), nullptr) << path;
    EXPECT_NE(at("bottomLeft", "btn_shop"), nullptr);
    EXPECT_NE(at("topLeft", "btn_limt_active"), nullptr);
}

// The bottom bars' captions are one size, inside the window: the shop's
// button is drawn larger than the others, its caption is not, so it sits
// on the line of the adviser's beside it, clear of the window's edge.
TEST_F(HomeScreen, TheBottomCaptionsAreOneSizeInsideTheWindow) {
    w.loadTexts();
    build();
    const engine::Rect adviser = at("bottomLeft", "btn_adviser/txt_name")->getCascadeBoundingBox();
    const std::pair<const char*, const char*> captions[] = {
        {"bottomLeft", "btn_shop/txt_name"},         {"bottomLeft", "btn_adviser/txt_name"},
        {"bottomRight", "btn_campaign/txt_name"},    {"bottomRight", "btn_marine/txt_name"},
        {"bottomRight", "btn_challenge/btn_name"},   {"bottomRight", "config_btn/name"},
    };
    for (const auto& [group, path] : captions) {
        SCOPED_TRACE(path);
        const engine::Rect box = at(group, path)->getCascadeBoundingBox();
        EXPECT_GE(box.getMinY(), 0.0f);
        EXPECT_NEAR(box.size.height, adviser.size.height, 0.5f);
        EXPECT_NEAR(box.size.width, adviser.size.width, 0.5f);
    }
    const engine::Rect shop = at("bottomLeft", "btn_shop/txt_name")->getCascadeBoundingBox();
    EXPECT_NEAR(shop.getMinY(), adviser.getMinY(), 0.5f) << "on the adviser's line";
}

// Each button of the bottom bars carries the caption of its own feature,
// right under its own picture, and its development picture is the same
// feature's icon, so a player never reads one button's caption under another's.
TEST_F(HomeScreen, EachBottomButtonIsCaptionedUnderItsOwnPicture) {
    w.loadTexts();
    build();
    struct Case {
        const char* group;
        const char* node;
        const char* button;
        const char* caption;
        const char* key;
    };
    const Case cases[] = {
        {"bottomRight", "btn_challenge", "btn", "btn_name", "panel_guard_biwu_btn_name_1"},
        {"bottomRight", "btn_ship", "btn", "btn_name", "btn_ship"},
        {"bottomRight", "bag_btn", "btn_paper", "txt_name", "btn_paper"},
        {"bottomRight", "btn_paper", "btn_warehouse", "txt_name", "btn_warehouse"},
        {"bottomRight", "btn_science", "btn_science", "txt_name", "btn_science"},
        {"bottomRight", "btn_marine", "btn_marine", "txt_name", "btn_marine"},
        {"bottomRight", "btn_campaign", "btn_campaign", "txt_name", "btn_campaign"},
        {"bottomRight", "btn_huodong", "btn", "name", "ui_main_activity"},
        {"bottomRight", "config_btn", "btn", "name", "ui_main_sys"},
        {"bottomLeft", "btn_shop", "btn_shop", "txt_name", "btn_shop"},
        {"bottomLeft", "btn_adviser", "btn_adviser", "txt_name", "panel_adviser_comment_1"},
        {"bottomLeft", "btn_assault", "btn_adviser", "txt_name", "panel_assault_title"},
    };
    auto path = [](const Case& c, const char* child) { return std::string(c.node) + "/" + child; };
    auto box = [&](const Case& c, const char* child) {
        Node* n = at(c.group, path(c, child).c_str());
        return n ? n->getCascadeBoundingBox() : engine::Rect();
    };
    auto distance = [](const engine::Rect& a, const engine::Rect& b) {
        return std::hypot(a.getMidX() - b.getMidX(), a.getMidY() - b.getMidY());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(path(c, c.button));
        const std::string caption = textOf(c.group, path(c, c.caption).c_str());
        EXPECT_EQ(caption, english(c.key));
        auto* button = dynamic_cast<engine::Button*>(at(c.group, path(c, c.button).c_str()));
        ASSERT_NE(button, nullptr);
        // Under its own picture: centred below it, and nearer to it than to
        // any other button of the bars.
        const engine::Rect art = box(c, c.button), words = box(c, c.caption);
        EXPECT_NEAR(words.getMidX(), art.getMidX(), 1.0f);
        EXPECT_LT(words.getMidY(), art.getMidY());
        for (const Case& other : cases) {
            if (&other == &c || std::string(other.group) != c.group) continue;
            EXPECT_LT(distance(words, art), distance(words, box(other, other.button))) << "closer to " << other.node;
        }
        // The development picture is the captioned feature's icon.
        ASSERT_TRUE(button->getRenderer() && button->getRenderer()->getSpriteFrame() &&
                    button->getRenderer()->getSpriteFrame()->texture);
        std::string frame = button->getRenderer()->getSpriteFrame()->texture->path();
        const std::string prefix = "placeholder:";
        ASSERT_TRUE(frame.starts_with(prefix)) << frame;
        frame = frame.substr(prefix.size());
        std::string lower = caption;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        const auto mine = PlaceholderFrames::iconOf(frame), named = PlaceholderFrames::iconOf(lower);
        ASSERT_TRUE(mine && named) << frame << " for " << caption;
        EXPECT_EQ(static_cast<std::uint32_t>(mine->glyph), static_cast<std::uint32_t>(named->glyph)) << frame;
    }
}

TEST_F(HomeScreen, ANegativeGemCountShowsZeroAndOneDialogThatCloses) {
    w.setPlayer(30, -1);
    build();
    EXPECT_EQ(textOf("topLeft", "txt_gem"), "0");
    auto& alerts = Alerts::instance();
    ASSERT_TRUE(alerts.dialogOpen());
    EXPECT_EQ(alerts.openRequest()->text, "alert_user_err");
    EXPECT_FALSE(alerts.openRequest()->keepOpen);
    ui->update();
    EXPECT_EQ(alerts.dialogs().size(), 1u);
    // The queue keeps moving: a later dialog shows once this one is closed.
    alerts.openDialog(AlertRequest::buttons("later", "ok", ""));
    alerts.pressOk();
    ASSERT_TRUE(alerts.dialogOpen());
    EXPECT_EQ(alerts.openRequest()->text, "later");
}

// One notice a build: with two due, the player reads the first; the second
// is dropped, not queued behind it, and neither comes back at the next build.
TEST_F(HomeScreen, OnlyTheFirstDueNoticeIsShownAndTheLaterOnesAreDropped) {
    std::vector<std::string> opened;
    ports::addHomeEntries({{.key = "paperAtlasNotice", .open = [&] { opened.push_back("paper"); }},
                           {.key = "captainAtlasNotice", .open = [&] { opened.push_back("cap"); }}});
    auto& texts = Config_LocaleText::instance().data;
    texts.set("panel_atlas_main_panel_buff_txt_show_18", "The ship atlas is open.");
    texts.set("panel_atlas_main_panel_buff_txt_show_21", "The captain atlas is open.");
    w.setPlayer(60);
    BaseUI::setOwnedPaperFirstFlag(false);
    BaseUI::setOwnedCapFirstFlag(false);
    // A notice whose feature is absent has no record, and is not shown.
    BaseUI::setOwnedMedalFirstFlag(false);
    build();
    auto& alerts = Alerts::instance();
    ASSERT_TRUE(alerts.dialogOpen());
    EXPECT_EQ(alerts.openRequest()->text, "The ship atlas is open.");
    EXPECT_EQ(alerts.waiting(), 0u) << "the captain atlas's notice is dropped";
    alerts.pressOk();
    EXPECT_EQ(opened, std::vector<std::string>{"paper"});
    EXPECT_FALSE(alerts.dialogOpen());
    build();
    EXPECT_FALSE(alerts.dialogOpen()) << "a dropped notice does not come back";
}

TEST_F(HomeScreen, ANoticeBelowItsLevelWaitsForALaterBuild) {
    ports::addHomeEntries({{.key = "paperAtlasNotice", .open = [] {}}});
    w.setPlayer(19);
    BaseUI::setOwnedPaperFirstFlag(false);
    build();
    EXPECT_FALSE(Alerts::instance().dialogOpen());
    w.setPlayer(20);
    build();
    EXPECT_TRUE(Alerts::instance().dialogOpen());
}

TEST_F(HomeScreen, CombatHubGatesAndRequestOrder) {
    w.addFeatureEntries();
    build();
    struct Case {
        const char* button;
        int level;
        std::vector<std::string> requests;
    };
    // (the arena entry's silent exercise data is the side modes' own request: none here)
    const Case cases[] = {
        {"btn_ship/btn", 14, {}},
        {"btn_ship/btn", 15,
         {"DcePlotCopyWarOpen", "DceShipList", "DceSoldierList", "DceGoldIslandOpen", "DceStageList", "DceEnterArena"}},
        {"btn_challenge/btn", 10, {}},
        {"btn_challenge/btn", 11, {"DcePlotCopyWarOpen", "DceShipList", "DceSoldierList", "DceStageList", "DceEnterArena"}},
    };
    for (const auto& c : cases) {
        w.setPlayer(c.level);
        w.clearCalls();
        SceneWorld::click(at("bottomRight", c.button));
        EXPECT_EQ(w.sent(), c.requests) << c.button << " at " << c.level;
        EXPECT_EQ(w.toasts().size(), c.requests.empty() ? 1u : 0u);
    }
    // The PvP list: the contests' cards and the ocean battle's are asked to
    // reopen the hub, and the arena, whose reply opens it, to open it.
    w.setPlayer(15);
    w.clearCalls();
    // A versus mode and a side mode whose data replies open the hub, as the
    // ocean battle's card is (the map wars are not in this world).
    std::vector<std::string> armed;
    for (const auto& [key, list] : {std::pair{"versusMode", ports::HubList::Versus}, std::pair{"sideMode", ports::HubList::Pve}}) {
        ports::HubCard card{key, list};
        card.opensOnReply = [&armed, k = std::string(key)] { armed.push_back(k); };
        ports::addHubCard(std::move(card));
    }
    auto& contests = ContestsFake::instance().places;
    contests.clear();
    SceneWorld::click(at("bottomRight", "btn_ship/btn"));
    EXPECT_FALSE(ActiveGamePanel::isPVE);
    EXPECT_EQ(contests.of<ports::CombatHubOverContests>(),
              std::vector<ports::CombatHubOverContests>{{.everyContest = true}});
    EXPECT_EQ(armed, std::vector<std::string>{"versusMode"}) << "only the versus list's modes";
}

TEST_F(HomeScreen, BarButtonsFoldOneBarAndUnfoldTheOther) {
    openActivities(3);
    build();
    auto& s = w.ui();
    EXPECT_FALSE(s.limitUnfolded);
    EXPECT_FALSE(s.kfUnfolded);
    s.kfUnfolded = true;
    SceneWorld::click(at("topLeft", "btn_limt_active/btn"));
    EXPECT_FALSE(s.kfUnfolded);
    EXPECT_TRUE(s.limitUnfolded);
    EXPECT_TRUE(visible("topLeft", "list_bg"));
    EXPECT_TRUE(w.tutorial->has("LimitBarToggled"));
    SceneWorld::click(at("topLeft", "btn_limt_active/btn"));
    EXPECT_FALSE(s.limitUnfolded);
    EXPECT_FALSE(visible("topLeft", "list_bg"));
}

namespace {

// A bar button a player sees whole: shown, and not cut by the clipped strip
// of the running fourth row.
bool showsWhole(Node& b) {
    Node* art = dynamic_cast<LayoutNode*>(&b)->getChild("btn").get();
    if (!b.isVisible() || art == nullptr) return false;
    const engine::Rect box = art->getCascadeBoundingBox();
    const engine::Rect drawn = engine::drawnPart(*art, box);
    return drawn.size.width >= box.size.width - 0.5f && drawn.size.height >= box.size.height - 0.5f;
}

}  // namespace

TEST_F(HomeScreen, ActivityBarLayout) {
    build();
    auto& s = w.ui();
    const float x0 = at("topLeft", "btn_limt_active")->getPositionX();
    struct Case {
        int n;
        float width;
        int rows;
    };
    // The screen in the top-left group's coordinates.
    Node* group = at("topLeft", "list_bg")->getParent();
    const engine::Vec2 lo = group->convertToNodeSpace({0, 0});
    const engine::Vec2 hi = group->convertToNodeSpace({engine::Director::kDesignSize.width, engine::Director::kDesignSize.height});
    const engine::Rect screen(lo.x, std::min(lo.y, hi.y), hi.x - lo.x, std::abs(hi.y - lo.y));
    auto art = [](Node& b) { return dynamic_cast<LayoutNode*>(&b)->getChild("btn")->getCascadeBoundingBox(); };
    for (const Case c : {Case{1, 105, 1}, Case{7, 735, 1}, Case{8, 735, 2}, Case{30, 735, 4}, Case{42, 735, 4}, Case{90, 735, 4}}) {
        SCOPED_TRACE(c.n);
        openActivities(c.n);
        BaseUI::resetActivityPos(true);
        BaseUI::updateLimitActivity();
        ASSERT_EQ(s.limitButtons.size(), static_cast<std::size_t>(c.n));
        Node* bg = at("topLeft", "list_bg");
        EXPECT_FLOAT_EQ(bg->getContentSize().width, c.width);
        EXPECT_EQ(visible("topLeft", "list_bg2"), c.rows >= 2);
        EXPECT_EQ(visible("topLeft", "list_bg5"), c.rows >= 4);
        EXPECT_TRUE(s.limitExtraRows.empty()) << "four rows at most";
        if (c.n == 1) {
            EXPECT_FLOAT_EQ(s.limitButtons[0]->getPositionX(), x0 - 57.5f);
        }
        // Every row lies on the screen.
        for (std::size_t k = 0; k < static_cast<std::size_t>(c.rows); ++k) {
            Node* row = at("topLeft", std::array{"list_bg", "list_bg2", "list_bg3", "list_bg5"}[k]);
            const engine::Rect box = row->getBoundingBox();
            EXPECT_GE(box.getMinX(), lo.x) << " row " << k;
            EXPECT_LE(box.getMaxX(), hi.x) << " row " << k;
            EXPECT_GE(box.getMinY(), lo.y) << " row " << k;
            EXPECT_TRUE(row->isVisible()) << " row " << k;
        }
        if (c.n == 8) {
            EXPECT_FLOAT_EQ(s.limitButtons[7]->getPositionX(), bg->getPositionX() - 735.0f / 2 + 105 - 110);
            EXPECT_FLOAT_EQ(s.limitButtons[7]->getPositionY(), at("topLeft", "list_bg2")->getPositionY() + 58);
        }
        if (c.n >= 30) {
            // From the 22nd on, the buttons run on in the fourth row.
            Node* row4 = at("topLeft", "list_bg5");
            EXPECT_FLOAT_EQ(s.limitButtons[29]->getPositionX(), bg->getPositionX() - 735.0f / 2 + 105 * 9 - 110);
            EXPECT_FLOAT_EQ(s.limitButtons[29]->getPositionY(), row4->getPositionY() + 58);
            EXPECT_FLOAT_EQ(s.limitButtons[21]->getPositionY(), row4->getPositionY() + 58);
        }
        if (c.n <= 28) {
            EXPECT_FLOAT_EQ(bg->getPositionY(), -260) << c.n << ": the rows hang below the bar button";
        }
        // No button covers another or the bar button, and none shown is cut
        // by the screen's edge.
        const engine::Rect button = at("topLeft", "btn_limt_active/btn")->getCascadeBoundingBox();
        std::vector<engine::Rect> shown;
        for (auto& b : s.limitButtons) {
            if (!showsWhole(*b)) continue;
            const engine::Rect a = art(*b);
            EXPECT_FALSE(a.intersectsRect(button));
            EXPECT_GE(a.getMinX(), 0);
            EXPECT_GE(a.getMinY(), 0);
            EXPECT_LE(a.getMaxX(), engine::Director::kDesignSize.width + 0.5f);
            for (const auto& o : shown) EXPECT_FALSE(a.intersectsRect(o) && a.intersection(o).size.width > 1 && a.intersection(o).size.height > 1);
            shown.push_back(a);
        }
        EXPECT_GE(shown.size(), std::min<std::size_t>(static_cast<std::size_t>(c.n), 28u));
    }
    (void)screen;
}

// With more activities than the fourth row shows, a finger drags that row
// sideways to its last button, which a tap then opens; the drag itself opens
// nothing.
TEST_F(HomeScreen, TheFourthRowOfAFullBarIsDraggedToItsLastButton) {
    build();
    auto& s = w.ui();
    openActivities(90);
    BaseUI::resetActivityPos(true);
    BaseUI::updateLimitActivity();
    ASSERT_EQ(s.limitButtons.size(), 90u);
    Node* last = s.limitButtons.back().get();
    auto btn = [](Node& b) { return dynamic_cast<LayoutNode*>(&b)->getChild("btn"); };
    ASSERT_NE(dynamic_cast<engine::ClippingNode*>(last->getParent()), nullptr)
        << "the running row is a clipped strip, as every list a finger drags";
    ASSERT_FALSE(showsWhole(*last)) << "the last button lies beyond the strip at first";
    EXPECT_TRUE(showsWhole(*s.limitButtons[21]));
    {
        // Where the cut-off button stands, beyond the strip, a tap reaches other controls, not it.
        const engine::Rect a = btn(*last)->getCascadeBoundingBox();
        w.engine->touch().touchBegan({a.getMidX(), a.getMidY()});
        w.engine->touch().touchEnded({a.getMidX(), a.getMidY()});
        w.frame();
        EXPECT_TRUE(opened.empty()) << "a button cut off by the strip takes no touch";
    }
    const engine::Rect row4 = at("topLeft", "list_bg5")->getCascadeBoundingBox();
    for (int pass = 0; pass < 40 && !showsWhole(*last); ++pass) {
        // Each drag begins on a button of the row.
        const engine::Rect from = btn(*s.limitButtons[21 + static_cast<std::size_t>(pass) % 5])->getCascadeBoundingBox();
        engine::Vec2 p{std::max(row4.getMidX(), from.getMidX()), row4.getMidY()};
        w.engine->touch().touchBegan(p);
        for (int k = 0; k < 10; ++k) {
            p.x -= 40;
            w.engine->touch().touchMoved(p);
            w.frame();
        }
        w.engine->touch().touchEnded(p);
        w.frame();
    }
    ASSERT_TRUE(showsWhole(*last)) << "the drag brings the last button into view";
    EXPECT_TRUE(opened.empty()) << "a drag is no tap";
    EXPECT_FALSE(showsWhole(*s.limitButtons[21])) << "the row's first buttons left the strip";
    EXPECT_TRUE(showsWhole(*s.limitButtons[0])) << "the first rows stay";
    const engine::Rect a = btn(*last)->getCascadeBoundingBox();
    w.engine->touch().touchBegan({a.getMidX(), a.getMidY()});
    w.engine->touch().touchEnded({a.getMidX(), a.getMidY()});
    w.frame();
    EXPECT_EQ(opened, std::vector<int>{90});
}

// A touch on any of the four rows, beside their buttons, stops at the bar:
// nothing of the home port beneath it is pressed.
TEST_F(HomeScreen, EveryRowOfTheBarKeepsItsTouchesFromThePortBeneath) {
    build();
    openActivities(30);
    BaseUI::resetActivityPos(true);
    BaseUI::updateLimitActivity();
    int beneath = 0;
    auto probe = Node::create();
    engine::TouchListener l;
    l.hitTest = false;
    l.onBegan = [&beneath](const engine::Touch&) {
        ++beneath;
        return false;
    };
    probe->addTouchListener(std::move(l));
    w.engine->director().getRunningScene()->addChild(probe, -1000);
    for (const char* row : {"list_bg", "list_bg2", "list_bg3", "list_bg5"}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(visible("topLeft", row));
        // Below the row's buttons, which stand on its upper part.
        const engine::Rect box = at("topLeft", row)->getCascadeBoundingBox();
        const engine::Vec2 p{box.getMidX(), box.getMinY() + 10};
        const int before = beneath;
        w.engine->touch().touchBegan(p);
        w.engine->touch().touchEnded(p);
        w.frame();
        EXPECT_EQ(beneath, before) << "the touch went through the row";
    }
    EXPECT_TRUE(opened.empty());
    probe->removeFromParent();
}

TEST(LimitBarPlacement, KeepsTheRowsOnScreen) {
    using Area = BaseUI::LimitBarArea;
    struct Case {
        const char* what;
        std::size_t rows;
        float width;
        float screenWidth, screenHeight;
        float centreX, firstRowY, pitch;
    };
    // A screen whose top-left corner is the origin; the button at (130, -175).
    const Case cases[] = {
        {"one short row on its button", 1, 210, 1136, 640, 130, -260, 85},
        {"a wide row moves in from the left edge", 2, 735, 1136, 640, 367.5f, -260, 85},
        {"a screen narrower than a row centres it", 2, 735, 600, 640, 300, -260, 85},
        {"six rows lift beside the button", 6, 735, 1136, 640, 175 + 367.5f + 5, -172.5f, 85},
        {"rows that do not fit below the header close up", 8, 735, 1136, 640, 547.5f, -151.5f, 446.0f / 7},
    };
    for (const Case& c : cases) {
        Area a;
        a.screen = engine::Rect(0, -c.screenHeight, c.screenWidth, c.screenHeight);
        a.button = engine::Rect(85, -221, 90, 81);
        a.ceiling = -109;
        a.firstRowY = -260;
        const auto p = BaseUI::placeLimitBar(c.rows, c.width, 130, a);
        EXPECT_FLOAT_EQ(p.centreX, c.centreX) << c.what;
        EXPECT_FLOAT_EQ(p.firstRowY, c.firstRowY) << c.what;
        EXPECT_FLOAT_EQ(p.pitch, c.pitch) << c.what;
        EXPECT_GE(p.rowY(c.rows - 1) - 42.5f, -c.screenHeight) << c.what;
    }
}

TEST_F(HomeScreen, ActivityCountdowns) {
    std::array<int, 4> left{10, 0, 0, 0};
    openActivities(1, [&] { return left; });
    build();
    BaseUI::resetActivityPos(true);
    BaseUI::updateLimitActivity();
    auto* item = dynamic_cast<LayoutNode*>(w.ui().limitButtons.at(0).get());
    ASSERT_NE(item, nullptr);
    auto label = [&](const char* n) { return dynamic_cast<engine::Label*>(item->getChild(n).get()); };
    EXPECT_EQ(label("dayLast")->getString(), "panel_reward_txt_yyhd_7    panel_reward_txt_yyhd_6");
    EXPECT_EQ(label("day")->getString(), "10");
    left = {9, 0, 0, 0};
    BaseUI::updateLimitActivity();
    EXPECT_EQ(label("dayLast")->getString(), "panel_reward_txt_yyhd_7   panel_reward_txt_yyhd_6");
    left = {0, 5, 3, 9};
    BaseUI::updateLimitActivity();
    EXPECT_FALSE(label("day")->isVisible());
    EXPECT_EQ(label("timeLast")->getString(), "05:03:09");
    openActivities(1);  // no countdown
    BaseUI::updateLimitActivity();
    EXPECT_FALSE(label("timeLast")->isVisible());
    EXPECT_FALSE(label("dayLast")->isVisible());
}

// A countdown of days on a bar entry reads its count in the gap of its
// line, one day as "day".
TEST_F(HomeScreen, ABarCountdownReadsDayForOneDayAndDaysForMore) {
    loadShippedTexts({"panel_reward_txt_yyhd"});
    std::array<int, 4> left{};
    openActivities(1, [&] { return left; });
    build();
    BaseUI::resetActivityPos(true);
    const struct {
        int days;
        std::string line;  // with the count's gap
    } cases[] = {
        {12, "Ends in    days"},
        {3, "Ends in   days"},
        {1, "Ends in   day"},
    };
    for (const auto& c : cases) {
        left = {c.days, 0, 0, 0};
        BaseUI::updateLimitActivity();
        auto* item = dynamic_cast<LayoutNode*>(w.ui().limitButtons.at(0).get());
        ASSERT_NE(item, nullptr);
        auto label = [&](const char* n) { return dynamic_cast<engine::Label*>(item->getChild(n).get()); };
        EXPECT_EQ(label("dayLast")->getString(), c.line) << c.days;
        EXPECT_EQ(label("day")->getString(), std::to_string(c.days));
    }
}

// A bar entry's long name keeps to its place on the picture, above its
// countdown: it is set smaller where it would take more lines than the place holds.
TEST_F(HomeScreen, ALongBarEntryNameKeepsToItsPlace) {
    // Measured as a window draws it.
    auto* headless = dynamic_cast<engine::HeadlessBackend*>(&w.engine->backend());
    ASSERT_NE(headless, nullptr);
    headless->setTextMetrics(windowTextMetrics());
    auto& s = w.ui();
    s.yy.getOpenList = [] { return std::vector<int>{1}; };
    s.yy.getActivity = [](int) -> std::optional<ActivityEntry> {
        return ActivityEntry{"Double coins and experience", "ui_main_activity_item.png", "ui_main_activity_item.png",
                             [] { return std::array<int, 4>{3, 0, 0, 0}; }, nullptr};
    };
    build();
    BaseUI::resetActivityPos(true);
    BaseUI::updateLimitActivity();
    auto* item = dynamic_cast<LayoutNode*>(w.ui().limitButtons.at(0).get());
    ASSERT_NE(item, nullptr);
    auto name = item->getChildAs<engine::Label>("name");
    auto countdown = item->getChildAs<engine::Label>("dayLast");
    ASSERT_TRUE(name && countdown);
    const engine::Rect place = drawn::contentBox(*name);
    for (const auto& line : drawn::lines(*name)) {
        EXPECT_TRUE(line.getMinY() >= place.getMinY() - 0.5f && line.getMaxY() <= place.getMaxY() + 0.5f) << drawn::describe(line);
        for (const auto& c : drawn::lines(*countdown)) EXPECT_FALSE(drawn::over(line, c)) << drawn::describe(line);
    }
    EXPECT_FALSE(name->layout().truncated) << "the whole name, smaller";
}

TEST_F(HomeScreen, ABarWhoseListEmptiedShowsNewDataAgain) {
    openActivities(2);
    build();
    auto& s = w.ui();
    BaseUI::resetActivityPos(true);
    BaseUI::updateLimitActivity();
    ASSERT_EQ(s.limitButtons.size(), 2u);
    openActivities(0);
    BaseUI::updateLimitActivity();
    EXPECT_TRUE(s.limitButtons.empty());
    EXPECT_FALSE(visible("topLeft", "list_bg"));
    openActivities(3);
    ui->update();  // the next refresh
    EXPECT_EQ(s.limitButtons.size(), 3u);
    EXPECT_TRUE(visible("topLeft", "list_bg"));
}

TEST_F(HomeScreen, IdsWithoutACatalogueEntryAreSkipped) {
    build();
    auto& s = w.ui();
    s.yy.getOpenList = [] { return std::vector<int>{35, 41, 47}; };
    s.yy.getActivity = [](int id) -> std::optional<ActivityEntry> {
        if (id != 41) return std::nullopt;
        return ActivityEntry{"forty-one", "a.png", "a.png", nullptr, nullptr};
    };
    BaseUI::resetActivityPos(true);
    BaseUI::updateLimitActivity();
    EXPECT_EQ(s.limitButtons.size(), 1u);
    EXPECT_EQ(s.limitOpenList, std::vector<int>{41});
}

TEST_F(HomeScreen, CrossServerBarShrinks) {
    build();
    auto& s = w.ui();
    int n = 3;
    s.kf.getOpenList = [&] {
        std::vector<int> ids;
        for (int i = 1; i <= n; ++i) ids.push_back(i);
        return ids;
    };
    s.kf.getActivity = [](int) -> std::optional<ActivityEntry> { return ActivityEntry{"kf", "a.png", "a.png", nullptr, nullptr}; };
    BaseUI::resetKFActivityPos(true);
    BaseUI::updateKFLimitActivity();
    ASSERT_EQ(s.kfButtons.size(), 3u);
    EXPECT_FLOAT_EQ(at("topLeft", "list_bg4")->getContentSize().width, 390);
    n = 1;
    BaseUI::updateKFLimitActivity();
    EXPECT_EQ(s.kfButtons.size(), 1u);
    EXPECT_FLOAT_EQ(at("topLeft", "list_bg4")->getContentSize().width, 130);
    BaseUI::RefreshHuoDongPos();
    EXPECT_TRUE(visible("topLeft", "btn_kf_active"));
}

// The cross-server bar is centred on its toggle: full (one row of seven, two
// rows of fourteen), with the online gift before it in the icon row or not,
// its rows and buttons lie inside the window, left of the side buttons.
TEST_F(HomeScreen, TheFullCrossServerBarLiesInsideTheWindow) {
    build();
    auto& s = w.ui();
    std::size_t n = 7;
    s.kf.getOpenList = [&] {
        std::vector<int> ids;
        for (std::size_t i = 1; i <= n; ++i) ids.push_back(static_cast<int>(i));
        return ids;
    };
    s.kf.getActivity = [](int) -> std::optional<ActivityEntry> { return ActivityEntry{"kf", "a.png", "a.png", nullptr, nullptr}; };
    const float width = engine::Engine::current().director().getVisibleSize().width;
    const engine::Rect side = at("topRight", "btn_award_center/btn")->getCascadeBoundingBox();
    for (const int regDay : {8, 2})
        for (const std::size_t count : {7u, 14u}) {
            SCOPED_TRACE(std::to_string(count) + " buttons, registration day " + std::to_string(regDay));
            n = count;
            PlayerOptData::instance().setRegDayCount(regDay);
            BaseUI::resetKFActivityPos(true);
            BaseUI::updateKFLimitActivity();
            BaseUI::RefreshHuoDongPos();
            BaseUI::resetKFActivityPos(true);
            ASSERT_EQ(s.kfButtons.size(), count);
            std::vector<engine::Rect> boxes{at("topLeft", "list_bg4")->getCascadeBoundingBox()};
            if (count > 7) boxes.push_back(at("topLeft", "list_bg6")->getCascadeBoundingBox());
            for (auto& b : s.kfButtons) boxes.push_back(b->getCascadeBoundingBox());
            for (const auto& box : boxes) {
                EXPECT_GE(box.getMinX(), 0.0f) << "the cross-server bar runs past the window's left edge";
                EXPECT_LE(box.getMaxX(), std::min(width, side.getMinX())) << "the cross-server bar runs under the side buttons";
            }
        }
}

TEST_F(HomeScreen, SideIconsPackIntoTheSlots) {
    // The guild battle runs: its icon's record shows it.
    ports::addHomeEntries(
        {{.key = "guildBattleShown", .visible = [] { return true; }, .redraw = ports::HomeRedraw::EverySecond}});
    build();
    auto& s = w.ui();
    PlayerOptData::instance().setRegDayCount(8);
    ui->update();
    EXPECT_FALSE(visible("topLeft", "btn_zaixian"));
    EXPECT_FLOAT_EQ(at("topLeft", "btn_limt_active")->getPositionX(), s.iconSlots[0]);
    EXPECT_FLOAT_EQ(at("topLeft", "btn_guildBattle")->getPositionX(), s.iconSlots[1]);
    // The online gift due in 26 hours shows 02:00:00.
    PlayerOptData::instance().setRegDayCount(2);
    const long long now = PlayerOptData::instance().getOldServerTime();
    PlayerOptData::instance().setplayerwealtime(static_cast<int>(now + 26 * 3600));
    PlayerOptData::instance().setplayergiftid(3);
    ui->update();
    EXPECT_TRUE(visible("topLeft", "btn_zaixian"));
    EXPECT_EQ(textOf("topLeft", "btn_zaixian/timeLast"), "02:00:00");
    EXPECT_FLOAT_EQ(at("topLeft", "btn_zaixian")->getPositionX(), s.iconSlots[0]);
}

TEST_F(HomeScreen, ReportIconsCentredOnTheirNode) {
    // New reports of kinds 1, 3 and 5; kind 2's record has none, kind 4 none at all.
    for (int kind : {1, 2, 3, 5})
        ports::addHomeEntries({{.key = "battleReports" + std::to_string(kind),
                                .visible = [kind] { return kind != 2; },
                                .redraw = ports::HomeRedraw::WhenAsked}});
    build();
    Node* row = at("", "zb_node")->getChildByName("zb_row");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getChildrenCount(), 3u);
    EXPECT_FLOAT_EQ(row->getPositionX(), -100);
    EXPECT_FLOAT_EQ(row->getPositionY(), -170);
    EXPECT_FLOAT_EQ(row->getChildren()[2]->getPositionX(), 200);
    w.scenes().initCampBattleScene();
    BaseUI::initZBIcon();  // no screen: nothing
    BaseUI::initChat();
}

TEST_F(HomeScreen, DrawerAndItsDots) {
    w.addFeatureEntries();
    auto& f = w.flags();
    f.setMailUseFlag(true);
    build();
    const char* mailDot = "gongneng_btn/hav_flag_2";
    const char* summary = "sys_btn/hav_flag_7";
    dispatchGameEvent(EventDefines::EVENT_MAIN_UI_FALG{});
    EXPECT_TRUE(visible("bottomRight", summary));
    EXPECT_FALSE(visible("bottomRight", mailDot));
    SceneWorld::click(at("bottomRight", "sys_btn/open_btn/btn"));
    EXPECT_TRUE(visible("bottomRight", "gongneng_btn/mail_btn"));
    EXPECT_TRUE(visible("bottomRight", mailDot));
    EXPECT_FALSE(visible("bottomRight", "sys_btn/jg_btn"));
    EXPECT_FALSE(visible("bottomRight", "gongneng_btn/gl_btn"));
    // A friend request while open shows its dot at once.
    f.setFriendUseFlag(true);
    dispatchGameEvent(EventDefines::EVENT_MAIN_UI_FALG{});
    EXPECT_TRUE(visible("bottomRight", "sys_btn/hav_flag_8"));
    SceneWorld::click(at("bottomRight", "sys_btn/open_btn/btn"));
    EXPECT_FALSE(visible("bottomRight", "gongneng_btn/mail_btn"));
    EXPECT_FALSE(visible("bottomRight", mailDot));
    EXPECT_FALSE(visible("bottomRight", "sys_btn/hav_flag_8"));
    EXPECT_TRUE(visible("bottomRight", summary));
}

TEST_F(HomeScreen, DrawerGatesAndReviewMode) {
    w.addFeatureEntries();
    auto& g = w.set.add<StartupGlobals>();
    g.ClientBuild = 20;
    g.ServerBuild = 10;
    build();
    SceneWorld::click(at("bottomRight", "sys_btn/open_btn/btn"));
    struct Case {
        const char* button;
        int level;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"sys_btn/friends_btn/btn", 19, {"Opens at level 20"}},
        {"sys_btn/btn_dec/btn", 39, {"Decorations open at level 40"}},
    };
    loadShippedTexts({"ui_main_function_scientific", "btn_dec_tips"});
    for (const auto& c : cases) {
        w.setPlayer(c.level);
        w.clearCalls();
        SceneWorld::click(at("bottomRight", c.button));
        EXPECT_EQ(w.fakeCalls(), std::vector<std::string>{}) << c.button;
        EXPECT_TRUE(w.sent().empty()) << c.button;
        EXPECT_EQ(w.toasts(), c.calls) << c.button;
    }
    // In the review mode the ranking's place opens the notices, not the ranking.
    w.sink->sent.clear();
    SceneWorld::click(at("bottomRight", "gongneng_btn/paihang_btn/btn"));
    EXPECT_TRUE(NoticePanel::isOpen());
    EXPECT_TRUE(w.sink->sent.empty()) << "the ranking asks for its lists";
    EXPECT_EQ(textOf("bottomRight", "gongneng_btn/paihang_btn/name"), "panel_system_seting_text_gonggao");
    EXPECT_TRUE(BaseUI::CheckIsInView());
}

TEST_F(HomeScreen, SideButtonsPlacement) {
    auto& s = w.ui();
    auto& p = PlayerOptData::instance();
    // No month card, awards waiting: the award centre in the month card's place.
    BaseUI::onAward(true);
    build();
    const engine::Vec2 monthPlace = at("topRight", "btn_month")->getPosition();
    EXPECT_FALSE(visible("topRight", "btn_month"));
    EXPECT_TRUE(visible("topRight", "btn_award_center"));
    EXPECT_FLOAT_EQ(at("topRight", "btn_award_center")->getPositionY(), monthPlace.y);
    // Month card shown, awards waiting, welfare on.
    p.setmonthcardcheck(1);
    ports::addHomeEntries(
        {{.key = "rushHourShown", .visible = [] { return true; }, .redraw = ports::HomeRedraw::EverySecond}});
    build();
    ui->update();
    EXPECT_TRUE(visible("topRight", "btn_month"));
    EXPECT_FLOAT_EQ(at("topRight", "btn_award_center")->getPositionY(), s.posAward->y);
    EXPECT_TRUE(visible("topRight", "btn_rushhour"));
    EXPECT_FLOAT_EQ(at("topRight", "btn_rushhour")->getPositionY(), s.posGuanzhu->y);
    // No month card, no awards, welfare on: the rush hour in the month card's place.
    p.setmonthcardcheck(0);
    BaseUI::onAward(false);
    build();
    ui->update();
    EXPECT_FALSE(visible("topRight", "btn_award_center"));
    EXPECT_FLOAT_EQ(at("topRight", "btn_rushhour")->getPositionY(), monthPlace.y);
}

// The follow button stands while the follow award is switched on, for a
// commander above level 9 whose award waits and whom no tutorial leads; its
// tap tells the server (but on the channels that take no such report) and
// opens the follow screen.
TEST_F(HomeScreen, TheFollowButtonStandsOnlyWhileItsAwardWaitsAndOpensTheFollowScreen) {
    struct Case {
        const char* what;
        bool on;
        int level, award;
        bool tutorial, shown;
    } cases[] = {
        {"all met", true, 10, 1, false, true},
        {"switched off", false, 10, 1, false, false},
        {"level 9", true, 9, 1, false, false},
        {"award taken", true, 10, 0, false, false},
        {"a tutorial runs", true, 10, 1, true, false},
    };
    auto& activities = ActivitiesFake::instance();
    auto& p = PlayerOptData::instance();
    for (const auto& c : cases) {
        activities.answer("getGuanzhuIsOpenFlag", c.on);
        p.setLevel(c.level);
        p.setpromoteaward(c.award);
        w.tutorial->answer("isRun", c.tutorial);
        build();
        ui->update();
        EXPECT_EQ(visible("topRight", "btn_guanzhu"), c.shown) << c.what;
    }
    w.tutorial->answer("isRun", false);
    activities.answer("getGuanzhuIsOpenFlag", true);
    p.setLevel(10);
    p.setpromoteaward(1);
    struct Tap {
        int channel;
        std::vector<std::string> sent;
    } taps[] = {
        {Channels::DRUV_LOCAL_SERVER + 1, {"DcePromoteAward"}},
        {Channels::APPSTORE_SERVER, {}},
        {Channels::TENCETN_SERVER, {}},
        {Channels::DRUV_LOCAL_SERVER, {}},
    };
    for (const auto& t : taps) {
        StartupGlobals::instance().LOGIN_CHANNEL = t.channel;
        build();
        ui->update();
        ASSERT_TRUE(visible("topRight", "btn_guanzhu")) << t.channel;
        ASSERT_NE(at("topRight", "btn_guanzhu/btn"), nullptr);
        w.clearCalls();
        SceneWorld::click(at("topRight", "btn_guanzhu/btn"));
        EXPECT_EQ(w.sent(), t.sent) << t.channel;
        EXPECT_TRUE(WXGuanZhuPanel::isOpen()) << t.channel;
        WXGuanZhuPanel::close();
    }
}

TEST_F(HomeScreen, AwardChangesShowOnTheNextRefresh) {
    build();
    BaseUI::onAward(true);
    BaseUI::onAward(true);
    EXPECT_FALSE(visible("topRight", "btn_award_center"));
    ui->update();
    EXPECT_TRUE(visible("topRight", "btn_award_center"));
    BaseUI::onAward(false);
    BaseUI::onAward(true);
    BaseUI::onAward(false);
    ui->update();
    EXPECT_FALSE(visible("topRight", "btn_award_center"));
}

TEST_F(HomeScreen, MonthCardCountdown) {
    auto& p = PlayerOptData::instance();
    p.setTimeZone(0);
    p.setServerTime(1709251200LL + 18 * 3600 + 30 * 60 + 15);
    p.setMonthCardDate(1);
    build();
    auto* countdown = dynamic_cast<engine::Label*>(at("topRight", "btn_month")->getChildByTag(111));
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->getString(), "05:29:44");
    p.setMonthCardDate(5);
    BaseUI::ShowMonthCanUse();
    countdown = dynamic_cast<engine::Label*>(at("topRight", "btn_month")->getChildByTag(111));
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->getString(), "panel_month_card_time_2");
    p.setMonthCardDate(6);
    BaseUI::ShowMonthCanUse();
    EXPECT_EQ(at("topRight", "btn_month")->getChildByTag(111), nullptr);
}

// The features' dots, redrawn when a feature asks for its key (as their
// replies and controllers do), and the displays of the player.
// Each red dot of the bottom bars lies on the top-right corner of the button
// whose news it tells, nearer to it than to any other button.
TEST_F(HomeScreen, EachDotSitsOnTheButtonItTellsOf) {
    build();
    const std::pair<const char*, const char*> cases[] = {
        {"hav_flag_1", "btn_huodong/btn"},         // the activities
        {"hav_flag_2", "btn_paper/btn_warehouse"},  // the bag
        {"hav_flag_3", "btn_science/btn_science"},  // the parts
        {"hav_flag_4", "btn_marine/btn_marine"},    // the fleet
        {"hav_flag_5", "btn_challenge/btn"},        // the PvE modes
    };
    const char* buttons[] = {"btn_huodong/btn",       "config_btn/btn",          "btn_campaign/btn_campaign",
                             "btn_marine/btn_marine", "btn_science/btn_science", "btn_paper/btn_warehouse",
                             "bag_btn/btn_paper",     "btn_ship/btn",            "btn_challenge/btn"};
    for (const auto& [dot, button] : cases) {
        Node* d = at("bottomRight", dot);
        ASSERT_NE(d, nullptr) << dot;
        const engine::Rect box = at("bottomRight", button)->getCascadeBoundingBox();
        const engine::Vec2 p = d->getParent()->convertToWorldSpace(d->getPosition());
        EXPECT_TRUE(box.containsPoint(p) && p.x > box.getMidX() && p.y > box.getMidY())
            << dot << " at " << p.x << "," << p.y << " is not on the top-right corner of " << button;
        for (const char* other : buttons) {
            const engine::Rect o = at("bottomRight", other)->getCascadeBoundingBox();
            if (std::string(other) == button) continue;
            EXPECT_GT(std::hypot(o.getMidX() - p.x, o.getMidY() - p.y), std::hypot(box.getMidX() - p.x, box.getMidY() - p.y))
                    << dot << " is nearer to " << other;
        }
    }
}

TEST_F(HomeScreen, RedDotsAndDisplays) {
    w.addFeatureEntries();
    auto& raid = w.set.add<FleetRaidSystem>();
    auto& tasks = w.set.add<DayMissionSystem>();
    auto& achievements = w.set.add<ChengJiuSystem>();
    build();
    auto& f = w.flags();
    // Each state is told by its owner's name; the port redraws the controls that show it.
    auto tell = [](const char* state) { dispatchGameEvent(ports::StateChanged{state}); };
    struct Case {
        std::function<void(bool)> set;
        const char* state;
        const char* key;
    };
    const Case cases[] = {
        {[&](bool v) { f.setBagUseFlag(v); }, "bag", "bottomRight/hav_flag_2"},
        {[&](bool v) { f.setPartUseFlag(v); }, "parts", "bottomRight/hav_flag_3"},
        {[&](bool v) { f.setSoldierUseFlag(v); }, "fleetPositions", "bottomRight/hav_flag_4"},
        {[&](bool v) { f.setAirplanestageFlag(v); }, "oilFieldAttacks", "bottomRight/hav_flag_5"},
        {[&](bool v) { f.setDecUseFlag(v); }, "medals", "bottomRight/sys_btn/hav_flag_9"},
        {[&](bool v) { f.setShopUseFlag(v); }, "shopActivities", "bottomLeft/shop_flag"},
        {[&](bool v) { f.setMilitaryUseFlag(v); }, "militaryRank", "topLeft/btn_junxian/vip_img"},
        {[&](bool v) { f.setActivityYYHDUseFlag(v); }, "shareReward", "bottomRight/hav_flag_1"},
    };
    for (const auto& c : cases) {
        for (bool v : {true, false}) {
            c.set(v);
            EXPECT_EQ(visible("", c.key), !v) << c.key << ": redrawn only when asked";
            tell(c.state);
            EXPECT_EQ(visible("", c.key), v) << c.key;
        }
    }
    // A raid attempt alone lights the PvE dot.
    raid.attacktimes = 1;
    tell("oceanCruise");
    EXPECT_TRUE(visible("bottomRight", "hav_flag_5"));
    // Daily tasks: an open task and a due achievement show the dot, not the mark.
    tasks.CanUse = 2;
    achievements.CanUse = true;
    tell("dailyTasks");
    EXPECT_TRUE(visible("topLeft", "richang_btn/flag"));
    EXPECT_FALSE(visible("topLeft", "richang_btn/xin"));
    achievements.CanUse = false;
    tell("dailyTasks");
    EXPECT_FALSE(visible("topLeft", "richang_btn/flag"));
    EXPECT_TRUE(visible("topLeft", "richang_btn/xin"));
    w.tutorial->answer("isRun", true);
    tell("dailyTasks");
    EXPECT_FALSE(visible("topLeft", "richang_btn"));
    PlayerOptData::instance().setViplevel(12);
    BaseUI::UpdateVip();
    EXPECT_EQ(textOf("topLeft", "btn_vip/txt_level"), "12");
    // The military rank of type 0 shows rank 10's pictures.
    int asked = -1;
    w.ui().militaryRank = [&](int type) -> std::optional<std::pair<std::string, std::string>> {
        asked = type;
        return std::pair<std::string, std::string>{"rank.png", "rank_title.png"};
    };
    PlayerOptData::instance().setMilitaryranktype(0);
    BaseUI::UpdateMilitary();
    EXPECT_EQ(asked, 10);
}

TEST_F(HomeScreen, EachScreenHasOneListenerPerEventAndRemovesOnlyItsOwn) {
    int other = 0;
    Subscription mine;
    listen<EventDefines::EVENT_MAIN_UI_FALG>(mine, [&](const EventDefines::EVENT_MAIN_UI_FALG&) { ++other; });
    build();
    build();
    // Count the screen's refreshes through the drawer's summary dot.
    int refreshes = 0;
    Subscription counter;
    listen<EventDefines::EVENT_MONTH_CARD_REFRESH>(counter, [&](const EventDefines::EVENT_MONTH_CARD_REFRESH&) { ++refreshes; });
    dispatchGameEvent(EventDefines::EVENT_MAIN_UI_FALG{});
    EXPECT_EQ(other, 1);
    w.scenes().initCampBattleScene();
    dispatchGameEvent(EventDefines::EVENT_MAIN_UI_FALG{});
    dispatchGameEvent(EventDefines::EVENT_MONTH_CARD_REFRESH{});
    EXPECT_EQ(other, 2);  // another module's listener stays
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(BaseUI::getHuadong(), nullptr);
    BaseUI::refreshEntry("bottomRight/hav_flag_2");  // no screen: nothing
    mine.reset();
    counter.reset();
}

// The radio's broadcast crosses the home screen's marquee: its pieces in
// their colours, and at the end of the 20 s pass the strip is emptied and the
// radio told; without a marquee the radio is told so at once.
TEST_F(HomeScreen, MarqueeTemplatedBroadcast) {
    build();
    ports::BroadcastStarted pass;
    auto& r = pass.message;
    r.type = 2;
    r.content = {"Player", "1", "won"};
    r.color[1] = "f42b0a";
    r.pkgParam[1] = "Fleet 7";
    int crossed = 0, noMarquee = 0;
    pass.crossed = [&crossed] { ++crossed; };
    pass.noMarquee = [&noMarquee] { ++noMarquee; };
    dispatchGameEvent(pass);
    Node* line = BaseUI::getHuadong()->getChildByName("radio");
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->getChildrenCount(), 3u);
    auto* mid = dynamic_cast<engine::Label*>(line->getChildren()[1].get());
    EXPECT_EQ(mid->getString(), "Fleet 7");
    EXPECT_EQ(mid->getColor(), (engine::Color3B{244, 43, 10}));
    EXPECT_EQ(line->getChildren()[0]->getColor(), (engine::Color3B{255, 255, 255}));
    w.run(19.5);
    EXPECT_EQ(crossed, 0) << "still crossing";
    w.run(0.7);
    EXPECT_EQ(BaseUI::getHuadong()->getChildrenCount(), 0u);
    EXPECT_EQ(crossed, 1);
    EXPECT_EQ(noMarquee, 0);
    // Without a screen the queue stops.
    w.scenes().initCampBattleScene();
    dispatchGameEvent(pass);
    EXPECT_EQ(noMarquee, 1);
    EXPECT_EQ(crossed, 1);
}

// The home screen carries the marquee: its clear ends the broadcast run, as
// every marquee screen's does.
TEST_F(HomeScreen, ClearingTheScreenEndsTheMarqueesRun) {
    build();
    int ended = 0;
    Subscription heard;
    listen<MarqueeScreenCleared>(heard, [&ended](const MarqueeScreenCleared&) { ++ended; });
    w.scenes().initCampBattleScene();
    EXPECT_EQ(ended, 1);
}

// A free text longer than the marquee's box crosses as one line in the strip,
// its end cut with an ellipsis, instead of wrapping down over the home port.
TEST_F(HomeScreen, MarqueeFreeTextStaysOneLineInItsStrip) {
    build();
    RadioMessage r;
    r.type = 1;
    std::string text;
    while (text.size() < 4096) text += "broadcast words ";
    r.content = {text};
    r.color[0] = "ff0000";
    BaseUI::showRadio(r);
    auto* line = dynamic_cast<engine::Label*>(BaseUI::getHuadong()->getChildByName("radio"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->layout().lines.size(), 1u);
    EXPECT_TRUE(line->getString().starts_with("broadcast words broadcast"));
    EXPECT_TRUE(line->getString().ends_with("\u2026")) << line->getString();
    EXPECT_LE(line->getContentSize().height, 24);
    EXPECT_EQ(line->getColor(), (engine::Color3B{255, 0, 0}));
}

// A broadcast crosses the marquee's strip only: the strip lies in the window,
// over no other text or control of the port (the portrait, the clock, the
// recharge button, the side icons' places, shown or not), at each width the
// engine gives the screen, and at every
// moment of a pass, of a template or of a free text, what of the line is
// drawn lies inside the strip.
TEST_F(HomeScreen, TheMarqueeLineIsDrawnInItsStripAloneWhichCoversNothing) {
    auto& settings = GlobalSystem::instance().settings;
    const StartupSettings before = settings;
    for (const float width : {960.0f, 1136.0f, 1386.0f}) {
        SCOPED_TRACE(width);
        settings.CONFIG_SIDE_BORDER = 1;
        settings.CONFIG_RES_WIDTH = width;
        build();
        Node* strip = BaseUI::getHuadong();
        ASSERT_NE(strip, nullptr);
        const engine::Rect box = drawn::contentBox(*strip);
        const auto [leftEdge, rightEdge] = GlobalSystem::getLeftAndRight();
        const engine::Vec2 centre = ui->container->convertToWorldSpace({0, 0});
        EXPECT_GE(box.getMinX() - centre.x, leftEdge);
        EXPECT_LE(box.getMaxX() - centre.x, rightEdge);
        // Shown or not yet: the side icons' places are filled as their features open.
        std::function<void(const Node&)> clear = [&](const Node& n) {
            if (&n == strip) return;
            const bool text = dynamic_cast<const engine::Label*>(&n) && !dynamic_cast<const engine::Label&>(n).getString().empty();
            if (text || dynamic_cast<const engine::Button*>(&n)) {
                for (const auto& b : drawn::boxes(n)) {
                    EXPECT_FALSE(drawn::over(b, box)) << n.getName() << " " << drawn::describe(b);
                }
            }
            for (const auto& c : n.getChildren())
                if (c) clear(*c);
        };
        clear(*ui->container);
        for (int type : {2, 1}) {
            RadioMessage r;
            r.type = type;
            r.content = type == 2 ? std::vector<std::string>{"The harbour master", "1", "opens the docks"}
                                  : std::vector<std::string>{"The harbour master opens the docks for the evening tide."};
            r.pkgParam[1] = " of Scapa ";
            BaseUI::showRadio(r);
            Node* line = strip->getChildByName("radio");
            ASSERT_NE(line, nullptr);
            for (int step = 0; step < 40; ++step) {
                std::vector<engine::Rect> lines;
                auto add = [&](const Node& n) {
                    if (auto* l = dynamic_cast<const engine::Label*>(&n))
                        for (const auto& b : drawn::lines(*l)) lines.push_back(b);
                };
                add(*line);
                for (const auto& c : line->getChildren())
                    if (c) add(*c);
                EXPECT_FALSE(lines.empty());
                for (const auto& l : lines) {
                    const engine::Rect shown = engine::drawnPart(*line, l);
                    if (shown.size.width <= 0) continue;
                    EXPECT_TRUE(shown.getMinX() >= box.getMinX() - 0.5f && shown.getMaxX() <= box.getMaxX() + 0.5f &&
                                shown.getMinY() >= box.getMinY() - 0.5f && shown.getMaxY() <= box.getMaxY() + 0.5f)
                        << "type " << type << " at " << step / 2.0 << " s: " << drawn::describe(shown);
                }
                w.run(0.5);
            }
            strip->removeAllChildren();
        }
    }
    settings = before;
}

// Template 85 names a camp in its first slot: the line's second piece takes
// that camp's colour, and the same slot further on keeps the template's own.
TEST_F(HomeScreen, MarqueeCampBroadcastColoursOnlyItsSecondPieceByTheCamp) {
    build();
    struct Case {
        std::string camp;
        engine::Color3B second;
    };
    for (const Case& c : std::vector<Case>{{"1", {5, 141, 219}}, {"2", {255, 0, 0}}, {"3", {0, 255, 0}}}) {
        RadioMessage r;
        r.id = 85;
        r.type = 2;
        r.content = {"", "1", " holds ", "2", " against ", "1", ""};
        r.color = {{1, "aaaaaa"}, {2, "bbbbbb"}};
        r.pkgParam = {{1, "Camp"}, {2, "Scapa"}};
        r.param = {c.camp, "Scapa"};
        BaseUI::showRadio(r);
        Node* line = BaseUI::getHuadong()->getChildByName("radio");
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->getChildrenCount(), 7u);
        auto run = [&](std::size_t i) { return dynamic_cast<engine::Label*>(line->getChildren()[i].get()); };
        EXPECT_EQ(run(1)->getString(), "Camp");
        EXPECT_EQ(run(1)->getColor(), c.second) << "camp " << c.camp;
        EXPECT_EQ(run(3)->getColor(), (engine::Color3B{0xbb, 0xbb, 0xbb}));
        EXPECT_EQ(run(5)->getString(), "Camp");
        EXPECT_EQ(run(5)->getColor(), (engine::Color3B{0xaa, 0xaa, 0xaa})) << "camp " << c.camp;
        EXPECT_EQ(run(2)->getColor(), (engine::Color3B{255, 255, 255}));
        BaseUI::getHuadong()->removeAllChildren();
    }
}

// The shop asks for the captains, the scouting and the bag before its goods,
// and opens on the goods' reply.
TEST_F(HomeScreen, ShopOpenerOrder) {
    w.addFeatureEntries();
    auto& shop = w.set.add<ShopSystem>();
    build();
    w.sink->sent.clear();
    SceneWorld::click(at("bottomLeft", "btn_shop/btn_shop"));
    EXPECT_EQ(w.sink->sent, (std::vector<std::string>{"DceCaptainData", "DceSpyData", "DcePropList", "DceDayDayOrange",
                                                      "DceShopData"}));
    EXPECT_TRUE(shop.isArmed());
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// A battle that leaves every screen behind closes them all.
TEST_F(HomeScreen, CloseAllPanelClosesEveryOpenScreen) {
    build();
    ASSERT_TRUE(SetAlarmPanel::open());
    ASSERT_TRUE(ChoosePersonPanel::open(1));
    ASSERT_EQ(BasePanel::getPanelCount(), 2);
    BasePanel::CloseAllPanel();
    w.frame();
    EXPECT_EQ(BasePanel::getPanelCount(), 0);
    EXPECT_FALSE(SetAlarmPanel::isOpen());
    EXPECT_FALSE(ChoosePersonPanel::isOpen());
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The screen's controls that lead into a feature, by their records' keys.
const char* const kControls[] = {
    "topLeft/oil_btn", "topLeft/gem_btn", "topLeft/gold_btn", "topLeft/btn_vip/btn_vip", "topLeft/richang_btn/btn",
    "topLeft/btn_pacific/btn", "topLeft/btn_global_pacific/btn", "topLeft/btn_guildBattle/btn",
    "topLeft/btn_zaixian/btn", "topLeft/btn_sc/btn", "topRight/btn_pay", "topRight/btn_award_center/btn",
    "topRight/btn_rushhour/btn", "topRight/btn_month/btn", "bottomLeft/btn_shop/btn_shop",
    "bottomLeft/btn_adviser/btn_adviser", "bottomLeft/btn_assault/btn_adviser", "bottomRight/btn_huodong/btn",
    "bottomRight/btn_ship/btn", "bottomRight/btn_challenge/btn", "bottomRight/btn_science/btn_science",
    "bottomRight/btn_marine/btn_marine", "bottomRight/btn_paper/btn_warehouse",
    "bottomRight/btn_campaign/btn_campaign", "bottomRight/bag_btn/btn_paper", "bottomRight/config_btn/btn",
    "bottomRight/gongneng_btn/mail_btn/btn", "bottomRight/gongneng_btn/paihang_btn/btn",
    "bottomRight/sys_btn/friends_btn/btn", "bottomRight/sys_btn/tj_btn/atlen", "bottomRight/sys_btn/btn_dec/btn",
};
// Its red dots.
const char* const kDots[] = {
    "bottomRight/hav_flag_1", "bottomRight/hav_flag_2", "bottomRight/hav_flag_3", "bottomRight/hav_flag_4",
    "bottomRight/hav_flag_5", "bottomRight/sys_btn/hav_flag_9", "bottomLeft/shop_flag", "bottomLeft/adviser_flag",
    "bottomLeft/assault_flag", "bottomLeft/chat_flag", "topLeft/btn_junxian/vip_img", "topLeft/richang_btn/flag",
    "topLeft/richang_btn/xin",
};

// Every red-dot flag up, the player past every gate.
void raiseEveryFlag(CanUseSystem& f) {
    for (auto set : {&CanUseSystem::setActivityUseFlag, &CanUseSystem::setActivityYYHDUseFlag, &CanUseSystem::setBagUseFlag,
                     &CanUseSystem::setPartUseFlag, &CanUseSystem::setSoldierUseFlag, &CanUseSystem::setGuardUseFlag,
                     &CanUseSystem::setDecUseFlag, &CanUseSystem::setShopUseFlag, &CanUseSystem::setMilitaryUseFlag,
                     &CanUseSystem::setMailUseFlag, &CanUseSystem::setFriendUseFlag, &CanUseSystem::setTuJianFlag,
                     &CanUseSystem::setJingGongUseFlag, &CanUseSystem::setAirplanestageFlag})
        (f.*set)(true);
}

// The features are absent: their controls do nothing when pressed and show
// no dot, however the flags stand and whoever asks for a redraw; a record
// added for one of them lights its dot.
TEST_F(HomeScreen, AControlWithoutARecordDoesNothingAndShowsNoDot) {
    raiseEveryFlag(w.flags());
    w.setPlayer(150);
    PlayerOptData::instance().setmonthcardcheck(1);  // the month card's button shows
    build();
    // The controls a feature shows while it says so are hidden.
    for (const char* optional : {"bottomLeft/btn_assault", "topRight/btn_rushhour", "topLeft/btn_pacific",
                                 "topLeft/btn_global_pacific", "topLeft/btn_guildBattle", "cursor"})
        EXPECT_FALSE(visible("", optional)) << optional;
    SceneWorld::click(at("bottomRight", "sys_btn/open_btn/btn"));  // the drawer open
    for (const char* key : kControls) {
        // Shown, so that the finger reaches it.
        for (Node* n = at("", key); n; n = n->getParent()) n->setVisible(true);
        w.clearCalls();
        w.sink->sent.clear();
        EXPECT_TRUE(pressButton(at("", key))) << key;
        w.frame();
        EXPECT_EQ(w.fakeCalls(), std::vector<std::string>{}) << key;
        EXPECT_TRUE(w.sink->sent.empty()) << key;
        EXPECT_EQ(BasePanel::getPanelCount(), 0) << key;
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << key;
    }
    ui->update();
    dispatchGameEvent(EventDefines::EVENT_MAIN_UI_FALG{});
    for (const char* key : kDots) {
        BaseUI::refreshEntry(key);
        EXPECT_FALSE(visible("", key)) << key;
    }
    for (const char* drawerDot : {"gongneng_btn/hav_flag_2", "sys_btn/hav_flag_3", "sys_btn/hav_flag_8",
                                  "sys_btn/hav_flag_11", "sys_btn/hav_flag_7"})
        EXPECT_FALSE(visible("bottomRight", drawerDot)) << drawerDot;
    ports::addHomeEntries({{.key = "warehouseDot", .dot = [] { return true; }}});
    dispatchGameEvent(ports::StateChanged{"bag"});
    EXPECT_TRUE(visible("bottomRight", "hav_flag_2"));
}

// In the production lists every control of the screen has its feature's
// record, and every place the home port gives an offer names a node of the
// home port.
TEST_F(HomeScreen, EveryControlHasItsFeaturesRecordAndEveryPlaceANode) {
    w.addFeatureEntries();
    build();
    for (const char* key : kControls) {
        const auto* e = homeEntryAt(key);
        EXPECT_TRUE(e && e->open) << key;
    }
    for (const char* key : kDots) {
        const auto* e = homeEntryAt(key);
        EXPECT_TRUE(e && e->dot) << key;
    }
    for (const char* notice : {"OwnedPaper", "OwnedCap", "OwnedMedal", "OwnedJG", "OwnedFormation", "JianZhang", "Telent",
                               "download"}) {
        const auto* e = homeEntryAt(std::string("notice/") + notice);
        EXPECT_TRUE(e && e->open) << notice;
    }
    for (int id = BUILD_CENTER; id <= BUILD_AIRPORT; ++id) {
        const auto* e = homeEntryAt(BaseBuildingDIO::entryKey(id));
        EXPECT_TRUE(e && e->open) << "building " << id;
    }
    const auto* buildings = BaseScene::getBuildingList();
    ASSERT_NE(buildings, nullptr);
    for (const std::string_view place : homePlaces()) {
        const std::string key(place);
        if (key.starts_with("building/")) {
            const int id = std::atoi(key.c_str() + 9);
            EXPECT_TRUE(buildings->contains(id) || id == BUILD_AIRPORT) << key;
        } else if (key.starts_with("zb_node/")) {
            const int kind = std::atoi(key.c_str() + 8);
            EXPECT_TRUE(kind >= 1 && kind <= 5) << key;
        } else if (key.starts_with("menu/")) {
            EXPECT_NE(at("menu", ("buttonsL/" + key.substr(5)).c_str()), nullptr) << key;
        } else if (key.starts_with("notice/")) {
            const auto* e = homeEntryAt(key);
            EXPECT_TRUE(e && e->open) << key;
        } else {
            const std::string path = key.ends_with("@review") ? key.substr(0, key.size() - 7) : key;
            EXPECT_NE(at("", path.c_str()), nullptr) << key;
        }
    }
}

}  // namespace
}  // namespace kh::test
