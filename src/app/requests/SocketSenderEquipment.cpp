// Requests of the equipment: precision equipment (with the stage-tower shop
// and the box and material exchanges), parts and plunder, medals, runes and
// alloys. Three bulk requests split long id lists into chunks of 400.
#include <memory>

#include "MessageIds.h"
#include "app/requests/Outbox.h"
#include "app/requests/RequestEvents.h"
#include "app/shell/managers/EventManager.h"
#include "app/requests/SenderNeeds.h"
#include "app/requests/SocketSender.h"
#include "equipment.pb.h"

namespace kh {

using outbox::Clear;
using outbox::framed;
using outbox::framedLastFlag;
using outbox::noImage;

namespace {

// This is the most ids one part of a split request carries, and also the cap on the list in
// DceSoulZhuanHua, so changing it moves both. The split requests compare with <=, so exactly 400
// ids still go out as one message, while 401 become two.
constexpr std::size_t kChunk = 400;

// The division rounds up, so a partial chunk counts as a whole one: 400 ids give 799 / 400 = 1,
// 401 give 800 / 400 = 2, and an empty list gives 399 / 400 = 0. The result has to agree with the
// count sendInChunks works out for itself, because GetReductionSeikoInfo stores it in sendCount_.
std::size_t chunkCount(std::size_t ids) { return (ids + kChunk - 1) / kChunk; }

}  // namespace

// One timer is scheduled per part, the j-th with a delay of spacing * j, so even the first part
// waits one spacing. With 900 ids, a chunk of 400 and a spacing of 0.1, parts of 400, 400 and 100
// ids go out at 0.1, 0.2 and 0.3. The chunk must not be zero, since it is a divisor. An empty list
// schedules nothing, and then afterLast does not run either.
void SocketSender::sendInChunks(std::vector<std::string> ids, std::size_t chunk, double spacing,
                                std::function<void(const std::vector<std::string>& part)> sendPart,
                                std::function<void()> afterLast) {
    // Each call owns its list and counter, so overlapping chunked calls each
    // send their own ids in order.
    struct Chunks {
        std::vector<std::string> ids;
        // Counts parts, not ids: it is multiplied by the chunk size to find where the next part
        // begins.
        std::size_t next = 0;
    };
    // The state sits behind a shared pointer because sendNext is copied into each timer. Held by
    // value, each copy would have its own counter at 0 and each timer would send the first part
    // again. The timers also keep the ids alive after this call has returned.
    auto state = std::make_shared<Chunks>(Chunks{std::move(ids), 0});
    const std::size_t n = (state->ids.size() + chunk - 1) / chunk;
    auto sendNext = [state, chunk, sendPart] {
        // The part is chosen by the shared counter rather than by j, so the parts follow the order
        // of the list even if the timers should fire out of order.
        const std::size_t begin = state->next * chunk;
        // The last part may be short: for 900 ids the third run begins at 800 and ends at
        // min(1200, 900) = 900.
        const std::size_t end = std::min(begin + chunk, state->ids.size());
        std::vector<std::string> part;
        // For the n scheduled runs begin stays below end. The check keeps assign from getting a
        // reversed range should sendNext ever run once more than that.
        if (begin < end) part.assign(state->ids.begin() + begin, state->ids.begin() + end);
        ++state->next;
        sendPart(part);
    };
    for (std::size_t j = 1; j <= n; ++j) {
        std::function<void()> run = sendNext;
        // Callers may pass nullptr for afterLast, and calling an empty std::function throws, hence
        // the test. The callback shares the last timer with the last part, so it follows that send
        // directly and needs no delay of its own.
        if (j == n && afterLast)
            run = [sendNext, afterLast] {
                sendNext();
                afterLast();
            };
        SenderNeeds::get().scheduleOnCurrentScreen(spacing * static_cast<double>(j), run);
    }
}

// Precision equipment.

void SocketSender::GetSeikoList() {
    framed(1);
    outbox::send<msg::DceSeikoList>(sink_, ID_DceSeikoList);
}

void SocketSender::GetSeikoPieceList() {
    framed(1);
    outbox::send<msg::DceSeikoPieceList>(sink_, ID_DceSeikoPieceList);
}

// Clear::No leaves the reused message as the previous send left it. That is enough here because
// both fields are overwritten on each call; a field added later must be written each time too, or
// the request needs Clear::Yes.
void SocketSender::GetEquipSeiko(const std::string& id, int pos) {
    framed(1);
    outbox::send<msg::DceEquipSeiko>(sink_, ID_DceEquipSeiko, Clear::No, [&](auto& m) {
        m.set_seikoid(id);
        m.set_pos(pos);
    });
}

void SocketSender::GetAutoEquipSeikoSoldier(int pos) {
    framed(1);
    outbox::send<msg::DceAutoEquipSeikoSoldier>(sink_, ID_DceAutoEquipSeikoSoldier, Clear::No,
                                                [&](auto& m) { m.set_pos(pos); });
}

void SocketSender::GetUnEquipSeiko(const std::string& id, int pos) {
    framed(1);
    outbox::send<msg::DceUnEquipSeiko>(sink_, ID_DceUnEquipSeiko, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_pos(pos);
    });
}

