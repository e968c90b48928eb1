// The role creation's name proposal with the production wiring: a touch on a
// portrait card proposes a random name of the name table for that
// portrait's sex (family name, a full stop, given name), another portrait
// draws again while the field still holds the proposal, and a name the
// player typed stays.

#include <gtest/gtest.h>

#include "../../client/AppWorld.h"
#include "TouchPress.h"
#include "app/home/screens/ChoosePersonPanel.h"
#include "app/ports/home/ChoosePerson.h"
#include "platform/Places.h"
#include "app/services/PlayerNameSystem.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "engine/Button.h"
#include "engine/EditBox.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"
#include "EnglishText.h"

#include <regex>
#include <set>

using namespace kh;

namespace {

// Family names 1-2 for both sexes; given names: 3 male, 4 female.
std::string nameRows() {
    return "1\t\t1\t3\t1\t0\n"
           "2\t\t1\t5\t1\t0\n"
           "3\t\t2\t3\t2\t0\n"
           "4\t\t2\t3\t3\t0\n";
}

engine::Node* cardButton(ChoosePersonPanel& p, int portrait) {
    auto* card = p.layout->getNode("cards")->getChildByName("card_" + std::to_string(portrait));
    return card ? card->getChildByName("btn_choose") : nullptr;
}

std::string field(ChoosePersonPanel& p) {
    auto* edit = dynamic_cast<engine::EditBox*>(p.layout->getChild("txt_name")->getChildByName("edit_name"));
    return edit ? edit->getText() : "<no field>";
}

TEST(RoleNameProposal, APortraitTouchProposesANameOfItsSex) {
    test::AppWorld w;
    w.packageTables();
    w.packageTable("namePlayerData.txt", nameRows());
    w.boot();
    w.advance(0.5);
    auto& texts = Config_LocaleText::instance().data;
    for (auto [id, name] : {std::pair{1, "Ash"}, {2, "Birch"}, {3, "Bob"}, {4, "Ann"}})
        texts.set("Config_namePlayerData_1_" + std::to_string(id), std::string(name));

    places::open(ports::ChoosePerson{2});
    auto p = ChoosePersonPanel::panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name, "") << "no proposal before a portrait gives the sex";

    ASSERT_TRUE(test::pressButton(cardButton(*p, 202)));  // a male portrait
    EXPECT_EQ(p->chosen, 202);
    EXPECT_TRUE(p->name == "Ash.Bob" || p->name == "Birch.Bob") << p->name;
    EXPECT_EQ(field(*p), p->name) << "the proposal stands in the name field";

    ASSERT_TRUE(test::pressButton(cardButton(*p, 204)));  // a female portrait
    EXPECT_TRUE(p->name == "Ash.Ann" || p->name == "Birch.Ann") << p->name;
    EXPECT_EQ(field(*p), p->name);

    // A typed name is the player's: another portrait keeps it.
    p->name = "Nagato";
    ASSERT_TRUE(test::pressButton(cardButton(*p, 201)));
    EXPECT_EQ(p->name, "Nagato");
    ChoosePersonPanel::Close();
}

// Each card shows its portrait's figure, and only the chosen card carries the
// frame: before a choice none does; a touch moves it to the touched card, and
// a card without its frame still takes a touch.
TEST(RoleNameProposal, EachCardShowsItsFigureAndOnlyTheChosenOneIsFramed) {
    test::AppWorld w;
    w.packageTables();
    w.boot();
    w.advance(0.5);
    places::open(ports::ChoosePerson{2});
    auto p = ChoosePersonPanel::panel();
    ASSERT_NE(p, nullptr);
    auto framed = [&](int portrait) {
        auto* face = dynamic_cast<engine::Button*>(cardButton(*p, portrait));
        return face && face->getRenderer() && face->getRenderer()->isVisible();
    };
    for (int portrait : {201, 202, 203, 204}) {
        auto* card = p->layout->getNode("cards")->getChildByName("card_" + std::to_string(portrait));
        ASSERT_NE(card, nullptr) << portrait;
        auto* figure = dynamic_cast<engine::Sprite*>(card->getChildByName("img")->getChildByName("portrait"));
        ASSERT_NE(figure, nullptr) << portrait;
        ASSERT_NE(figure->getSpriteFrame(), nullptr) << portrait << ": a drawn figure, not an empty frame";
        EXPECT_EQ(figure->getSpriteFrame()->name, "person-" + std::to_string(portrait % 100) + ".png");
        EXPECT_FALSE(framed(portrait)) << portrait << ": nothing chosen yet";
    }
    for (int touched : {203, 201}) {
        ASSERT_TRUE(test::pressButton(cardButton(*p, touched)));
        EXPECT_EQ(p->chosen, touched);
        for (int portrait : {201, 202, 203, 204}) EXPECT_EQ(framed(portrait), portrait == touched) << touched << " " << portrait;
    }
    ChoosePersonPanel::Close();
}

