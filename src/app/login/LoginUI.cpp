// The login screen. Sections: helpers; construction and the channel branch;
// refresh and the operations the login system calls; the binding of the
// login system's screen hooks.
#include "app/login/LoginUI.h"

#include "app/base/AppEnvironment.h"
#include "app/login/ActivityBlindUser.h"
#include "app/kit/GlobalSystem.h"
#include "app/login/LoginSystem.h"
#include "app/login/LoginSystem_local.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/Config.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/login/NativeCalls.h"
#include "app/login/WebExchange.h"
#include "app/kit/AlertFrame.h"
#include "app/kit/GuiManager.h"
#include "app/login/FenXiangSystem.h"
#include "app/base/SceneKit.h"
#include "app/login/screens/LoginChoosePanel.h"
#include "app/login/screens/LoginForQQPanel.h"
#include "app/login/screens/PasswordLoginPanel.h"
#include "app/login/screens/AccountPanels.h"
#include "app/login/screens/SharePanel.h"
#include "app/login/screens/ServerChoosePanel.h"
#include "engine/Button.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "platform/BuildSettings.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace kh {

using namespace scenekit;
using engine::Node;

// ============================================================ helpers

namespace {

LoginUI* liveLoginUI() { return LoginUI::getInstance(); }

using login_local::get;
using login_local::loginChannel;

// The screen gives way to a channel's login panel, which shows it again when
// it closes.
template <class Panel>
void openChannelPanel() {
    LoginUI::Visibale(false);
    Panel::open();
}

void showLoadingFrame() {
    LoadingFrame::instance().LoadingFrame_Show();
}

}  // namespace

// ============================================================ construction

std::string LoginUI::atlas() { return uiPath() + "panel_password_login/panel_password_login"; }

bool LoginUI::isUsAccountChannel(int c) {
    using namespace Channels;
    return c == FACEBOOK_SERVER_USA || c == GOOGLE_SERVER_DRUV_USA || c == AMAZON_LOGON_DRUV_USA ||
           c == AMAZON_LOGON_FB_USA || c == FB_IOS_SERVER || c == USA_IOS_SERVER || c == FACEBOOK_SERVER_USA3 ||
           c == GOOGLE_SERVER_DRUV_USA3;
}

Node* LoginUI::find(const std::string& path) const { return root_ ? root_->findPath(path).get() : nullptr; }

// The login screen takes no placement on the free-size window.
LoginUI::LoginUI()
    : ModeScreen("LoginUI", {.layout = kLayout, .atlases = {atlas()}, .placement = modescreen::kNoPlacement}) {
    setText(find("txt_comment_1"), text("panel_loading_start_txt_6"));
    setText(find("txt_comment_2"), text("panel_loading_start_txt_7"));
    setText(find("btn_choose_server/txt_serve"), "");
    setText(find("btn_choose_server/txt_enter"), "");
    onClick(find("btn_choose_server/btn"), [] {
        showLoadingFrame();
        LoginSystem::instance().ServerChooseRequest();
    });
    setText(find("btn_red/txt_name"), text("panel_login_btn_red_1"));
    onClick(find("btn_red/btn_red"), [] {
        LoginSystem::instance().pressLoginButton();
    });
    channelBranch();
    if (Node* video = find("video")) video->setVisible(false);
}

void LoginUI::channelBranch() {
    const int channel = loginChannel();
    if (!isUsAccountChannel(channel)) {
        if (Node* reg = find("btn_register")) reg->setVisible(false);
        if (channel == Channels::TENCETN_SERVER) {
            openChannelPanel<LoginForQQPanel>();
            addDownloadLink();
        } else if (channel == Channels::PP_SERVER) {
            native::callIos("PPSystem", "initPPSystem");
        }
        return;
    }
    const bool switchUser = platform::KeyValueStore::instance().getBoolForKey("Switch_User");
    const std::string openid = get(LoginSystem::OPENID);
    if (switchUser || openid.empty() || openid == get(LoginSystem::OPENID_VISITOR)) {
        // No own account on this device yet (or the player asked for
        // another one): the account panel comes first.
        openChannelPanel<PasswordLoginPanel>();
        return;
    }
    // The stored account's channel decides the road of the login button.
    const TargetPlatform p = AppEnvironment::targetPlatform();
    if (p == TargetPlatform::Android) {
        LoginSystem::switchLoginChannel(get(LoginSystem::CHANNEL_CUR) == "2" ? Channels::NEW_USA_ANDROID_SERVER_FB
                                                                 : Channels::NEW_USA_ANDROID_SERVER);
    } else if (Channels::isIosPlatform(p)) {
        int storedChannel = 0;
        try {
            storedChannel = std::stoi(get(LoginSystem::CHANNEL_CUR));
        } catch (const std::exception&) {
            storedChannel = 0;
        }
        // An unreadable stored channel keeps the build's channel.
        if (storedChannel == 1) LoginSystem::switchLoginChannel(Channels::NEW_USA_IOS_SERVER);
        else if (storedChannel != 0) LoginSystem::switchLoginChannel(storedChannel);
    }
}

