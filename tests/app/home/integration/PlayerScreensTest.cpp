// The screens the player replies drive, on the headless engine with their
// real layouts: refresh operations do nothing while a screen is closed, open
// flags read false until it is open, toast operations take the code, and the
// home feature's contract reaches the screens once bound.

#include "../../base/ReplyScreenFixture.h"
#include "EnglishText.h"
#include "FeatureFamilies.h"
#include "TableFiles.h"
#include "login.pb.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/connection/Transport.h"
#include "app/connection/HeartBeat.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/base/replies/GiftPackages.h"
#include "app/shell/core/GameTimer.h"
#include "app/models/AllModels.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/models/tables/ModelTables.h"
#include "../../base/ReplyScreenFixture.h"
#include "ServicesFake.h"
#include "TutorialFake.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/connection/Transport.h"
#include "app/connection/HeartBeat.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/shell/core/GameTimer.h"
#include "app/models/AllModels.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/models/tables/ModelTables.h"
#include "ShippedCaptions.h"
#include "app/home/HomeContract.h"
#include "app/home/HomeModules.h"
#include "app/shell/managers/EventManager.h"
#include "app/ports/PortModules.h"
#include "app/home/screens/ChatPlayerMenu.h"
#include "app/home/screens/ChooseCampPanel.h"
#include "app/home/screens/ChoosePersonPanel.h"
#include "app/shell/core/LoadingFrame.h"
#include "platform/Log.h"
#include "app/campaign/screens/OilSupplyPanel.h"
#include "app/home/screens/OldPlayerBackPanel.h"
#include "app/fleet/screens/ReHeadPanel.h"
#include "app/fleet/screens/RenamePanel.h"
#include "app/home/screens/SmrzPanel.h"
#include "app/models/PlayerOptData.h"
#include "app/home/screens/WXGuanZhuPanel.h"
#include "engine/EditBox.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/TextInput.h"

