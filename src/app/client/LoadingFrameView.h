#pragma once
// The drawing of the modal loading frame until the loading screens come with
// the screens layer: a cover over the whole screen on the root's "loading"
// layer that swallows every touch. The framed kind dims the screen and says
// that the client waits; the kind without a picture and the cloud cover only
// block touches.

namespace kh {

class LoadingFrame;

void installLoadingFrameView(LoadingFrame& frame);

}  // namespace kh
