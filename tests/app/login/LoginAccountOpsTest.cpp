// Server region requests and the own-account operations.

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "LoginFixture.h"
#include "app/login/screens/AccountPanels.h"
#include "engine/Label.h"
#include "app/login/LoginUI.h"
#include "app/login/screens/PasswordLoginPanel.h"
#include "app/login/screens/ServerChoosePanel.h"
#include "platform/Log.h"

using namespace kh;
using namespace kh::test;
using nlohmann::json;

namespace {
// The login screen's server line.
std::string opsServerLine(const LoginFixture& f) { return f.loginLabel("btn_choose_server/txt_serve"); }
}  // namespace

// With no open id stored, StartRequest asks for a server and the reply decides what is stored.
// regionId 12 is stored as "12" together with its name. regionId 0 stands for no recommendation:
// the region becomes "1", the reply's name "x" is ignored and the name already on the device
// stays.
TEST(LoginRegions, StartRequestOnANewDevice) {
    struct Case {
        const char* what;
        json content;
        const char* region;
        const char* name;
    };
    const Case cases[] = {
        {"recommended server", {{"regionId", 12}, {"regionName", "Atlantic"}, {"regionState", 2}}, "12", "Atlantic"},
        {"no recommendation", {{"regionId", 0}, {"regionName", "x"}}, "1", "old name"},
    };
    for (const auto& c : cases) {
        LoginFixture::Options o;
        // Seeded so that the second case can tell "name left alone" from "name overwritten with
        // the reply's x".
        o.seed = [](platform::KeyValueStore& kv) { kv.setStringForKey(LoginSystem::REGIONNAME, "old name"); };
        LoginFixture f(o);
        // The scene has to exist before the reply arrives, since opsServerLine reads the text from
        // its label.
        f.showLoginScene();
        f.login().StartRequest();
        EXPECT_EQ(f.pending().path, "region/get") << c.what;
        EXPECT_TRUE(f.pending().query.empty()) << c.what;
        f.answerJson({{"code", 0}, {"content", c.content}});
        EXPECT_EQ(f.stored(LoginSystem::REGION), c.region) << c.what;
        EXPECT_EQ(f.stored(LoginSystem::REGIONNAME), c.name) << c.what;
        // The line is the region, the caption key, an em dash as three UTF-8 bytes, then the name.
        // The caption appears as its key because this test loads no shipped texts. The first case
        // reads "12panel_login_regeion", the dash and "Atlantic".
        EXPECT_EQ(opsServerLine(f), std::string(c.region) + "panel_login_regeion\xE2\x80\x94" + c.name)
            << c.what << ": the login screen shows the server";
    }
    // A device that logged in before only refreshes the screen.
    LoginFixture::Options o;
    // A stored open id is what makes StartRequest skip the network here, so no request is left
    // waiting.
    o.seed = [](platform::KeyValueStore& kv) { kv.setStringForKey(LoginSystem::OPENID, "acc"); };
    LoginFixture f(o);
    f.showLoginScene();
    // Written after the scene is shown, so a 5 in the label comes from the refresh and not from
    // the text the scene started with. No server name is stored, hence nothing follows the dash.
    f.store().setStringForKey(LoginSystem::REGION, "5");
    f.login().StartRequest();
    EXPECT_TRUE(f.unanswered.empty());
    EXPECT_EQ(opsServerLine(f), "5panel_login_regeion\xE2\x80\x94");
}

