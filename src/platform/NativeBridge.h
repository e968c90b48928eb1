#pragma once
// The bridge to the phone sides: static methods of the Android side, named by
// class path, method name and signature, and of the iOS side, named by class and
// method. On the desktop no native side exists, so every call answers "not
// available", which is the failure the callers handle. Tests script answers
// (and callbacks) per method and read back the calls that were made.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/Json.h"
#include "platform/ModuleSet.h"

namespace kh::platform {

enum class NativeSide { Android, Ios };

struct BridgeResult {
    bool ok = false;
    Json value;         // what the method returned
    std::string error;  // why the call failed; "not available" on the desktop
};

// A native method may call back later with a text (a login result, a payment).
using BridgeCallback = std::function<void(const std::string&)>;

struct BridgeCall {
    NativeSide side;
    std::string className;
    std::string method;
    std::string signature;  // Android only
    Json args;
};

class NativeBridge : public Module<NativeBridge> {
public:
    static constexpr const char* kNotAvailable = "not available";

    BridgeResult callAndroid(std::string_view classPath, std::string_view method, const Json& args,
                             std::string_view signature, BridgeCallback callback = {});
    BridgeResult callIos(std::string_view className, std::string_view method, const Json& args,
                         BridgeCallback callback = {});

    // Scripted answers for tests. A scripted answer with a callback text calls
    // the callback at once with that text.
    struct Scripted {
        BridgeResult result;
        std::optional<std::string> callbackText;
    };
    void script(NativeSide side, std::string_view className, std::string_view method, Scripted answer);
    const std::vector<BridgeCall>& calls() const { return calls_; }

private:
    BridgeResult call(BridgeCall call, const BridgeCallback& callback);

    std::map<std::tuple<NativeSide, std::string, std::string>, Scripted> scripted_;
    std::vector<BridgeCall> calls_;
};

}  // namespace kh::platform