namespace kh::test {
namespace {

class PlayerScreens : public ReplyScreenTest {
protected:
    PlayerScreens() {
        // The toasts and screens read what an English player reads.
        loadShippedEnglish();
        // The home feature's modules, places and contract reach the screens
        // as in the game; the tutorial and the player services are left out
        // (the tutorial not running).
        ports::addPortModules(*modules);
        if (!EventManager::find()) modules->add<EventManager>();
        addHomeModules(*modules);
        TutorialFake::bindIn(*modules);
        services = &ServicesFake::bindIn(*modules);
    }
    ServicesFake* services = nullptr;
};

TEST_F(PlayerScreens, OperationsOnClosedScreensAreHarmlessAndOpenFlagsReadFalse) {
    EXPECT_FALSE(RenamePanel::isOpen());
    EXPECT_FALSE(ReHeadPanel::isOpen());
    EXPECT_FALSE(OilSupplyPanel::isOpen());
    EXPECT_FALSE(SmrzPanel::isOpen());
    ChoosePersonPanel::Close();
    ChooseCampPanel::Close();
    WXGuanZhuPanel::close();
    OldPlayerBackPanel::close();
    RenamePanel::Wind_Words(3);  // a toast still shows the code's text
    OilSupplyPanel::Supply_Wind_Words(1);
    EXPECT_EQ(BasePanel::getPanelCount(), 0);
    EXPECT_EQ(Alerts::instance().toasts(),
              (std::vector<std::string>{english("panel_rename_txt_3"), english("panel_oil_supply_get_1")}));
}

// A result code the rename and portrait screens do not know reads its
// family's general text, not the code's key.
TEST_F(PlayerScreens, AnUnknownResultCodeReadsItsFamilysGeneralText) {
    struct Case {
        void (*windWords)(int);
        const char* general;
    };
    const Case cases[] = {
        {&RenamePanel::Wind_Words, "panel_rename_txt_default"},
        {&ReHeadPanel::Wind_Words, "panel_rehead_txt_default"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.general);
        const std::size_t before = Alerts::instance().toastsShown();
        c.windWords(9);
        ASSERT_EQ(Alerts::instance().toastsShown(), before + 1);
        EXPECT_EQ(Alerts::instance().toasts().back(), english(c.general));
    }
}

// The welcome-back gift names what it holds: the item table's name for an
// item, the resource's own name for gold and gems, never a bare id.
TEST_F(PlayerScreens, TheWelcomeBackGiftNamesItsItemsAndResources) {
    loadShippedEnglish();
    dynamic_cast<FixtureTables&>(ModelTables::get()).rows.item[1006] = ItemRow{1006, "Recruit Token", 3, "item_1006"};
    auto p = OldPlayerBackPanel::open(88, {{1, 4, 0, 50}, {2, 1, 1006, 1}, {3, 3, 0, 300}});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(labelText(*p, "txt_item_1"), english("panel_bag_ten_resource_4") + " x50");
    EXPECT_EQ(labelText(*p, "txt_item_2"), "Recruit Token x1");
    EXPECT_EQ(labelText(*p, "txt_item_3"), english("panel_bag_ten_resource_3") + " x300");
    EXPECT_EQ(labelText(*p, "txt_item_4"), "") << "three rows fill three lines";
    OldPlayerBackPanel::close();
}

TEST_F(PlayerScreens, ASuccessCodeClosesTheRenameAndPortraitScreensAndAFailureKeepsThem) {
    struct Case {
        std::function<void()> open;
        std::function<void(int)> result;
        std::function<bool()> isOpen;
    };
    const std::vector<Case> cases = {
        {[] { RenamePanel::open(); }, RenamePanel::Wind_Words, RenamePanel::isOpen},
        {[] { ReHeadPanel::open(); }, ReHeadPanel::Wind_Words, ReHeadPanel::isOpen},
    };
    for (const auto& c : cases) {
        c.open();
        ASSERT_TRUE(c.isOpen());
        c.result(2);
        EXPECT_TRUE(c.isOpen()) << "a failure keeps the screen for another try";
        c.result(0);
        EXPECT_FALSE(c.isOpen());
        frame();
    }
}

// Typed text reaches the rename screen through the engine's text input (as
// the window's text events do): the entry shows it, it is the name, and the
// return key sends the rename as the confirm button does.
TEST_F(PlayerScreens, TheRenameEntryTakesTypedTextAndTheReturnKeyConfirms) {
    auto p = RenamePanel::open();
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->entry());
    auto& input = engine::Engine::current().textInput();
    p->entry()->openKeyboard();
    input.insertText("Sea");
    input.insertText("wolfX");
    input.deleteBackward();
    EXPECT_EQ(p->name, "Seawolf");
    EXPECT_EQ(p->entry()->getLabel()->getString(), "Seawolf");
    EXPECT_TRUE(sent().empty());
    input.pressReturn();
    EXPECT_EQ(sent(), std::vector<std::string>{"DceRenameRole"});
}

// The camp of the server's choice names one of the three camps; any other
// number (one that made the portraits' numbers overflow among them) opens no
// screen, and the log names the message and the field.
TEST_F(PlayerScreens, AWeakCampOutsideTheThreeCampsOpensNothing) {
    std::vector<std::string> lines;
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
    for (const char* camp : {"0", "4", "-1", "401596351"}) {
        deliver<msg::DseGetWeakCamp>(std::string("camp: ") + camp);
        EXPECT_EQ(ChoosePersonPanel::panel(), nullptr) << camp;
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            std::string("DseGetWeakCamp: camp ") + camp + " is outside 1..3; the message is not used"),
                  lines.end())
            << camp;
    }
    EXPECT_FALSE(LoadingFrame::instance().waiting()) << "the wait ends all the same";
    deliver<msg::DseGetWeakCamp>("camp: 3");
    ASSERT_NE(ChoosePersonPanel::panel(), nullptr);
    EXPECT_EQ(ChoosePersonPanel::panel()->portraits, (std::vector<int>{301, 302, 303, 304}));
}