void SocketSender::GetRemouldSeiko(const std::string& id, bool isAll) {
    framed(1);
    outbox::send<msg::DceRemouldSeiko>(sink_, ID_DceRemouldSeiko, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_all(isAll);
    });
}

void SocketSender::GetUpgradeSeiko(const std::string& id, int isAll, std::optional<bool> allseiko) {
    framed(1);
    outbox::send<msg::DceUpgradeSeiko>(sink_, ID_DceUpgradeSeiko, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_all(isAll);
        // An omitted allseiko is written as false rather than skipped. The message is not cleared,
        // so after a call with true a skipped field would still say true in the next single
        // upgrade.
        m.set_allseiko(allseiko.value_or(false));
    });
}

void SocketSender::GetForgeSeiko(const std::string& id, int type, int all) {
    framed(1);
    outbox::send<msg::DceForgeSeiko>(sink_, ID_DceForgeSeiko, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_type(type);
        m.set_all(all);
    });
}

// Despite its name, type is the save flag of the message.
void SocketSender::GetSaveForge(const std::string& id, bool type) {
    framed(1);
    outbox::send<msg::DceSaveForge>(sink_, ID_DceSaveForge, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_save(type);
    });
}

// Up to 400 ids go out at once, and an empty list still sends one message without ids. Longer
// lists leave in timed parts at a spacing of 0.1, under the one frame raised here.
void SocketSender::GetDecomposeSeiko(const std::vector<std::string>& list) {
    framed(1);
    // The callback holds the sender by plain pointer and may run from a timer, so the sender must
    // outlive the scheduled parts. Clear::Yes matters because ids are appended: without it the
    // second part of an 800-id list would carry all 800 instead of its own 400.
    auto sendPart = [this](const std::vector<std::string>& part) {
        outbox::send<msg::DceDecomposeSeiko>(sink_, ID_DceDecomposeSeiko, Clear::Yes, [&](auto& m) {
            for (const auto& id : part) m.add_seikoidlist(id);
        });
    };
    if (list.size() <= kChunk) {
        sendPart(list);
        return;
    }
    sendInChunks(list, kChunk, 0.1, sendPart, nullptr);
}

void SocketSender::GetReductionSeiko(const std::string& id) {
    framed(1);
    outbox::send<msg::DceReductionSeiko>(sink_, ID_DceReductionSeiko, Clear::No, [&](auto& m) { m.set_seikoid(id); });
}

