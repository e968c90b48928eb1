/*
 * Carries a web request from address to verdict. postWeb sends through postWebData, turns the
 * answer into a WebReply with decodeWebReply and hands it to the caller's callback, which can pass
 * it to checkWebReply to have failures shown to the player. A WebReply holds JSON only if the
 * transport succeeded and the object has a numeric code, so later steps can rely on both.
 */
#include "app/login/WebExchange.h"

#include "app/base/AppEnvironment.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "platform/Log.h"
#include "platform/TextCaps.h"

namespace kh {

using platform::Json;

long long WebReply::code() const {
    // With nothing decoded the answer is -1, so a failed exchange cannot pass for the success code
    // 0.
    if (!json) return -1;
    return platform::jsonInt(*json, "code", -1);
}

// The pointer leads into the reply's own JSON and is valid only as long as the reply. postWeb
// passes a temporary, so a callback that needs the content later must copy it.
const Json* WebReply::content() const {
    if (!json) return nullptr;
    auto it = json->find("content");
    return it == json->end() ? nullptr : &*it;
}

WebReply decodeWebReply(int errorCode, const std::string& body) {
    WebReply reply;
    reply.errorCode = errorCode;
    // The body of a failed transport is not looked at; json stays empty.
    if (errorCode != 0) return reply;
    auto parsed = platform::parseJson(body);
    // A reply without a numeric code is as unreadable as one that is not JSON.
    if (parsed && parsed->is_object() && parsed->contains("code") && (*parsed)["code"].is_number()) {
        // The account service's texts enter here: each cut to what its field shows.
        if (const std::size_t cut = platform::capJsonTexts(*parsed))
            platform::logWarning("web reply: " + std::to_string(cut) + " texts longer than their fields cut");
        // Stored only after the cutting, so readers of the reply see just the shortened texts.
        reply.json = std::move(*parsed);
    }
    return reply;
}

void postWebData(const std::string& url, std::function<void(int, const std::string&)> done) {
    AppEnvironment::instance().postPairs(url, std::move(done));
}

void postWeb(const std::string& url, std::function<void(const WebReply&)> done, std::weak_ptr<void> owner) {
    // An empty weak_ptr is always expired. Without this flag, requests made without an owner would
    // lose every reply.
    bool watched = !owner.expired();
    postWebData(url, [done = std::move(done), owner, watched](int errorCode, const std::string& body) {
        if (watched && owner.expired()) return;
        if (done) done(decodeWebReply(errorCode, body));
    });
}

void loginToast(const std::string& key, std::initializer_list<LangArg> args) {
    std::string text = Config_LocaleText::instance().lang(key, args);
    Alerts::instance().Wind_Words(text);
}

void CallWebErrorMessageShow(long long code) {
    switch (code) {
    case 1: return loginToast("login_txt_web_error_1");
    case 2: return loginToast("login_txt_web_error_2");
    case 3: return loginToast("login_txt_web_error_3");
    case 9: return loginToast("login_txt_web_error_9");
    // Code 10 has text 11, because text 10 is the general one below: code 7, for example, shows
    // login_txt_web_error_10 with "7" filled in.
    case 10: return loginToast("login_txt_web_error_11");
    case 16: return loginToast("login_txt_web_error_16");
    default: return loginToast("login_txt_web_error_10", {std::to_string(code)});
    }
}

void hideLoadingFrame() {
    LoadingFrame::instance().LoadingFrame_Hide();
}

WebVerdict checkWebReply(const WebReply& reply) {
    // The order of the checks matters. A failed transport has no JSON either, so testing decoded()
    // first would report it as unreadable, and testing code() first would show both as service
    // error -1.
    if (reply.transportFailed()) {
        hideLoadingFrame();
        loginToast("login_txt_error", {std::to_string(reply.errorCode)});
        return WebVerdict::TransportFailed;
    }
    if (!reply.decoded()) {
        hideLoadingFrame();
        loginToast("login_txt_error_3");
        return WebVerdict::Unreadable;
    }
    if (reply.code() != 0) {
        hideLoadingFrame();
        CallWebErrorMessageShow(reply.code());
        return WebVerdict::ServiceError;
    }
    return WebVerdict::Ok;
}

}  // namespace kh