// The flag serverIsHave chooses what a successful reply does. In the fixture's starting state the
// list goes to the panel and the loading frame is taken down. With the flag false, the list is
// only kept in serveList and the flag is set to true.
TEST(LoginRegions, ServerListOpensThePanelOrRefreshesSilently) {
    LoginFixture f;
    const json list = json::array({{{"regionId", 1}}, {{"regionId", 2}}});
    LoadingFrame::instance().LoadingFrame_Show();
    f.login().ServerChooseRequest();
    EXPECT_EQ(f.pending().path, "region/find");
    f.answerJson({{"code", 0}, {"content", list}});
    EXPECT_EQ(f.offeredServers(), list);
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);

    // After a key exchange: kept for the cross-server view, nothing shown.
    ServerChoosePanel::close();
    // Applies to one reply only: the reply sets the flag back to true, so the request after that
    // takes the path with the panel again.
    f.login().serverIsHave = false;
    LoadingFrame::instance().LoadingFrame_Show();
    f.login().ServerChooseRequest();
    f.answerJson({{"code", 0}, {"content", list}});
    EXPECT_TRUE(f.offeredServers().is_null());
    EXPECT_TRUE(f.login().serverIsHave);
    EXPECT_EQ(f.login().serveList, list);
    // The silent path leaves the loading frame alone, unlike the first request, which ended with
    // Kind::None.
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed);

    // Errors toast and store nothing.
    f.login().ServerChooseRequest();
    // The toast key is a fixed prefix with the reply's code appended, so code 16 gives
    // "login_txt_web_error_16". The flag is true at this point, so the missing list shows that an
    // error does not open the panel.
    f.answerJson({{"code", 16}});
    EXPECT_EQ(f.lastToast(), "login_txt_web_error_16");
    EXPECT_TRUE(f.offeredServers().is_null());
}

// Each row sends one request and compares the key names of its address and its body as ordered
// lists. A key that is added, dropped, moved or shifted between address and body fails the row.
TEST(LoginAccountOps, RequestsCarryTheirKeysInOrderInTheBodyAndPasswordsOnlySubstituted) {
    LoginFixture::Options o;
    o.seed = [](platform::KeyValueStore& kv) {
        kv.setStringForKey(LoginSystem::OPENID_VISITOR, "v-1");
        kv.setStringForKey(LoginSystem::REGION, "4");
        kv.setStringForKey(LoginSystem::UNIQUECODE, "u-1");
    };
    LoginFixture f(o);
    f.io().uid = "20001";
    auto& l = f.login();
    // No request is answered in this test, so the callback never has a result to handle.
    auto none = [](int, const std::string&) {};
    struct Case {
        std::function<void()> send;
        const char* path;
        std::vector<std::string> address;  // the pairs in the address, in order
        std::vector<std::string> form;     // those that carry a secret, in the body
    };
    // Some keys are listed twice on purpose: "deviceType" in the registration and "origin" in the
    // password login. The lists are compared element by element, so the repeats and their
    // positions are part of what is checked.
    const Case cases[] = {
        {[&] { l.BindLoginRequest("captain", "Secret99", "c@x.org"); }, "account",
         {"openid", "account", "email", "origin", "region", "channel", "uniqueCode", "deviceType"}, {"token"}},
        {[&] { l.RegisterLoginRequest("captain", "Secret99"); }, "account",
         {"account", "type", "deviceType", "email", "channel", "origin", "uniqueCode", "deviceType"}, {"token"}},
        {[&] { l.AccountPasswordLoginRequest("captain", "Secret99"); }, "account",
         {"account", "type", "origin", "channel", "origin", "uniqueCode", "deviceType"}, {"token"}},
        {[&] { l.AccountBindEmail("captain", "Secret99", "c@x.org", none); }, "mail/bind",
         {"channel", "account", "mail", "uid"}, {"password"}},
        {[&] { l.AccountChangePwd("captain", "Secret99", "Better77", none); }, "password/modify",
         {"channel", "account"}, {"oldPassword", "newPassword"}},
        {[&] { l.AccountFindBack("captain", "c@x.org", none); }, "password/find", {"channel", "account", "mail"}, {}},
        {[&] { l.checkBindMail("captain", none); }, "mail/bind/check", {"channel", "account"}, {}},
        {[&] { l.registBindEmail("captain", "Secret99", "c@x.org", none); }, "accountAndMail/bind",
         {"channel", "account", "mail", "openid", "uid"}, {"password"}},
    };
    // Collects the names into a vector and not a set or map, which would lose the order and the
    // repeated keys.
    auto keys = [](const Pairs& pairs) {
        std::vector<std::string> out;
        for (const auto& [k, v] : pairs) out.push_back(k);
        return out;
    };
    for (const auto& c : cases) {
        c.send();
        const SentRequest& r = f.sent.back();
        EXPECT_EQ(r.path, c.path);
        EXPECT_EQ(keys(r.form), c.form) << c.path;
        // keysOf is expected to give the address pairs first and the body pairs after them, so the
        // full list is built in that order.
        std::vector<std::string> all = c.address;
        all.insert(all.end(), c.form.begin(), c.form.end());
        EXPECT_EQ(keysOf(r), all) << c.path;
        // No password, substituted or not, stands in the address.
        EXPECT_EQ(r.address.find("Secret99"), std::string::npos) << c.path;
        // Encryption returns an optional. Dereferencing it is valid here because "Secret99" has
        // only letters and digits; a text with a space would give no value.
        EXPECT_EQ(r.address.find(*LoginSystem::Encryption("Secret99")), std::string::npos) << c.path;
        // A request carries only some of these keys, or none, as with password/find, so the
        // missing ones are skipped. newPassword is left out of the loop because it belongs to
        // "Better77" and would not match the substitute of "Secret99".
        for (const char* key : {"token", "password", "oldPassword"})
            if (valueOf(r, key) != "<missing>") {
                EXPECT_EQ(valueOf(r, key), *LoginSystem::Encryption("Secret99"));
            }
    }
    // The indices follow the rows of the table: 0 is the bind, 1 the registration, 3 the mail
    // bind. Inserting or moving a row above them changes which request is looked at.
    EXPECT_EQ(valueOf(f.sent[0], "openid"), "v-1");
    EXPECT_EQ(valueOf(f.sent[0], "region"), "4");
    EXPECT_EQ(valueOf(f.sent[1], "type"), "register");
    EXPECT_EQ(valueOf(f.sent[3], "uid"), "20001");
}

