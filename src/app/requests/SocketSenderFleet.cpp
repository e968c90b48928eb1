// Requests of the fleet: ships, line-up, fleet positions and formations;
// blueprints, draws and the atlas; captains; aircraft and refits.
#include "MessageIds.h"
#include "app/requests/Outbox.h"
#include "app/requests/SocketSender.h"
#include "fleet.pb.h"
#include "fleet_records.pb.h"

namespace kh {

using outbox::Clear;
using outbox::framed;

// Ships, crews and formations.

void SocketSender::BuildingShipById(int id, const std::string& name) {
    // The lambda captures id and name by reference, as the other fillers here do, so it may only
    // run while this call is on the stack. Keeping it for later would leave it with dangling
    // references.
    outbox::send<msg::DceCreateShip>(sink_, ID_DceCreateShip, Clear::No, [&](auto& m) {
        m.set_shipid(id);
        m.set_name(name);
    });
}

void SocketSender::RemouldShipById(const std::string& id) {
    outbox::send<msg::DceRemouldShip>(sink_, ID_DceRemouldShip, Clear::No, [&](auto& m) { m.set_id(id); });
    // The request goes to the outbox first and the frame is raised after it. Flag 2 is used here,
    // while the other framed requests of the fleet use flag 1.
    framed(2);
}

// Shares the DceUpgradeShip message with UpgradeAllShip. For example, id "7" with all = true goes
// out as id "7", all true, alltactic false.
void SocketSender::UpgradeShipByid(const std::string& id, bool all) {
    outbox::send<msg::DceUpgradeShip>(sink_, ID_DceUpgradeShip, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_all(all);
        // Assigned even though it is false: UpgradeAllShip fills the same message type with true,
        // and Clear::No is passed on both paths. Both fillers therefore assign the same three
        // fields, and a field added to one belongs in the other too.
        m.set_alltactic(false);
    });
}

// Takes no ship. The request is told apart from UpgradeShipByid by alltactic alone; all stays
// false, so the two flags are not interchangeable.
void SocketSender::UpgradeAllShip() {
    outbox::send<msg::DceUpgradeShip>(sink_, ID_DceUpgradeShip, Clear::No, [&](auto& m) {
        m.set_id("");
        m.set_all(false);
        m.set_alltactic(true);
    });
}

void SocketSender::RetiredShipByid(const std::string& id, int type) {
    outbox::send<msg::DceRetireShip>(sink_, ID_DceRetireShip, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_type(type);
    });
}

// A false besave is sent as well and does not skip the request, so this one call carries both
// answers.
void SocketSender::SaveTrainShipByid(const std::string& id, bool besave) {
    outbox::send<msg::DceSaveTrain>(sink_, ID_DceSaveTrain, Clear::No, [&](auto& m) {
        m.set_shipid(id);
        m.set_save(besave);
    });
}

void SocketSender::TrainShipByid(const std::string& id, int type) {
    outbox::send<msg::DceTrain>(sink_, ID_DceTrain, Clear::No, [&](auto& m) {
        m.set_shipid(id);
        m.set_type(type);
    });
}

// The two ids go into separate fields and keep their order, so swapping the arguments sends a
// different request. Nothing here compares them, and equal ids are passed on as they are.
void SocketSender::TrainInherit(const std::string& shipAid, const std::string& shipBid, int type) {
    framed(1);
    outbox::send<msg::DceTrainInherit>(sink_, ID_DceTrainInherit, Clear::No, [&](auto& m) {
        m.set_shipaid(shipAid);
        m.set_shipbid(shipBid);
        m.set_type(type);
    });
}

void SocketSender::RenameShip(const std::string& id, NumText name) {
    outbox::send<msg::DceRenameShip>(sink_, ID_DceRenameShip, Clear::No, [&](auto& m) {
        m.set_shipid(id);
        // The field is a string, so the NumText argument is sent in its text form. The same
        // conversion is used for ship ids that arrive as NumText.
        m.set_name(name.text());
    });
}

