// The login screen and its two choice panels: the labels from storage, the
// start button through the touch input, the channel branch of the US account
// editions, the server choice and the role choice.
#include <gtest/gtest.h>

#include "EnglishText.h"
#include "../../home/integration/SceneWorld.h"
#include "app/login/LoginScene.h"
#include "AppNeedsFake.h"
#include "ScreenshotCompare.h"
#include "engine/Sdl2Backend.h"
#include "app/base/AppEnvironment.h"
#include "app/login/LoginSystem.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/connection/IODefines.h"
#include "app/login/PlatformQUERN.h"
#include "app/login/Reporters.h"
#include "app/login/SDKManager.h"
#include "app/login/LoginUI.h"
#include "app/login/screens/LoginChoosePanel.h"
#include "app/login/screens/LoginForQQPanel.h"
#include "app/login/screens/PasswordLoginPanel.h"
#include "app/login/screens/AccountPanels.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "engine/EditBox.h"
#include "app/login/screens/ServerChoosePanel.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "platform/BuildSettings.h"
#include "platform/KeyValueStore.h"
#include "platform/NativeBridge.h"

namespace kh::test {
namespace {

using nlohmann::json;

// A scene world with the login system over a recording web client.
struct LoginScreenWorld {
    // Builds the services in the order they need each other: the store and its seed, the
    // environment, the channel, then the login system and its screen. The scene itself is not
    // opened, so a test can still add services or script the native side first.
    explicit LoginScreenWorld(int channel = Channels::DRUV_LOCAL_SERVER, TargetPlatform platform = TargetPlatform::Linux,
                              const std::function<void(platform::KeyValueStore&)>& seed = {},
                              std::unique_ptr<engine::Backend> backend = nullptr)
        : w(std::move(backend)) {
        auto& kv = w.set.add<platform::KeyValueStore>(w.tmp.path() / "store.sqlite");
        // The seed runs before LoginSystem exists, so the login system and the screen find the
        // account as if it had been stored by an earlier launch.
        if (seed) seed(kv);
        auto& env = w.set.add<AppEnvironment>();
        env.platform = platform;
        // Stands in for the web client: it notes the request and keeps the callback until answer()
        // is called. The base address is cut off by its length, not compared, so it must stay the
        // same text as SERVER_ADDRESS below.
        env.post = [this](const std::string& url, std::function<void(int, const std::string&)> done) {
            posted.push_back(url.substr(std::string("http://web.test/").size()));
            addresses.push_back(posted.back());
            // An empty entry keeps bodies in step with addresses, so the last of each always
            // belongs to the same request.
            bodies.emplace_back();
            answers.push_back(std::move(done));
        };
        env.postForm = [this](const std::string& url, const std::string& body,
                              std::function<void(int, const std::string&)> done) {
            // An address that already has pairs gets a second "?" here. The joined text is good
            // for searching; checks on where a value travels use addresses and bodies.
            std::string full = body.empty() ? url : url + "?" + body;
            posted.push_back(full.substr(std::string("http://web.test/").size()));
            addresses.push_back(url.substr(std::string("http://web.test/").size()));
            bodies.push_back(body);
            answers.push_back(std::move(done));
        };
        auto& g = w.set.add<StartupGlobals>();
        // Set before the login system and the scene are made, since the scene picks its road by
        // the channel.
        g.LOGIN_CHANNEL = channel;
        g.SERVER_ADDRESS = "http://web.test/";
        w.set.add<platform::BuildSettings>();
        w.set.add<platform::NativeBridge>();
        w.set.add<IODefines>();
        // The SDK reporters, which the login's hand-over tells of the role's login.
        w.set.add<PlatformNewUSGoogle>();
        w.set.add<SDKManager>();
        w.set.add<LoginSystem>();
        w.set.add<LoginUIState>();
        app = &AppNeedsFake::bindIn(w.set);  // the client, left out: it records the game connection
        registerLoginScene();
        bindLoginScreen();
        w.loadTexts();
    }
    LoginUI* screen() { return LoginUI::getInstance(); }
    // Needs an open login screen. A wrong path or a node that is not a label gives "<no label>",
    // so the comparison fails with a readable text instead of a crash.
    std::string label(const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(screen()->find(path));
        return l ? l->getString() : "<no label>";
    }
    // Taps the middle of the button in world coordinates, so the touch takes the same way through
    // the input as a player's. A null button fails the test, but ASSERT leaves only this helper
    // and the caller carries on.
    void tap(engine::Node* button) {
        ASSERT_NE(button, nullptr);
        w.frame();
        w.tap(button->convertToWorldSpace({button->getContentSize().width / 2, button->getContentSize().height / 2}));
    }
    std::string english(const std::string& key) { return kh::test::english(key); }
    // Answers the oldest waiting request, not the latest one, so an earlier request left
    // unanswered would receive the reply. At least one must be waiting. The callback is taken out
    // of the list before it runs, because it may send a new request and so change the list under
    // it.
    void answer(const json& reply) {
        auto done = std::move(answers.front());
        answers.erase(answers.begin());
        done(0, reply.dump());
    }

