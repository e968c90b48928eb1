#pragma once
// The drawing of the modal loading frame until the loading screens come with
// the screens layer: a cover over the whole screen on the root's "loading"
// layer that swallows every touch. The framed kind and the cloud cover dim
// the screen and say that the client waits; the kind without a picture only
// blocks touches.

#include "app/shell/core/LoadingFrame.h"
#include "platform/ModuleSet.h"

namespace kh {

// Added and bound with the loading frame (`set.addContract<LoadingView, LoadingFrameView>()`).
class LoadingFrameView : public Module<LoadingFrameView>, public LoadingView {
public:
    void show(LoadingFrame::Kind kind, int flag) override;
    void hide() override;
    void cloud(bool up) override;

private:
    void draw();
    LoadingFrame::Kind shown_ = LoadingFrame::Kind::None;
    bool cloud_ = false;
};

}  // namespace kh