// Locking and unlocking use one message; islock carries the wanted state, not a toggle, so the
// caller has to know which state it wants.
void SocketSender::DceShipLock(bool islock, const std::string& id) {
    framed(1);
    outbox::send<msg::DceShipLockOperation>(sink_, ID_DceShipLockOperation, Clear::No, [&](auto& m) {
        m.set_islock(islock);
        m.set_id(id);
    });
}

void SocketSender::SkillUpgrade(NumText shipid, int skillid, bool isRestore) {
    outbox::send<msg::DceUpgradeSkill>(sink_, ID_DceUpgradeSkill, Clear::No, [&](auto& m) {
        m.set_shipid(shipid.text());
        m.set_skillid(skillid);
        // Marks the request as a single manual upgrade; SkillUpgradeAuTo sends the same message
        // type with true here.
        m.set_byauto(false);
        m.set_restore(isRestore);
    });
}

void SocketSender::SkillUpgradeAuTo(NumText shipid, int skillid) {
    outbox::send<msg::DceUpgradeSkill>(sink_, ID_DceUpgradeSkill, Clear::No, [&](auto& m) {
        m.set_shipid(shipid.text());
        m.set_skillid(skillid);
        m.set_byauto(true);
    });
}

void SocketSender::GetTactic() { outbox::send<msg::DceGetTactic>(sink_, ID_DceGetTactic); }

void SocketSender::SetTactic(const std::vector<std::string>& shipids) {
    outbox::send<msg::DceSetTactic>(sink_, ID_DceSetTactic, Clear::No, [&](auto& m) {
        // add_shipids appends, and Clear::No is passed, so the filler empties the list itself. The
        // message then holds exactly the ids given: "3", "8" yields two entries in that order,
        // duplicates are kept, and an empty vector yields an empty list.
        m.clear_shipids();
        for (const auto& id : shipids) m.add_shipids(id);
    });
}

void SocketSender::SetCaption(NumText captionid) {
    outbox::send<msg::DceSetCaption>(sink_, ID_DceSetCaption, Clear::No,
                                     [&](auto& m) { m.set_captionid(captionid.text()); });
}

// The position field is numeric, so the argument is read with whole(), unlike SetCaption, where
// text() fills a string id.
void SocketSender::SetAutoEquipSoldier(NumText pos) {
    outbox::send<msg::DceAutoEquipSoldier>(sink_, ID_DceAutoEquipSoldier, Clear::No,
                                           [&](auto& m) { m.set_pos(pos.whole()); });
}

void SocketSender::setSolider(NumText shipid, int pos) {
    outbox::send<msg::DceSetSoldier>(sink_, ID_DceSetSoldier, Clear::No, [&](auto& m) {
        m.set_shipid(shipid.text());
        m.set_pos(pos);
    });
}

void SocketSender::AssistShip(const std::string& shipid, int pos) {
    framed(1);
    outbox::send<msg::DceAssistShip>(sink_, ID_DceAssistShip, Clear::No, [&](auto& m) {
        // Fixed to true, so this method can only ask for the switched-on state; index and shipid
        // say where and for which ship.
        m.set_assiston(true);
        m.set_index(pos);
        m.set_shipid(shipid);
    });
}

void SocketSender::formationData() { outbox::send<msg::DceShipFormationInfo>(sink_, ID_DceShipFormationInfo); }

void SocketSender::formationUse(int theId) {
    outbox::send<msg::DceShipFormationChoose>(sink_, ID_DceShipFormationChoose, Clear::No,
                                              [&](auto& m) { m.set_formationid(theId); });
    // The frame is raised once the request has been handed to the outbox, as in formationLevelUp;
    // the lock and draw requests do it the other way round.
    framed(1);
}

void SocketSender::formationLevelUp(int theId) {
    outbox::send<msg::DceShipFormationLevelUp>(sink_, ID_DceShipFormationLevelUp, Clear::No,
                                               [&](auto& m) { m.set_id(theId); });
    framed(1);
}

