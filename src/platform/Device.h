#pragma once
// Device services on the desktop: network reachability, the device model and a
// stable device identifier, and opening a web page in the user's browser.

#include <functional>
#include <string>
#include <string_view>

#include "platform/ModuleSet.h"

namespace kh::platform {

class KeyValueStore;

enum class Reachability { None, Wifi, Mobile };

class Device : public Module<Device> {
public:
    // The identifier is kept under "kh_device_id" in the store, when one is given.
    explicit Device(KeyValueStore* store = nullptr);

    // The desktop has no cellular link; it reports Wifi while any non-loopback
    // interface is up, else None.
    Reachability reachability() const;
    // "<system> <machine>", for example "Linux x86_64".
    std::string model() const;
    // A random identifier made on first use and kept for the device's lifetime.
    std::string deviceId();

    // Opens an http or https address with the desktop's opener (xdg-open) without
    // a shell; any other scheme is refused. Returns whether it was handed on.
    bool openURL(std::string_view url);
    // Tests replace the opener to see what would be opened.
    void setUrlOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }

private:
    KeyValueStore* store_;
    std::string deviceId_;
    std::function<bool(const std::string&)> opener_;
};

}  // namespace kh::platform
