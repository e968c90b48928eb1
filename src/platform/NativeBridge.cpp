/*
 * Both public calls pack their arguments into one BridgeCall and go through call(), which records
 * it in calls_ and then looks for a scripted answer. Signature and arguments take no part in that
 * lookup, so overloads of one method share an answer.
 */
#include "platform/NativeBridge.h"

namespace kh::platform {

BridgeResult NativeBridge::callAndroid(std::string_view classPath, std::string_view method, const Json& args,
                                       std::string_view signature, BridgeCallback callback) {
    return call({NativeSide::Android, std::string(classPath), std::string(method), std::string(signature), args},
                callback);
}

BridgeResult NativeBridge::callIos(std::string_view className, std::string_view method, const Json& args,
                                   BridgeCallback callback) {
    return call({NativeSide::Ios, std::string(className), std::string(method), {}, args}, callback);
}

void NativeBridge::script(NativeSide side, std::string_view className, std::string_view method, Scripted answer) {
    scripted_[{side, std::string(className), std::string(method)}] = std::move(answer);
}

BridgeResult NativeBridge::call(BridgeCall c, const BridgeCallback& callback) {
    // Built before c is moved into calls_, since its strings can't be relied on afterwards.
    auto key = std::make_tuple(c.side, c.className, c.method);
    calls_.push_back(std::move(c));
    auto it = scripted_.find(key);
    // An unscripted call is still recorded, but its callback does not run.
    if (it == scripted_.end()) return BridgeResult{false, nullptr, kNotAvailable};
    Scripted answer = it->second;  // a callback may script again
    if (answer.callbackText && callback) callback(*answer.callbackText);
    return answer.result;
}

}  // namespace kh::platform