// Asks for the reduction info of a list and records how many parts it was cut into. sendCount_ is
// 0 for a request sent in one piece and the number of parts for a split one, and previewSerial_
// goes up by one on each call. With type 1, 1000 ids give a sendCount_ of 3; with another type the
// same ids go out in a single message and it stays 0.
void SocketSender::GetReductionSeikoInfo(const std::vector<std::string>& list, int type) {
    framed(1);
    sendCount_ = 0;
    ++previewSerial_;
    auto sendPart = [this, type](const std::vector<std::string>& part) {
        outbox::send<msg::DceReductionSeikoInfo>(sink_, ID_DceReductionSeikoInfo, Clear::Yes, [&](auto& m) {
            for (const auto& id : part) m.add_id(id);
            m.set_type(type);
        });
    };
    // Splitting is limited to type 1; other types are sent whole, however long the list is.
    if (type != 1 || list.size() <= kChunk) {
        sendPart(list);
        return;
    }
    // Set before the parts are scheduled, so the full count is in place by the time the first one
    // leaves.
    sendCount_ = static_cast<int>(chunkCount(list.size()));
    sendInChunks(list, kChunk, 0.1, sendPart, nullptr);
}

// A single id takes the unsplit path for any type, but it still resets sendCount_ and advances
// previewSerial_ as the list form does.
void SocketSender::GetReductionSeikoInfo(const std::string& id, int type) {
    GetReductionSeikoInfo(std::vector<std::string>{id}, type);
}

// The type flag travels as the all field of the message.
void SocketSender::GetComposeSeiko(int id, bool type) {
    framed(1);
    outbox::send<msg::DceComposeSeiko>(sink_, ID_DceComposeSeiko, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_all(type);
    });
}

void SocketSender::DceSeikoLockOpt(NumText id, bool islock) {
    framed(1);
    outbox::send<msg::DceSeikoLockOpt>(sink_, ID_DceSeikoLockOpt, Clear::No, [&](auto& m) {
        m.set_id(id.text());
        m.set_lock(islock);
    });
}

void SocketSender::SeikoShopData() {
    framed(1);
    outbox::send<msg::DceSeikoShopData>(sink_, ID_DceSeikoShopData);
}

void SocketSender::SeikoShopHandle(int type, std::optional<int> pos) {
    framed(1);
    outbox::send<msg::DceSeikoShopHandle>(sink_, ID_DceSeikoShopHandle, Clear::No, [&](auto& m) {
        m.set_type(type);
        if (pos) m.set_pos(*pos);
    });
}

void SocketSender::DceSeiKoScore() {
    framed(1);
    outbox::send<msg::DceSeiKoScore>(sink_, ID_DceSeiKoScore);
}

void SocketSender::DceSeiKoExchange(int type, int count) {
    framed(1);
    outbox::send<msg::DceSeiKoExchange>(sink_, ID_DceSeiKoExchange, Clear::No, [&](auto& m) {
        m.set_type(type);
        m.set_number(count);
    });
}

// Raises no frame of its own, unlike DceSeiKoExchange above.
void SocketSender::DceMaterialExchange(int id, int count) {
    outbox::send<msg::DceMaterialExchange>(sink_, ID_DceMaterialExchange, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_count(count);
    });
}

// Parts and plunder.

void SocketSender::getPartsList() { outbox::send<msg::DcePartsList>(sink_, ID_DcePartsList); }

void SocketSender::UpgradeParts(NumText id, bool all) {
    outbox::send<msg::DceUpgradeParts>(sink_, ID_DceUpgradeParts, Clear::No, [&](auto& m) {
        m.set_id(id.text());
        m.set_all(all);
        // UpgradeAllParts turns this flag on in the same reused message, which is not cleared
        // between sends. Without the reset, upgrading one part after an upgrade of all would still
        // go out with alltactic true.
        if (m.alltactic()) m.set_alltactic(false);
    });
}

// Shares its message with UpgradeParts and differs by alltactic. The id and the all flag are
// overwritten as well, so that those of an earlier single upgrade do not travel along.
void SocketSender::UpgradeAllParts() {
    outbox::send<msg::DceUpgradeParts>(sink_, ID_DceUpgradeParts, Clear::No, [&](auto& m) {
        m.set_id("");
        m.set_all(false);
        m.set_alltactic(true);
    });
}

