#pragma once
// The small steps that the request functions of the feature families share:
// take the registry's shared object of a request (optionally cleared), fill
// it, hand it to the sink, raise the loading frame (framed, without image or
// the cloud cover), show a guard's toast.
// Internal to the request functions; screens and controllers call SocketSender.

#include <cassert>
#include <functional>
#include <initializer_list>
#include <string>
#include <typeinfo>

#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/protocol/MessageSink.h"
#include "app/requests/SenderNeeds.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "platform/Log.h"

namespace kh::outbox {

// The shared object of `id` as its message type, cleared first when `clear`;
// nullptr (and a log line) when the registry has no object for the id.
template <class T>
T* take(MessageSink& sink, int id, bool clear = false) {
    Pkg* pkg = sink.GetPkg(id);
    if (pkg == nullptr) {
        platform::logWarning("Can not get package for " + std::to_string(id));
        return nullptr;
    }
    assert(typeid(*pkg) == typeid(T) && "id constant and message type disagree");
    auto* m = static_cast<T*>(pkg);
    if (clear) m->Clear();
    return m;
}

enum class Clear { No, Yes };

// Sends a filled request, unless a layer above takes it to send its own way
// (SenderNeeds::takesOver); whether it went out here.
inline bool goOut(MessageSink& sink, int id, Pkg& m) {
    if (SenderNeeds::get().takesOver(id, m)) return false;
    sink.Send(m);
    return true;
}

// Takes the object, lets `fill` set its fields and sends it; whether it went
// out here (not when the object is missing or the request was taken).
template <class T, class Fill>
bool send(MessageSink& sink, int id, Clear clear, Fill&& fill) {
    T* m = take<T>(sink, id, clear == Clear::Yes);
    if (m == nullptr) return false;
    fill(*m);
    return goOut(sink, id, *m);
}

// A request without fields (or one whose fields all keep their last values).
template <class T>
bool send(MessageSink& sink, int id, Clear clear = Clear::No) {
    return send<T>(sink, id, clear, [](T&) {});
}

// The framed loading frame with the given flag.
inline void framed(int flag) {
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(flag);
    LoadingFrame::instance().LoadingFrame_Show();
}

// As send, with the framed loading frame of `flag` raised just before the
// request goes out; a request a layer above takes raises none.
template <class T, class Fill>
bool sendFramed(MessageSink& sink, int id, int flag, Clear clear, Fill&& fill) {
    T* m = take<T>(sink, id, clear == Clear::Yes);
    if (m == nullptr) {
        framed(flag);
        return false;
    }
    fill(*m);
    if (SenderNeeds::get().takesOver(id, *m)) return false;
    framed(flag);
    sink.Send(*m);
    return true;
}

// The framed loading frame with whatever flag was set last.
inline void framedLastFlag() {
    LoadingFrame::instance().LoadingFrame_Show();
}

// The loading frame without image with the given flag.
inline void noImage(int flag) {
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(flag);
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
}

// The cloud cover with the given flag; the cover performs `send` itself.
inline void cloud(int flag, const std::function<void()>& send) {
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(flag);
    LoadingFrame::instance().LoadingFrame_Cloud_Show(send);
}

inline void hideNoImage() {
    LoadingFrame::instance().LoadingFrame_NoImg_Hide();
}

// The toast of a refusing guard: the localised text of `key` with its arguments.
inline void toast(const std::string& key, std::initializer_list<LangArg> args = {}) {
    Alerts::instance().Wind_Words(Config_LocaleText::instance().lang(key, args));
}

}  // namespace kh::outbox
