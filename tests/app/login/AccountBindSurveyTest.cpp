// The account-binding survey against the devserver's activity web host: the
// check and its flags, the five questions, the form, the bind with its data in
// the form body (the password never in an address or a log), and the codes.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "ActivityEntryTaps.h"
#include "DevServer.h"
#include "EnglishText.h"
#include "FeatureWorld.h"
#include "Options.h"
#include "ScreenshotCompare.h"
#include "ServicesFake.h"
#include "TestPaths.h"
#include "app/base/AppEnvironment.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/core/WebAddress.h"
#include "app/login/ActivityBlindUser.h"
#include "app/login/LoginSystem.h"
#include "app/tables/GiftTables.h"
#include "app/ports/rewards/GiftWindow.h"
#include "app/ports/ActivityEntries.h"
#include "platform/PlaceOpeners.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"
#include "platform/BuildSettings.h"

namespace kh::test {
namespace {

using nlohmann::json;

// The survey's world: the client's modules over the devserver's web host.
class SurveyWorld {
public:
    explicit SurveyWorld(std::unique_ptr<engine::Backend> backend) {
        dir_.write("world.json", json{{"account", json::object()}}.dump());
        devserver::Options options;
        options.quiet = true;
        options.world = dir_ / "world.json";
        server_ = std::make_unique<devserver::DevServer>(options);
        std::string error;
        EXPECT_TRUE(server_->start(error)) << error;
        web_ = std::make_unique<httplib::Client>("127.0.0.1", server_->httpPort());
        const std::string base = "http://127.0.0.1:" + std::to_string(server_->httpPort());
        FeatureWorldOptions o;
        o.storeAndBridge = true;
        o.shippedTexts = true;
        o.shippedTables = true;
        o.uid = "20001";
        o.features = [this, base](ModuleSet& set) {
            set.add<platform::BuildSettings>();
            auto& env = set.add<AppEnvironment>();
            // The web client answers at once from the devserver.
            env.post = [this, base](const std::string& url, std::function<void(int, const std::string&)> done) {
                addresses.push_back(url);
                auto r = web_->Post(url.substr(base.size()));
                done(r ? 0 : 7, r ? r->body : "");
            };
            env.postForm = [this, base](const std::string& url, const std::string& body,
                                        std::function<void(int, const std::string&)> done) {
                addresses.push_back(url);
                bodies.push_back(body);
                if (offline) return done(7, "");
                auto r = web_->Post(url.substr(base.size()), body, "application/x-www-form-urlencoded");
                done(r ? 0 : 7, r ? r->body : "");
            };
            set.add<StartupGlobals>().ActiveURL = base + "/active";
            StartupGlobals::instance().LOGIN_CHANNEL = 41;
            platform::KeyValueStore::instance().setStringForKey(LoginSystem::OPENID, "open-7");
            bindAccountBindSurvey();
        };
        world_ = std::make_unique<FeatureWorld>(std::move(backend), o);
    }

    json received() {
        auto r = web_->Get("/test/web/requests");
        return r ? json::parse(r->body) : json::array();
    }
    void chooseCode(const std::string& path, int code) {
        web_->Post("/test/web/error", json{{"path", path}, {"code", code}, {"times", 1}}.dump(), "application/json");
    }
    // What the activity bar asks of the survey's entry (55) when it lists
    // the entries for a player of `level`: the first listing sends the check.
    bool listed(int level) {
        const auto* entry = activityEntry(55);
        EXPECT_TRUE(entry && entry->offered) << "the survey registers its bar entry";
        ports::ActivityEntryState state;
        state.id = 55;
        state.level = level;
        return entry && entry->offered && entry->offered(state);
    }
    // A tap on the survey's bar entry.
    std::shared_ptr<ActivityBlindUser> open() {
        EXPECT_TRUE(openActivityEntry(55));
        world_->frame();
        return ActivityBlindUser::panel();
    }
    engine::Node* node(const std::string& path) { return ActivityBlindUser::panel()->layout->findPath(path).get(); }
    engine::Vec2 centreOf(const std::string& path) {
        const auto r = node(path)->getCascadeBoundingBox();
        return {r.getMidX(), r.getMidY()};
    }
    void touch(engine::Vec2 from, engine::Vec2 to) {
        auto& t = world_->engine->touch();
        t.touchBegan(from);
        t.touchEnded(to);
        world_->frame();
    }
    void answerAll() {
        for (int i = 0; i < ActivityBlindUser::kQuestions; ++i) {
            const auto at = centreOf("question/answer" + std::to_string(i % 4 + 1) + "/normal");
            touch(at, at);
        }
    }
    std::string lastToast() {
        auto t = Alerts::instance().toasts();
        return t.empty() ? "" : t.back();
    }
    std::string label(const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(node(path));
        return l ? l->getString() : "";
    }