TEST_F(PlayerScreens, TheRoleCreationChoosesAPortraitOfTheCampAndSendsTheRole) {
    ChoosePersonPanel::open(2);  // as DseGetWeakCamp does
    auto p = ChoosePersonPanel::panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->portraits, (std::vector<int>{201, 202, 203, 204}));
    LayoutNode* cards = p->layout->getNode("cards");
    ASSERT_NE(cards, nullptr);
    auto card = std::dynamic_pointer_cast<LayoutNode>(cards->getChildPtrByName("card_203"));
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->getChild("bg_blue")->isVisible());
    EXPECT_TRUE(card->getChild("bg_red")->isVisible()) << "camp 2 is red";
    loadShippedTexts({"panel_chooseperson_txt_no"});
    p->confirm();
    EXPECT_TRUE(sent().empty()) << "nothing goes out without a portrait and a name";
    EXPECT_EQ(Alerts::instance().toasts().back(), "Choose a portrait first.");
    p->choose(999);
    EXPECT_EQ(p->chosen, 0) << "a portrait of another camp is not taken";
    p->choose(203);
    p->name.clear();
    p->confirm();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(Alerts::instance().toasts().back(), "Enter a name first.");
    auto* edit = dynamic_cast<engine::EditBox*>(p->layout->getChild("txt_name")->getChildByName("edit_name"));
    ASSERT_NE(edit, nullptr);
    edit->insertText("Nagato");
    EXPECT_EQ(p->name, "Nagato");
    // The same camp again (a second answer of the server's camp): the portrait and the name typed stay.
    ChoosePersonPanel::open(2);
    EXPECT_EQ(ChoosePersonPanel::panel(), p);
    EXPECT_EQ(p->chosen, 203);
    EXPECT_EQ(p->name, "Nagato");
    auto* shown = dynamic_cast<engine::EditBox*>(p->layout->getChild("txt_name")->getChildByName("edit_name"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getText(), "Nagato");
    p->confirm();
    EXPECT_EQ(sent(), std::vector<std::string>{"DceSetRole"});
    // Another camp while it is open: the same screen, redrawn for that camp.
    ChoosePersonPanel::open(3);
    EXPECT_EQ(ChoosePersonPanel::panel(), p);
    EXPECT_EQ(p->portraits, (std::vector<int>{301, 302, 303, 304}));
    EXPECT_EQ(p->chosen, 0);
    EXPECT_EQ(cards->getChildrenCount(), 4u);
    ChoosePersonPanel::Close();  // as DseSetRole 0 does
    EXPECT_FALSE(ChoosePersonPanel::isOpen());
}

TEST_F(PlayerScreens, TheIdentityScreenRedrawsFromItsRepliesOnlyWhileOpen) {
    msg::DseIdentity id;
    id.set_state(2);
    id.set_needidentity(true);
    id.set_birthtime(19900101);
    SmrzPanel::processData(id);  // closed: kept, nothing drawn
    auto smrz = SmrzPanel::open();
    ASSERT_NE(smrz, nullptr);
    EXPECT_EQ(labelText(*smrz, "txt_state"), english("panel_smrz_state_open"));
    for (const char* name : {"txt_state", "txt_reward"})
        EXPECT_EQ(labelText(*smrz, name).find("19900101"), std::string::npos) << "the birth date is never shown";
    // The state the player reads follows the check, whatever number the server gives it.
    struct Case {
        int state;
        bool need, force;
        const char* shown;
    };
    for (const Case& c : {Case{3, true, true, "panel_smrz_state_required"}, Case{3, false, false, "panel_smrz_state_verified"},
                          Case{7, false, true, "panel_smrz_state_verified"}}) {
        id.set_state(c.state);
        id.set_needidentity(c.need);
        id.set_force(c.force);
        SmrzPanel::processData(id);
        EXPECT_EQ(labelText(*smrz, "txt_state"), english(c.shown)) << c.state << " " << c.need << " " << c.force;
    }
    SmrzPanel::close();
    frame();

    // While the check is to be done, a date of birth entered is submitted for it;
    // without one nothing goes out. The entry and its submit leave once verified.
    id.Clear();
    id.set_needidentity(true);
    SmrzPanel::processData(id);
    smrz = SmrzPanel::open();
    ASSERT_NE(smrz, nullptr);
    auto* submit = smrz->layout->getChild("btn_submit").get();
    ASSERT_TRUE(submit && submit->isVisible());
    auto centre = [](engine::Node* n) {
        const engine::Rect r = n->getCascadeBoundingBox();
        return engine::Vec2{r.getMidX(), r.getMidY()};
    };
    const auto before = mark();
    tap(centre(submit));
    EXPECT_TRUE(sentSince(before).empty());
    EXPECT_EQ(toastSince(before), english("panel_smrz_birthday_empty"));
    auto* edit = dynamic_cast<engine::EditBox*>(smrz->layout->getChild("txt_birthday")->getChildByName("edit_birthday"));
    ASSERT_NE(edit, nullptr);
    edit->openKeyboard();
    edit->insertText("19900101");
    EXPECT_EQ(edit->getLabel()->getString(), "19900101") << "the box shows the date as typed";
    tap(centre(submit));
    EXPECT_EQ(sentSince(before), std::vector<std::string>{"DceIdentity"});
    id.set_needidentity(false);
    id.set_state(1);
    SmrzPanel::processData(id);
    EXPECT_FALSE(smrz->layout->getChild("btn_submit")->isVisible());
    EXPECT_EQ(labelText(*smrz, "txt_state"), english("panel_smrz_state_verified"));
    SmrzPanel::close();
    frame();
}

