#pragma once
// A small fake of the fleet (ports::Fleet) for the test worlds of features
// that open the fleet's and the gear's screens without building the fleet:
// it records each operation called on it in order ("name", or
// "name(a, b)" with its number and flag arguments) and answers from the
// values the test sets.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ChannelLog.h"
#include "ContractFake.h"
#include "app/ports/Fleet.h"

namespace kh::test {

class FleetFake : public ContractFake<FleetFake, ports::Fleet> {
public:
    // Binds the fake and stands in for the fleet's and the gear's places (`places`).
    static FleetFake& bindIn(ModuleSet& set) {
        auto& fake = ContractFake::bindIn(set);
        fake.places.standIn<ports::DockTab>()
            .standIn<ports::FleetScreen>()
            .standIn<ports::FleetFormation>()
            .standIn<ports::Refit>()
            .standIn<ports::ScienceTab>()
            .standIn<ports::Seiko>()
            .standIn<ports::CaptainShop>()
            .standIn<ports::PieceSources>()
            .standIn<ports::LineUp>()
            .standIn<ports::Dock>()
            .standIn<ports::Shipyard>()
            .standIn<ports::PartsScreen>();
        return fake;
    }
    // The fleet's places opened (the dock, the fleet screen, the science
    // centre, the precision equipment, ...: ports/Fleet.h).
    ChannelLog places;

    // What the reads answer; the resets and setIfGotoFleet change them as the fleet would.
    bool pkg = false;             // hasPkg
    long long stageId = 0;        // Show_StageID
    int normalArea = 0;           // Show_Normal_AreaID
    int specialArea = 0;          // Show_Special_AreaID
    int specialStage = 0;         // Show_SpecialStageID
    bool gotoFleet = false;       // ifGotoFleet
    bool medalsUnlocked = false;  // unlock
    bool piecePanel = false;      // getPiecePanelIsOpen
    bool pieceOutPanel = false;   // getPieceOutPanelIsOpen
    bool pieceFromOpen = false;   // pieceFromPanelOpen
    bool pieceOutComeOpen = false;  // pieceOutComePanelOpen