// Blueprints, blueprint draws and the atlas.

void SocketSender::getPaperList() { outbox::send<msg::DcePaperList>(sink_, ID_DcePaperList); }

void SocketSender::GetPaperPiece() { outbox::send<msg::DcePaperPieceList>(sink_, ID_DcePaperPieceList); }

void SocketSender::getPaperChargeCount() { outbox::send<msg::DcePaperChargeCount>(sink_, ID_DcePaperChargeCount); }

// The bool named type is not a type number: it fills the yes/no field wanneng, next to the numeric
// blueprint id.
void SocketSender::ChargePaper(int id, bool type) {
    framed(1);
    outbox::send<msg::DceChargePaper>(sink_, ID_DceChargePaper, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_wanneng(type);
    });
}

void SocketSender::DcePaperLock(bool islock, int id) {
    framed(1);
    outbox::send<msg::DcePaperLockOperation>(sink_, ID_DcePaperLockOperation, Clear::No, [&](auto& m) {
        m.set_islock(islock);
        m.set_id(id);
    });
}

// Sends a list of id and count pairs in one message. The filler only appends and has no
// clear_paperlist of its own, so it relies on Clear::Yes for an empty start, where SetTactic
// passes Clear::No and clears by hand.
void SocketSender::SetSalePaper(const std::vector<PaperCount>& list) {
    outbox::send<msg::DceSalePaper>(sink_, ID_DceSalePaper, Clear::Yes, [&](auto& m) {
        for (const auto& entry : list) {
            // add_paperlist returns a pointer to a new entry that the message owns; fill it in
            // place and never delete it. An entry with id 5 and count 2 becomes one element, not
            // two, and a zero count is not filtered out.
            auto* paper = m.add_paperlist();
            paper->set_id(entry.id);
            paper->set_count(entry.count);
        }
    });
}

void SocketSender::PaperChange(int mode, int leftId, std::optional<int> rightId) {
    framed(1);
    outbox::send<msg::DcePaperChange>(sink_, ID_DcePaperChange, Clear::No, [&](auto& m) {
        m.set_mode(mode);
        m.set_leftpaperid(leftId);
        if (rightId) m.set_rightpaperid(*rightId);
    });
}

// The itemId argument ends up in selectid, and giftId in giftid. Both are plain ints, so the
// compiler will not notice if a caller swaps them.
void SocketSender::DceUsePaperPieceGift(int giftId, int itemId, std::optional<int> count) {
    outbox::send<msg::DceUsePaperPieceGift>(sink_, ID_DceUsePaperPieceGift, Clear::No, [&](auto& m) {
        m.set_giftid(giftId);
        m.set_selectid(itemId);
        // Leaving out the count means one gift, not zero. An explicit 0 is still sent as 0,
        // because value_or only replaces a missing value.
        m.set_count(count.value_or(1));
    });
    framed(1);
}

void SocketSender::OwnedPaper(int /*theType*/) {
    framed(1);
    outbox::send<msg::DceOwnedPaper>(sink_, ID_DceOwnedPaper);
}

void SocketSender::ShopSpy(int id, int mode, bool tencount, std::optional<int> type, std::optional<bool> hundred) {
    // sendFramed takes the frame flag, here 1, as an argument, so there is no separate framed
    // call. Adding one would raise the frame twice.
    outbox::sendFramed<msg::DceSpy>(sink_, ID_DceSpy, 1, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_mode(mode);
        m.set_tencount(tencount);
        // Missing options get fixed defaults, so all five fields are assigned on each call. With
        // tencount true and the last two arguments left out, the message carries type 0 and
        // hundred false. Nothing here stops a caller from setting tencount and hundred together.
        m.set_type(type.value_or(0));
        m.set_hundred(hundred.value_or(false));
    });
}

void SocketSender::ShopBuySpy(int id, int mode) {
    framed(1);
    outbox::send<msg::DceBuySpyItem>(sink_, ID_DceBuySpyItem, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_mode(mode);
    });
}

