#include "app/login/ActivityBlindUser.h"

#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/tables/GiftTables.h"
#include "app/kit/AudioManager.h"
#include "app/login/LoginSystem.h"
#include "app/login/LoginSystem_local.h"
#include "app/login/WebExchange.h"
#include "app/ports/ActivityEntries.h"
#include "platform/Places.h"
#include "app/ports/rewards/GiftWindow.h"
#include "common.pb.h"
#include "engine/EditBox.h"
#include "engine/TouchDispatcher.h"
#include "platform/BuildSettings.h"

namespace kh {

bool ActivityBlindUser::IsBlind = true;
bool ActivityBlindUser::IsAsk = false;

namespace {

// Keeps the web replies from reaching a module set that has gone (a restart).
std::shared_ptr<int>& bindAlive() {
    static std::shared_ptr<int> alive = std::make_shared<int>(0);
    return alive;
}

void blindToast(const char* text) {
    Alerts::instance().Wind_Words(text);
}

std::string blindHost() {
    const bool release = platform::BuildSettings::instance().getBool("platform/release", false);
    std::string host = webHostWithScheme(StartupGlobals::instance().ActiveURL, release);
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

std::string storedOpenId() { return login_local::get(LoginSystem::OPENID); }

std::string blindChannel() { return std::to_string(login_local::loginChannel()); }

}  // namespace

const std::array<ActivityBlindUser::Question, ActivityBlindUser::kQuestions>& ActivityBlindUser::questions() {
    static const std::array<Question, kQuestions> list{{
        {"您通常在什么时间段玩游戏？", {"早上", "中午", "晚上", "深夜"}},
        {"您最喜欢哪种玩法？", {"主线战役", "竞技场", "军团战", "阵营战"}},
        {"您最不喜欢哪种玩法？", {"主线战役", "竞技场", "军团战", "阵营战"}},
        {"您在活动中最想获得什么？", {"钻石", "舰船图纸", "舰长", "装备"}},
        {"您希望增加哪类新玩法？", {"玩家对战环境玩法", "玩家对战玩法", "特色日常玩法", "厌倦了现有玩法"}},
    }};
    return list;
}

std::string ActivityBlindUser::progressLine(int n) { return "第" + std::to_string(n) + "题，共5题"; }

std::string ActivityBlindUser::checkAddress() {
    const std::string host = blindHost();
    if (host.empty()) return {};
    platform::QueryBuilder q;
    q.add("openid", storedOpenId()).add("channel", blindChannel());
    return webAddress(host, kCheckPath, q);
}

std::string ActivityBlindUser::bindAddress() {
    const std::string host = blindHost();
    return host.empty() ? std::string{} : webAddress(host, kBindPath);
}

platform::QueryBuilder ActivityBlindUser::bindForm(const std::string& account, const std::string& password) {
    platform::QueryBuilder form;
    form.add("uid", login_local::uid())
        .add("openid", storedOpenId())
        .add("channel", blindChannel())
        .add("account", account)
        .add("passwd", password);
    return form;
}

void ActivityBlindUser::askBlind() {
    IsAsk = true;
    const std::string url = checkAddress();
    if (url.empty()) {
        IsAsk = false;
        return;
    }
    postWeb(url, [](const WebReply& reply) {
        if (reply.transportFailed()) {
            IsAsk = false;  // the catalogue's next build asks again
            return;
        }
        if (!reply.decoded()) return;
        if (reply.code() == kBound) IsBlind = true;
        else if (reply.code() == kNotBound) IsBlind = false;
    }, bindAlive());
}

void ActivityBlindUser::sendBlind() {
    IsAsk = true;
    auto p = panel();
    const std::string account = p && p->account_ ? p->account_->getText() : std::string{};
    const std::string password = p && p->password_ ? p->password_->getText() : std::string{};
    if (account.empty()) return blindToast("帐号不能为空");
    if (password.empty()) return blindToast("密码不能为空");
    const std::string url = bindAddress();
    LoadingFrame::instance().LoadingFrame_Show();
    auto done = [](const WebReply& reply) {
        hideLoadingFrame();
        if (reply.transportFailed()) {
            IsAsk = false;
            return;
        }
        switch (reply.code()) {
            case 0:
                blindToast("绑定成功！");
                IsBlind = true;
                close();
                return;
            case kBound:
                blindToast("账号已绑定！");
                IsBlind = true;
                return;
            case kBadParameters: return blindToast("参数有误！");
            default: return blindToast("绑定错误");  // a reply that is not JSON too
        }
    };
    if (url.empty()) return done(decodeWebReply(-1, {}));
    // The password travels in the body, the other pairs in the address.
    postWeb(bindForm(account, password).appendTo(url), done, bindAlive());
}

std::shared_ptr<ActivityBlindUser> ActivityBlindUser::new_() {
    if (auto open = panel()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->isShadowClose = false;
    auto* root = p->layout.get();
    screen::onTap(root, "close", [] { close(); });
    screen::onTap(dynamic_cast<LayoutNode*>(root->findPath("edit/confirmBt").get()), "btn_red", [] { sendBlind(); });
    screen::label(dynamic_cast<LayoutNode*>(root->findPath("edit/confirmBt").get()), "txt_name", "绑定");
    if (auto* edit = root->findPath("edit").get()) edit->setVisible(false);
    p->wireAnswers();
    p->question_ = 1;
    p->nextQuestion();
    p->addBoxes();
    if (auto award = root->findPath("awawrd")) {
        engine::TouchListener l;
        l.swallow = true;
        l.onBegan = [](const engine::Touch&) {
            AudioManager::playSound(SOUND_BTN);
            return true;
        };
        l.onEnded = [](const engine::Touch&) {
            msg::DropList drops;
            for (const auto& row : GiftDataLib::getListByGiftId(kGiftId)) {
                auto* d = drops.add_droplist();
                d->set_type(row->type);
                d->set_id(row->item);
                d->set_count(row->count);
            }
            // A gift the shipped table holds no rows for has nothing to show:
            // the player is told so rather than left with a tap that does nothing.
            if (drops.droplist_size() == 0)
                return Alerts::instance().Wind_Words(Config_LocaleText::instance().lang("panel_activity_blind_no_reward"));
            places::open(ports::GiftWindow{&drops});
        };
        award->addTouchListener(std::move(l));
    }
    return p;
}

void ActivityBlindUser::nextQuestion() {
    if (question_ < 1 || question_ > kQuestions || !layout) return;
    const auto& q = questions()[static_cast<std::size_t>(question_ - 1)];
    auto* group = layout->getNode("question");
    screen::label(group, "question", q.text);
    screen::label(group, "last", progressLine(question_));
    for (int i = 1; i <= 4; ++i) {
        auto* a = group ? group->getNode("answer" + std::to_string(i)) : nullptr;
        screen::label(a, "txt", q.answers[static_cast<std::size_t>(i - 1)]);
        if (auto* mark = a ? a->getChild("selcet").get() : nullptr) mark->setVisible(false);
    }
}

void ActivityBlindUser::answer() {
    ++question_;
    if (question_ > kQuestions) {
        if (auto* q = layout->getChild("question").get()) q->setVisible(false);
        if (auto* e = layout->getChild("edit").get()) e->setVisible(true);
        return;
    }
    nextQuestion();
}

void ActivityBlindUser::wireAnswers() {
    auto* group = layout->getNode("question");
    if (!group) return;
    std::weak_ptr<ActivityBlindUser> weak = std::static_pointer_cast<ActivityBlindUser>(shared_from_this());
    for (int i = 1; i <= 4; ++i) {
        auto* a = group->getNode("answer" + std::to_string(i));
        auto area = a ? a->getChild("normal") : nullptr;
        auto mark = a ? a->getChild("selcet") : nullptr;
        if (!area) continue;
        engine::TouchListener l;
        l.swallow = true;
        l.hitTest = false;
        engine::Node* areaNode = area.get();
        engine::Node* markNode = mark.get();
        l.onBegan = [areaNode, markNode, group](const engine::Touch& t) {
            if (!group->isVisible() || !areaNode->hitTest(t.location)) return false;
            if (markNode) markNode->setVisible(true);
            return true;
        };
        l.onEnded = [weak, areaNode, markNode](const engine::Touch& t) {
            if (markNode) markNode->setVisible(false);
            auto self = weak.lock();
            if (self && areaNode->hitTest(t.location)) self->answer();
        };
        l.onCancelled = [markNode](const engine::Touch&) {
            if (markNode) markNode->setVisible(false);
        };
        area->addTouchListener(std::move(l));
    }
}

void ActivityBlindUser::addBoxes() {
    auto box = [](const char* holder) {
        auto b = engine::EditBox::create({300, 40}, "#transparent.png");
        b->setPlaceHolder(holder);
        b->setMaxLength(35);
        b->setReturnType(engine::EditBox::ReturnType::Done);
        b->setFontColor({255, 255, 255});
        return b;
    };
    account_ = box("账号");
    password_ = box("密码");
    password_->setSensitive(true);  // shown masked
    if (auto at = layout->findPath("edit/txtbg")) at->addChild(account_);
    if (auto at = layout->findPath("edit/txtbg2")) at->addChild(password_);
}

void bindAccountBindSurvey() {
    bindAlive() = std::make_shared<int>(0);
    ActivityBlindUser::IsBlind = true;
    ActivityBlindUser::IsAsk = false;
    // Entry 55 of the activity bar: listing it sends the bind check while
    // none has been sent; it is offered once the web host answered that the
    // account is not bound.
    ports::addActivityEntry({.key = 55, .nameKey = "panel_activity_blind_title", .normal = "activity_blind_user.png",
                                  .press = "activity_blind_user_press.png",
                                  .offered = [](const ports::ActivityEntryState& s) {
                                      if (!ActivityBlindUser::IsAsk) ActivityBlindUser::askBlind();
                                      return ActivityBlindUser::offered(s.level);
                                  },
                                  .open = [] { ActivityBlindUser::new_(); }});
}

}  // namespace kh
