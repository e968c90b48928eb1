#pragma once
// The conventions every reply handler follows, written once:
//  - result fields: a reply that can fail carries its outcome in one field,
//    under one of several names; resultCode finds it;
//  - toasts: the text of a localisation key, very often a fixed prefix
//    followed by the result code (a key the tables lack shows as the key);
//  - the loading frame: three kinds, and which hide ends which wait; a
//    WaitCloser hides on every path out of a handler, thrown errors included;
//  - open-on-reply and silent flags: one-shot flags that the reply takes
//    (reads and clears) whatever its result, so a failed reply never leaves
//    a screen to be opened by a later, unrelated one;
//  - kept replies: a controller keeps a copy of the registry's shared object
//    (the next arrival overwrites the shared one), and a failed reply leaves
//    the kept copy as it was.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <google/protobuf/message.h>

#include "app/shell/core/Config.h"
#include "app/shell/managers/EventManager.h"
#include "app/shell/utils/Config_LocaleText.h"

namespace kh::reply {

// The build's platform (the kit's GlobalSystem's, else the compiled one) and
// login channel (0 before the start-up globals), as the handlers' channel
// tests read them.
TargetPlatform buildPlatform();
int buildLoginChannel();

// The names a result field goes by, in the order they are looked for.
inline constexpr std::string_view kResultFields[] = {"res",   "result",    "ret", "sucess", "error",
                                                     "errorcode", "err", "sucss", "suecss"};

// The value of the reply's result field (an integer, or a boolean as 0/1),
// or nothing when the message has none of the names or the field is a
// repeated or non-numeric one. Unset optional fields read as their default.
std::optional<long long> resultCode(const google::protobuf::Message& pkg);
// True when the reply has a result field holding `success` (0 for most); a
// boolean result field (`sucess`, `res` of a few replies) succeeds when true.
bool succeeded(const google::protobuf::Message& pkg, long long success = 0);

// The localised text of a key, with arguments; the key itself when missing.
std::string text(std::string_view key, std::initializer_list<LangArg> args = {});
// A white toast of the key's text.
void toast(std::string_view key, std::initializer_list<LangArg> args = {});
// The key of a prefix followed by the code in decimal ("..._txt_" + 3).
std::string codeKey(std::string_view prefix, long long code);
// The key of a family's general text: the prefix (with a "_" after it when it
// ends otherwise) followed by "default" ("battleResult_default").
std::string familyDefaultKey(std::string_view prefix);
// The text of the key prefix + code; for a code whose key has no text, the
// family's general text (familyDefaultKey) when it has one.
std::string codeText(std::string_view prefix, long long code);
// A toast of codeText.
void toastCode(std::string_view prefix, long long code);

// A time left above this reads as permanent: the always-on windows end at
// 2^31 seconds, years away.
inline constexpr long long kPermanentAfterSeconds = 365LL * 86400;
// The countdown of `secondsLeft` (below 0 as 0) in the key's text, filled with
// days, hours, minutes and seconds; above a year the text of
// "panel_activity_time_permanent".
std::string countdownText(std::string_view key, long long secondsLeft);

// The loading frame's kinds. A framed wait is ended by either of the first two
// hides; the cloud cover only by its own.
enum class Wait { Framed, NoImage, Cloud };
void endWait(Wait kind);

// Ends a wait when the handler leaves, on every path (an early return, a
// failure branch, a thrown error), unless release() was called first (for the
// few replies whose controller keeps the frame up for a follow-up).
class WaitCloser {
public:
    explicit WaitCloser(Wait kind) : kind_(kind) {}
    ~WaitCloser() {
        if (armed_) endWait(kind_);
    }
    WaitCloser(const WaitCloser&) = delete;
    WaitCloser& operator=(const WaitCloser&) = delete;
    void release() { armed_ = false; }

private:
    Wait kind_;
    bool armed_ = true;
};

// An open-on-reply flag (`OpenPanel`, `isOpen`, `ifOpen`) or a silent flag
// (`JustForData`, `justGetData`, `next_day_flag`): set before a request, taken
// by its reply. take() answers whether it was set and clears it, so every
// reply, success or failure, leaves it clear.
class OneShot {
public:
    void set(bool value = true) { set_ = value; }
    bool isSet() const { return set_; }
    bool take() {
        bool was = set_;
        set_ = false;
        return was;
    }

private:
    bool set_ = false;
};

// A controller's copy of a reply. keep() copies the shared object; keepIf()
// copies only when the reply succeeded, so a failure keeps the previous state.
template <class T>
class Kept {
public:
    void keep(const T& pkg) {
        if (!copy_) copy_.emplace();
        copy_->CopyFrom(pkg);
    }
    bool keepIf(const T& pkg, bool ok) {
        if (ok) keep(pkg);
        return ok;
    }
    bool has() const { return copy_.has_value(); }
    const T* get() const { return copy_ ? &*copy_ : nullptr; }
    const T& operator*() const { return *copy_; }
    const T* operator->() const { return &*copy_; }
    void reset() { copy_.reset(); }

private:
    std::optional<T> copy_;
};

}  // namespace kh::reply