void SocketSender::GetShopSpyData() {
    framed(1);
    outbox::send<msg::DceSpyData>(sink_, ID_DceSpyData);
}

// Only the operation is required. A missing id or type is sent as 0, so the message cannot tell
// "not given" from an explicit 0. For example, opt 3 alone gives op_type 3, id 0, type 0.
void SocketSender::RequestAtlasCollectOpt(int opt, std::optional<int> id, std::optional<int> type) {
    framed(1);
    outbox::send<msg::DceCollectionSuitOp>(sink_, ID_DceCollectionSuitOp, Clear::Yes, [&](auto& m) {
        m.set_op_type(opt);
        m.set_id(id.value_or(0));
        m.set_type(type.value_or(0));
    });
}

// Captains.

void SocketSender::DceCaptainPieceList() { outbox::send<msg::DceCaptainPieceList>(sink_, ID_DceCaptainPieceList); }

void SocketSender::DceCaptainData() { outbox::send<msg::DceCaptainData>(sink_, ID_DceCaptainData); }

// Same three-field scheme as UpgradeShipByid, but with a numeric id: alltactic is false here and
// true in DceUpgradeCaptainAll.
void SocketSender::DceUpgradeCaptain(int id, bool all) {
    outbox::send<msg::DceUpgradeCaptain>(sink_, ID_DceUpgradeCaptain, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_all(all);
        m.set_alltactic(false);
    });
}

void SocketSender::DceUpgradeCaptainAll() {
    outbox::send<msg::DceUpgradeCaptain>(sink_, ID_DceUpgradeCaptain, Clear::No, [&](auto& m) {
        // The id is 0 because no single captain is meant; alltactic below is what selects this
        // form of the request.
        m.set_id(0);
        m.set_all(false);
        m.set_alltactic(true);
    });
}

void SocketSender::DceComposeCaptain(int id, bool all) {
    outbox::send<msg::DceComposeCaptain>(sink_, ID_DceComposeCaptain, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_all(all);
    });
}

// Captain ids are sent as whole numbers, while sendDceAirPlaneRetire sends its ids as text. An
// empty idlist does not stop the request: it goes out with the type and no ids.
void SocketSender::DceFireCaptain(const std::vector<NumText>& idlist, NumText type) {
    outbox::send<msg::DceFireCaptain>(sink_, ID_DceFireCaptain, Clear::Yes, [&](auto& m) {
        for (const auto& id : idlist) m.add_id(id.whole());
        m.set_type(type.whole());
    });
}

void SocketSender::DcePromoteCaptain(int id) {
    outbox::send<msg::DcePromoteCaptain>(sink_, ID_DcePromoteCaptain, Clear::No, [&](auto& m) { m.set_id(id); });
}

void SocketSender::DceExchangeCaptain(int type) {
    // The exchange type travels in the field called id; the message gets no other value.
    outbox::send<msg::DceExchangeCaptain>(sink_, ID_DceExchangeCaptain, Clear::No, [&](auto& m) { m.set_id(type); });
}

void SocketSender::DceRecruitCaptain(int id, int mode) {
    outbox::send<msg::DceRecruitCaptain>(sink_, ID_DceRecruitCaptain, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_mode(mode);
    });
}

void SocketSender::DceBuyRecruitItem(int id, int mode) {
    outbox::send<msg::DceBuyRecruitItem>(sink_, ID_DceBuyRecruitItem, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_mode(mode);
    });
}

void SocketSender::DceEquipCaptain(int captainid, int pos) {
    outbox::send<msg::DceEquipCaptain>(sink_, ID_DceEquipCaptain, Clear::No, [&](auto& m) {
        m.set_captainid(captainid);
        m.set_pos(pos);
    });
}

