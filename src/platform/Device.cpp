/*
 * Answers questions about the desktop it runs on and hands web pages to xdg-open. Reachability and
 * the model name are asked of the system at each call, while the identifier is read or made once
 * and then served from memory. Opening a page goes through a replaceable function that by default
 * starts the real process and waits for it.
 */
#include "platform/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <random>

#include "platform/KeyValueStore.h"

extern char** environ;

namespace kh::platform {

namespace {
constexpr const char* kDeviceIdKey = "kh_device_id";

bool spawnOpener(const std::string& url) {
    // The address travels as one argument, so characters such as & in it reach the opener
    // unchanged.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
    // The opener forks and returns at once; reap it so no zombie remains.
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

Device::Device(KeyValueStore* store) : store_(store), opener_(spawnOpener) {}

Reachability Device::reachability() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return Reachability::None;
    bool up = false;
    for (ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
        if ((a->ifa_flags & IFF_UP) && !(a->ifa_flags & IFF_LOOPBACK) && a->ifa_addr != nullptr) up = true;
    }
    freeifaddrs(list);
    return up ? Reachability::Wifi : Reachability::None;
}

std::string Device::model() const {
    utsname u{};
    if (uname(&u) != 0) return "desktop";
    return std::string(u.sysname) + " " + u.machine;
}

std::string Device::deviceId() {
    if (!deviceId_.empty()) return deviceId_;
    if (store_ != nullptr) deviceId_ = store_->getStringForKey(kDeviceIdKey);
    if (deviceId_.empty()) {
        std::random_device rd;
        static const char* digits = "0123456789abcdef";
        // Sixteen divides the generator's range evenly, so the remainder favours no digit; 32
        // digits of 4 bits make 128 bits.
        for (int i = 0; i < 32; ++i) deviceId_.push_back(digits[rd() % 16]);
        if (store_ != nullptr) store_->setStringForKey(kDeviceIdKey, deviceId_);
    }
    return deviceId_;
}

bool Device::openURL(std::string_view url) {
    if (!(url.starts_with("http://") || url.starts_with("https://"))) return false;
    return opener_ && opener_(std::string(url));
}

}  // namespace kh::platform
