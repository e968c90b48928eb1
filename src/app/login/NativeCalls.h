#pragma once
// The two call forms of the native sides over the bridge stand-in
// (platform::NativeBridge): Android static methods named by class path,
// method and type signature, iOS class methods with one argument table. On
// the desktop every call fails ("not available") and the callers go on
// without a result, as they do on a phone whose SDK refuses.

#include <optional>
#include <string>
#include <string_view>

#include "platform/NativeBridge.h"

namespace kh::native {

inline constexpr const char* kMainClass = "com/morrowdale/games/keelhaven/Keelhaven";
inline constexpr const char* kTextResult = "()Ljava/lang/String;";  // no arguments, a text back
inline constexpr const char* kCallbackOnly = "(I)V";                // one script callback
inline constexpr const char* kQuernHelper = "QUERNPlatformHelper";  // the publisher edition's helper class

// "com/morrowdale/games/keelhaven/" + name.
std::string androidClass(std::string_view name);

// The text a call gave (numbers as decimal text); nothing for a failed call.
std::optional<std::string> resultText(const platform::BridgeResult& result);

// A callback's result text of exactly one character is the SDK's failure.
inline bool isFailureText(std::string_view text) { return text.size() == 1; }

// Android: class is a full class path. Fails when no bridge is loaded.
platform::BridgeResult callAndroid(std::string_view classPath, std::string_view method,
                                   const platform::Json& args, std::string_view signature,
                                   platform::BridgeCallback callback = {});
platform::BridgeResult callIos(std::string_view className, std::string_view method,
                               const platform::Json& args = platform::Json::object(),
                               platform::BridgeCallback callback = {});
// The text result of a method without arguments of the app's main class.
std::optional<std::string> mainClassText(std::string_view method);

// A gate on the native shell's main version code: true when the code is
// above `above`. `kept` is 0 until an answer of the shell passes a gate;
// then that code is kept and later gates read it without asking again.
bool versionGate(int& kept, int above);

}  // namespace kh::native