    SceneWorld w;
    AppNeedsFake* app = nullptr;
    // Each request as one text (address, then "?" and the body), and apart.
    std::vector<std::string> posted, addresses, bodies;
    std::vector<std::function<void(int, const std::string&)>> answers;
};

// Checks the labels in three states: a new device without a server, the same device after the
// recommended server arrives, and one with a stored account.
TEST(LoginUI, TheLabelsFollowTheStoredAccountAndServer) {
    LoginScreenWorld s;
    s.w.scenes().initLoginScene();
    ASSERT_NE(s.screen(), nullptr);
    EXPECT_EQ(s.w.scenes().currentUI->className(), "LoginUI");
    EXPECT_EQ(s.label("txt_comment_1"), s.english("panel_loading_start_txt_6"));
    EXPECT_EQ(s.label("btn_red/txt_name"), s.english("panel_login_btn_red_1"));
    // A new device asked for the recommended server; its answer fills the line.
    ASSERT_EQ(s.posted, (std::vector<std::string>{"region/get"}));
    s.answer({{"code", 0}, {"content", {{"regionId", 7}, {"regionName", "Atlantic"}, {"regionState", "1"}}}});
    // The three escapes are the UTF-8 bytes of a long dash. They stand in a literal of their own
    // because a hex escape takes every hex digit that follows, and the "A" of "Atlantic" is one.
    EXPECT_EQ(s.label("btn_choose_server/txt_serve"), "7" + s.english("panel_login_regeion") + "\xE2\x80\x94" + "Atlantic");
    EXPECT_EQ(s.label("btn_choose_server/txt_enter"), s.english("panel_login_txt_enter"));
    platform::KeyValueStore::instance().setStringForKey(LoginSystem::OPENID, "acc-1");
    // Reads the store again. With an openid in it, the red button changes from its first text to
    // its second.
    LoginUI::refresh();
    EXPECT_EQ(s.label("btn_red/txt_name"), s.english("panel_login_btn_red_2"));
    // The register button belongs to the US account editions only.
    EXPECT_FALSE(s.screen()->find("btn_register")->isVisible());
    EXPECT_FALSE(s.screen()->find("video")->isVisible());
}

// Goes from a real touch to the login request, with the frame raised and the account switch mark
// cleared on the way.
TEST(LoginUI, TheStartButtonRunsTheLoginRoadThroughTheTouchInput) {
    LoginScreenWorld s;
    // Set so that the tap has something to clear; an unset key would read false either way.
    platform::KeyValueStore::instance().setBoolForKey("Switch_User", true);
    s.w.scenes().initLoginScene();
    s.answer({{"code", 0}, {"content", {{"regionId", 2}, {"regionName", "North"}, {"regionState", "1"}}}});
    s.tap(s.screen()->find("btn_red/btn_red"));
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed);
    EXPECT_FALSE(platform::KeyValueStore::instance().getBoolForKey("Switch_User"));
    // The start-up funnel's beacon of the tap, then the login request.
    ASSERT_EQ(s.posted.size(), 3u);
    EXPECT_NE(s.posted[1].find("step=clickLogin"), std::string::npos) << s.posted[1];
    // The first request, at index 0, is the region/get of a new device, so the beacon is at 1 and
    // the login at 2.
    EXPECT_EQ(s.posted[2].substr(0, 6), "login?");
}

// rebuild() has three outcomes: it keeps a screen that is up, builds one if it is missing on the
// login scene, and does nothing on any other scene.
TEST(LoginUI, RebuildKeepsOneScreenAndNeverLeavesTheLoginScene) {
    LoginScreenWorld s;
    s.w.scenes().initLoginScene();
    LoginUI* first = s.screen();
    LoginUI::rebuild();
    EXPECT_EQ(s.screen(), first);
    // Counts the layer's children as well, since a second screen laid over the first would not
    // show in getInstance() alone.
    EXPECT_EQ(s.w.scenes().layer("ui")->getChildrenCount(), 1u);
    // Gone (a cleared pair) on the login scene: built again.
    s.w.scenes().currentUI->clear();
    // Both the clearing and the reset are needed to copy a lost screen: one empties the layer, the
    // other drops the object.
    s.w.scenes().currentUI.reset();
    LoginUI::rebuild();
    ASSERT_NE(s.screen(), nullptr);
    EXPECT_EQ(s.w.scenes().layer("ui")->getChildrenCount(), 1u);
    // After the game has left the login scene, a late error builds nothing.
    s.w.scenes().initBaseScene();
    LoginUI::rebuild();
    EXPECT_EQ(s.screen(), nullptr);
}

// The road is settled while the scene is built, so the checks come right after initLoginScene()
// without a tap.
TEST(LoginUI, TheUsAccountEditionsChooseTheirRoadBeforeTheFirstTap) {
    struct Case {
        const char* what;
        int channel;
        TargetPlatform platform;
        std::string openid, visitor, storedChannel;
        bool switchUser;
        bool accountPanel;
        int channelAfter;
    };
    using enum TargetPlatform;
    // On the phones the account panel opens for an empty openid, for an openid equal to the
    // visitor's, or when a switch was asked for. Otherwise the stored channel decides: on Android
    // "1" ends at 302 and "2" at 303, on iOS "1" at 302, "104" at 104 and the unreadable "x" at
    // 105. The desktop does neither.
    const Case cases[] = {
        {"first launch", Channels::FACEBOOK_SERVER_USA, Android, "", "", "", false, true, 55},
        {"visitor account", Channels::FACEBOOK_SERVER_USA, Android, "v-1", "v-1", "1", false, true, 55},
        {"asked to switch", Channels::FACEBOOK_SERVER_USA, Android, "a-1", "", "1", true, true, 55},
        {"Facebook account", Channels::FACEBOOK_SERVER_USA, Android, "a-1", "", "2", false, false, 303},
        {"own account", Channels::FACEBOOK_SERVER_USA, Android, "a-1", "", "1", false, false, 302},
        {"iOS own account", Channels::USA_IOS_SERVER, IPhone, "a-1", "", "1", false, false, 302},
        {"iOS Facebook", Channels::USA_IOS_SERVER, IPad, "a-1", "", "104", false, false, 104},
        {"iOS unreadable", Channels::USA_IOS_SERVER, IPhone, "a-1", "", "x", false, false, 105},
        {"desktop", Channels::FACEBOOK_SERVER_USA, Linux, "a-1", "", "2", false, false, 55},
    };
    for (const auto& c : cases) {
        // The seed runs inside the constructor, so holding the row by reference is enough.
        LoginScreenWorld s(c.channel, c.platform, [&](platform::KeyValueStore& kv) {
            kv.setStringForKey(LoginSystem::OPENID, c.openid);
            kv.setStringForKey(LoginSystem::OPENID_VISITOR, c.visitor);
            kv.setStringForKey(LoginSystem::CHANNEL_CUR, c.storedChannel);
            kv.setBoolForKey("Switch_User", c.switchUser);
        });
        s.w.scenes().initLoginScene();
        ASSERT_NE(s.screen(), nullptr) << c.what;
        EXPECT_EQ(PasswordLoginPanel::isOpen(), c.accountPanel) << c.what;
        // The screen and the panel are never visible together: the panel hides the container and
        // leaves the screen object alive.
        EXPECT_EQ(s.screen()->container->isVisible(), !c.accountPanel) << c.what;
        EXPECT_EQ(StartupGlobals::instance().LOGIN_CHANNEL, c.channelAfter) << c.what;
        EXPECT_TRUE(s.screen()->find("btn_register")->isVisible()) << c.what;
    }
}

TEST(LoginUI, TheAccountPanelChecksItsFieldsLogsInAndItsCloseShowsTheScreenAgain) {
    LoginScreenWorld s(Channels::FACEBOOK_SERVER_USA, TargetPlatform::Android);
    s.w.scenes().initLoginScene();
    ASSERT_TRUE(PasswordLoginPanel::isOpen());
    EXPECT_FALSE(s.screen()->container->isVisible()) << "the screen hides under the panel";
    auto p = PasswordLoginPanel::panel();
    ASSERT_TRUE(p->account && p->password);
    EXPECT_TRUE(p->password->isSensitive()) << "the password shows as dots";
    struct Case {
        const char* account;
        const char* password;
        bool sent;
    };
    // Each row breaks one rule: nothing typed, an account of 3 letters, a password of 5
    // characters, a space in the account. Only the last row passes both fields.
    const Case cases[] = {
        {"", "", false}, {"abc", "secret1", false}, {"captain1", "12345", false}, {"captain 1", "secret1", false},
        {"captain1", "secret1", true},
    };
    for (const auto& c : cases) {
        // Counted anew for each row, because requests from the scene's start are already in the
        // list.
        const auto before = s.posted.size();
        p->account->setText(c.account);
        p->password->setText(c.password);
        s.tap(p->layout->getNode("btn_login")->getChild("btn_red").get());
        EXPECT_EQ(s.posted.size() > before, c.sent) << c.account << " / " << c.password;
        auto* hint = dynamic_cast<engine::Label*>(p->layout->getChild("txt_comment").get());
        ASSERT_NE(hint, nullptr);
        // Every refused press gives the toast, the empty fields included. Only the hint under the
        // fields treats an empty account differently.
        if (!c.sent) {
            ASSERT_FALSE(Alerts::instance().toasts().empty()) << c.account << " / " << c.password;
            EXPECT_EQ(Alerts::instance().toasts().back(), "Use at least 6 letters or digits.");
        }
        // An empty field asks in grey; a wrong one is told in red under the fields.
        const bool empty = std::string(c.account).empty();
        // Both the accepted row and the empty one show the neutral hint, so the red text of the
        // row before must have been taken back by the time the last row is sent.
        EXPECT_EQ(hint->getString(), c.sent || empty ? "6 or more letters or digits" : "Use at least 6 letters or digits.")
            << c.account << " / " << c.password;
        EXPECT_EQ(hint->getColor(), c.sent || empty ? (engine::Color3B{155, 163, 163}) : (engine::Color3B{255, 0, 0}))
            << c.account << " / " << c.password;
    }
    ASSERT_FALSE(s.posted.empty());
    // rfind with position 0 tests only the start of the text, so this asks whether the path begins
    // with "account".
    EXPECT_EQ(s.posted.back().rfind("account", 0), 0u) << s.posted.back();
    EXPECT_NE(s.posted.back().find("captain1"), std::string::npos);
    // The service's refusal leaves the panel for another try.
    s.answer({{"code", 3}});
    EXPECT_TRUE(PasswordLoginPanel::isOpen());
    s.tap(p->layout->getChild("btn_close").get());
    EXPECT_FALSE(PasswordLoginPanel::isOpen());
    EXPECT_TRUE(s.screen()->container->isVisible());
}

namespace {

// The US Android edition's account panel on a device whose stored account is
// the visitor v-1 (or, visitor false, the own account a-1).
struct AccountPanelWorld : LoginScreenWorld {
    // Opens the scene with the account panel up in both forms. The visitor gets there because the
    // two stored ids are equal; the own account needs Switch_User set, or the stored channel "1"
    // would lead past the panel.
    explicit AccountPanelWorld(bool visitor = true)
        : LoginScreenWorld(Channels::FACEBOOK_SERVER_USA, TargetPlatform::Android,
                           [visitor](platform::KeyValueStore& kv) {
                               kv.setStringForKey(LoginSystem::OPENID, visitor ? "v-1" : "a-1");
                               kv.setStringForKey(LoginSystem::OPENID_VISITOR, visitor ? "v-1" : "");
                               kv.setStringForKey(LoginSystem::CHANNEL_CUR, "1");
                               kv.setBoolForKey("Switch_User", !visitor);
                           }) {
        w.scenes().initLoginScene();
    }
    // The rows are nodes that hold the real button as a child, so the tap goes to the child.
    void tapRow(const char* button) {
        tap(PasswordLoginPanel::panel()->layout->getNode(button)->getChild("btn_small").get());
    }
    // Works for any form class with a static panel(), a list of edit fields and a "btn_ok". The
    // texts go in by position, so they must follow the order of the form's fields; a wrong count
    // stops before anything is typed or pressed.
    template <class Form>
    void fill(const std::vector<std::string>& texts) {
        auto p = Form::panel();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->fields.edits.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) p->fields.edits[i]->setText(texts[i]);
        tap(p->layout->getChild("btn_ok").get());
    }
    // Gives an empty text when there is no toast yet, since back() on an empty list is undefined.
    std::string lastToast() {
        const auto& t = Alerts::instance().toasts();
        return t.empty() ? std::string{} : t.back();
    }
    std::string stored(const char* key) { return platform::KeyValueStore::instance().getStringForKey(key); }
    // The last request's address (its pairs; the path may say "password")
    // names no secret, and its body holds exactly the given pairs.
    void expectSecretsOnlyInBody(const std::string& body) {
        // Guards the rule that passwords travel in the body, where they stay out of addresses. It
        // looks at the latest request only, so it has to be called before anything else is sent.
        ASSERT_FALSE(addresses.empty());
        const std::string& address = addresses.back();
        // Without a "?" find() gives npos, which min() cuts to the address's length, so pairs is
        // empty and substr() does not throw.
        const std::string pairs = address.substr(std::min(address.find('?'), address.size()));
        // Both spellings of "pass" are needed, because names such as oldPassword carry a capital.
        // "secret" catches the test passwords themselves, should one go out unchanged.
        for (const char* word : {"secret", "pass", "Pass", "token"})
            EXPECT_EQ(pairs.find(word), std::string::npos) << word << " in " << address;
        EXPECT_EQ(bodies.back(), body) << address;
    }
};

// Builds the expected text with the login system's own function. The tests thus check which pair
// carries the password and where it travels, not how the text is changed.
std::string substituted(const std::string& password) { return *LoginSystem::Encryption(password); }

// 27 characters: more than the old 20-character field kept.
const std::string kLongMail = "captainofthesea@example.org";

}  // namespace

