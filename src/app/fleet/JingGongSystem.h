#pragma once
// The precision-equipment controller: it opens the seiko screens from player
// level 70 on the seiko-list reply after their burst, refreshes the open ones,
// sorts piece lists for them and steps between the filled slots of a fleet
// position.

#include <map>
#include <optional>
#include <vector>

#include "app/fleet/GearBurst.h"
#include "app/base/SlotSteps.h"
#include "app/models/JinggongOptData.h"
#include "platform/ModuleSet.h"
#include "equipment.pb.h"

namespace kh {

class JingGongSystem : public Module<JingGongSystem> {
public:
    static constexpr int kOpenLevel = 70;
    using List = std::vector<JinggongOptData::EntryPtr>;
    using Steps = SlotSteps;

    bool JingGong_pane_is_open_flag = false;
    // The screen the open flag waits for opens on its training view.
    bool openOnTraining = false;

    // The reduction preview merged over its chunks: the replies counted so
    // far, the preview so far, and the preview being merged
    // (SocketSender::getPreviewSerial).
    int receiveCount = 0;
    msg::DseReductionSeikoInfo receiveData;
    int receiveSerial = 0;

    // With `training`, the screen opens on the training of its first piece.
    void openJingGongPanel(bool training = false);
    // Called by the seiko-list reply.
    void ShowJingGongPanel();
    static void updateCurShowJGPanel();

    // Whether some fleet position's slot of the piece's type holds it.
    static bool isEquipped(const JinggongOptData::Entry& piece);
    // The fleet position (from 1) whose slot holds the piece, or 0.
    static int equippedPosition(const JinggongOptData::Entry& piece);
    static bool isUntouched(const JinggongOptData::Entry& piece);
    static List equipsortList(const List& list);
    static List noEquipsortList(const List& list);
    static List EquipsortListForHY(const List& list);
    static List NewEquipsortListForHY(const List& list);
    // The filled slots (1-4) of a position's seiko list around the current type.
    static Steps steps(const std::vector<std::string>& seikolist, int currentType);
    static Steps calOneSoliderPreAndNextJGState(std::optional<int> position, int currentType);

    // One piece as the totals take it.
    struct Piece {
        int seikoId = 0, upgradeLv = 0, remouldLv = 0;  // remouldLv 6 for a red piece
        std::vector<int> buffvaluelist;                 // the four trained values
    };
    // The attribute totals a list of pieces adds: base and upgrade, remould
    // bonuses, trained values and the set bonuses of their groups.
    static std::map<int, double> calJingGongAddProperty(const std::vector<Piece>& pieces);
    // Computes the totals of the soldier's pieces and opens the totals screen
    // with one (name, value text) row per attribute.
    static void openShipJingGongAddPropertyPanel(int position);
    // The pieces fitted to the soldier at a position of the fleet list.
    static std::vector<Piece> soldierPieces(int position);

private:
    GearBurst burst_{"JingGongSystem"};
};

}  // namespace kh