// Runs all 62 letters and digits through the substitution at once, so one round trip covers every
// character that a password may hold.
TEST(LoginAccountOps, SubstitutionRoundTrip) {
    const std::string all = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    auto enc = LoginSystem::Encryption(all);
    // Must stop the test on failure, because the lines below dereference the optional.
    ASSERT_TRUE(enc);
    EXPECT_EQ(enc->size(), all.size());
    EXPECT_NE(*enc, all);
    EXPECT_EQ(LoginSystem::Decryption(*enc), all);
    // If both texts hold the same characters once sorted, no two inputs share a substitute and
    // none leaves the alphabet. That is what makes Decryption possible.
    std::string sorted = *enc;
    std::sort(sorted.begin(), sorted.end());
    std::string allSorted = all;
    std::sort(allSorted.begin(), allSorted.end());
    EXPECT_EQ(sorted, allSorted);  // a permutation
    EXPECT_EQ(LoginSystem::Encryption(""), "");
    // The space is outside the alphabet, and one such character makes the whole result nullopt
    // instead of a partly substituted text.
    EXPECT_EQ(LoginSystem::Encryption("pass word"), std::nullopt);
}

// The steps share one store and build on each other: the visitor v-1 is bound to an account, a-2
// is registered, a login fails, and a-3 logs in. The last check on the id list therefore depends
// on every step before it.
TEST(LoginAccountOps, RepliesOfBindRegisterAndLogin) {
    LoginFixture::Options o;
    o.seed = [](platform::KeyValueStore& kv) {
        kv.setStringForKey(LoginSystem::OPENID_VISITOR, "v-1");
        // The current id equals the visitor id, so the device starts out on the visitor account.
        kv.setStringForKey(LoginSystem::OPENID, "v-1");
        kv.setStringForKey(LoginSystem::DEVICE_ACCOUNT_VISITER, "d");
    };
    LoginFixture f(o);
    auto& l = f.login();
    PasswordLoginPanel::open();

    LoadingFrame::instance().LoadingFrame_Show();
    l.BindLoginRequest("captain", "Secret99");
    // The content holds no openid. The bound account goes on under the visitor's id v-1, while the
    // visitor entries are cleared, so checkVisitor turns false and v-1 moves into the account
    // book.
    f.answerJson({{"code", 0}, {"content", json::object()}});
    EXPECT_EQ(f.stored(LoginSystem::OPENID), "v-1");
    EXPECT_EQ(f.stored(LoginSystem::OPENID_VISITOR), "");
    EXPECT_EQ(f.stored(LoginSystem::DEVICE_ACCOUNT_VISITER), "");
    EXPECT_FALSE(l.checkVisitor());
    // The record's fields are id, name, channel and bind flag.
    EXPECT_EQ(l.accountBook().front(), (BookAccount{"v-1", "captain", "1", "0"}));
    EXPECT_EQ(f.lastToast(), "visitor_txt_web_binded");
    EXPECT_FALSE(PasswordLoginPanel::isOpen());
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);

    PasswordLoginPanel::open();
    l.RegisterLoginRequest("mate", "Secret99");
    f.answerJson({{"code", 0}, {"content", {{"openid", "a-2"}}}});
    EXPECT_EQ(f.stored(LoginSystem::OPENID), "a-2");
    // Registration also raises this global flag, besides storing the new id and closing the panel.
    EXPECT_TRUE(StartupGlobals::instance().isClickRegister);
    EXPECT_FALSE(PasswordLoginPanel::isOpen());

    // An error keeps the panel open and stores nothing.
    PasswordLoginPanel::open();
    l.AccountPasswordLoginRequest("bosun", "Secret99");
    f.answerJson({{"code", 3}});
    EXPECT_EQ(f.lastToast(), "login_txt_web_error_3");
    EXPECT_TRUE(PasswordLoginPanel::isOpen());
    EXPECT_EQ(f.stored(LoginSystem::OPENID), "a-2");

    l.AccountPasswordLoginRequest("bosun", "Secret99");
    f.answerJson({{"code", 0}, {"content", {{"openid", "a-3"}}}});
    EXPECT_EQ(f.stored(LoginSystem::OPENID), "a-3");
    EXPECT_EQ(f.connections, 0);  // no connection until the login button
    // Newest first. The failed login added nothing, so three successful replies make three
    // entries.
    EXPECT_EQ(l.getOpenIdList(), (std::vector<std::string>{"a-3", "a-2", "v-1"}));
}