// Takes a visitor through the whole binding: a refused address, a name already taken, the success
// that turns the visitor into a named account, and the later mail check of that account.
TEST(LoginUI, TheVisitorBindsAnAccountWithAMailFromTheAccountPanel) {
    AccountPanelWorld s;
    ASSERT_TRUE(PasswordLoginPanel::isOpen());
    EXPECT_TRUE(PasswordLoginPanel::panel()->layout->getChild("btn_bind")->isVisible());
    const auto before = s.posted.size();
    s.tapRow("btn_mail");
    // On the visitor account the offer opens the register-and-bind form at once.
    ASSERT_TRUE(RegistBindEmailPanel::isOpen());
    // Opening the form costs no request; the visitor state is read from the store.
    EXPECT_EQ(s.posted.size(), before);
    auto* title = dynamic_cast<engine::Label*>(RegistBindEmailPanel::panel()->layout->getChild("txt_title").get());
    EXPECT_EQ(title->getString(), s.english("panel_passwordlogin_txt_bind_email_tip3"));
    // A mail address without "@" is refused before anything is sent.
    // So is one of more than 50 bytes, whole: the field keeps it all for the check.
    for (const std::string& wrong : {std::string("captain.sea.org"), std::string(39, 'a') + "@example.org"}) {
        // The second address is 39 letters and the 12 bytes of "@example.org", 51 in all and so
        // one over the limit. A field that cut the text short would hide this and send a wrong
        // address.
        s.fill<RegistBindEmailPanel>({"captain1", "secret1", wrong});
        EXPECT_EQ(s.posted.size(), before) << wrong;
        EXPECT_EQ(s.lastToast(), "Enter a mail address such as name@example.com.") << wrong;
    }
    s.fill<RegistBindEmailPanel>({"captain1", "secret1", kLongMail});
    ASSERT_EQ(s.posted.size(), before + 1);
    const std::string sent = s.addresses.back();
    EXPECT_EQ(sent.rfind("accountAndMail/bind?", 0), 0u) << sent;
    EXPECT_NE(sent.find("mail=captainofthesea%40example.org"), std::string::npos) << "the whole address: " << sent;
    // The visitor's openid goes along, so the name is bound to the account the player already has;
    // the success below answers with the same id.
    EXPECT_NE(sent.find("openid=v-1"), std::string::npos) << sent;
    s.expectSecretsOnlyInBody("password=" + substituted("secret1"));
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed);
    // A name that is taken is told, and the form stays for another try.
    s.answer({{"code", 1}});
    EXPECT_EQ(s.lastToast(), s.english("login_txt_web_error_1"));
    EXPECT_TRUE(RegistBindEmailPanel::isOpen());
    // A refusal must leave the visitor mark in place, or the account would count as bound without
    // having a name.
    EXPECT_EQ(s.stored(LoginSystem::OPENID_VISITOR), "v-1");
    s.fill<RegistBindEmailPanel>({"captain2", "secret1", "captain@sea.org"});
    s.answer({{"code", 0}, {"content", {{"openid", "v-1"}}}});
    EXPECT_EQ(s.lastToast(), s.english("visitor_txt_web_binded"));
    EXPECT_FALSE(RegistBindEmailPanel::isOpen());
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    EXPECT_EQ(s.stored(LoginSystem::OPENID), "v-1");
    // Clearing the visitor id while the openid stays is what ends the visitor state;
    // checkVisitor() below then says false.
    EXPECT_EQ(s.stored(LoginSystem::OPENID_VISITOR), "");
    EXPECT_EQ(s.stored(LoginSystem::ACCOUNT), "captain2");
    EXPECT_FALSE(LoginSystem::instance().checkVisitor());

    // The bound account asks whether a mail is bound: 21 (bound) shows nothing, 20 the bind-mail form.
    s.tapRow("btn_mail");
    EXPECT_EQ(s.posted.back().rfind("mail/bind/check?", 0), 0u) << s.posted.back();
    EXPECT_NE(s.posted.back().find("account=captain2"), std::string::npos);
    s.answer({{"code", 21}});
    EXPECT_FALSE(BindEmailPanel::isOpen());
    s.tapRow("btn_mail");
    s.answer({{"code", 20}});
    ASSERT_TRUE(BindEmailPanel::isOpen());
    // Only the password and the mail are typed.
    s.fill<BindEmailPanel>({"secret1", kLongMail});
    EXPECT_EQ(s.addresses.back().rfind("mail/bind?", 0), 0u) << s.addresses.back();
    EXPECT_NE(s.addresses.back().find("mail=captainofthesea%40example.org"), std::string::npos) << s.addresses.back();
    s.expectSecretsOnlyInBody("password=" + substituted("secret1"));
    s.answer({{"code", 0}, {"content", json::object()}});
    EXPECT_EQ(s.lastToast(), "The mail address is now bound to your account.");
    EXPECT_FALSE(BindEmailPanel::isOpen());
    // The bind-mail form closes alone and the account panel under it stays.
    EXPECT_TRUE(PasswordLoginPanel::isOpen());
}

