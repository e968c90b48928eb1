#include "app/base/AppEnvironment.h"

#include "platform/Log.h"

namespace kh {

void AppEnvironment::after(double delay, std::function<void()> fn) { scheduleOnce(scheduler, delay, std::move(fn)); }

void AppEnvironment::postPairs(const std::string& url, std::function<void(int, const std::string&)> done) {
    if (!postForm) {
        platform::logWarning("web service: no form client in this build");
        if (done) done(-1, {});
        return;
    }
    const auto q = url.find('?');
    postForm(url.substr(0, q), q == std::string::npos ? std::string{} : url.substr(q + 1), std::move(done));
}

}  // namespace kh