    bool hasPkg() override {
        note("hasPkg");
        return pkg;
    }
    void showMsg(long long power) override {
        note("showMsg", {static_cast<long long>(power)});
    }
    void clearPkg() override {
        note("clearPkg");
        pkg = false;
    }
    void OpenTuJianSocket(int kind) override {
        note("OpenTuJianSocket", {static_cast<long long>(kind)});
    }
    void SetPersonInfPanel_Open(bool flag) override {
        note("SetPersonInfPanel_Open", {static_cast<long long>(flag)});
    }
    void openFormationGet(int formation) override {
        note("openFormationGet", {static_cast<long long>(formation)});
    }
    void closeCurWindow() override {
        note("closeCurWindow");
    }
    void setRankLevel(int level) override {
        note("setRankLevel", {static_cast<long long>(level)});
    }
    void setIsStepResolve(bool stepped) override {
        note("setIsStepResolve", {static_cast<long long>(stepped)});
    }
    void GetPaperPiece() override {
        note("GetPaperPiece");
    }
    long long Show_StageID() override {
        note("Show_StageID");
        return stageId;
    }
    void resetShow_StageID() override {
        note("resetShow_StageID");
        stageId = 0;
    }
    int Show_Normal_AreaID() override {
        note("Show_Normal_AreaID");
        return normalArea;
    }
    void resetShow_Normal_AreaID() override {
        note("resetShow_Normal_AreaID");
        normalArea = 0;
    }
    int Show_Special_AreaID() override {
        note("Show_Special_AreaID");
        return specialArea;
    }
    void resetShow_Special_AreaID() override {
        note("resetShow_Special_AreaID");
        specialArea = 0;
    }
    int Show_SpecialStageID() override {
        note("Show_SpecialStageID");
        return specialStage;
    }
    void resetShow_SpecialStageID() override {
        note("resetShow_SpecialStageID");
        specialStage = 0;
    }
    bool specialStageMark = false;  // Show_IsSpecialStage
    bool takeShow_IsSpecialStage() override { return std::exchange(specialStageMark, false); }
    void onStepSpecialStage(int campaign) override {
        note("onStepSpecialStage", {static_cast<long long>(campaign)});
    }
    void onStepNormalStage(float x, float y, float width, float height) override {
        note("onStepNormalStage", {static_cast<long long>(x), static_cast<long long>(y), static_cast<long long>(width),
                                   static_cast<long long>(height)});
    }
    void refreshPieceSources() override {
        note("refreshPieceSources");
    }
    void refreshPieceOutcomes() override {
        note("refreshPieceOutcomes");
    }
    bool ifGotoFleet() override {
        note("ifGotoFleet");
        return gotoFleet;
    }
    void setIfGotoFleet(bool on) override {
        note("setIfGotoFleet", {static_cast<long long>(on)});
        gotoFleet = on;
    }
    void requestAllPlaneData() override {
        note("requestAllPlaneData");
    }
    void OpenPanelSocket() override {
        note("OpenPanelSocket");
    }
    void onEnterRequest() override {
        note("onEnterRequest");
    }
    bool unlock() override {
        note("unlock");
        return medalsUnlocked;
    }
    void openPanel(int tab) override {
        note("openPanel", {static_cast<long long>(tab)});
    }
    void showRenameResult(int res) override {
        note("showRenameResult", {static_cast<long long>(res)});
    }
    void refreshPersonInf() override {
        note("refreshPersonInf");
    }
    // "showItemDrops(number of drops, item, mode)".
    void showItemDrops(const msg::DropList& drops, int itemId, int mode) override {
        note("showItemDrops", {static_cast<long long>(drops.droplist_size()), static_cast<long long>(itemId),
                               static_cast<long long>(mode)});
    }
    // "showDrops(number of drops, source)".
    void showDrops(const msg::DropList& drops, int source) override {
        note("showDrops", {static_cast<long long>(drops.droplist_size()), static_cast<long long>(source)});
    }
    // "showBlueprintDraw(number of blueprints, ten, kind)".
    void showBlueprintDraw(const std::vector<int>& papers, bool ten, int kind) override {
        note("showBlueprintDraw", {static_cast<long long>(papers.size()), ten ? 1LL : 0LL, static_cast<long long>(kind)});
    }
    void closeMarinePanel() override {
        note("closeMarinePanel");
    }
    bool getPiecePanelIsOpen() override {
        note("getPiecePanelIsOpen");
        return piecePanel;
    }
    bool getPieceOutPanelIsOpen() override {
        note("getPieceOutPanelIsOpen");
        return pieceOutPanel;
    }
    bool pieceFromPanelOpen() override {
        note("pieceFromPanelOpen");
        return pieceFromOpen;
    }
    bool pieceOutComePanelOpen() override {
        note("pieceOutComePanelOpen");
        return pieceOutComeOpen;
    }
    void openJianzhang16select1(int box, const std::vector<int>&) override {
        note("openJianzhang16select1", {static_cast<long long>(box)});
    }
    void openJianzhang4select1(int box, const std::vector<int>&) override {
        note("openJianzhang4select1", {static_cast<long long>(box)});
    }
    void openJianzhang8select1(int box, const std::vector<int>&) override {
        note("openJianzhang8select1", {static_cast<long long>(box)});
    }
    void openPlaneItemSelectPlane(int box, const std::vector<int>&) override {
        note("openPlaneItemSelectPlane", {static_cast<long long>(box)});
    }
    void openEightSelectOnePanel(int box, const std::vector<int>&) override {
        note("openEightSelectOnePanel", {static_cast<long long>(box)});
    }
    void openShipAndCpS2to1Panel(int box, const std::vector<int>&) override {
        note("openShipAndCpS2to1Panel", {static_cast<long long>(box)});
    }
    void openSixteenSelectOnePanel(int box, const std::vector<int>&) override {
        note("openSixteenSelectOnePanel", {static_cast<long long>(box)});
    }
    void openFourSelectOnePanel(int box, const std::vector<int>&) override {
        note("openFourSelectOnePanel", {static_cast<long long>(box)});
    }
    void openDecoration14select1(int box, const std::vector<int>&) override {
        note("openDecoration14select1", {static_cast<long long>(box)});
    }
    void openSpyTwoSelectOnePanel(int box, const std::vector<int>&) override {
        note("openSpyTwoSelectOnePanel", {static_cast<long long>(box)});
    }
    void openPromoteFiveSelectOnePanel(int box, const std::vector<int>&) override {
        note("openPromoteFiveSelectOnePanel", {static_cast<long long>(box)});
    }
    void openPromoteSixSelectOnePanel(int box, const std::vector<int>&) override {
        note("openPromoteSixSelectOnePanel", {static_cast<long long>(box)});
    }

private:
    void note(const char* op, std::initializer_list<long long> args = {}) {
        std::string call = op;
        if (args.size() > 0) {
            call += '(';
            bool first = true;
            for (long long a : args) {
                call += (first ? "" : ", ") + std::to_string(a);
                first = false;
            }
            call += ')';
        }
        ContractFake::note(std::move(call));
    }
};

}  // namespace kh::test