// The visitor binds the name and password typed in the panel itself, without a mail. The own
// account then uses the forms for changing and finding a password.
TEST(LoginUI, TheAccountPanelKeepsTheVisitorAndChangesOrFindsAPassword) {
    {
        AccountPanelWorld s;
        auto p = PasswordLoginPanel::panel();
        p->account->setText("captain1");
        p->password->setText("secret1");
        s.tapRow("btn_bind");
        const std::string sent = s.addresses.back();
        EXPECT_EQ(sent.rfind("account?openid=v-1&account=captain1", 0), 0u) << sent;
        // This request names its secret pair "token", while the mail forms call theirs "password".
        s.expectSecretsOnlyInBody("token=" + substituted("secret1"));
        s.answer({{"code", 0}, {"content", {{"openid", "v-1"}}}});
        EXPECT_EQ(s.lastToast(), s.english("visitor_txt_web_binded"));
        // Unlike the mail forms, which leave the account panel open, this success closes the panel
        // itself.
        EXPECT_FALSE(PasswordLoginPanel::isOpen());
        EXPECT_EQ(s.stored(LoginSystem::ACCOUNT), "captain1");
        EXPECT_EQ(s.stored(LoginSystem::OPENID_VISITOR), "");
    }
    // A second world with the own account a-1, where nothing is left to bind and the bind button
    // is hidden.
    AccountPanelWorld s(false);
    ASSERT_TRUE(PasswordLoginPanel::isOpen());
    EXPECT_FALSE(PasswordLoginPanel::panel()->layout->getChild("btn_bind")->isVisible())
        << "no visitor account to keep";
    struct Case {
        const char* button;
        std::vector<std::string> fields;
        const char* path;
        std::string body;  // the secret pairs, sent apart from the address
        std::string done;
    };
    // The fields are listed in the order the form shows them. Finding a password sends no secret,
    // so its body must be empty, and the check compares it exactly.
    const Case cases[] = {
        {"btn_change", {"captain1", "secret1", "secret2"}, "password/modify?",
         "oldPassword=" + substituted("secret1") + "&newPassword=" + substituted("secret2"),
         "Your password has been changed."},
        {"btn_find", {"captain1", kLongMail}, "password/find?", "", "Your password has been sent to your mail address."},
    };
    for (const auto& c : cases) {
        s.tapRow(c.button);
        // The form is a template argument and cannot come from the table, so this flag picks the
        // class.
        const bool change = std::string(c.button) == "btn_change";
        if (change) s.fill<ChangePasswordPanel>(c.fields);
        else s.fill<FindPasswordPanel>(c.fields);
        const std::string sent = s.addresses.back();
        EXPECT_EQ(sent.rfind(c.path, 0), 0u) << sent;
        if (!change) {
            EXPECT_NE(sent.find("mail=captainofthesea%40example.org"), std::string::npos) << sent;
        }
        s.expectSecretsOnlyInBody(c.body);
        // A refusal keeps the form; the service's yes closes it with its text.
        s.answer({{"code", 3}});
        EXPECT_EQ(s.lastToast(), s.english("login_txt_web_error_3")) << c.button;
        EXPECT_EQ(change ? ChangePasswordPanel::isOpen() : FindPasswordPanel::isOpen(), true) << c.button;
        // The refusal has used up the first request. Success needs the form filled and confirmed
        // again, which also shows that it still works after an error.
        if (change) s.fill<ChangePasswordPanel>(c.fields);
        else s.fill<FindPasswordPanel>(c.fields);
        s.answer({{"code", 0}, {"content", json::object()}});
        EXPECT_EQ(s.lastToast(), c.done);
        EXPECT_FALSE(ChangePasswordPanel::isOpen() || FindPasswordPanel::isOpen()) << c.button;
    }
}