void SocketSender::TransformParts(NumText id, bool all) {
    outbox::send<msg::DceRemouldParts>(sink_, ID_DceRemouldParts, Clear::No, [&](auto& m) {
        m.set_id(id.text());
        m.set_all(all);
    });
}

// The unnamed second argument has no effect. A list of up to 400 goes out at once, with no frame
// and no event from here. A longer one raises a frame, announces the stepwise run and sends its
// parts 0.2 apart: 1000 ids leave as 400, 400 and 200 at 0.2, 0.4 and 0.6.
void SocketSender::DecomposeParts(const std::vector<std::string>& list, std::optional<int> /*type*/) {
    auto sendPart = [this](const std::vector<std::string>& part) {
        outbox::send<msg::DceDecomposeParts>(sink_, ID_DceDecomposeParts, Clear::Yes, [&](auto& m) {
            for (const auto& id : part) m.add_partsidlist(id);
        });
    };
    if (list.size() <= kChunk) {
        sendPart(list);
        return;
    }
    framed(4);
    dispatchGameEvent(PartsResolvingInSteps{true});
    // The closing callback undoes both steps taken above, stopping the loading frame and
    // dispatching the event with false. It runs right after the last part is sent and does not
    // wait for an answer.
    sendInChunks(list, kChunk, 0.2, sendPart, [] {
        LoadingFrame::instance().LoadingFrame_SetStop();
        dispatchGameEvent(PartsResolvingInSteps{false});
    });
}

void SocketSender::RecollectParts(const std::vector<std::string>& list) {
    outbox::send<msg::DcePartsOperation>(sink_, ID_DcePartsOperation, Clear::No, [&](auto& m) {
        // The message is reused uncleared and its list is appended to, so the ids of an earlier
        // RecollectParts or RevolveParts must be dropped by hand first.
        m.clear_partsidlist();
        for (const auto& id : list) m.add_partsidlist(id);
        m.set_optype(1);
    });
}

void SocketSender::RevolveParts(const std::string& id) {
    outbox::send<msg::DcePartsOperation>(sink_, ID_DcePartsOperation, Clear::No, [&](auto& m) {
        m.clear_partsidlist();
        m.add_partsidlist(id);
        // This value is all that tells the request from RecollectParts with one id, which sends 1.
        // Both write it on each call because they share the message.
        m.set_optype(0);
    });
}

void SocketSender::EquipParts(NumText id, int pos) {
    outbox::sendFramed<msg::DceEquipParts>(sink_, ID_DceEquipParts, 1, Clear::No, [&](auto& m) {
        m.set_partsid(id.text());
        m.set_pos(pos);
    });
}

void SocketSender::UnEquipParts(NumText id, int pos) {
    outbox::send<msg::DceUnEquipParts>(sink_, ID_DceUnEquipParts, Clear::No, [&](auto& m) {
        m.set_partsid(id.text());
        m.set_pos(pos);
    });
}

void SocketSender::DcePartsLockOpt(NumText id, bool islock) {
    framed(1);
    outbox::send<msg::DcePartsLockOpt>(sink_, ID_DcePartsLockOpt, Clear::No, [&](auto& m) {
        m.set_id(id.text());
        m.set_lock(islock);
    });
}

void SocketSender::sendDceReductionParts(const std::string& id) {
    outbox::send<msg::DceReductionParts>(sink_, ID_DceReductionParts, Clear::No, [&](auto& m) { m.set_partid(id); });
}

void SocketSender::sendDceReductionPartsInfo(const std::string& id) {
    outbox::send<msg::DceReductionPartsInfo>(sink_, ID_DceReductionPartsInfo, Clear::No,
                                             [&](auto& m) { m.set_partid(id); });
}