// The item comes first in the argument list and the selection second, while the filler assigns
// them in reverse. The field names decide, so the order of the setters does not matter.
void SocketSender::DceUseSuperCaptainGift(int itemID, int selectID, std::optional<int> count) {
    outbox::send<msg::DceUseSuperCaptainGift>(sink_, ID_DceUseSuperCaptainGift, Clear::No, [&](auto& m) {
        m.set_selectid(selectID);
        m.set_itemid(itemID);
        m.set_count(count.value_or(1));
    });
    framed(1);
}

void SocketSender::DceExchangeCaptainCount() {
    outbox::send<msg::DceExchangeCaptainCount>(sink_, ID_DceExchangeCaptainCount);
}

void SocketSender::DceCaptainPieceSale(int captainId, int style) {
    outbox::send<msg::DceCaptainPieceSale>(sink_, ID_DceCaptainPieceSale, Clear::No, [&](auto& m) {
        m.set_captainid(captainId);
        m.set_style(style);
    });
}

void SocketSender::DceCaptainLockOpt(NumText captainid, bool islock) {
    framed(1);
    outbox::send<msg::DceCaptainLockOpt>(sink_, ID_DceCaptainLockOpt, Clear::No, [&](auto& m) {
        // Captain ids are numeric in this message, unlike the string ship ids in DceShipLock.
        m.set_captainid(captainid.whole());
        m.set_islock(islock);
    });
}

// One request serves several modes, so everything but mode is optional. Missing ids become 0 and a
// missing pieceAll becomes false. Mode 2 with leftId 15 and nothing else gives leftid 15, rightid
// 0, no pieces and piece_all false.
void SocketSender::CaptainExchange(int mode, std::optional<int> leftId, std::optional<int> rightId,
                                   const std::optional<std::vector<int>>& pieces, std::optional<bool> pieceAll) {
    framed(1);
    outbox::send<msg::DceCaptainExchange>(sink_, ID_DceCaptainExchange, Clear::Yes, [&](auto& m) {
        m.set_mode(mode);
        m.set_leftid(leftId.value_or(0));
        m.set_rightid(rightId.value_or(0));
        // The optional must be checked before it is dereferenced. A missing list and an empty one
        // give the same message, since neither adds a piece.
        if (pieces)
            for (int piece : *pieces) m.add_piece_list(piece);
        m.set_piece_all(pieceAll.value_or(false));
    });
}

// Aircraft and refits.

void SocketSender::sendDceAirPlaneList() {
    outbox::send<msg::DceAirPlaneList>(sink_, ID_DceAirPlaneList);
    // This and the other aircraft requests below queue first and raise the frame with flag 1
    // afterwards.
    framed(1);
}

void SocketSender::sendDceAirPlanePieceList() {
    outbox::send<msg::DceAirPlanePieceList>(sink_, ID_DceAirPlanePieceList);
    framed(1);
}

void SocketSender::sendDceAirPlaneTeamList() {
    outbox::send<msg::DceAirPlaneTeamList>(sink_, ID_DceAirPlaneTeamList);
    framed(1);
}

void SocketSender::sendDceAirPlaneData() {
    outbox::send<msg::DceAirPlaneData>(sink_, ID_DceAirPlaneData);
    framed(1);
}

void SocketSender::sendDceAirPlaneFreeItem(int buildTypePkgId) {
    outbox::send<msg::DceAirPlaneFreeItem>(sink_, ID_DceAirPlaneFreeItem, Clear::No,
                                           [&](auto& m) { m.set_id(buildTypePkgId); });
    framed(1);
}

void SocketSender::sendDceAirPlaneRnd(int buildTypePkgId, std::optional<int> timesMode) {
    outbox::send<msg::DceAirPlaneRnd>(sink_, ID_DceAirPlaneRnd, Clear::No, [&](auto& m) {
        m.set_id(buildTypePkgId);
        // The default mode is 1, not 0 as for most optional numbers in this group, so a call
        // without timesMode still names a mode.
        m.set_mode(timesMode.value_or(1));
    });
    framed(1);
}