// Covers two failures: a sign-in with no SDK behind it, which is told at once, and a failed result
// from the SDK, which takes the frame down and signs out after a delay.
TEST(LoginUI, TheQQEditionOpensItsPanelAndAFailedLoginSignsOutAfterASecond) {
    LoginScreenWorld s(Channels::TENCETN_SERVER, TargetPlatform::Android);
    s.w.scenes().initLoginScene();
    ASSERT_TRUE(LoginForQQPanel::isOpen());
    EXPECT_FALSE(s.screen()->container->isVisible());
    // Without the SDK the sign-in button says so and leaves the panel for another try.
    auto panel = LoginForQQPanel::panel();
    s.tap(panel->layout->getNode("btn_qq")->getChild("btn_red").get());
    EXPECT_EQ(Alerts::instance().toasts().back(), s.english("login_txt_errorSDK"));
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    EXPECT_TRUE(LoginForQQPanel::isOpen());
    LoadingFrame::instance().LoadingFrame_Show();
    // The result "0" is a failed sign-in. It is passed in directly, with the frame raised by hand
    // just before, as no SDK runs here.
    LoginSystem::instance().LoginRequestForQQ("0");
    // The two runs lie on either side of the one-second delay: after 0.5 s the frame is still up,
    // after 1.2 s in all it is gone.
    s.w.run(0.5);
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed);
    s.w.run(0.7);
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    EXPECT_EQ(Alerts::instance().toasts().back(), s.english("login_txt_errorSDK"));
    const auto& calls = platform::NativeBridge::instance().calls();
    ASSERT_FALSE(calls.empty());
    // The sign-out must be the last native call, made so that the next try starts without the
    // failed account.
    EXPECT_EQ(calls.back().method, "loginOut");
    // Closing the panel shows the login screen again.
    s.tap(panel->layout->getChild("btn_close").get());
    EXPECT_FALSE(LoginForQQPanel::isOpen());
    EXPECT_TRUE(s.screen()->container->isVisible());
}

