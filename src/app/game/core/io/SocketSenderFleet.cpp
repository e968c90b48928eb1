// Requests of the fleet: ships, line-up, fleet positions and formations;
// blueprints, draws and the atlas; captains; aircraft and refits.
#include "MessageIds.h"
#include "app/game/core/io/SenderSupport.h"
#include "fleet.pb.h"
#include "fleet_records.pb.h"

namespace kh {

// Ships, crews and formations.

void SocketSender::BuildingShipById(int id, const std::string& name) {
    // The lambda captures by reference, here and in the other fillers that read arguments, so
    // build has to run it before the method returns; a lambda kept for later would read parameters
    // that no longer exist. The ship is named by an int here, while the ship requests below take a
    // string id.
    build<msg::DceCreateShip>(ID_DceCreateShip, [&](auto& m) {
        m.set_shipid(id);
        m.set_name(name);
    });
}

void SocketSender::RemouldShipById(const std::string& id) {
    build<msg::DceRemouldShip>(ID_DceRemouldShip, [&](auto& m) { m.set_id(id); });
    sender::framed(2);
}

// Shares DceUpgradeShip with UpgradeAllShip, and alltactic tells the two apart: it is false here,
// with the caller's id and all flag passed on. Both methods write the same three fields, so
// neither depends on what the message held before.
void SocketSender::UpgradeShipByid(const std::string& id, bool all) {
    build<msg::DceUpgradeShip>(ID_DceUpgradeShip, [&](auto& m) {
        m.set_id(id);
        m.set_all(all);
        m.set_alltactic(false);
    });
}

// The caller has nothing to choose: id and all get fixed values and alltactic alone is true. A
// field added to the message must be set here and in UpgradeShipByid, or the two requests will
// differ in it unnoticed.
void SocketSender::UpgradeAllShip() {
    build<msg::DceUpgradeShip>(ID_DceUpgradeShip, [&](auto& m) {
        m.set_id("");
        m.set_all(false);
        m.set_alltactic(true);
    });
}

void SocketSender::RetiredShipByid(const std::string& id, int type) {
    build<msg::DceRetireShip>(ID_DceRetireShip, [&](auto& m) {
        m.set_id(id);
        m.set_type(type);
    });
}

void SocketSender::SaveTrainShipByid(const std::string& id, bool besave) {
    build<msg::DceSaveTrain>(ID_DceSaveTrain, [&](auto& m) {
        m.set_shipid(id);
        m.set_save(besave);
    });
}

void SocketSender::TrainShipByid(const std::string& id, int type) {
    build<msg::DceTrain>(ID_DceTrain, [&](auto& m) {
        m.set_shipid(id);
        m.set_type(type);
    });
}

// The order of the two ids matters, since the first goes to shipaid and the second to shipbid.
// Both are plain strings, so the compiler cannot catch a swapped pair.
void SocketSender::TrainInherit(const std::string& shipAid, const std::string& shipBid, int type) {
    sender::framed(1);
    build<msg::DceTrainInherit>(ID_DceTrainInherit, [&](auto& m) {
        m.set_shipaid(shipAid);
        m.set_shipbid(shipBid);
        m.set_type(type);
    });
}

void SocketSender::RenameShip(const std::string& id, TextArg name) {
    build<msg::DceRenameShip>(ID_DceRenameShip, [&](auto& m) {
        m.set_shipid(id);
        m.set_name(name.str());
    });
}

void SocketSender::DceShipLock(bool islock, const std::string& id) {
    sender::framed(1);
    build<msg::DceShipLockOperation>(ID_DceShipLockOperation, [&](auto& m) {
        m.set_islock(islock);
        m.set_id(id);
    });
}

// The upgrade by hand: byauto is false and restore carries isRestore. SkillUpgradeAuTo uses the
// same message with byauto set to true.
void SocketSender::SkillUpgrade(TextArg shipid, int skillid, bool isRestore) {
    build<msg::DceUpgradeSkill>(ID_DceUpgradeSkill, [&](auto& m) {
        m.set_shipid(shipid.str());
        m.set_skillid(skillid);
        m.set_byauto(false);
        m.set_restore(isRestore);
    });
}

void SocketSender::SkillUpgradeAuTo(TextArg shipid, int skillid) {
    build<msg::DceUpgradeSkill>(ID_DceUpgradeSkill, [&](auto& m) {
        m.set_shipid(shipid.str());
        m.set_skillid(skillid);
        m.set_byauto(true);
    });
}

void SocketSender::GetTactic() { send(take<msg::DceGetTactic>(ID_DceGetTactic)); }

// Replaces the whole list. The message ends up with exactly the caller's ids, in the caller's
// order and with duplicates kept; an empty vector leaves an empty list. The number of ids is not
// checked here, so any limit is up to the caller.
void SocketSender::SetTactic(const std::vector<std::string>& shipids) {
    build<msg::DceSetTactic>(ID_DceSetTactic, [&](auto& m) {
        // The add call only appends, so ids already in the message would otherwise stay in front
        // of the new ones.
        m.clear_shipids();
        for (const auto& id : shipids) m.add_shipids(id);
    });
}

void SocketSender::SetCaption(TextArg captionid) {
    build<msg::DceSetCaption>(ID_DceSetCaption, [&](auto& m) { m.set_captionid(captionid.str()); });
}

void SocketSender::SetAutoEquipSoldier(IntArg pos) {
    build<msg::DceAutoEquipSoldier>(ID_DceAutoEquipSoldier, [&](auto& m) { m.set_pos(pos); });
}

void SocketSender::setSolider(TextArg shipid, int pos) {
    build<msg::DceSetSoldier>(ID_DceSetSoldier, [&](auto& m) {
        m.set_shipid(shipid.str());
        m.set_pos(pos);
    });
}

// The assiston flag is fixed at true, so this method can only switch assistance on. The position
// travels in the field named index.
void SocketSender::AssistShip(const std::string& shipid, int pos) {
    sender::framed(1);
    build<msg::DceAssistShip>(ID_DceAssistShip, [&](auto& m) {
        m.set_assiston(true);
        m.set_index(pos);
        m.set_shipid(shipid);
    });
}

void SocketSender::formationData() { send(take<msg::DceShipFormationInfo>(ID_DceShipFormationInfo)); }

// The id goes into formationid here but into a field named id in formationLevelUp, so the two
// fillers cannot be swapped or merged as they stand.
void SocketSender::formationUse(int theId) {
    build<msg::DceShipFormationChoose>(ID_DceShipFormationChoose, [&](auto& m) { m.set_formationid(theId); });
    sender::framed(1);
}

void SocketSender::formationLevelUp(int theId) {
    build<msg::DceShipFormationLevelUp>(ID_DceShipFormationLevelUp, [&](auto& m) { m.set_id(theId); });
    sender::framed(1);
}

// Blueprints, blueprint draws and the atlas.

void SocketSender::getPaperList() { send(take<msg::DcePaperList>(ID_DcePaperList)); }

void SocketSender::GetPaperPiece() { send(take<msg::DcePaperPieceList>(ID_DcePaperPieceList)); }

void SocketSender::getPaperChargeCount() { send(take<msg::DcePaperChargeCount>(ID_DcePaperChargeCount)); }

// Despite its name, type is a flag and fills the wanneng field. An int passed by mistake compiles
// and turns into a bool: ChargePaper(7, 2) would set id 7 and wanneng true.
void SocketSender::ChargePaper(int id, bool type) {
    sender::framed(1);
    build<msg::DceChargePaper>(ID_DceChargePaper, [&](auto& m) {
        m.set_id(id);
        m.set_wanneng(type);
    });
}

// The flag comes before the id, as in DceShipLock. Because int and bool convert into each other, a
// swapped call still compiles: DcePaperLock(7, true) would set islock to true and id to 1.
void SocketSender::DcePaperLock(bool islock, int id) {
    sender::framed(1);
    build<msg::DcePaperLockOperation>(ID_DcePaperLockOperation, [&](auto& m) {
        m.set_islock(islock);
        m.set_id(id);
    });
}

// Turns each PaperCount into one entry of paperlist, in the same order. Entries with the same id
// are not merged: {3, 2} and {3, 1} stay two entries with counts 2 and 1. An empty list leaves
// paperlist empty.
void SocketSender::SetSalePaper(const std::vector<PaperCount>& list) {
    build<msg::DceSalePaper>(ID_DceSalePaper, [&](auto& m) {
        m.Clear();
        for (const auto& entry : list) {
            // The new entry belongs to the message and is filled in place through this pointer, so
            // it must not be deleted here.
            auto* paper = m.add_paperlist();
            paper->set_id(entry.id);
            paper->set_count(entry.count);
        }
    });
}

void SocketSender::PaperChange(int mode, int leftId, std::optional<int> rightId) {
    sender::framed(1);
    build<msg::DcePaperChange>(ID_DcePaperChange, [&](auto& m) {
        m.set_mode(mode);
        m.set_leftpaperid(leftId);
        if (rightId) m.set_rightpaperid(*rightId);
    });
}

// An absent count means one gift: giftId 12 and itemId 3 without a count give giftid 12, selectid
// 3 and count 1. A count of 0 is passed on as 0, because value_or replaces only a missing value.
void SocketSender::DceUsePaperPieceGift(int giftId, int itemId, std::optional<int> count) {
    build<msg::DceUsePaperPieceGift>(ID_DceUsePaperPieceGift, [&](auto& m) {
        m.set_giftid(giftId);
        m.set_selectid(itemId);
        m.set_count(count.value_or(1));
    });
    sender::framed(1);
}

void SocketSender::OwnedPaper(int /*theType*/) {
    sender::framed(1);
    send(take<msg::DceOwnedPaper>(ID_DceOwnedPaper));
}

// The flags tencount and hundred are independent, and nothing here stops a caller from setting
// both. A missing type becomes 0 and a missing hundred becomes false, so the receiver cannot tell
// a missing value from one given as 0 or false.
void SocketSender::ShopSpy(int id, int mode, bool tencount, std::optional<int> type, std::optional<bool> hundred) {
    sender::framed(1);
    build<msg::DceSpy>(ID_DceSpy, [&](auto& m) {
        m.set_id(id);
        m.set_mode(mode);
        m.set_tencount(tencount);
        m.set_type(type.value_or(0));
        m.set_hundred(hundred.value_or(false));
    });
}

void SocketSender::ShopBuySpy(int id, int mode) {
    sender::framed(1);
    build<msg::DceBuySpyItem>(ID_DceBuySpyItem, [&](auto& m) {
        m.set_id(id);
        m.set_mode(mode);
    });
}

void SocketSender::GetShopSpyData() {
    sender::framed(1);
    send(take<msg::DceSpyData>(ID_DceSpyData));
}

void SocketSender::RequestAtlasCollectOpt(int opt, std::optional<int> id, std::optional<int> type) {
    sender::framed(1);
    build<msg::DceCollectionSuitOp>(ID_DceCollectionSuitOp, [&](auto& m) {
        // Clear wipes every field of the message, so it has to come before the setters; after them
        // it would throw away what they wrote.
        m.Clear();
        m.set_op_type(opt);
        m.set_id(id.value_or(0));
        m.set_type(type.value_or(0));
    });
}

// Captains.

void SocketSender::DceCaptainPieceList() { send(take<msg::DceCaptainPieceList>(ID_DceCaptainPieceList)); }

void SocketSender::DceCaptainData() { send(take<msg::DceCaptainData>(ID_DceCaptainData)); }

// The method has the same name as the message class. Inside SocketSender the bare name means the
// method, so the msg:: prefix is needed to reach the type. The same holds for the other methods
// named after their message.
void SocketSender::DceUpgradeCaptain(int id, bool all) {
    build<msg::DceUpgradeCaptain>(ID_DceUpgradeCaptain, [&](auto& m) {
        m.set_id(id);
        m.set_all(all);
        m.set_alltactic(false);
    });
}

// The counterpart of UpgradeAllShip for captains: the id is a fixed 0, all stays false and
// alltactic carries the meaning. It writes the same three fields as DceUpgradeCaptain.
void SocketSender::DceUpgradeCaptainAll() {
    build<msg::DceUpgradeCaptain>(ID_DceUpgradeCaptain, [&](auto& m) {
        m.set_id(0);
        m.set_all(false);
        m.set_alltactic(true);
    });
}

void SocketSender::DceComposeCaptain(int id, bool all) {
    build<msg::DceComposeCaptain>(ID_DceComposeCaptain, [&](auto& m) {
        m.set_id(id);
        m.set_all(all);
    });
}

// Puts several captains into one request, all under a single type. The ids are appended in the
// order given, without removing duplicates, and an empty idlist leaves just the type.
void SocketSender::DceFireCaptain(const std::vector<IntArg>& idlist, IntArg type) {
    build<msg::DceFireCaptain>(ID_DceFireCaptain, [&](auto& m) {
        m.Clear();
        for (const auto& id : idlist) m.add_id(id);
        m.set_type(type);
    });
}

void SocketSender::DcePromoteCaptain(int id) {
    build<msg::DcePromoteCaptain>(ID_DcePromoteCaptain, [&](auto& m) { m.set_id(id); });
}

// The argument is called type but fills the message's id field: a call with 3 sets id to 3.
void SocketSender::DceExchangeCaptain(int type) {
    build<msg::DceExchangeCaptain>(ID_DceExchangeCaptain, [&](auto& m) { m.set_id(type); });
}

void SocketSender::DceRecruitCaptain(int id, int mode) {
    build<msg::DceRecruitCaptain>(ID_DceRecruitCaptain, [&](auto& m) {
        m.set_id(id);
        m.set_mode(mode);
    });
}

void SocketSender::DceBuyRecruitItem(int id, int mode) {
    build<msg::DceBuyRecruitItem>(ID_DceBuyRecruitItem, [&](auto& m) {
        m.set_id(id);
        m.set_mode(mode);
    });
}

void SocketSender::DceEquipCaptain(int captainid, int pos) {
    build<msg::DceEquipCaptain>(ID_DceEquipCaptain, [&](auto& m) {
        m.set_captainid(captainid);
        m.set_pos(pos);
    });
}

// The item id comes first in the arguments although selectid is set first below. Both are ints, so
// check the order at each call. A missing count becomes 1, as in DceUsePaperPieceGift.
void SocketSender::DceUseSuperCaptainGift(int itemID, int selectID, std::optional<int> count) {
    build<msg::DceUseSuperCaptainGift>(ID_DceUseSuperCaptainGift, [&](auto& m) {
        m.set_selectid(selectID);
        m.set_itemid(itemID);
        m.set_count(count.value_or(1));
    });
    sender::framed(1);
}

void SocketSender::DceExchangeCaptainCount() {
    send(take<msg::DceExchangeCaptainCount>(ID_DceExchangeCaptainCount));
}

void SocketSender::DceCaptainPieceSale(int captainId, int style) {
    build<msg::DceCaptainPieceSale>(ID_DceCaptainPieceSale, [&](auto& m) {
        m.set_captainid(captainId);
        m.set_style(style);
    });
}

void SocketSender::DceCaptainLockOpt(IntArg captainid, bool islock) {
    sender::framed(1);
    build<msg::DceCaptainLockOpt>(ID_DceCaptainLockOpt, [&](auto& m) {
        m.set_captainid(captainid);
        m.set_islock(islock);
    });
}

// One request serves several modes, and the caller fills in just the parts its mode needs. Missing
// ids become 0 and a missing pieceAll becomes false, so a 0 passed on purpose looks the same as no
// id. No check ties the mode to the parts that are present.
void SocketSender::CaptainExchange(int mode, std::optional<int> leftId, std::optional<int> rightId,
                                   const std::optional<std::vector<int>>& pieces, std::optional<bool> pieceAll) {
    sender::framed(1);
    build<msg::DceCaptainExchange>(ID_DceCaptainExchange, [&](auto& m) {
        m.Clear();
        m.set_mode(mode);
        m.set_leftid(leftId.value_or(0));
        m.set_rightid(rightId.value_or(0));
        // A missing list and an empty one give the same result, a piece_list without entries. The
        // if covers the loop alone; piece_all is written in either case.
        if (pieces)
            for (int piece : *pieces) m.add_piece_list(piece);
        m.set_piece_all(pieceAll.value_or(false));
    });
}

// Aircraft and refits.

void SocketSender::sendDceAirPlaneList() {
    // The aircraft methods of this section make their request first and call framed(1) afterwards,
    // the reverse of CaptainExchange above and RequestRefitOpt below. Keep that order when adding
    // one.
    send(take<msg::DceAirPlaneList>(ID_DceAirPlaneList));
    sender::framed(1);
}

void SocketSender::sendDceAirPlanePieceList() {
    send(take<msg::DceAirPlanePieceList>(ID_DceAirPlanePieceList));
    sender::framed(1);
}

void SocketSender::sendDceAirPlaneTeamList() {
    send(take<msg::DceAirPlaneTeamList>(ID_DceAirPlaneTeamList));
    sender::framed(1);
}

void SocketSender::sendDceAirPlaneData() {
    send(take<msg::DceAirPlaneData>(ID_DceAirPlaneData));
    sender::framed(1);
}

void SocketSender::sendDceAirPlaneFreeItem(int buildTypePkgId) {
    build<msg::DceAirPlaneFreeItem>(ID_DceAirPlaneFreeItem, [&](auto& m) { m.set_id(buildTypePkgId); });
    sender::framed(1);
}

// A missing timesMode becomes mode 1, unlike the missing high in sendDceAirPlaneRetire, which
// becomes 0.
void SocketSender::sendDceAirPlaneRnd(int buildTypePkgId, std::optional<int> timesMode) {
    build<msg::DceAirPlaneRnd>(ID_DceAirPlaneRnd, [&](auto& m) {
        m.set_id(buildTypePkgId);
        m.set_mode(timesMode.value_or(1));
    });
    sender::framed(1);
}

void SocketSender::sendDceAirPlaneRetire(const std::vector<TextArg>& ids, int type, std::optional<int> high) {
    build<msg::DceAirPlaneRetire>(ID_DceAirPlaneRetire, [&](auto& m) {
        // Emptying just the id list is enough, because type and high are overwritten on each call
        // anyway.
        m.clear_id();
        for (const auto& id : ids) m.add_id(id.str());
        m.set_type(type);
        m.set_high(high.value_or(0));
    });
    sender::framed(1);
}

void SocketSender::sendDceAirPlaneCompose(int id, std::optional<bool> all) {
    build<msg::DceAirPlaneCompose>(ID_DceAirPlaneCompose, [&](auto& m) {
        m.set_id(id);
        m.set_all(all.value_or(false));
    });
    sender::framed(1);
}

void SocketSender::sendDceAirPlaneRemould(TextArg id, std::optional<bool> all) {
    build<msg::DceAirPlaneRemould>(ID_DceAirPlaneRemould, [&](auto& m) {
        m.set_id(id.str());
        m.set_all(all.value_or(false));
    });
    sender::framed(1);
}

// Ids equal to "0" are left out, so the list closes up and an id's place in it may differ from its
// place in the argument: "7", "0", "9" becomes "7", "9". If all are "0", the message carries the
// team and no ids.
void SocketSender::sendDceAirPlaneSetPos(const std::vector<TextArg>& ids, int team) {
    build<msg::DceAirPlaneSetPos>(ID_DceAirPlaneSetPos, [&](auto& m) {
        m.clear_id();
        for (const auto& id : ids)
            if (id.str() != "0") m.add_id(id.str());
        m.set_team(team);
    });
    sender::framed(1);
}

// Both teams go into one repeated field, id1 first. The field is cleared beforehand so that it
// holds exactly two entries: 1 and 3 give the list 1, 3.
void SocketSender::sendDceAirPlaneSwitchTeam(int id1, int id2) {
    build<msg::DceAirPlaneSwitchTeam>(ID_DceAirPlaneSwitchTeam, [&](auto& m) {
        m.clear_team();
        m.add_team(id1);
        m.add_team(id2);
    });
    sender::framed(1);
}

void SocketSender::DceUseAirPlaneGift(int giftid, int selectID) {
    build<msg::DceUseAirPlaneGift>(ID_DceUseAirPlaneGift, [&](auto& m) {
        m.set_selectid(selectID);
        m.set_giftid(giftid);
    });
    sender::framed(1);
}

// All four arguments may be missing, and each then gets a default, including operation 0. A caller
// that forgets opType therefore still makes a request, with op_type 0, instead of failing here.
void SocketSender::RequestRefitOpt(std::optional<int> opType, std::optional<std::string> shipId,
                                   std::optional<int> slotId, std::optional<bool> confirm) {
    sender::framed(1);
    build<msg::DceShipRefitOp>(ID_DceShipRefitOp, [&](auto& m) {
        m.Clear();
        m.set_op_type(opType.value_or(0));
        m.set_ship_id(shipId.value_or(""));
        m.set_slot_id(slotId.value_or(0));
        m.set_confirm(confirm.value_or(false));
    });
}

// Unlike RequestRefitOpt, this needs an opcode from the caller and makes no framed call. The
// position and the ship may be missing and then get defaults.
void SocketSender::DceShipRefitFinalOp(int opcode, std::optional<int> pos, std::optional<std::string> shipid) {
    build<msg::DceShipRefitFinalOp>(ID_DceShipRefitFinalOp, [&](auto& m) {
        m.Clear();
        m.set_opcode(opcode);
        m.set_pos(pos.value_or(0));
        m.set_shipid(shipid.value_or(""));
    });
}

}  // namespace kh
