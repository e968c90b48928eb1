#pragma once
// The legendary captain draw (catalogue entry 84) and the legendary warship
// draw (83): twins that keep the last successful reply whole; the reply's
// handler decides everything else (screen, effect, texts). Each twin's
// description gives what differs: its entry, its piece-list request and its
// draw request.

#include "app/base/replies/ReplyConventions.h"
#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

template <class Self, class Reply>
class LegendaryDrawSystem : public Module<Self> {
public:
    // The draws the screen sends, by op_type (the info request is 0).
    static constexpr int kInfo = 0, kOne = 1, kTen = 2, kFree = 3;

    // The catalogue tap: the piece list first, then the info request.
    void openFromCatalogue() {
        Self::sendPieces();
        OpenPanel();
    }
    // The info request, under the loading frame without image.
    void OpenPanel();
    // A draw of the screen, under the loading frame without image (the
    // screen takes it down when the draw's reply refreshes it).
    void draw(int opType);
    void SetPkgData(const Reply& pkg) { pkgData.keep(pkg); }
    const Reply* pkg() const { return pkgData.get(); }

private:
    reply::Kept<Reply> pkgData;
};

class ActivityCQJZSystem : public LegendaryDrawSystem<ActivityCQJZSystem, msg::DseLegendaryCaptainOp> {
public:
    static constexpr int kEntry = 84;
    static void sendPieces();
    static void send(int opType);
    bool isShowTX = true;  // the screen plays the draw effect
};

class ActivityCQZJSystem : public LegendaryDrawSystem<ActivityCQZJSystem, msg::DseLegendaryShipOp> {
public:
    static constexpr int kEntry = 83;
    static void sendPieces();
    static void send(int opType);
};

}  // namespace kh