// Goes from the button through the list request to the stored server, with paging and a refill on
// the way.
TEST(LoginUI, TheServerChoiceStoresTheTappedServerAndPagesThroughLongLists) {
    LoginScreenWorld s;
    s.w.scenes().initLoginScene();
    s.answer({{"code", 0}, {"content", {{"regionId", 1}, {"regionName", "North"}, {"regionState", "1"}}}});
    // The tap asks for the list under the frame; the panel opens only when the answer comes.
    s.tap(s.screen()->find("btn_choose_server/btn"));
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed);
    ASSERT_EQ(s.posted.back(), "region/find");
    json list = json::array();
    for (int i = 1; i <= 8; ++i)
        list.push_back({{"regionId", i}, {"regionName", "Sea " + std::to_string(i)}, {"regionState", "2"}});
    list.push_back("not a server");  // skipped
    s.answer({{"code", 0}, {"content", list}});
    auto panel = ServerChoosePanel::panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    // Nine entries were sent and eight remain, since the one that is no object was left out before
    // the pages were counted.
    EXPECT_EQ(panel->records().size(), 8u);
    EXPECT_EQ(panel->pages(), 2);
    LayoutNode* l = panel->layout.get();
    EXPECT_FALSE(l->getChild("btn_prev")->isVisible());
    s.tap(l->getChild("btn_next").get());
    EXPECT_EQ(panel->page(), 1);
    // A page holds six servers, so the second one shows the seventh and eighth in item_1 and
    // item_2, and the remaining items are hidden.
    EXPECT_FALSE(l->getNode("item_3")->isVisible());
    // A second list while the panel is open refills it, on the first page.
    ServerChoosePanel::open(list);
    EXPECT_EQ(ServerChoosePanel::panel(), panel);
    // The refill goes back to the first page, so Next has to be tapped again before the eighth
    // server can be reached.
    EXPECT_EQ(panel->page(), 0);
    s.tap(l->getChild("btn_next").get());
    s.tap(l->getNode("item_2")->getChild("btn").get());  // the eighth server
    EXPECT_FALSE(ServerChoosePanel::isOpen());
    // The ids come as JSON numbers but are stored as text, so 8 is read back as "8".
    EXPECT_EQ(platform::KeyValueStore::instance().getStringForKey(LoginSystem::REGION), "8");
    EXPECT_EQ(platform::KeyValueStore::instance().getStringForKey(LoginSystem::REGIONNAME), "Sea 8");
    EXPECT_EQ(s.label("btn_choose_server/txt_serve"), "8" + s.english("panel_login_regeion") + "\xE2\x80\x94" + "Sea 8");
}

