// Display lookups over fixture table rows, coloured texts, the image
// variants of ColorLabel, the floating glyph number and the two prompts.
#include <map>

#include "../models/FixtureTables.h"
#include "EnglishText.h"
#include "UiFixture.h"
#include "app/kit/ColorLabel.h"
#include "app/kit/ColorText.h"
#include "app/kit/DropNames.h"
#include "app/kit/KitEvents.h"
#include "app/shell/managers/EventManager.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "platform/Log.h"

using namespace kh;
using namespace kh::engine;
using kh::test::UiTest;

namespace {

// The constructor runs again for each test, because TEST_F builds a new fixture object every time.
// A test may therefore add or change rows without setting them back.
class LookupTest : public UiTest {
protected:
    // Pieces point at what they make up: 41 at part 40, 51 at medal 50, 61 at captain 60. Paper 32
    // leads to ship 900, and that to model 77. The item, part, medal and captain have qualities 3,
    // 5, 4 and 6, so an expected quality tells which row it was read from.
    LookupTest() {
        rows.item[7] = ItemRow{7, "Oil drum", 3, "item_7"};
        rows.part[40] = PartRow{40, 1, 5, "Turret", "part_40"};
        rows.partsPiece[41] = PartsPieceRow{41, 40, "Turret piece", "piece_41"};
        rows.medal[50] = MedalDecRow{50, "Star", 4};
        rows.medalPiece[51] = MedalPieceRow{51, 50, "Star piece", "mp_51"};
        rows.captain[60] = CaptainRow{60, "Nelson", 6, 0, 0, "cap_60.png"};
        rows.captainPiece[61] = CaptainPieceRow{61, 60, "Nelson piece"};
        rows.paper[32] = PaperRow{32, "Great Ship", 5, 900, 0, 0, ""};
        rows.ship[900] = ShipRow{900, "Great Ship", 5, 3, 77};
        rows.shipModel[77] = ShipModelRow{77, "great"};
    }
    // The centre is taken after the frame has run, so a button that the frame moves is tapped
    // where it then stands.
    void press(const Node& button) {
        frame();
        tap(centreOf(button));
    }
    // This initializer runs before the constructor's body, which already writes through the
    // reference. It needs the modules of the base class, which are built earlier still.
    kh::test::FixtureRows& rows = kh::test::FixtureTables::bindIn(*modules).rows;
};

// The log lines written while it lives.
struct LogCapture {
    // Declared before the sink on purpose: members are destroyed in reverse order, so the sink
    // goes first and its callback cannot write into a dead vector.
    std::vector<std::string> lines;
    // The callback holds this, so a capture must stay where it was built; a copy or a move would
    // leave the callback writing to the old object. The text arrives as a view and is copied into
    // the list.
    platform::ScopedLogSink sink{[this](platform::LogLevel, std::string_view t) { lines.emplace_back(t); }};
    // Matches a part of a line, so a test need not know what else the line holds.
    bool contains(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

// Throws std::bad_variant_access when the lookup gave nothing or an amount, which fails the test.
// The reference points into the argument: with a temporary, read a field in the same expression or
// copy the record, as the callers here do.
const DropRecord& record(const DropDisplay& d) { return std::get<DropRecord>(d); }

// Pairs each text with its colour in the order of the label's list. Empty labels are left out, so
// the expected lists name just the runs a player can read.
std::vector<std::pair<std::string, Color3B>> runs(const ColorLabel& l) {
    std::vector<std::pair<std::string, Color3B>> out;
    for (const auto& r : l.labelList)
        if (!r->getString().empty()) out.emplace_back(r->getString(), r->getColor());
    return out;
}

}  // namespace

TEST_F(LookupTest, DropRecordsByType) {
    EXPECT_TRUE(std::holds_alternative<std::monostate>(GlobalSystem::getDropDataByTypeAndId(DROP_TYPE_NIL, 1)));
    // An amount has no row, so the variant holds the type itself as an int, and the id 99 plays no
    // part in the result.
    EXPECT_EQ(std::get<int>(GlobalSystem::getDropDataByTypeAndId(DROP_TYPE_GOLD, 99)), DROP_TYPE_GOLD);
    EXPECT_EQ(record(GlobalSystem::getDropDataByTypeAndId(DROP_TYPE_ITEM, 7)).name, "Oil drum");
    EXPECT_EQ(record(GlobalSystem::getDropDataByTypeAndId(DROP_TYPE_PARTS, 40)).quality, 5);

    // A piece carries the quality of what it makes up, on the caller's copy.
    const DropRecord piece = record(GlobalSystem::getDropDataByTypeAndId(DROP_TYPE_PARTSPIECE, 41));
    // The piece's row has no quality of its own: 41 names part 40, whose quality is 5. The medal
    // piece below goes the same way, from 51 to medal 50 and its quality 4.
    EXPECT_EQ(piece.quality, 5);
    EXPECT_TRUE(piece.ispartpiece);
    EXPECT_EQ(std::get<PartsPieceRow>(piece.row).part_id, 40);
    const DropRecord medal = record(GlobalSystem::getDropDataByTypeAndId(DROP_TYPE_MEDALPIECE, 51));
    EXPECT_EQ(medal.quality, 4);
    EXPECT_TRUE(medal.ispartpiece);
    // The table's rows are untouched, so a second reader sees the row as it was.
    EXPECT_EQ(rows.partsPiece[41].name, "Turret piece");
    EXPECT_EQ(rows.part[40].quality, 5);
    const DropRecord again = record(GlobalSystem::getDropDataByTypeAndId(DROP_TYPE_PARTS, 40));
    // The mark set on the record of piece 41 must not show up on part 40, which was read to make
    // that record.
    EXPECT_FALSE(again.ispartpiece);

    Config::instance();
    const DropRecord captain = record(GlobalSystem::getDropDataByTypeAndId(DROP_TYPE_CAPTAINPIECE, 61));
    EXPECT_EQ(captain.name, "Nelson piece");
    EXPECT_EQ(captain.quality, 6);
    // The name comes from the piece's row, while quality and picture come from captain 60. The
    // type stays that of the piece.
    EXPECT_EQ(captain.icon, Config::instance().RES_CAPTAIN_PATH + "cap_60.png");
    EXPECT_EQ(captain.type, DROP_TYPE_CAPTAINPIECE);

    // Other types get the record of a drop no table names.
    needs->drop = [](int id, int type) -> std::optional<DropRecord> {
        DropRecord r;
        r.name = std::to_string(id) + "/" + std::to_string(type);
        return r;
    };
    // The lookup takes the type first and the hook takes the id first, so type 77 with id 5 reads
    // "5/77". A swap of the two would show here.
    EXPECT_EQ(record(GlobalSystem::getDropDataByTypeAndId(77, 5, 3)).name, "5/77");
}

// Every kind of drop reads as a name and shows an icon: the amounts (which
// have no row) by their own English name and picture, the whole things the
// general resolver would only number (a medal, a captain, an alloy part) by
// their rows. A drop no table knows keeps its id in its line.
TEST_F(LookupTest, DropNamesNameEveryKindOfDrop) {
    // The names of the amounts, such as "Gold", are expected in the wording of these texts, so
    // they are loaded before the first dropLine.
    kh::test::loadShippedScreenTexts();
    rows.alloy[70] = AlloyRow{70, "Alloy plate", 4};
    // A decoy: a kind that took its name from this resolver would read "Reward 1-404" or the like,
    // and no expected line does. Even the unknown item 404 must show its bare id.
    needs->drop = [](int id, int type) -> std::optional<DropRecord> {
        DropRecord r;
        r.name = "Reward " + std::to_string(type) + "-" + std::to_string(id);
        return r;
    };
    struct Case {
        int type, id;
        const char* line;  // what the player reads for 5 of it
        bool icon;  // an amount's own picture
    };
    const Case cases[] = {
        {DROP_TYPE_ITEM, 7, "Oil drum x5", false},
        {DROP_TYPE_GOLD, 0, "Gold x5", true},
        {DROP_TYPE_CASH, 0, "Gems x5", true},
        {DROP_TYPE_SCIENCE, 0, "Science points x5", true},
        {DROP_TYPE_OIL, 0, "Oil x5", true},
        {DROP_TYPE_HONOR, 0, "Honour x5", true},
        {DROP_TYPE_SHENGWANG, 0, "Prestige x5", true},
        {DROP_TYPE_GUARD_BIWU, 0, "Tournament points x5", true},
        {DROP_TYPE_JINGGONG_POINT, 0, "Precision equipment points x5", true},
        {DROP_TYPE_GONGXUN, 0, "Merit x5", true},
        {DROP_TYPE_XUNZHANG, 50, "Star x5", false},
        {DROP_TYPE_CAPTAIN, 60, "Nelson x5", false},
        {32, 70, "Alloy plate x5", false},
        {DROP_TYPE_ITEM, 404, "404 x5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(dropLine(c.type, c.id, 5), c.line);
        // Drops with a row stop here, as the table expects no amount picture for them. The item's
        // own icon is checked after the loop.
        if (!c.icon) continue;
        const std::string icon = dropIcon(c.type, c.id);
        // Fatal, because the frame name below is built from the icon. An empty one would ask for
        // "#.png" and hide the real cause.
        ASSERT_FALSE(icon.empty());
        // The picture exists: the development art draws every frame the kit names.
        EXPECT_NE(Sprite::createWithSpriteFrameName("#" + icon + ".png"), nullptr) << icon;
    }
    EXPECT_EQ(dropIcon(DROP_TYPE_ITEM, 7), "item_7") << "a row's own icon";
    EXPECT_EQ(dropQuality(DROP_TYPE_ITEM, 7), 3);
    // An amount has no row to take a quality from and reads as 0.
    EXPECT_EQ(dropQuality(DROP_TYPE_GOLD, 0), 0);
}

TEST_F(LookupTest, MissingRowsLogAndGiveNothing) {
    // Must stand before the first lookup, since it collects just what is logged while it lives.
    LogCapture sink;
    const std::pair<int, const char*> cases[] = {{DROP_TYPE_ITEM, "ItemData is Null, dropType:1,id:404"},
                                                 {DROP_TYPE_PARTS, "PartData is Null, dropType:2,id:404"},
                                                 {DROP_TYPE_PAPER, "PaperData is Null, dropType:6,id:404"},
                                                 {DROP_TYPE_PAPERPIECE, "PaperPieceData is Null, dropType:7,id:404"},
                                                 {DROP_TYPE_VIRTUAL, "VirtualData is Null, dropType:8,id:404"},
                                                 {DROP_TYPE_PARTSPIECE, "PartspiecesData is Null, dropType:9,id:404"}};
    for (auto [type, line] : cases) {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(GlobalSystem::getDropDataByTypeAndId(type, 404))) << type;
        EXPECT_TRUE(sink.contains(line)) << line;
    }
    // For these types the empty result alone is checked, not a log line. This test sets no
    // needs->drop, and the unlisted type 99 gives nothing as well.
    for (int type : {DROP_TYPE_ACTIVITY, DROP_TYPE_MEDALPIECE, DROP_TYPE_CAPTAINPIECE, DROP_TYPE_JINGGONG_SUIPIAN, 99})
        EXPECT_TRUE(std::holds_alternative<std::monostate>(GlobalSystem::getDropDataByTypeAndId(type, 404))) << type;
}

TEST_F(LookupTest, IconsAndPortraits) {
    EXPECT_FALSE(GlobalSystem::getHeadSmallIcon(1, 0));
    LogCapture sink;
    // A ship type whose frame cannot be found gives null instead of an empty sprite, and the log
    // names the frame that was asked for.
    EXPECT_FALSE(GlobalSystem::getShipTypeIcon(3));
    EXPECT_TRUE(sink.contains("##########Error:ShipType is not Found, name:#shipType_3.png"));
}

TEST_F(LookupTest, ScoutingARankedPlayer) {
    Config_LocaleText::instance().data.set("panel_arena_txt_comment_5", std::string("A rival of the computer"));
    GlobalSystem::checkPlayerGuard({std::string("12345678"), 30});  // eight characters: a real player
    GlobalSystem::checkPlayerGuard({std::string("1234567"), 30});   // a computer rival
    GlobalSystem::checkPlayerGuard({std::nullopt, 30});              // incomplete: nothing
    // The length of the id decides: eight characters reach scoutPlayer, seven do not. The call
    // without an id adds nothing to the list.
    EXPECT_EQ(needs->calls, (std::vector<std::string>{"scoutPlayer(\"12345678\", 30)"}));
    // One toast for three calls: it belongs to the seven-character rival, so neither the scouted
    // player nor the incomplete call may raise one.
    EXPECT_EQ(GlobalSystem::instance().toastStack().size(), 1u);
}

TEST_F(LookupTest, ColouredTextsFromMarkup) {
    auto b = ColorLabel::create(400, 30, 20);
    // Text before the first # is plain and white. A # with six hex digits opens a colour, which
    // lasts until the next #, so "yy" is green and the closing # itself is not shown.
    GlobalSystem::ColorTextFunc(*b, "x#00ff00yy#");
    EXPECT_EQ(runs(*b), (std::vector<std::pair<std::string, Color3B>>{{"x", Color3B::white()},
                                                                       {"yy", Color3B(0, 255, 0)}}));
    EXPECT_GT(b->mPoint.x, 0);                             // the line stays open
    EXPECT_EQ(b->rt->getChildrenCount(), b->labelList.size());  // plain runs: no shadow copies
    // Here plain text follows the closing #. That last plain run ends the line, which is why the
    // pen is back at 0 below, whereas the text above ended on a coloured run and left it open.
    GlobalSystem::ColorTextFunc(*b, "#0000ffz#w");
    EXPECT_EQ(runs(*b).back(), std::make_pair(std::string("w"), Color3B::white()));
    EXPECT_EQ(b->mPoint.x, 0);
    EXPECT_GT(b->rt->getChildrenCount(), b->labelList.size());  // "w" has its shadow
}

TEST_F(LookupTest, ColorLabelImagesSitAtTheirPlaces) {
    writeAtlas("imgs", {"pic.png"});
    ASSERT_TRUE(FileManager::loadAtlas("imgs.plist", "imgs.png"));
    // The image is 10 x 10; font size 20, pen at x 5 (after a 5-wide advance).
    struct Case {
        const char* name;
        std::function<void(ColorLabel&)> add;
        Vec2 centre;
        float scale, penX, width;
    };
    // With addImg the 10-wide image centred at 20 covers 15 to 25, and the pen stops 5 further on,
    // at 30. With addExitImg scale 2 makes it 20 wide, so centred at 15 it covers 5 to 25 and the
    // pen stops at its edge. The label's width is set apart from the pen: 10 and 30.
    const Case cases[] = {
        {"addImg", [](ColorLabel& l) { l.addImg("pic.png"); }, {20, 5}, 1, 30, 10},
        {"addExitImg", [](ColorLabel& l) { l.addExitImg("pic.png", 2); }, {15, 5}, 2, 25, 30},
    };
    for (const auto& c : cases) {
        // A new label for each case, so that pen, width and children do not carry over from the
        // one before.
        auto l = ColorLabel::create(100, 20, 20);
        l->mPoint.x = 5;
        c.add(*l);
        ASSERT_EQ(l->rt->getChildrenCount(), 1u) << c.name;
        Node* img = l->rt->getChildren().front().get();
        EXPECT_EQ(img->getPosition(), c.centre) << c.name;
        EXPECT_FLOAT_EQ(img->getScale(), c.scale) << c.name;
        EXPECT_FLOAT_EQ(l->mPoint.x, c.penX) << c.name;
        EXPECT_FLOAT_EQ(l->width, c.width) << c.name;
        EXPECT_EQ(l->mPoint.y, 20 - 10 - 5) << c.name;  // no image moves the line
    }
}

TEST_F(LookupTest, FloatingNumberRisesFadesAndRemovesItself) {
    EXPECT_EQ(ColorText::glyphFrame('5', "red"), "#5_red.png");
    EXPECT_EQ(ColorText::glyphFrame('-', "pink"), "#sub_pink.png");
    EXPECT_EQ(ColorText::glyphFrame('c', "red"), "#gems.png");  // no colour variants
    EXPECT_EQ(ColorText::glyphFrame('7', "green"), "#7.png");   // an unknown colour
    // A character without a picture gives no frame name, and create leaves it out instead of
    // showing a gap.
    EXPECT_FALSE(ColorText::glyphFrame('?', ""));

    auto t = ColorText::create({{"+12", "gold"}, {"c?", ""}}, "icon.png");
    ASSERT_EQ(t->imgs.size(), 5u);  // icon, three glyphs, the gem; "?" left out
    for (const auto& s : t->imgs) EXPECT_FALSE(s->isVisible());
    // A position is the middle of an image, so half a width is taken off at the left end and added
    // at the right end. Icon and glyphs may differ in width, so the outer edges are compared, not
    // the first and last positions.
    float left = t->imgs.front()->getPositionX() - t->imgs.front()->getContentSize().width / 2;
    float right = t->imgs.back()->getPositionX() + t->imgs.back()->getContentSize().width / 2;
    EXPECT_FLOAT_EQ(left, -right);  // centred on the node

    layer(UiLayers::Layer::Alert)->addChild(t);
    t->setPosition(0, 0);
    // The steps below add up: hidden at 0.9 s, shown at 1.1 s once the delay of 1.0 is over, at
    // height 100 by 1.7 s and gone by 2.7 s.
    t->slow({std::nullopt, 0.5f, 1.0f});
    advance(0.9);
    EXPECT_FALSE(t->imgs.front()->isVisible());  // still in the delay
    advance(0.2);
    EXPECT_TRUE(t->imgs.front()->isVisible());
    advance(0.6);
    EXPECT_NEAR(t->getPositionY(), 100, 0.5);
    advance(1.0);
    // The test still holds t, so the node can be read after it has left its parent.
    EXPECT_EQ(t->getParent(), nullptr);
    EXPECT_TRUE(t->imgs.empty());

    // Without runs there is no glyph to show, yet the node must still run its course and leave:
    // scale 1.2 at height 300 after 0.35 s, and no parent by 1.35 s. Otherwise empty numbers would
    // pile up on the layer.
    auto empty = ColorText::create({});
    layer(UiLayers::Layer::Alert)->addChild(empty);
    empty->quick();
    advance(0.35);
    EXPECT_NEAR(empty->getScale(), 1.2, 0.01);
    EXPECT_NEAR(empty->getPositionY(), 300, 0.5);
    advance(1.0);
    EXPECT_EQ(empty->getParent(), nullptr);
}

// A plain TEST, as the frame name depends on the quality alone. The cases sit on both edges of the
// range: 1 and 5 have a frame, 0 and 6 do not, and a negative quality gives an empty name too.
TEST(RatingPromptCard, FramesExistForTheFiveBlueprintQualitiesOnly) {
    struct Case {
        int quality;
        bool framed;
    };
    for (const auto& c : std::vector<Case>{{0, false}, {1, true}, {5, true}, {6, false}, {-2, false}})
        EXPECT_EQ(!AlertComment::cardFrame(c.quality).empty(), c.framed) << c.quality;
    EXPECT_EQ(AlertComment::shipTypeIcon(0), nullptr);
}

TEST_F(LookupTest, RatingAndSharePromptsOpenAndTheirButtonsAct) {
    Config_LocaleText::instance().data.set("Alert_Comment_title", std::string("Rate us"));
    writeAtlas("types", {"ship_type_3.png"});  // the icon of the card's ship type
    ASSERT_TRUE(FileManager::loadAtlas("types.plist", "types.png"));
    modules->add<EventManager>();
    Subscription shown;
    // Events go into the same list as the calls to the needs, so one comparison below checks the
    // order between the two kinds.
    listen<RatingPromptShown>(shown, [&](const RatingPromptShown& e) {
        needs->calls.push_back(std::string("RatingPromptShown(") + (e.open ? "1" : "0") + ")");
    });

    AlertComment::open();
    auto c = AlertComment::current();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->layout->getChildAs<Label>("title")->getString(), "Rate us");
    LayoutNode* txt1 = c->layout->getNode("txt1");
    EXPECT_EQ(txt1->getChildAs<Label>("shipnametxt")->getString(), "Great Ship");
    EXPECT_EQ(txt1->getChildAs<Label>("coincounttxt")->getString(), "188888");
    // A key that has no text is shown as the key itself, while the title above has the text set at
    // the start.
    EXPECT_EQ(txt1->getChildAs<Label>("txt_3")->getString(), "Alert_Comment_txt3");  // a key without text
    auto shipBox = c->layout->getChild("shipbox");
    ASSERT_EQ(shipBox->getChildrenCount(), 1u);
    Node* card = shipBox->getChildren().front().get();
    EXPECT_FLOAT_EQ(card->getScale(), 0.75f);
    // Filled from the small atlas written above, which holds the icon for type 3, the type of ship
    // 900.
    EXPECT_EQ(c->layout->getChild("shiptype")->getChildrenCount(), 1u);
    frame();
    tap({2, 2});  // outside: nothing
    EXPECT_TRUE(AlertComment::current());
    // The cast is unchecked and relies on the card being built as a LayoutNode. The single child
    // of its background is the button that opens the ship's details.
    auto* bg = static_cast<LayoutNode*>(card)->getChild("ship_bg_img").get();
    ASSERT_EQ(bg->getChildrenCount(), 1u);
    press(*bg->getChildren().front());
    press(*c->layout->getNode("btn_red")->getChild("btn_comment"));
    EXPECT_FALSE(AlertComment::current());
    // The order matters: looking at the ship leaves the prompt open, and the comment button closes
    // it, with the closing event, before the reward is requested.
    EXPECT_EQ(needs->calls, (std::vector<std::string>{"RatingPromptShown(1)", "openShipDetail(900)",
                                                      "RatingPromptShown(0)", "requestCommentReward"}));

    // The second half compares the whole list again, so the entries of the rating prompt have to
    // go first.
    needs->calls.clear();
    AlertShare::open();
    auto s = AlertShare::current();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->layout->getChild("frame"));  // never created
    auto glow = s->layout->getChild("share_effect");
    // The glow shrinks and fades from here: after 0.6 s it stands at scale 0.55 and opacity 51, a
    // fifth of the full 255.
    EXPECT_FLOAT_EQ(glow->getScale(), 0.65f);
    advance(0.6);
    EXPECT_NEAR(glow->getScale(), 0.55, 0.01);
    EXPECT_NEAR(glow->getOpacity(), 51, 1);
    press(*s->layout->getChild("btn_circle"));
    EXPECT_EQ(needs->calls, (std::vector<std::string>{"shareGame"}));
    EXPECT_TRUE(AlertShare::current());  // sharing leaves it open
    press(*s->layout->getChild("btn_close"));
    EXPECT_FALSE(AlertShare::current());
}
