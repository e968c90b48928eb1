// The devserver's account web service: role lists from the world
// description, own accounts, the test routes that choose an error, and the
// request log.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Options.h"
#include "TempDir.h"

namespace {

using kh::devserver::DevServer;
using kh::devserver::Options;
using nlohmann::json;

// Runs a real devserver inside the test process and talks to its account service over HTTP.
// GoogleTest builds a new fixture for each test, so each one starts with a fresh server, the same
// small world and an empty request log; uids such as 30001 and the exact log sizes rest on that.
// The tests post a path with its query through post() and compare the code and content of the JSON
// reply. Within a test the order of the calls matters, as later ones build on accounts, bindings
// or chosen errors left by earlier ones.
class AccountService : public ::testing::Test {
protected:
    AccountService() {
        // Lists are wrapped in json::array because nlohmann would otherwise turn a braced list of
        // pairs that start with a string into an object. The tests lean on these values: region 2
        // is the recommended one, 30001 the first uid handed out, and 666 both a banned uid and
        // the role of acc-banned.
        json world{{"account",
                    {{"regions", json::array({{{"regionId", 1}, {"regionName", "North Sea"}, {"regionState", 1}},
                                              {{"regionId", 2}, {"regionName", "Atlantic"}, {"regionState", "2"}}})},
                     {"recommend", 2},
                     {"firstUid", 30001},
                     {"banned", json::array({"666"})},
                     {"accounts", json::array({{{"openid", "acc-two"},
                                                {"account", "twin"},
                                                {"token", "T0k"},
                                                {"roles", json::array({{{"uid", "501"}, {"region", "2"}},
                                                                       {{"uid", "502"}, {"region", "2"}}})}},
                                               {{"openid", "acc-banned"},
                                                {"roles", json::array({{{"uid", "666"}, {"region", "1"}}})}}})}}}};
        dir_.write("world.json", world.dump());
        Options options;
        options.quiet = true;
        options.world = dir_ / "world.json";
        server_ = std::make_unique<DevServer>(options);
        std::string error;
        // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed start
        // is recorded here and the set-up goes on.
        EXPECT_TRUE(server_->start(error)) << error;
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->httpPort());
    }
    json post(const std::string& pathAndQuery) {
        auto r = client_->Post(pathAndQuery);
        // With no reply the result is a JSON string, and looking up a key such as "code" in it
        // throws, which fails the test.
        if (!r) return json("no reply");
        // The false turns parse exceptions off: a body that is not JSON comes back as a discarded
        // value, which the "notjson" case checks for.
        return json::parse(r->body, nullptr, false);
    }

    // Members are destroyed in reverse order: the client goes first, then the server, and last the
    // directory holding the world file it was started with.
    kh::test::TempDir dir_;
    std::unique_ptr<DevServer> server_;
    std::unique_ptr<httplib::Client> client_;
};

TEST_F(AccountService, FirstLoginMakesOneVisitorAccountPerDevice) {
    json first = post("/login?region=2&uniqueCode=dev-1&deviceType=unknown&channel=1&origin=0");
    ASSERT_EQ(first["code"], 0);
    ASSERT_EQ(first["content"].size(), 1u);
    const json& r = first["content"][0];
    // The uid is the world's firstUid, and numbers such as uid and region come back as strings.
    EXPECT_EQ(r["uid"], "30001");
    EXPECT_EQ(r["region"], "2");
    EXPECT_EQ(r["isnew"], 1);
    EXPECT_EQ(r["server"], "127.0.0.1");
    EXPECT_EQ(r["port"], server_->gamePort());
    EXPECT_FALSE(r["secret"].get<std::string>().empty());
    // The same device gets the same account, no longer new.
    json again = post("/login?region=2&uniqueCode=dev-1");
    EXPECT_EQ(again["content"][0]["openid"], r["openid"]);
    EXPECT_EQ(again["content"][0]["isnew"], 0);
    // A stored-account login finds it too; an unknown open id (a device of
    // an earlier run) is taken over.
    json stored = post("/login?openid=" + r["openid"].get<std::string>() + "&region=2");
    EXPECT_EQ(stored["content"][0]["uid"], "30001");
    json adopted = post("/login?openid=earlier&region=2");
    EXPECT_EQ(adopted["code"], 0);
    EXPECT_EQ(adopted["content"][0]["openid"], "earlier");
}