// The kind of part comes from SenderNeeds, not from the caller, so it must be current before this
// call. Part type 5 is sent as type 2 and any other, such as 3, as type 1. The id goes out as a
// whole number, while most parts requests here send it as text.
void SocketSender::GetRobberyList(NumText id) {
    const int partType = SenderNeeds::get().plunderPartType();
    outbox::send<msg::DceRobberyList>(sink_, ID_DceRobberyList, Clear::No, [&](auto& m) {
        m.set_partpieceid(id.whole());
        m.set_type(partType == 5 ? 2 : 1);
    });
}

void SocketSender::DceComposeParts(NumText id, NumText mixType) {
    outbox::send<msg::DceComposeParts>(sink_, ID_DceComposeParts, Clear::No, [&](auto& m) {
        m.set_id(id.whole());
        // The mix type fills the all field as a number, so it is not limited to a yes or no.
        m.set_all(mixType.whole());
    });
}

void SocketSender::DceComposeSouls(NumText id, NumText mixType) {
    outbox::send<msg::DceComposeSouls>(sink_, ID_DceComposeSouls, Clear::No, [&](auto& m) {
        m.set_soulid(id.whole());
        m.set_type(mixType.whole());
    });
}

void SocketSender::DceRobberyOneKey(int type, int id, bool drawfriend, bool autouseprop) {
    outbox::send<msg::DceRobberyOneKey>(sink_, ID_DceRobberyOneKey, Clear::No, [&](auto& m) {
        m.set_type(type);
        m.set_id(id);
        m.set_drawfriend(drawfriend);
        m.set_autouseprop(autouseprop);
    });
}

void SocketSender::DceCaptureOneKeyCompose() {
    outbox::send<msg::DceCaptureOneKeyCompose>(sink_, ID_DceCaptureOneKeyCompose);
}

// Medals, runes and alloys.

void SocketSender::DecList() { outbox::send<msg::DceSoulList>(sink_, ID_DceSoulList); }

void SocketSender::DecGenerate(int typeId) {
    framedLastFlag();
    outbox::send<msg::DceSoul>(sink_, ID_DceSoul, Clear::No, [&](auto& m) { m.set_type(typeId); });
}

// DceSoulEat is shared with DceSoulZhuanHua and DceSoulUpGrade. Clearing it keeps their op_type
// and up_type out of this request, which sets neither, and keeps the soul list from growing with
// each call.
void SocketSender::DecUpgrade(NumText id, const std::vector<NumText>& list) {
    framedLastFlag();
    outbox::send<msg::DceSoulEat>(sink_, ID_DceSoulEat, Clear::Yes, [&](auto& m) {
        m.set_id(id.text());
        for (const auto& soul : list) m.add_soullist(soul.text());
    });
}

// The soul id goes out as text but both positions as whole numbers, so the three arguments are not
// interchangeable although they share a type.
void SocketSender::DecChange(NumText sid, NumText soldierPos, NumText decPos) {
    framedLastFlag();
    outbox::send<msg::DceEquipSoul>(sink_, ID_DceEquipSoul, Clear::No, [&](auto& m) {
        m.set_soulid(sid.text());
        m.set_soldierpos(soldierPos.whole());
        m.set_pos(decPos.whole());
    });
}

void SocketSender::DecUnEquip(NumText sid, NumText decPos) {
    outbox::send<msg::DceUnEquipSoul>(sink_, ID_DceUnEquipSoul, Clear::No, [&](auto& m) {
        m.set_soulid(sid.text());
        m.set_pos(decPos.whole());
    });
}

void SocketSender::DceSoulLockOpt(NumText id, bool islock) {
    framed(1);
    outbox::send<msg::DceSoulLockOpt>(sink_, ID_DceSoulLockOpt, Clear::No, [&](auto& m) {
        m.set_id(id.text());
        m.set_lock(islock);
    });
}

// The list is neither split nor capped here: any number of ids goes out in one message.
void SocketSender::DceSoulDecompose(const std::vector<std::string>& sids) {
    outbox::send<msg::DceSoulDecompose>(sink_, ID_DceSoulDecompose, Clear::Yes, [&](auto& m) {
        for (const auto& sid : sids) m.add_id(sid);
    });
}

