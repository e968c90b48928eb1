#include "app/base/AppEnvironment.h"

#include <cctype>

#include "platform/Log.h"

namespace kh {

void AppEnvironment::after(double delay, std::function<void()> fn) { scheduleOnce(scheduler, delay, std::move(fn)); }

bool AppEnvironment::isSecretKey(std::string_view key) {
    std::string low(key);
    for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"pass", "pwd", "token", "secret"})
        if (low.find(word) != std::string::npos) return true;
    return false;
}

void AppEnvironment::postPairs(const std::string& url, std::function<void(int, const std::string&)> done) {
    if (!postForm) {
        platform::logWarning("web service: no form client in this build");
        if (done) done(-1, {});
        return;
    }
    const auto q = url.find('?');
    if (q == std::string::npos) return postForm(url, {}, std::move(done));
    // Split the (already encoded) pairs: the secret ones go in the body, the
    // others stay in the address in their order.
    std::string address = url.substr(0, q), body;
    char sep = '?';
    std::string_view rest(url);
    rest.remove_prefix(q + 1);
    while (!rest.empty()) {
        const auto amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view{} : rest.substr(amp + 1);
        if (pair.empty()) continue;
        // Keys are plain names: their encoded form is the name itself.
        const std::string_view key = pair.substr(0, pair.find('='));
        if (isSecretKey(key)) {
            if (!body.empty()) body += '&';
            body += pair;
        } else {
            address += sep;
            address += pair;
            sep = '&';
        }
    }
    postForm(address, body, std::move(done));
}

}  // namespace kh