// The come-back reply opens the offer with the gift's rows in index order;
// nothing opens while the tutorial runs.
TEST_F(PlayerScreens, TheComeBackReplyOpensTheGiftInIndexOrderUnlessTheTutorialRuns) {
    modules->add<BasicWatcher>(families::worldFamilies(families::home())).init(*transport);
    TableFiles tables{*modules};
    tables.file("giftData.txt", "3\t88\t1\t1001\t5\n1\t88\t1\t1002\t1\n2\t88\t7\t0\t100\n4\t89\t1\t1003\t1\n");
    for (bool tutorial : {true, false}) {
        TutorialFake::instance().answer("isRun", tutorial);
        deliver<msg::DseUserComeBack>("giftid: 88");
        auto gift = OldPlayerBackPanel::panel();
        if (tutorial) {
            EXPECT_EQ(gift, nullptr);
            continue;
        }
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->giftId, 88);
        std::vector<int> order;
        for (const auto& r : gift->rows) order.push_back(r.index);
        EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    }
}

TEST_F(PlayerScreens, ThePlayerMenuAndTheComeBackGiftOpenFromTheirReplies) {
    services->answer("getMenuText", "ahoy");
    msg::DseLoadPlayerInfo info;
    info.set_uid("20001");
    info.set_name("Kongo");
    info.set_level(30);
    ChatPlayerMenu::SetPkg(info);
    // The reply's message is the registry's shared object: the menu keeps
    // what it shows and acts on, not the message.
    info.set_uid("30001");
    info.set_name("overwritten");
    auto menu = ChatPlayerMenu::panel();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->uid, "20001");
    EXPECT_EQ(labelText(*menu, "txt_name"), "Kongo");
    EXPECT_EQ(labelText(*menu, "txt_chat"), "ahoy");
    ChatPlayerMenu::close();
    frame();

    TableFiles tables{*modules};
    tables.file("giftData.txt", "2\t88\t1\t1002\t3\n1\t88\t1\t1001\t5\n");
    ItemRow pack;
    pack.name = "Gold Pack";
    FixtureTables::instance().rows.item[1001] = pack;
    // The come-back reply hands the offer the gift's rows in index order,
    // each by its name; a reward no table names shows its number.
    OldPlayerBackPanel::open(88, giftPackageRows(88));
    auto gift = OldPlayerBackPanel::panel();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(labelText(*gift, "txt_item_1"), "Gold Pack x5");
    EXPECT_EQ(labelText(*gift, "txt_item_2"), "1002 x3");
    OldPlayerBackPanel::close();
    EXPECT_FALSE(OldPlayerBackPanel::isOpen());
}

}  // namespace
}  // namespace kh::test