// The panel is opened directly with the roles. The first round closes it without a choice, the
// second taps a role, and only the second may reach the game connection.
TEST(LoginUI, TheRoleChoiceLogsInWithTheTappedRoleAndClosingEndsTheLogin) {
    LoginScreenWorld s;
    s.w.scenes().initLoginScene();
    s.answer({{"code", 0}, {"content", {{"regionId", 1}, {"regionName", "North"}, {"regionState", "1"}}}});
    // Holds what the hand-over needs from a role: the account, the game server with port and
    // secret, and the role's own uid and region. Only the last two differ, so they tell which role
    // was taken.
    auto roleOf = [](const std::string& uid, const std::string& region) {
        return json{{"openid", "acc"}, {"server", "10.0.0.5"}, {"port", 8701}, {"secret", "s"},
                    {"uid", uid},      {"region", region}};
    };
    const json roles = json::array({roleOf("501", "3"), roleOf("502", "4")});
    // Closed without a choice: the frame of the login goes.
    LoadingFrame::instance().LoadingFrame_Show();
    LoginChoosePanel::open(roles);
    ASSERT_TRUE(LoginChoosePanel::isOpen());
    s.tap(LoginChoosePanel::panel()->layout->getChild("btn_close").get());
    EXPECT_FALSE(LoginChoosePanel::isOpen());
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    EXPECT_FALSE(LoginSystem::instance().handedOver());
    // Checked before the second round, so a connection made by merely closing the panel cannot
    // pass for the one made by the tap.
    EXPECT_FALSE(s.app->has("openConnection"));
    // A tapped role hands over with that role, and connects to its server.
    LoadingFrame::instance().LoadingFrame_Show();
    LoginChoosePanel::open(roles);
    s.tap(LoginChoosePanel::panel()->layout->getNode("item_2")->getChild("btn").get());
    EXPECT_EQ(IODefines::instance().uid, "502");
    // The role's region replaces the stored server 1, so the next login asks for the region of the
    // role played last.
    EXPECT_EQ(platform::KeyValueStore::instance().getStringForKey(LoginSystem::REGION), "4");
    // The whole list of calls is compared, so a second connection, or one to another server or
    // port, fails as well.
    EXPECT_EQ(s.app->calls, std::vector<std::string>{"openConnection(\"10.0.0.5\", 8701)"});
}