void SocketSender::sendDceAirPlaneRetire(const std::vector<NumText>& ids, int type, std::optional<int> high) {
    outbox::send<msg::DceAirPlaneRetire>(sink_, ID_DceAirPlaneRetire, Clear::No, [&](auto& m) {
        // Needed because Clear::No is passed and add_id appends: without it, ids already in the
        // message would be retired along with the new ones.
        m.clear_id();
        for (const auto& id : ids) m.add_id(id.text());
        m.set_type(type);
        m.set_high(high.value_or(0));
    });
    framed(1);
}

void SocketSender::sendDceAirPlaneCompose(int id, std::optional<bool> all) {
    outbox::send<msg::DceAirPlaneCompose>(sink_, ID_DceAirPlaneCompose, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_all(all.value_or(false));
    });
    framed(1);
}

void SocketSender::sendDceAirPlaneRemould(NumText id, std::optional<bool> all) {
    outbox::send<msg::DceAirPlaneRemould>(sink_, ID_DceAirPlaneRemould, Clear::No, [&](auto& m) {
        m.set_id(id.text());
        // Without the option only the false value is sent, so a caller has to ask for all
        // explicitly; sendDceAirPlaneCompose uses the same default.
        m.set_all(all.value_or(false));
    });
    framed(1);
}

// Sends the aircraft of one team. Entries whose text is "0" are dropped, so the list closes up:
// "12", "0", "7" is sent as "12", "7". The index in ids is therefore not the index in the message.
void SocketSender::sendDceAirPlaneSetPos(const std::vector<NumText>& ids, int team) {
    outbox::send<msg::DceAirPlaneSetPos>(sink_, ID_DceAirPlaneSetPos, Clear::No, [&](auto& m) {
        // The clear comes before the loop, so a list holding nothing but "0" leaves the id field
        // empty instead of keeping earlier ids.
        m.clear_id();
        for (const auto& id : ids)
            if (id.text() != "0") m.add_id(id.text());
        m.set_team(team);
    });
    framed(1);
}

void SocketSender::sendDceAirPlaneSwitchTeam(int id1, int id2) {
    outbox::send<msg::DceAirPlaneSwitchTeam>(sink_, ID_DceAirPlaneSwitchTeam, Clear::No, [&](auto& m) {
        // team is a repeated field. Clearing it first makes sure that it holds exactly two
        // entries, id1 then id2.
        m.clear_team();
        m.add_team(id1);
        m.add_team(id2);
    });
    framed(1);
}

void SocketSender::DceUseAirPlaneGift(int giftid, int selectID) {
    outbox::send<msg::DceUseAirPlaneGift>(sink_, ID_DceUseAirPlaneGift, Clear::No, [&](auto& m) {
        m.set_selectid(selectID);
        m.set_giftid(giftid);
    });
    framed(1);
}

// Even the operation may be left out and then becomes 0. All four fields are assigned whatever the
// caller passes, so no field depends on which options were given.
void SocketSender::RequestRefitOpt(std::optional<int> opType, std::optional<std::string> shipId,
                                   std::optional<int> slotId, std::optional<bool> confirm) {
    framed(1);
    outbox::send<msg::DceShipRefitOp>(sink_, ID_DceShipRefitOp, Clear::Yes, [&](auto& m) {
        m.set_op_type(opType.value_or(0));
        m.set_ship_id(shipId.value_or(""));
        m.set_slot_id(slotId.value_or(0));
        m.set_confirm(confirm.value_or(false));
    });
}

// Unlike RequestRefitOpt this raises no frame, and opcode is required. A missing pos is sent as 0,
// the same as an explicit position 0.
void SocketSender::DceShipRefitFinalOp(int opcode, std::optional<int> pos, std::optional<std::string> shipid) {
    outbox::send<msg::DceShipRefitFinalOp>(sink_, ID_DceShipRefitFinalOp, Clear::Yes, [&](auto& m) {
        m.set_opcode(opcode);
        m.set_pos(pos.value_or(0));
        m.set_shipid(shipid.value_or(""));
    });
}

}  // namespace kh