// registeAndBindEmail chooses between three outcomes: a visitor gets the register-and-bind panel
// without any request, a named account is first checked with the server, and a device with neither
// gets a toast.
TEST(LoginAccountOps, OfferToBindAMail) {
    {
        LoginFixture::Options o;
        o.seed = [](platform::KeyValueStore& kv) {
            kv.setStringForKey(LoginSystem::OPENID_VISITOR, "v-1");
            kv.setStringForKey(LoginSystem::OPENID, "v-1");
        };
        LoginFixture f(o);
        // Without this the title would not hold the English sentence it is compared with.
        loadShippedTexts({"panel_passwordlogin_"});
        f.login().registeAndBindEmail();
        // Ends the test if the panel is closed, since the next line reaches through panel() into
        // its layout.
        ASSERT_TRUE(RegistBindEmailPanel::isOpen());
        // The cast gives null if the child is no Label, which the ASSERT_NE catches before
        // getString is called.
        auto* title = dynamic_cast<engine::Label*>(RegistBindEmailPanel::panel()->layout->getChild("txt_title").get());
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), english("panel_passwordlogin_txt_bind_email_tip3"));
        EXPECT_TRUE(f.unanswered.empty());
    }
    // Only code 20 opens the mail panel. Codes 21 and 10 open nothing, and none of the three shows
    // a toast, so the player is not disturbed by this check.
    for (int code : {20, 21, 10}) {
        LoginFixture::Options o;
        o.seed = [](platform::KeyValueStore& kv) { kv.setStringForKey(LoginSystem::ACCOUNT, "captain"); };
        LoginFixture f(o);
        f.login().registeAndBindEmail();
        EXPECT_EQ(f.pending().path, "mail/bind/check");
        EXPECT_EQ(valueOf(f.pending(), "account"), "captain");
        f.answerJson({{"code", code}});
        EXPECT_EQ(BindEmailPanel::isOpen(), code == 20) << code;
        EXPECT_FALSE(RegistBindEmailPanel::isOpen()) << code;
        EXPECT_TRUE(f.toasts().empty()) << code;
    }
    {
        // No account stored: nothing to check, and the player reads why.
        LoginFixture f;
        f.login().registeAndBindEmail();
        EXPECT_TRUE(f.unanswered.empty());
        EXPECT_FALSE(BindEmailPanel::isOpen());
        EXPECT_EQ(f.lastToast(), "panel_accountform_txt_no_account");
    }
}
