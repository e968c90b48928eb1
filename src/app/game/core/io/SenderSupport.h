#pragma once
// Shared by the source files of the request functions: taking the registry's
// object of a request and raising the loading frame. The frame is raised only
// when the module set holds one (tools and some tests run without it).

#include <cassert>
#include <functional>
#include <string>

#include "app/game/core/LoadingFrame.h"
#include "app/game/core/io/SocketSender.h"
#include "platform/Log.h"

namespace kh {

template <class T>
T* SocketSender::take(int id) {
    Pkg* pkg = sink_.GetPkg(id);
    if (pkg == nullptr) {
        platform::logWarning("Can not get package for " + std::to_string(id));
        return nullptr;
    }
    assert(pkg->GetDescriptor() == T::descriptor() && "id constant and message type disagree");
    return static_cast<T*>(pkg);
}

template <class T, class Fill>
void SocketSender::build(int id, Fill&& fill) {
    T* m = take<T>(id);
    if (m == nullptr) return;
    fill(*m);
    sink_.Send(*m);
}

namespace sender {

// The framed loading frame with the given flag.
inline void framed(int flag) {
    if (!LoadingFrame::exists()) return;
    auto& frame = LoadingFrame::instance();
    frame.LoadingFrame_SetCallback_falg(flag);
    frame.LoadingFrame_Show();
}

// The framed loading frame with whatever flag was set last.
inline void framedKeepFlag() {
    if (LoadingFrame::exists()) LoadingFrame::instance().LoadingFrame_Show();
}

// The loading frame without image, with the given flag.
inline void noImage(int flag) {
    if (!LoadingFrame::exists()) return;
    auto& frame = LoadingFrame::instance();
    frame.LoadingFrame_SetCallback_falg(flag);
    frame.LoadingFrame_NoImg_Show();
}

// The cloud cover with the given flag; the cover performs `send` itself. With
// no loading frame in the set the send happens at once.
inline void cloud(int flag, const std::function<void()>& send) {
    if (!LoadingFrame::exists()) {
        send();
        return;
    }
    auto& frame = LoadingFrame::instance();
    frame.LoadingFrame_SetCallback_falg(flag);
    frame.LoadingFrame_Cloud_Show(send);
}

}  // namespace sender
}  // namespace kh