// The QQ and WeChat channels' link to the game's page in the Tencent app store.
void LoginUI::addDownloadLink() {
    const StartupSettings screenSize = GlobalSystem::instance().settings;
    const float width = screenSize.CONFIG_RES_WIDTH, height = screenSize.CONFIG_RES_HEIGHT;
    const engine::Color3B grey{200, 200, 200};
    auto link = label(text("panel_donwloadYYB"), 21, grey, {105, 30}, engine::TextHAlign::Left);
    auto line = label("___________", 26, grey, {105, 30}, engine::TextHAlign::Left);
    link->setPosition({100 - width / 2, 50 - height / 2});
    line->setPosition({100 - width / 2, 48 - height / 2});
    link->setLocalZOrder(1000);
    line->setLocalZOrder(1000);
    onTap(*link, [](engine::Vec2, engine::Vec2) {
        const std::string page = platform::BuildSettings::instance().getString("platform/tencentStorePage");
        native::callAndroid(native::kMainClass, "turnToPage", platform::Json::array({page}), "(Ljava/lang/String;)V");
    });
    root_->addChild(line);
    root_->addChild(link);
}

// ============================================================ operations

void LoginUI::rebuild() {
    if (liveLoginUI()) return;
    auto& scenes = SceneSystem::instance();
    // The screen belongs to the login scene; once the game has left it a
    // late web error must not raise a login screen over another scene.
    if (!scenes.shows(SceneClass::LoginScene)) return;
    if (scenes.currentUI) scenes.currentUI->clear();
    scenes.currentUI = scenes.makeObject(SceneClass::LoginUI);
    scenes.addUI();
    refresh();
}

void LoginUI::refresh() {
    LoginUI* s = liveLoginUI();
    if (!s) return;
    setText(s->find("btn_red/txt_name"),
            text(get(LoginSystem::OPENID).empty() ? "panel_login_btn_red_1" : "panel_login_btn_red_2"));
    setText(s->find("btn_choose_server/txt_serve"), get(LoginSystem::REGION) + text("panel_login_regeion") +
                                                        "\xE2\x80\x94" + get(LoginSystem::REGIONNAME));
    setText(s->find("btn_choose_server/txt_enter"), text("panel_login_txt_enter"));
}

void LoginUI::Visibale(bool visible) {
    if (LoginUI* s = liveLoginUI(); s && s->container) s->container->setVisible(visible);
}

void LoginUI::clearQQLogin() {
    LoginUI* s = liveLoginUI();
    if (!s || !s->container) return;
    using namespace engine;
    s->container->runAction(Sequence::create({DelayTime::create(1), CallFunc::create([] {
                                                  hideLoadingFrame();
                                                  loginToast("login_txt_errorSDK");
                                                  native::callAndroid(native::androidClass("TencentHelper"),
                                                                      "loginOut", platform::Json::array(), "()V");
                                              })}));
}

void LoginUI::showParticle() {
    LoginUI* s = liveLoginUI();
    Node* holder = s ? s->find("par_1") : nullptr;
    if (!holder) return;
    const StartupSettings screenSize = GlobalSystem::instance().settings;
    const float width = screenSize.CONFIG_RES_WIDTH, height = screenSize.CONFIG_RES_HEIGHT;
    struct Effect {
        const char* name;
        engine::Vec2 at;
    };
    const Effect effects[] = {{"back_cloud", {290, 190}},   {"back_cloud", {310, 190}},
                              {"fire_login_1", {305, 180}}, {"fire_login_2", {315, 190}},
                              {"fire_login_3", {335, 175}}, {"login_tx", {width / 2 + 200, -height / 2}}};
    for (const auto& e : effects) {
        auto p = engine::ParticleSystem::create(basePath() + "particle/" + e.name + ".plist");
        if (!p) continue;  // a missing effect file leaves the screen as it is
        p->setPosition(e.at);
        holder->addChild(p, 0, kParticleTag);
    }
}

void LoginUI::setLoginButtonEnabled(bool enabled) {
    LoginUI* s = liveLoginUI();
    if (auto* b = s ? dynamic_cast<engine::Button*>(s->find("btn_red/btn_red")) : nullptr) b->setEnabled(enabled);
}

void LoginUI::openRegistBindEmail(const std::string& title) { RegistBindEmailPanel::open(title); }

void LoginUI::openBindEmail() { BindEmailPanel::open(); }

// ============================================================ binding

void bindLoginScreen() {
    // The account-binding survey's web calls go to the channel's activity host.
    bindAccountBindSurvey();
    bindShareEntry();
    addSceneMakers({sceneMaker<LoginUI>(SceneClass::LoginUI)});
}

}  // namespace kh
