#pragma once
// The exchange with the account web service and its siblings (pay server,
// activity service, attribution server): an HTTP POST of the pairs built by
// webAddress, answered by a JSON object with `code` (0 is success) and
// `content`. Replies arrive on the main thread through the application's web
// client. The pairs stand in the address as the services read them, except
// those that carry a secret (passwords, tokens), which travel in a form body:
// addresses end up in the access logs of every proxy and server on the way.
//
// Neither the address nor the reply text is ever logged: they carry open
// ids, tokens, substituted passwords, receipts and login secrets.

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "app/shell/core/WebAddress.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "platform/Json.h"

namespace kh {

struct WebReply {
    int errorCode = 0;                  // transport error; 0 when a reply arrived
    std::optional<platform::Json> json;  // nothing when the text is not a JSON object

    bool transportFailed() const { return errorCode != 0; }
    bool decoded() const { return json.has_value(); }
    long long code() const;
    // `content`, or nullptr when the reply has none.
    const platform::Json* content() const;
};

WebReply decodeWebReply(int errorCode, const std::string& body);

// Posts url, its secret pairs in a form body (AppEnvironment::postPairs). A
// build without a form client answers as a transport failure (-1).
void postWebData(const std::string& url, std::function<void(int errorCode, const std::string& body)> done);

// postWebData with the reply decoded. The reply is dropped when owner has
// expired by then (the module that asked is gone after a restart).
void postWeb(const std::string& url, std::function<void(const WebReply&)> done, std::weak_ptr<void> owner = {});

// A white toast at the screen centre with a localised text.
void loginToast(const std::string& key, std::initializer_list<LangArg> args = {});
// The web-error toast of a service error code.
void CallWebErrorMessageShow(long long code);

enum class WebVerdict { Ok, TransportFailed, Unreadable, ServiceError };
// The common error rules of a reply: on a transport failure the toast
// "login_txt_error" with the code, on a reply that does not decode
// "login_txt_error_3", on a service code the web-error toast; the loading
// frame is hidden in each of these cases. Ok leaves everything as it is.
WebVerdict checkWebReply(const WebReply& reply);

// Hides the modal loading frame (nothing when none is shown).
void hideLoadingFrame();

}  // namespace kh
