#pragma once
// The side-mode screenshots: the world's next frame drawn to a PNG and
// compared with the committed reference of the same name in data/
// (KH_UPDATE_REFERENCE=1 rewrites it).

#include <string>

#include "PveWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"

namespace kh::test {

inline void compareFrameWithReference(PveWorld& w, const std::string& name) {
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / name).string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/campaign/data/" + name);
}

}  // namespace kh::test