TEST_F(AccountService, WorldAccountsRegionsAndBans) {
    json two = post("/login?openid=acc-two&region=2");
    EXPECT_EQ(two["content"].size(), 2u);
    // The account's only role has uid 666, which the world lists as banned.
    EXPECT_EQ(post("/login?openid=acc-banned&region=1")["code"], 9);
    json get = post("/region/get");
    EXPECT_EQ(get["content"]["regionId"], 2);
    EXPECT_EQ(get["content"]["regionName"], "Atlantic");
    EXPECT_EQ(post("/region/find")["content"].size(), 2u);
    EXPECT_EQ(post("/account?account=twin&token=T0k&type=login")["content"]["openid"], "acc-two");
    EXPECT_EQ(post("/account?account=twin&token=bad&type=login")["code"], 3);
    // The name twin is in the world already, so registering it answers 1.
    EXPECT_EQ(post("/account?account=twin&token=x&type=register")["code"], 1);
    json reg = post("/account?account=fresh&token=abc&type=register");
    EXPECT_EQ(reg["code"], 0);
    // These steps depend on each other: the check answers 20 before the mail is bound and 21
    // after, the password goes from abc, set at registration, to def, and the login then uses def.
    EXPECT_EQ(post("/mail/bind/check?channel=1&account=fresh")["code"], 20);
    EXPECT_EQ(post("/mail/bind?channel=1&account=fresh&password=abc&mail=a%40b.c&uid=1")["code"], 0);
    EXPECT_EQ(post("/mail/bind/check?channel=1&account=fresh")["code"], 21);
    EXPECT_EQ(post("/password/modify?channel=1&account=fresh&oldPassword=abc&newPassword=def")["code"], 0);
    EXPECT_EQ(post("/account?account=fresh&token=def&type=login")["code"], 0);
    EXPECT_EQ(post("/platform/login?channel=11&region=1&pf_openid=qq-1")["content"][0]["region"], "1");
    EXPECT_FALSE(post("/pp/billno?openid=o&itemId=3")["content"]["billno"].get<std::string>().empty());
    EXPECT_EQ(post("/pay/ios/payCallback?x=1")["code"], 0);
    EXPECT_EQ(post("/active/share?uid=1&channel=1")["code"], 0);
}

TEST_F(AccountService, TestsChooseAnErrorAndReadTheRequests) {
    // The ASSERTs leave only this lambda, not the test, so a failed choice is recorded and the
    // calls below still run.
    auto choose = [&](const json& body) {
        auto r = client_->Post("/test/web/error", body.dump(), "application/json");
        ASSERT_TRUE(r);
        ASSERT_EQ(r->status, 200);
    };
    choose({{"path", "login"}, {"code", 16}, {"times", 1}});
    EXPECT_EQ(post("/login?uniqueCode=d")["code"], 16);
    EXPECT_EQ(post("/login?uniqueCode=d")["code"], 0);  // one time only
    choose({{"path", "login"}, {"case", "notjson"}});
    EXPECT_TRUE(post("/login?uniqueCode=d").is_discarded());
    choose({{"path", "login"}, {"case", "empty"}});
    EXPECT_EQ(post("/login?uniqueCode=d")["content"], json::array());
    // An empty path ends the chosen error: the next login answers 0 again.
    choose({{"path", ""}});
    EXPECT_EQ(post("/login?uniqueCode=d")["code"], 0);

    auto log = client_->Get("/test/web/requests");
    ASSERT_TRUE(log);
    json requests = json::parse(log->body);
    // The five are the login posts above; the four posts to /test/web/error are not logged.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0]["path"], "login");
    // The query is kept as a list of key and value pairs, already split.
    EXPECT_EQ(requests[0]["query"], json::array({json::array({"uniqueCode", "d"})}));
}

}  // namespace