    TempDir dir_;
    std::unique_ptr<devserver::DevServer> server_;
    std::unique_ptr<httplib::Client> web_;
    std::unique_ptr<FeatureWorld> world_;
    std::vector<std::string> addresses;
    std::vector<std::string> bodies;  // of the form posts
    bool offline = false;
};

class BindSurvey : public ::testing::Test, public SurveyWorld {
protected:
    BindSurvey() : SurveyWorld(std::make_unique<engine::HeadlessBackend>()) {}
};

TEST_F(BindSurvey, TheCheckDecidesWhetherTheSurveyIsOffered) {
    // Before any check has answered "not bound", the survey is not offered;
    // the bar's first listing sends the check.
    EXPECT_FALSE(ActivityBlindUser::offered(60));
    EXPECT_TRUE(received().empty());
    listed(60);
    EXPECT_TRUE(ActivityBlindUser::IsAsk);
    // The devserver's open id is not bound: offered from level 20.
    EXPECT_FALSE(listed(19));
    EXPECT_TRUE(listed(20));
    const json got = received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["path"], "active/iosjailbreak/bind/check");
    // Its pairs carry no secret: they stand in the address, the body is empty.
    EXPECT_EQ(got[0]["query"], json::parse(R"([["openid","open-7"],["channel","41"]])"));
    EXPECT_FALSE(got[0].contains("form"));
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], "");
    // A second listing does not ask again.
    listed(60);
    EXPECT_EQ(received().size(), 1u);

    // A bound account (33) is never offered; an unreadable code changes nothing.
    ActivityBlindUser::IsAsk = false;
    chooseCode("active/iosjailbreak/bind/check", 33);
    EXPECT_FALSE(listed(60));
    ActivityBlindUser::IsAsk = false;
    chooseCode("active/iosjailbreak/bind/check", 5);
    EXPECT_FALSE(listed(60));
}

TEST_F(BindSurvey, AFailedCheckIsAskedAgainAtTheNextBuild) {
    server_->stop();
    EXPECT_FALSE(listed(60));
    EXPECT_FALSE(ActivityBlindUser::IsAsk);
    EXPECT_TRUE(ActivityBlindUser::IsBlind);
}

TEST_F(BindSurvey, FiveQuestionsThenTheForm) {
    auto s = open();
    ASSERT_TRUE(s);
    EXPECT_FALSE(node("edit")->isVisible());
    EXPECT_EQ(label("question/last"), "第1题，共5题");
    EXPECT_EQ(label("question/question"), ActivityBlindUser::questions()[0].text);
    // A touch that ends off the answer only takes the highlight away.
    touch(centreOf("question/answer2/normal"), {1, 1});
    EXPECT_EQ(s->question(), 1);
    EXPECT_FALSE(node("question/answer2/selcet")->isVisible());
    const auto at = centreOf("question/answer3/normal");
    touch(at, at);
    touch(at, at);
    EXPECT_EQ(s->question(), 3);
    EXPECT_EQ(label("question/last"), "第3题，共5题");
    EXPECT_EQ(label("question/answer1/txt"), ActivityBlindUser::questions()[2].answers[0]);
    touch(at, at);
    touch(at, at);
    EXPECT_TRUE(node("question")->isVisible());
    touch(at, at);
    // The fifth answer hides the questions for good and shows the form.
    EXPECT_FALSE(node("question")->isVisible());
    EXPECT_TRUE(node("edit")->isVisible());
    touch(at, at);
    EXPECT_EQ(s->question(), 6);
    EXPECT_TRUE(s->passwordBox()->isSensitive());
    EXPECT_FALSE(s->accountBox()->isSensitive());
    EXPECT_EQ(s->accountBox()->getMaxLength(), 35);
    // A second open gives the open survey; a tap outside does not close it.
    EXPECT_EQ(open(), s);
    EXPECT_FALSE(s->isShadowClose);
}

TEST_F(BindSurvey, EmptyBoxesAreRefusedBeforeAnythingIsSent) {
    auto s = open();
    answerAll();
    // The form's button.
    const auto confirm = centreOf("edit/confirmBt/btn_red");
    touch(confirm, confirm);
    EXPECT_EQ(lastToast(), "帐号不能为空");
    s->accountBox()->setText("captain");
    ActivityBlindUser::sendBlind();
    EXPECT_EQ(lastToast(), "密码不能为空");
    EXPECT_TRUE(addresses.empty());
}

TEST_F(BindSurvey, TheBindSendsItsDataInTheBodyAndNeverLogsThePassword) {
    auto s = open();
    answerAll();
    s->accountBox()->setText("sea wolf & co");
    s->passwordBox()->setText("p@ss word&1");
    world_->logs.clear();
    ActivityBlindUser::sendBlind();
    ASSERT_EQ(addresses.size(), 1u);
    // The password alone goes in the body; the other pairs stand in the address.
    EXPECT_EQ(addresses[0], "http://127.0.0.1:" + std::to_string(server_->httpPort()) +
                                "/active/iosjailbreak/bind?uid=20001&openid=open-7&channel=41&account=sea%20wolf%20%26%20co");
    EXPECT_EQ(addresses[0].find("p%40ss"), std::string::npos);
    const json got = received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["query"].size(), 4u) << got[0].dump();
    EXPECT_EQ(got[0]["form"], json::parse(R"(["passwd"])"));
    for (const auto& line : world_->logs) EXPECT_EQ(line.find("p@ss"), std::string::npos) << line;
    // Code 0: bound, the survey closes.
    EXPECT_EQ(lastToast(), "绑定成功！");
    EXPECT_TRUE(ActivityBlindUser::IsBlind);
    EXPECT_FALSE(ActivityBlindUser::isOpen());
    EXPECT_FALSE(LoadingFrame::instance().waiting());
    // The account arrived as typed: the same open id is now bound.
    ActivityBlindUser::IsAsk = false;
    EXPECT_FALSE(listed(60));
}

