// The share's reply: the game server has looked at the share claim the share
// screen sent; the card goes out through the platform whatever its verdict.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/login/FenXiangSystem.h"
#include "login.pb.h"

namespace kh::replies {

namespace {

void onWechatShare(msg::DseWechatShare&) {
    reply::WaitCloser wait(reply::Wait::NoImage);
    FenXiangSystem::instance().RealShare();
}

}  // namespace

void registerShare(BasicWatcher& t) { t.on<msg::DseWechatShare>(onWechatShare); }

}  // namespace kh::replies
