#include "app/login/NativeCalls.h"

#include <stdexcept>

namespace kh::native {

using platform::BridgeResult;
using platform::NativeBridge;

std::string androidClass(std::string_view name) { return "com/morrowdale/games/keelhaven/" + std::string(name); }

std::optional<std::string> resultText(const BridgeResult& result) {
    if (!result.ok) return std::nullopt;
    if (result.value.is_string()) return result.value.get<std::string>();
    if (result.value.is_number()) return result.value.dump();
    return std::nullopt;
}

BridgeResult callAndroid(std::string_view classPath, std::string_view method, const platform::Json& args,
                         std::string_view signature, platform::BridgeCallback callback) {
    return NativeBridge::instance().callAndroid(classPath, method, args, signature, std::move(callback));
}

BridgeResult callIos(std::string_view className, std::string_view method, const platform::Json& args,
                     platform::BridgeCallback callback) {
    return NativeBridge::instance().callIos(className, method, args, std::move(callback));
}

std::optional<std::string> mainClassText(std::string_view method) {
    return resultText(callAndroid(kMainClass, method, platform::Json::array(), kTextResult));
}

bool versionGate(int& kept, int above) {
    if (kept == 0) {
        auto code = resultText(callAndroid(kMainClass, "getMainVersionCode", platform::Json::array(), "()I"));
        if (!code) return false;
        int value = 0;
        try {
            value = std::stoi(*code);
        } catch (const std::exception&) {
            return false;
        }
        if (value <= above) return false;
        kept = value;
    }
    return kept > above;
}

}  // namespace kh::native
