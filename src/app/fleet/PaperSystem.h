#pragma once
// The controller of the blueprint screens: the blueprint screen (opened on
// replies to the list of blueprint pieces while its flag is set), the grade and exchange dialogs,
// the sale of blueprints, the piece list, and the screens that tell where a
// blueprint's (or a captain's) pieces drop and what a remould yields. Those
// source screens need the campaign state, so they are armed, the campaign
// lists are asked for, and the stage-list reply opens them. It also keeps
// the stage the player chose there, which the campaign map then shows.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/kit/LayoutLoader.h"
#include "app/requests/SocketSender.h"
#include "engine/Node.h"
#include "app/models/ShipOptData.h"
#include "platform/ModuleSet.h"

namespace kh {

class PaperSystem : public Module<PaperSystem> {
public:
    void SetOpen(bool flag) { PaperSystem_Open = flag; }
    // On the piece list: while the flag is set, the blueprint screen opens
    // once and later piece lists refresh it (the flag stays set).
    void openPanel();
    void openQualityPanel();
    void openChangePanel(int item, int type);
    void SetSalePaper(const std::vector<SocketSender::PaperCount>& list);
    void GetPaperPiece();

    void showPicecFromPanel(int paperId);
    void showCaptainPicecFromPanel(int captainId);
    void showPieceOutComePanel(int paperId, ShipOptData::EntryPtr ship);
    bool getPiecePanelIsOpen() const { return Piece_From_Panel_flag; }
    bool getPieceOutPanelIsOpen() const { return Piece_OutCome_Panel_flag; }
    // On a stage list of a kind other than 3, 4, 40, 5 and 6: opens the waiting screens.
    void openPieceFromPanel();
    // Whether a stage-list reply of this kind serves the waiting screens.
    static bool servesWaitingScreens(int stageKind);

    // The stage pointer over a target of the screen (world position of its
    // centre, its size): an arrow beside it that swings, a frame animation
    // over it, and a full-screen layer whose first touch removes the pointer
    // and still reaches what lies below. On the alert layer; returned for tests.
    static constexpr int kFrameTag = 2222;
    static std::shared_ptr<engine::Node> CreateClippingNode(engine::Vec2 worldPos, float width, float height);
    // Points at an elite campaign's icon, 120 x 100.
    static std::shared_ptr<engine::Node> onStepSpecialStage(engine::Node& icon);
    // The pointer over the icon of the elite campaign the map built.
    static void onStepSpecialStage(int campaign);

    bool PaperSystem_Open = false;
    bool open = false;
    bool Piece_From_Panel_flag = false;
    bool Piece_OutCome_Panel_flag = false;
    int showPaperId = 0;
    int showPaperType = 1;
    ShipOptData::EntryPtr showShipItem;

    // The blueprints of the last draw, in draw order, its kind and whether it was a ten draw.
    std::vector<int> drawnPapers;
    int drawnKind = 0;
    bool drawnTen = false;
    // How the last draw is made again when not by drawPapers (empty: drawPapers).
    std::function<void()> drawAgain;
    // The bag items the last draw's kind draws with (empty for a kind drawn without them).
    std::vector<int> drawItems;
    // The blueprints that became owned while the last ten draw ran (the
    // result marks them as new); collected from its send until its reply.
    std::vector<int> newPapers;
    bool collectingNew = false;
    // Sends a draw of kind `id` (mode 1), once or ten times; a ten draw starts
    // the collection of new blueprints.
    void drawPapers(int id, bool ten);
    // Sends a hundred draws of kind `id` (mode 1).
    void drawHundred(int id);
    // A blueprint that became owned: marked new in the result of the ten draw
    // that is running.
    void paperOwned(int paperId);
    // A draw of kind `id` came with `papers`: they are kept as the last draw's
    // (a ten draw ends the collection of new blueprints) and the draw's
    // result screen opens, or redraws when it is open. `again` is how the
    // draw is made again when that is not drawPapers; `items` are the bag
    // items the kind draws with.
    void showDraw(const std::vector<int>& papers, bool ten, int id, std::function<void()> again = {},
                  std::vector<int> items = {});

private:
    void loadCampaign(bool withPieces);
};

}  // namespace kh