namespace {
TEST_F(AccountService, OutsideAccountSignInsBindTheVisitorOrLogInToTheirAccount) {
    json visitor = post("/login?region=2&uniqueCode=dev-9&deviceType=unknown&channel=1&origin=0");
    const std::string openid = visitor["content"][0]["openid"];
    // Bound to the visitor account: an empty open id, and later sign-ins reach it.
    EXPECT_EQ(post("/account?openid=" + openid + "&account=g-1&token=t&channel=302")["content"]["openid"], "");
    // The visitor's open id comes back although the request leaves openid empty: the outside
    // account g-1 alone leads to it.
    EXPECT_EQ(post("/account?openid=&account=g-1&token=t&type=login")["content"]["openid"], openid);
    // A first sign-in of another outside account makes its account, once.
    json first = post("/account?openid=&account=fb-2&token=t&type=login");
    ASSERT_EQ(first["code"], 0);
    const std::string made = first["content"]["openid"];
    EXPECT_FALSE(made.empty());
    // Without a type, an empty openid still signs in, while a filled one asks for a binding, so
    // the unknown "nobody" below is refused with 2.
    EXPECT_EQ(post("/account?openid=&account=fb-2&token=t")["content"]["openid"], made);
    EXPECT_EQ(post("/account?openid=nobody&account=fb-3&token=t")["code"], 2);
    // Own accounts keep their rules (a bind carries a mail).
    EXPECT_EQ(post("/account?openid=nobody&account=own&token=t&email=")["code"], 2);
}
}  // namespace

namespace {
TEST_F(AccountService, PayServerBillsOfTheSecureIosOrderAndAmazonReceipts) {
    json order = post("/pay/billno/create/secure/ios?paramters=abc");
    EXPECT_EQ(order["code"], 0);
    EXPECT_EQ(order["content"]["sign"], "900150983cd24fb0d6963f7d28e17f72");  // md5 of "abc"
    EXPECT_FALSE(order["content"]["billno"].get<std::string>().empty());
    EXPECT_EQ(post("/pay/amazon/payCallback?login_channel=244&receiptId=r-1&userId=u")["code"], 0);
    // Without receiptId and userId the callback answers 3.
    EXPECT_EQ(post("/pay/amazon/payCallback?login_channel=244")["code"], 3);
}
}  // namespace

namespace {
// The jailbreak channel's binding: the check answers 34 until the open id is
// bound, the bind reads its form body (a value missing: 4), and the request
// log keeps the form's keys, not its values.
TEST_F(AccountService, TheAccountBindingTakesItsFormOncePerOpenId) {
    EXPECT_EQ(post("/active/iosjailbreak/bind/check?openid=o-1&channel=41")["code"], 34);
    // The fields travel in the form body, not in the query as with post().
    auto bind = [this](const std::string& form) {
        auto r = client_->Post("/active/iosjailbreak/bind", form, "application/x-www-form-urlencoded");
        return r ? json::parse(r->body, nullptr, false) : json("no reply");
    };
    // An empty passwd counts as missing, and nothing is bound by it: the next call binds the same
    // open id with success.
    EXPECT_EQ(bind("uid=1&openid=o-1&channel=41&account=sea%20wolf&passwd=")["code"], 4);
    // %26 stands for an ampersand inside the password; written plainly it would end the field and
    // start another.
    EXPECT_EQ(bind("uid=1&openid=o-1&channel=41&account=sea%20wolf&passwd=p%26w")["code"], 0);
    // o-1 is bound by now, so even another account name is refused with 33.
    EXPECT_EQ(bind("uid=1&openid=o-1&channel=41&account=other&passwd=x")["code"], 33);
    EXPECT_EQ(post("/active/iosjailbreak/bind/check?openid=o-1&channel=41")["code"], 33);
    EXPECT_EQ(post("/active/iosjailbreak/bind/check?openid=o-2&channel=41")["code"], 34);
    auto log = client_->Get("/test/web/requests");
    ASSERT_TRUE(log);
    const json requests = json::parse(log->body);
    // Three binds and three checks make six, oldest first, so index 2 is the bind that succeeded.
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_EQ(requests[2]["form"], json::parse(R"(["uid","openid","channel","account","passwd"])"));
    // The decoded password is looked for in the whole log text, not just in the form entry.
    EXPECT_EQ(log->body.find("p&w"), std::string::npos);
}
}  // namespace