// Holds the SDK in its busy state, so that the button can be seen off, and then lets the login
// fail.
TEST(LoginUI, ThePublisherLoginTurnsTheStartButtonOffWhileItsSdkRuns) {
    LoginScreenWorld s(Channels::QN_USA_ANDROID_SERVER, TargetPlatform::Android);
    auto& quern = s.w.set.add<PlatformQUERN>();
    s.w.set.add<PlatformQrnUsaIOS>();  // the publisher's other edition, added beside it
    // Ties the publisher logins to the login system. It needs both editions added before it and
    // has to run before the tap.
    bindPublisherLogins(LoginSystem::instance());
    const std::string helper = "com/morrowdale/games/keelhaven/QUERNPlatformHelper";
    // The SDK is busy (no answer yet): the button is off, a second tap does nothing.
    platform::NativeBridge::instance().script(platform::NativeSide::Android, helper, "login", {{true, nullptr, ""}, {}});
    s.w.scenes().initLoginScene();
    auto* start = dynamic_cast<engine::Button*>(s.screen()->find("btn_red/btn_red"));
    ASSERT_NE(start, nullptr);
    s.tap(start);
    EXPECT_FALSE(start->isEnabled());
    s.tap(start);
    int logins = 0;
    // Counts only the calls named "login", each adding 1, because the bridge also notes calls that
    // have nothing to do with the taps.
    for (const auto& c : platform::NativeBridge::instance().calls()) logins += c.method == "login";
    EXPECT_EQ(logins, 1);
    // A failed SDK login turns it on again.
    quern.onSdkLogin("0");
    EXPECT_TRUE(start->isEnabled());
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
}

namespace {
// Gives null and fills in the error where no window can be made; the screenshot tests then skip
// instead of failing.
std::unique_ptr<engine::Backend> offscreen(std::string& error) { return SceneWorld::offscreen(error); }

void shoot(LoginScreenWorld& s, const std::string& name) { s.w.shoot("login/data/" + name); }
}  // namespace

// Fixes all that the picture depends on, the versions and the recommended server, so that it can
// be compared with a stored image.
TEST(LoginUI, Screenshot) {
    std::string error;
    auto backend = offscreen(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    LoginScreenWorld s(Channels::DRUV_LOCAL_SERVER, TargetPlatform::Linux, {}, std::move(backend));
    // The globals exist once the world is built, and the versions must be set before the scene
    // that shows them is opened.
    auto& g = StartupGlobals::instance();
    g.SCRIPT_VERSION = "1.4.2";
    g.NATIVE_VERSION = "1.0.7";
    s.w.scenes().initLoginScene();
    s.answer({{"code", 0}, {"content", {{"regionId", 2}, {"regionName", "Atlantic"}, {"regionState", "2"}}}});
    shoot(s, "login_screen");
}

TEST(LoginUI, ServerChoiceScreenshot) {
    std::string error;
    auto backend = offscreen(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    LoginScreenWorld s(Channels::DRUV_LOCAL_SERVER, TargetPlatform::Linux, {}, std::move(backend));
    s.w.scenes().initLoginScene();
    s.answer({{"code", 0}, {"content", {{"regionId", 2}, {"regionName", "Atlantic"}, {"regionState", "2"}}}});
    json servers = json::array();
    const char* names[] = {"North Sea", "Atlantic", "Pacific", "Coral Sea", "Baltic", "Arctic", "Indian Ocean"};
    // Seven servers are one more than a page holds, so the picture includes the way to the next
    // page. The states run 1, 2, 3, 4, 1, 2, 3, which puts each of the four values on the first
    // page.
    for (int i = 0; i < 7; ++i)
        servers.push_back({{"regionId", i + 1}, {"regionName", names[i]}, {"regionState", std::to_string(i % 4 + 1)}});
    // Opened directly with the list, so the picture does not depend on the button or on the
    // region/find request.
    ServerChoosePanel::open(servers);
    shoot(s, "server_choose");
}

}  // namespace
}  // namespace kh::test