TEST_F(BindSurvey, TheWebHostsCodes) {
    struct Case {
        int code;
        const char* toast;
        bool bound, open;
    };
    for (const Case& c : {Case{33, "账号已绑定！", true, true}, Case{4, "参数有误！", false, true},
                          Case{9, "绑定错误", false, true}}) {
        SCOPED_TRACE(c.code);
        ActivityBlindUser::IsBlind = false;
        auto s = open();
        answerAll();
        s->accountBox()->setText("captain");
        s->passwordBox()->setText("secret");
        chooseCode("active/iosjailbreak/bind", c.code);
        ActivityBlindUser::sendBlind();
        EXPECT_EQ(lastToast(), c.toast);
        EXPECT_EQ(ActivityBlindUser::IsBlind, c.bound);
        EXPECT_EQ(ActivityBlindUser::isOpen(), c.open);
        // The form keeps its values.
        EXPECT_EQ(s->accountBox()->getText(), "captain");
        ActivityBlindUser::close();
        world_->frame();
    }
}

// The reward preview shows the binding's gift (gift 301 of the shipped gift
// table, three drops); a gift table without its rows tells the player so
// instead of doing nothing.
TEST_F(BindSurvey, TheRewardPreviewShowsTheGiftOrSaysItHasNone) {
    std::vector<int> shown;  // the drops of each gift shown
    places::add<ports::GiftWindow>([&shown](const ports::GiftWindow& p) { shown.push_back(p.drops->droplist_size()); });
    ASSERT_TRUE(open());
    const auto at = centreOf("awawrd");
    touch(at, at);
    EXPECT_EQ(shown, std::vector<int>{3})
        << "giftData.txt: gift " << ActivityBlindUser::kGiftId << ", which the binding survey's preview shows, does not list its three drops";
    ActivityBlindUser::close();
    world_->frame();

    world_->table("giftData.txt", "1\t5001\t3\t0\t100\n");
    GiftDataLib::processData("config/", "giftData.txt");
    shown.clear();
    ASSERT_TRUE(open());
    const auto toasts = Alerts::instance().toasts().size();
    touch(at, at);
    ASSERT_EQ(Alerts::instance().toasts().size(), toasts + 1);
    EXPECT_EQ(lastToast(), kh::test::english("panel_activity_blind_no_reward"));
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(ActivityBlindUser::isOpen());
}

TEST_F(BindSurvey, ATransportFailureLeavesTheFormAsItWas) {
    auto s = open();
    answerAll();
    s->accountBox()->setText("captain");
    s->passwordBox()->setText("secret");
    ActivityBlindUser::IsBlind = false;
    const auto toasts = Alerts::instance().toasts().size();
    offline = true;
    ActivityBlindUser::sendBlind();
    EXPECT_FALSE(ActivityBlindUser::IsAsk);
    EXPECT_FALSE(ActivityBlindUser::IsBlind);
    EXPECT_TRUE(ActivityBlindUser::isOpen());
    EXPECT_TRUE(node("edit")->isVisible());
    EXPECT_EQ(Alerts::instance().toasts().size(), toasts);
    EXPECT_FALSE(LoadingFrame::instance().waiting());
}

TEST(BindSurveyScreenshot, TheThirdQuestion) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    SurveyWorld w(std::move(backend));
    ASSERT_TRUE(w.open());
    for (int i = 0; i < 2; ++i) {
        const auto at = w.centreOf("question/answer1/normal");
        w.touch(at, at);
    }
    compareNextFrame(w.world_->engine->director(), [&w] { w.world_->frame(); },
                     (w.world_->tmp.path() / "account_bind_survey.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/login/data/account_bind_survey.png");
}

TEST(ActiveWebHost, TheSchemeFollowsTheBuild) {
    struct Case {
        const char* host;
        bool release;
        const char* want;
    };
    for (const Case& c : {Case{"web.test/active", true, "https://web.test/active"},
                          Case{"web.test/active", false, "https://web.test/active"},
                          Case{"http://web.test/active", true, "https://web.test/active"},
                          Case{"http://127.0.0.1:8600/active", false, "http://127.0.0.1:8600/active"},
                          Case{"https://web.test", false, "https://web.test"}, Case{"", true, ""}}) {
        EXPECT_EQ(webHostWithScheme(c.host, c.release), c.want) << c.host << " " << c.release;
    }
}

}  // namespace
}  // namespace kh::test