void SocketSender::DceSoulRestore(const std::string& strid) {
    outbox::send<msg::DceSoulRestore>(sink_, ID_DceSoulRestore, Clear::No, [&](auto& m) { m.set_id(strid); });
}

void SocketSender::DceSoulZhuanHua(const std::vector<std::string>& sids) {
    outbox::send<msg::DceSoulEat>(sink_, ID_DceSoulEat, Clear::Yes, [&](auto& m) {
        m.set_op_type(0);
        // Ids beyond the first 400 are left out and do not follow in a later part: of 450 ids the
        // last 50 are not sent.
        for (std::size_t i = 0; i < sids.size() && i < kChunk; ++i) m.add_soullist(sids[i]);
    });
}

void SocketSender::DceSoulUpGrade(const std::string& id, int uptype, std::optional<int> opType) {
    outbox::send<msg::DceSoulEat>(sink_, ID_DceSoulEat, Clear::Yes, [&](auto& m) {
        // The default of 1 sets this use of the shared message apart from DceSoulZhuanHua, which
        // sends 0. No soul list goes along, since the message was cleared.
        m.set_op_type(opType.value_or(1));
        m.set_id(id);
        m.set_up_type(uptype);
    });
}

void SocketSender::DceAutoEquipSoul(int pos) {
    framed(1);
    outbox::send<msg::DceAutoEquipSoul>(sink_, ID_DceAutoEquipSoul, Clear::No, [&](auto& m) { m.set_soldierpos(pos); });
}

void SocketSender::DceUnAutoEquipSoul(int pos) {
    framed(1);
    outbox::send<msg::DceUnAutoEquipSoul>(sink_, ID_DceUnAutoEquipSoul, Clear::No,
                                          [&](auto& m) { m.set_soldierpos(pos); });
}

void SocketSender::DceUseSoulGift(int itemID, int selectID, std::optional<int> count) {
    outbox::send<msg::DceUseSoulGift>(sink_, ID_DceUseSoulGift, Clear::No, [&](auto& m) {
        m.set_selectid(selectID);
        m.set_giftid(itemID);
        // An omitted count means one gift, and it is written each time so that the count of an
        // earlier call does not stay in the uncleared message.
        m.set_count(count.value_or(1));
    });
    framed(1);
}

void SocketSender::DceRunesUpgrade(const std::string& shipid, int index) {
    noImage(1);
    outbox::send<msg::DceRunesUpgrade>(sink_, ID_DceRunesUpgrade, Clear::No, [&](auto& m) {
        m.set_shipid(shipid);
        m.set_index(index);
    });
}

void SocketSender::DceRunesUpgradeOnekey(const std::string& shipid) {
    noImage(1);
    outbox::send<msg::DceRunesUpgradeOnekey>(sink_, ID_DceRunesUpgradeOnekey, Clear::No,
                                             [&](auto& m) { m.set_shipid(shipid); });
}

void SocketSender::RequestAlloyList() { outbox::send<msg::DceAlloyPartsList>(sink_, ID_DceAlloyPartsList); }

void SocketSender::RequestAlloyOpt(int cmd, const std::string& alloypartsid, const std::string& partsid,
                                   const std::optional<std::vector<NumText>>& alloylist) {
    outbox::send<msg::DceAlloyPartsOpt>(sink_, ID_DceAlloyPartsOpt, Clear::No, [&](auto& m) {
        m.set_cmd(cmd);
        m.set_alloypartsid(alloypartsid);
        m.set_partsid(partsid);
        // Cleared outside the test on purpose: a call without a list must not repeat the ids of
        // the previous one. A missing list and an empty list therefore send the same message.
        m.clear_alloylist();
        if (alloylist)
            for (const auto& id : *alloylist) m.add_alloylist(id.text());
    });
}

}  // namespace kh