// A player who taps the field holding the proposal and types his own name
// gets that name whole (the first key replaces the proposal), as long as the name check lets through (16 letters),
// not the proposal with his letters added and cut.
TEST(RoleNameProposal, TypingInTheFieldReplacesTheProposalWithTheWholeName) {
    test::AppWorld w;
    w.packageTables();
    w.packageTable("namePlayerData.txt", nameRows());
    w.boot();
    w.advance(0.5);
    for (const char* typed : {"Tester", "Sixteenlettersxy"}) {
        SCOPED_TRACE(typed);
        places::open(ports::ChoosePerson{2});
        auto p = ChoosePersonPanel::panel();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(test::pressButton(cardButton(*p, 202)));
        ASSERT_FALSE(field(*p).empty()) << "the proposal stands in the field";
        auto* edit = dynamic_cast<engine::EditBox*>(p->layout->getChild("txt_name")->getChildByName("edit_name"));
        ASSERT_NE(edit, nullptr);
        // The player's touch in the field opens the keyboard on it.
        auto& touch = engine::Engine::current().touch();
        touch.touchBegan(test::fingerPoint(*edit));
        touch.touchEnded(test::fingerPoint(*edit));
        ASSERT_TRUE(edit->isEditing());
        for (const char c : std::string(typed)) edit->insertText(std::string(1, c));  // key by key, as a keyboard types
        edit->pressReturn();
        EXPECT_EQ(field(*p), typed);
        EXPECT_EQ(p->name, typed) << "the name the confirm sends";
        ChoosePersonPanel::Close();
    }
    // A touch in the field left without typing gives the proposal back: the
    // confirm still has a name.
    places::open(ports::ChoosePerson{2});
    auto p = ChoosePersonPanel::panel();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(test::pressButton(cardButton(*p, 202)));
    const std::string proposal = field(*p);
    auto* edit = dynamic_cast<engine::EditBox*>(p->layout->getChild("txt_name")->getChildByName("edit_name"));
    ASSERT_NE(edit, nullptr);
    auto& touch = engine::Engine::current().touch();
    touch.touchBegan(test::fingerPoint(*edit));
    touch.touchEnded(test::fingerPoint(*edit));
    ASSERT_TRUE(edit->isEditing());
    edit->closeKeyboard();
    EXPECT_EQ(field(*p), proposal);
    EXPECT_EQ(p->name, proposal);
    ChoosePersonPanel::Close();
}

// With the name table and texts the client ships, each portrait proposes a
// name a player can read: an English family name, a full stop and a given
// name of the portrait's sex, never the numbered fallback.
TEST(RoleNameProposal, TheShippedNameTableProposesReadableNamesForBothSexes) {
    test::AppWorld w;
    w.packageTables();
    w.boot();
    w.advance(0.5);
    test::loadShippedEnglish();
    const std::regex readable("[A-Z][a-z]+\\.[A-Z][a-z]+");
    places::open(ports::ChoosePerson{2});
    auto p = ChoosePersonPanel::panel();
    ASSERT_NE(p, nullptr);
    std::set<std::string> male, female;
    for (int round = 0; round < 6; ++round)
        for (int portrait : {202, 204}) {
            ASSERT_TRUE(test::pressButton(cardButton(*p, portrait)));
            EXPECT_TRUE(std::regex_match(p->name, readable)) << portrait << ": " << p->name;
            (portrait == 202 ? male : female).insert(p->name.substr(p->name.find('.') + 1));
        }
    for (const auto& given : male) EXPECT_EQ(female.count(given), 0u) << given << " was proposed for both sexes";
    ChoosePersonPanel::Close();
}

}  // namespace
