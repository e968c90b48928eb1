#pragma once
// What the camp war and the cross-server camp war do alike with their paid
// aid, scouting and repair: the purchase answer (type 1 a scouting, type 2 a
// repair) takes the charges from the war's settings row and redraws their
// marks on the war's map; a defeat voids a running repair. `Scene` is the
// war's map, whose processDetect and processBlood redraw the marks.

#include "app/base/replies/ReplyConventions.h"

namespace kh::campwar {

template <class Scene, class Pkg, class Row>
void takeBoughtAid(const Pkg& pkg, const Row* row, int& detectTime, int& bloodTimes) {
    reply::endWait(reply::Wait::Framed);
    if (pkg.res() > 0) {
        reply::toastCode("ui_campBattle_buyError", pkg.res());
        return;
    }
    if (!row) return;
    if (pkg.type() == 1) {
        detectTime = row->detectTime;
        Scene::processDetect();
        reply::toast("ui_campbattle_detectTimeSucc", {static_cast<long long>(row->detectTime)});
    } else if (pkg.type() == 2) {
        bloodTimes = row->bloodTimes;
        Scene::processBlood();
        reply::toast("ui_campbattle_bloodTimeSucc", {static_cast<long long>(row->bloodCostMorale)});
    }
}

template <class Scene>
void voidRepair(int& bloodTimes) {
    if (bloodTimes <= 0) return;
    bloodTimes = 0;
    reply::toast("ui_campbattle_bloodTimeFail");
    Scene::processBlood();
}

}  // namespace kh::campwar
