// Requests of ships, formations, blueprints, captains, aircraft and refits.
#include <gtest/gtest.h>

#include "MessageIds.h"
#include "RequestFixture.h"

namespace {

using kh::test::runRequestTable;
using kh::test::runSequenceTable;
using kh::test::World;

// Ten line-up slots, with eight ships and "0" in the two empty ones. SetTactic sends the "0"
// entries as they are, so a slot keeps its position; sendDceAirPlaneSetPos leaves them out
// instead. The vector has static storage, so the captureless lambdas below can use it.
const std::vector<std::string> kTen{"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "0", "0"};

// Ids and names are converted to the type of the message field, whichever type the caller has:
// RenameShip("s1", 77) sends the text "77", SkillUpgrade(123, 4) sends shipid "123", and
// SetAutoEquipSoldier("3") sends the number 3. UpgradeShipByid and UpgradeAllShip share one
// message and differ in which of the two flags, all or alltactic, they can set.
TEST(SocketSenderFleet, ShipsCrewsAndFormations) {
    // Rows that stop after the expected text leave the other columns at the table's defaults.
    // SkillUpgradeAuTo shows no restore here because it does not write that field, and nothing on
    // this sender has set it before. AssistShip adds assiston: true by itself, as the caller
    // passes only the ship and the index. Remoulding expects "show 2", unlike the "show 1" of the
    // other rows that name a frame.
    runRequestTable({
        {"build", [](auto& s) { s.BuildingShipById(1001, "Ajax"); }, kh::ID_DceCreateShip,
         "shipid: 1001 name: \"Ajax\""},
        {"remould: flag 2 after the send", [](auto& s) { s.RemouldShipById("s1"); }, kh::ID_DceRemouldShip,
         "id: \"s1\"", false, "show 2", true},
        {"upgrade one", [](auto& s) { s.UpgradeShipByid("s1", true); }, kh::ID_DceUpgradeShip,
         "id: \"s1\" all: true alltactic: false"},
        {"upgrade all", [](auto& s) { s.UpgradeAllShip(); }, kh::ID_DceUpgradeShip,
         "id: \"\" all: false alltactic: true"},
        {"retire", [](auto& s) { s.RetiredShipByid("s1", 2); }, kh::ID_DceRetireShip, "id: \"s1\" type: 2"},
        {"save train", [](auto& s) { s.SaveTrainShipByid("s1", true); }, kh::ID_DceSaveTrain,
         "shipid: \"s1\" save: true"},
        {"train", [](auto& s) { s.TrainShipByid("s1", 1); }, kh::ID_DceTrain, "shipid: \"s1\" type: 1"},
        {"inherit", [](auto& s) { s.TrainInherit("a", "b", 1); }, kh::ID_DceTrainInherit,
         "shipAid: \"a\" shipBid: \"b\" type: 1", false, "show 1"},
        {"rename with a numeric name", [](auto& s) { s.RenameShip("s1", 77); }, kh::ID_DceRenameShip,
         "shipid: \"s1\" name: \"77\""},
        {"ship lock: flag first", [](auto& s) { s.DceShipLock(true, "s1"); }, kh::ID_DceShipLockOperation,
         "islock: true id: \"s1\"", false, "show 1"},
        {"skill upgrade, numeric ship id", [](auto& s) { s.SkillUpgrade(123, 4); }, kh::ID_DceUpgradeSkill,
         "shipid: \"123\" skillid: 4 byauto: false restore: false"},
        {"auto skill upgrade leaves restore", [](auto& s) { s.SkillUpgradeAuTo("s1", 4); }, kh::ID_DceUpgradeSkill,
         "shipid: \"s1\" skillid: 4 byauto: true"},
        {"line-up", [](auto& s) { s.GetTactic(); }, kh::ID_DceGetTactic, ""},
        {"set line-up", [](auto& s) { s.SetTactic(kTen); }, kh::ID_DceSetTactic,
         "shipids: \"s1\" shipids: \"s2\" shipids: \"s3\" shipids: \"s4\" shipids: \"s5\" shipids: \"s6\" "
         "shipids: \"s7\" shipids: \"s8\" shipids: \"0\" shipids: \"0\"", "shipids"},
        {"flagship", [](auto& s) { s.SetCaption(900); }, kh::ID_DceSetCaption, "captionid: \"900\""},
        {"auto equip position as text", [](auto& s) { s.SetAutoEquipSoldier("3"); }, kh::ID_DceAutoEquipSoldier,
         "pos: 3"},
        {"fleet position", [](auto& s) { s.setSolider("s1", 2); }, kh::ID_DceSetSoldier, "shipid: \"s1\" pos: 2"},
        {"support ship", [](auto& s) { s.AssistShip("s1", 1); }, kh::ID_DceAssistShip,
         "assiston: true index: 1 shipid: \"s1\"", false, "show 1"},
        {"formations", [](auto& s) { s.formationData(); }, kh::ID_DceShipFormationInfo, ""},
        {"formation use", [](auto& s) { s.formationUse(3); }, kh::ID_DceShipFormationChoose, "formationid: 3", false,
         "show 1", true},
        {"formation level", [](auto& s) { s.formationLevelUp(3); }, kh::ID_DceShipFormationLevelUp, "id: 3", false,
         "show 1", true},
    });
}

// These cases cover fields that two methods share through one message. A method that leaves such a
// field alone sends on what the other one set, so each must write the fields it depends on.
TEST(SocketSenderFleet, ShipCarriedFields) {
    runSequenceTable({
        {"automatic skill upgrade keeps restore",
         [](auto& s) {
             s.SkillUpgrade("s1", 4, true);
             // SkillUpgradeAuTo sets byauto but does not touch restore, so the true from the call
             // above is sent again. On a new sender the same call sends no restore at all.
             s.SkillUpgradeAuTo("s1", 4);
         },
         kh::ID_DceUpgradeSkill, "shipid: \"s1\" skillid: 4 byauto: true restore: true"},
        {"skill upgrade without restore after a restoring one sends false",
         [](auto& s) {
             s.SkillUpgrade("s1", 4, true);
             s.SkillUpgradeAuTo("s1", 4);
             // SkillUpgrade writes both flags each time it runs: restore falls back to its default
             // false although the automatic call carried true, and byauto goes from true to false.
             s.SkillUpgrade("s1", 4);
         },
         kh::ID_DceUpgradeSkill, "shipid: \"s1\" skillid: 4 byauto: false restore: false"},
        {"single upgrade turns the whole-fleet mark off",
         [](auto& s) {
             s.UpgradeAllShip();
             // UpgradeAllShip left alltactic at true and the id empty. The single upgrade has to
             // write alltactic: false itself, or a request for "s2" would still be marked for the
             // whole fleet.
             s.UpgradeShipByid("s2", false);
         },
         kh::ID_DceUpgradeShip, "id: \"s2\" all: false alltactic: false"},
        {"line-up holds only this call",
         [](auto& s) {
             s.SetTactic(kTen);
             // The list must be emptied before it is filled. Otherwise the ten ids of the first
             // call would stay and "x" would be the eleventh.
             s.SetTactic({"x"});
         },
         kh::ID_DceSetTactic, "shipids: \"x\""},
    });
}

// The page given to OwnedPaper does not reach the message: OwnedPaper(2) sends no fields.
// PaperChange(3, 0, 0) writes both ids as 0, whereas PaperChange(1, 5) on a new sender has no
// rightpaperid at all.
TEST(SocketSenderFleet, BlueprintsDrawsAndAtlas) {
    // SetSalePaper turns each pair into an entry of id and count, so {5, 2} means two of blueprint
    // 5. An empty list is not refused; it is sent as a message without entries.
    // RequestAtlasCollectOpt writes 0 for what is omitted, so (4, std::nullopt, 2) gives id: 0 and
    // type: 2.
    runRequestTable({
        {"papers", [](auto& s) { s.getPaperList(); }, kh::ID_DcePaperList, ""},
        {"pieces", [](auto& s) { s.GetPaperPiece(); }, kh::ID_DcePaperPieceList, ""},
        {"charge count", [](auto& s) { s.getPaperChargeCount(); }, kh::ID_DcePaperChargeCount, ""},
        {"charge", [](auto& s) { s.ChargePaper(5, true); }, kh::ID_DceChargePaper, "id: 5 wanneng: true", false,
         "show 1"},
        {"paper lock", [](auto& s) { s.DcePaperLock(false, 5); }, kh::ID_DcePaperLockOperation,
         "islock: false id: 5", false, "show 1"},
        {"sale", [](auto& s) { s.SetSalePaper({{5, 2}, {6, 1}}); }, kh::ID_DceSalePaper,
         "paperlist { id: 5 count: 2 } paperlist { id: 6 count: 1 }", true},
        {"empty sale", [](auto& s) { s.SetSalePaper({}); }, kh::ID_DceSalePaper, "", true},
        {"conversion count query", [](auto& s) { s.PaperChange(3, 0, 0); }, kh::ID_DcePaperChange,
         "mode: 3 leftpaperid: 0 rightpaperid: 0", false, "show 1"},
        {"conversion without right", [](auto& s) { s.PaperChange(1, 5); }, kh::ID_DcePaperChange,
         "mode: 1 leftpaperid: 5", false, "show 1"},
        {"piece gift: count 1", [](auto& s) { s.DceUsePaperPieceGift(10, 11); }, kh::ID_DceUsePaperPieceGift,
         "giftid: 10 selectid: 11 count: 1", false, "show 1", true},
        {"atlas: page not sent", [](auto& s) { s.OwnedPaper(2); }, kh::ID_DceOwnedPaper, "", false, "show 1"},
        {"draw: defaults", [](auto& s) { s.ShopSpy(1, 2, false); }, kh::ID_DceSpy,
         "id: 1 mode: 2 tencount: false type: 0 hundred: false", false, "show 1"},
        {"buy draw item", [](auto& s) { s.ShopBuySpy(2, 3); }, kh::ID_DceBuySpyItem, "id: 2 mode: 3", false,
         "show 1"},
        {"draw data", [](auto& s) { s.GetShopSpyData(); }, kh::ID_DceSpyData, "", false, "show 1"},
        {"collection list", [](auto& s) { s.RequestAtlasCollectOpt(0); }, kh::ID_DceCollectionSuitOp,
         "op_type: 0 id: 0 type: 0", true, "show 1"},
        {"collection reset", [](auto& s) { s.RequestAtlasCollectOpt(4, std::nullopt, 2); },
         kh::ID_DceCollectionSuitOp, "op_type: 4 id: 0 type: 2", true, "show 1"},
    });
}

// DceUpgradeCaptainAll clears the id to the number 0, where the ship version clears it to empty
// text, because captain ids are numeric. DceUseSuperCaptainGift(50, 7) takes the item first, but
// the message lists selectid: 7 before itemid: 50. Swapping the arguments to match the text would
// send the wrong ids.
TEST(SocketSenderFleet, CaptainRequests) {
    // DceCaptainLockOpt takes the id before the flag, while DceShipLock and DcePaperLock take the
    // flag first. DceFireCaptain accepts ids as text or numbers in one list, and an empty list is
    // still sent with its type. CaptainExchange writes leftid, rightid and piece_all even when
    // they are omitted, but adds piece_list entries only for pieces that are given.
    runRequestTable({
        {"pieces", [](auto& s) { s.DceCaptainPieceList(); }, kh::ID_DceCaptainPieceList, ""},
        {"data", [](auto& s) { s.DceCaptainData(); }, kh::ID_DceCaptainData, ""},
        {"upgrade", [](auto& s) { s.DceUpgradeCaptain(7, true); }, kh::ID_DceUpgradeCaptain,
         "id: 7 all: true alltactic: false"},
        {"upgrade all", [](auto& s) { s.DceUpgradeCaptainAll(); }, kh::ID_DceUpgradeCaptain,
         "id: 0 all: false alltactic: true"},
        {"compose", [](auto& s) { s.DceComposeCaptain(7, false); }, kh::ID_DceComposeCaptain, "id: 7 all: false"},
        {"fire, ids as text", [](auto& s) { s.DceFireCaptain({"7", 8}, "1"); }, kh::ID_DceFireCaptain,
         "id: 7 id: 8 type: 1", true},
        {"fire none", [](auto& s) { s.DceFireCaptain({}, 1); }, kh::ID_DceFireCaptain, "type: 1", true},
        {"promote", [](auto& s) { s.DcePromoteCaptain(7); }, kh::ID_DcePromoteCaptain, "id: 7"},
        {"exchange", [](auto& s) { s.DceExchangeCaptain(9); }, kh::ID_DceExchangeCaptain, "id: 9"},
        {"recruit", [](auto& s) { s.DceRecruitCaptain(1, 2); }, kh::ID_DceRecruitCaptain, "id: 1 mode: 2"},
        {"recruit item", [](auto& s) { s.DceBuyRecruitItem(1, 2); }, kh::ID_DceBuyRecruitItem, "id: 1 mode: 2"},
        {"equip", [](auto& s) { s.DceEquipCaptain(7, 3); }, kh::ID_DceEquipCaptain, "captainid: 7 pos: 3"},
        {"gift: count 1", [](auto& s) { s.DceUseSuperCaptainGift(50, 7); }, kh::ID_DceUseSuperCaptainGift,
         "selectid: 7 itemid: 50 count: 1", false, "show 1", true},
        {"exchange counters", [](auto& s) { s.DceExchangeCaptainCount(); }, kh::ID_DceExchangeCaptainCount, ""},
        {"piece sale", [](auto& s) { s.DceCaptainPieceSale(7, 1); }, kh::ID_DceCaptainPieceSale,
         "captainid: 7 style: 1"},
        {"lock: captain first", [](auto& s) { s.DceCaptainLockOpt("7", true); }, kh::ID_DceCaptainLockOpt,
         "captainid: 7 islock: true", false, "show 1"},
        {"event exchange, mode only", [](auto& s) { s.CaptainExchange(3); }, kh::ID_DceCaptainExchange,
         "mode: 3 leftid: 0 rightid: 0 piece_all: false", true, "show 1"},
        {"event hand-in", [](auto& s) { s.CaptainExchange(6, std::nullopt, std::nullopt, std::vector<int>{4, 5}); },
         kh::ID_DceCaptainExchange, "mode: 6 leftid: 0 rightid: 0 piece_list: 4 piece_list: 5 piece_all: false", true,
         "show 1"},
    });
}

// Aircraft ids are text, so the 22 in the retire list is sent as "22". sendDceAirPlaneSetPos drops
// each "0": {"p1", "0", "p3", "0", "0", "0"} leaves p1 and p3, and six zeros leave only the team,
// still sent. The message therefore does not say which slot was empty.
TEST(SocketSenderFleet, AircraftAndRefits) {
    // sendDceAirPlaneSwitchTeam puts both numbers into one repeated field, so only their order
    // tells them apart. Both refit calls fill in what is omitted: RequestRefitOpt(1) sends an
    // empty ship_id, slot 0 and confirm: false, and DceShipRefitFinalOp(2, std::nullopt, "s1")
    // sends pos: 0.
    runRequestTable({
        {"list", [](auto& s) { s.sendDceAirPlaneList(); }, kh::ID_DceAirPlaneList, "", false, "show 1", true},
        {"pieces", [](auto& s) { s.sendDceAirPlanePieceList(); }, kh::ID_DceAirPlanePieceList, "", false, "show 1",
         true},
        {"teams", [](auto& s) { s.sendDceAirPlaneTeamList(); }, kh::ID_DceAirPlaneTeamList, "", false, "show 1",
         true},
        {"data", [](auto& s) { s.sendDceAirPlaneData(); }, kh::ID_DceAirPlaneData, "", false, "show 1", true},
        {"free item: mode never set", [](auto& s) { s.sendDceAirPlaneFreeItem(2); }, kh::ID_DceAirPlaneFreeItem,
         "id: 2", false, "show 1", true},
        {"build: one by default", [](auto& s) { s.sendDceAirPlaneRnd(2); }, kh::ID_DceAirPlaneRnd, "id: 2 mode: 1",
         false, "show 1", true},
        {"destroy", [](auto& s) { s.sendDceAirPlaneRetire({"p1", 22}, 1); }, kh::ID_DceAirPlaneRetire,
         "id: \"p1\" id: \"22\" type: 1 high: 0", "id", "show 1", true},
        {"compose everything", [](auto& s) { s.sendDceAirPlaneCompose(0, true); }, kh::ID_DceAirPlaneCompose,
         "id: 0 all: true", false, "show 1", true},
        {"remould", [](auto& s) { s.sendDceAirPlaneRemould("p1"); }, kh::ID_DceAirPlaneRemould,
         "id: \"p1\" all: false", false, "show 1", true},
        {"positions without the empty ones",
         [](auto& s) { s.sendDceAirPlaneSetPos({"p1", "0", "p3", "0", "0", "0"}, 2); }, kh::ID_DceAirPlaneSetPos,
         "id: \"p1\" id: \"p3\" team: 2", "id", "show 1", true},
        {"all empty positions", [](auto& s) { s.sendDceAirPlaneSetPos({"0", "0", "0", "0", "0", "0"}, 2); },
         kh::ID_DceAirPlaneSetPos, "team: 2", "id", "show 1", true},
        {"team swap", [](auto& s) { s.sendDceAirPlaneSwitchTeam(1, 3); }, kh::ID_DceAirPlaneSwitchTeam,
         "team: 1 team: 3", "team", "show 1", true},
        {"gift", [](auto& s) { s.DceUseAirPlaneGift(60, 2); }, kh::ID_DceUseAirPlaneGift, "giftid: 60 selectid: 2",
         false, "show 1", true},
        {"refit, operation only", [](auto& s) { s.RequestRefitOpt(1); }, kh::ID_DceShipRefitOp,
         "op_type: 1 ship_id: \"\" slot_id: 0 confirm: false", true, "show 1"},
        {"refit confirm", [](auto& s) { s.RequestRefitOpt(4, "s1", 2, true); }, kh::ID_DceShipRefitOp,
         "op_type: 4 ship_id: \"s1\" slot_id: 2 confirm: true", true, "show 1"},
        {"final refit, ship alone", [](auto& s) { s.DceShipRefitFinalOp(2, std::nullopt, "s1"); },
         kh::ID_DceShipRefitFinalOp, "opcode: 2 pos: 0 shipid: \"s1\"", true},
    });
}

// Repeated fields grow with each add, so a list from an earlier call would mix with the new one
// unless it is cleared. For retiring, that would name aircraft the player did not choose this
// time.
TEST(SocketSenderFleet, AircraftListsHoldOnlyThisCall) {
    runSequenceTable({
        {"retire list holds only this call",
         [](auto& s) {
             s.sendDceAirPlaneRetire({"p1", "p2"}, 2, 1);
             // Both p1 and p2 must be gone, and the omitted last argument sets high back to 0
             // after the 1 above.
             s.sendDceAirPlaneRetire({"p3"}, 1);
         },
         kh::ID_DceAirPlaneRetire, "id: \"p3\" type: 1 high: 0"},
        {"compose without all sends false",
         [](auto& s) {
             s.sendDceAirPlaneCompose(0, true);
             // The omitted flag is written as false. If the earlier true stayed, a request for id
             // 4 would still ask to compose everything.
             s.sendDceAirPlaneCompose(4);
         },
         kh::ID_DceAirPlaneCompose, "id: 4 all: false"},
        {"team swap holds only this call",
         [](auto& s) {
             s.sendDceAirPlaneSwitchTeam(1, 3);
             // Without clearing, the field would hold 1, 3, 2, 4, and a reader taking the first
             // two would swap the earlier pair again.
             s.sendDceAirPlaneSwitchTeam(2, 4);
         },
         kh::ID_DceAirPlaneSwitchTeam, "team: 2 team: 4"},
    });
}

// Three requests with optional arguments behave in two ways: PaperChange repeats the old value,
// while ShopSpy and CaptainExchange go back to defaults.
TEST(SocketSenderFleet, BlueprintCarriedFields) {
    runSequenceTable({
        {"blueprint change without right id repeats it",
         [](auto& s) {
             s.PaperChange(1, 5, 6);
             // Only the left id is replaced, 5 by 7. The omitted right id is not written, so the 6
             // from the previous call is sent again; a caller that wants none has to pass 0.
             s.PaperChange(1, 7);
         },
         kh::ID_DcePaperChange, "mode: 1 leftpaperid: 7 rightpaperid: 6"},
        {"spy draw without type and hundred sends defaults",
         [](auto& s) {
             s.ShopSpy(1, 2, true, 1, true);
             // The type and hundred of the first draw, 1 and true, must return to 0 and false, or
             // a smaller draw would go out as the larger one.
             s.ShopSpy(1, 2, true);
         },
         kh::ID_DceSpy, "id: 1 mode: 2 tencount: true type: 0 hundred: false"},
        {"captain exchange without ids sends zeros",
         [](auto& s) {
             s.CaptainExchange(6, 1, 2, std::vector<int>{4}, true);
             // Everything but the mode is reset: the ids 1 and 2 become 0, piece_all becomes false
             // and the piece 4 leaves the list, so no piece_list entry appears.
             s.CaptainExchange(5);
         },
         kh::ID_DceCaptainExchange, "mode: 5 leftid: 0 rightid: 0 piece_all: false"},
    });
}

}  // namespace
