// Requests of the equipment: precision equipment (with the stage-tower shop
// and the box and material exchanges), parts and plunder, medals, runes and
// alloys. Three bulk requests split long id lists into chunks of 400.
#include <memory>

#include "MessageIds.h"
#include "app/game/core/io/SenderSupport.h"
#include "equipment.pb.h"

namespace kh {

namespace {

// Most ids that one request of the splitting methods carries. DceSoulZhuanHua uses it too, but as
// a cut-off instead of a chunk size.
constexpr std::size_t kChunk = 400;

// Rounds up: 400 ids give 799 / 400 = 1, 401 give 800 / 400 = 2, and 0 give 0. It must match the
// count worked out in sendInChunks, because GetReductionSeikoInfo announces this number before the
// chunks go out.
std::size_t chunkCount(std::size_t ids) { return (ids + kChunk - 1) / kChunk; }

}  // namespace

// Sends ids in parts of at most chunk entries, the j-th part after spacing * j, so even the first
// one waits when a scheduler is set. With 900 ids, a chunk of 400 and a spacing of 0.1, parts of
// 400, 400 and 100 go out at 0.1, 0.2 and 0.3. The chunk must not be 0, as it is a divisor. An
// empty list sends nothing and never calls afterLast.
void SocketSender::sendInChunks(std::vector<std::string> ids, std::size_t chunk, double spacing,
                                std::function<void(const std::vector<std::string>& part)> sendPart,
                                std::function<void()> afterLast) {
    // Each call owns its list and counter, so overlapping chunked calls each
    // send their own ids in order.
    struct Chunks {
        std::vector<std::string> ids;
        // Index of the next part, not of the next id; it is multiplied by the chunk size to find
        // where that part begins.
        std::size_t next = 0;
    };
    // Shared through a pointer because sendNext is copied into each scheduled run. All copies
    // advance the same counter, so each run picks up where the previous one stopped.
    auto state = std::make_shared<Chunks>(Chunks{std::move(ids), 0});
    // The size is read from state, since ids has been moved from by now.
    const std::size_t n = (state->ids.size() + chunk - 1) / chunk;
    auto sendNext = [state, chunk, sendPart] {
        const std::size_t begin = state->next * chunk;
        // Caps the last part at the end of the list: for 900 ids the third part runs from 800 to
        // 900, not to 1200.
        const std::size_t end = std::min(begin + chunk, state->ids.size());
        std::vector<std::string> part;
        if (begin < end) part.assign(state->ids.begin() + begin, state->ids.begin() + end);
        ++state->next;
        sendPart(part);
    };
    for (std::size_t j = 1; j <= n; ++j) {
        std::function<void()> run = sendNext;
        // Only the final run gets afterLast, which is called right after the last part is handed
        // to sendPart. It does not wait for any reply.
        if (j == n && afterLast) run = [sendNext, afterLast] {
            sendNext();
            afterLast();
        };
        if (scheduleOnCurrentScreen) {
            scheduleOnCurrentScreen(spacing * static_cast<double>(j), std::move(run));
        } else {
            // Without a scheduler the parts go out one after another inside this call, and spacing
            // has no effect.
            run();
        }
    }
}

// Precision equipment.

void SocketSender::GetSeikoList() {
    sender::framed(1);
    send(take<msg::DceSeikoList>(ID_DceSeikoList));
}

void SocketSender::GetSeikoPieceList() {
    sender::framed(1);
    send(take<msg::DceSeikoPieceList>(ID_DceSeikoPieceList));
}

void SocketSender::GetEquipSeiko(const std::string& id, int pos) {
    sender::framed(1);
    build<msg::DceEquipSeiko>(ID_DceEquipSeiko, [&](auto& m) {
        m.set_seikoid(id);
        m.set_pos(pos);
    });
}

void SocketSender::GetAutoEquipSeikoSoldier(int pos) {
    sender::framed(1);
    build<msg::DceAutoEquipSeikoSoldier>(ID_DceAutoEquipSeikoSoldier, [&](auto& m) { m.set_pos(pos); });
}

void SocketSender::GetUnEquipSeiko(const std::string& id, int pos) {
    sender::framed(1);
    build<msg::DceUnEquipSeiko>(ID_DceUnEquipSeiko, [&](auto& m) {
        m.set_id(id);
        m.set_pos(pos);
    });
}

void SocketSender::GetRemouldSeiko(const std::string& id, bool isAll) {
    sender::framed(1);
    build<msg::DceRemouldSeiko>(ID_DceRemouldSeiko, [&](auto& m) {
        m.set_id(id);
        m.set_all(isAll);
    });
}

// Here isAll is an int, while GetRemouldSeiko takes a bool for it. A missing allseiko is sent as
// false instead of being left unset.
void SocketSender::GetUpgradeSeiko(const std::string& id, int isAll, std::optional<bool> allseiko) {
    sender::framed(1);
    build<msg::DceUpgradeSeiko>(ID_DceUpgradeSeiko, [&](auto& m) {
        m.set_id(id);
        m.set_all(isAll);
        m.set_allseiko(allseiko.value_or(false));
    });
}

void SocketSender::GetForgeSeiko(const std::string& id, int type, int all) {
    sender::framed(1);
    build<msg::DceForgeSeiko>(ID_DceForgeSeiko, [&](auto& m) {
        m.set_id(id);
        m.set_type(type);
        m.set_all(all);
    });
}

void SocketSender::GetSaveForge(const std::string& id, bool type) {
    sender::framed(1);
    build<msg::DceSaveForge>(ID_DceSaveForge, [&](auto& m) {
        m.set_id(id);
        m.set_save(type);
    });
}

void SocketSender::GetDecomposeSeiko(const std::vector<std::string>& list) {
    sender::framed(1);
    auto sendPart = [this](const std::vector<std::string>& part) {
        build<msg::DceDecomposeSeiko>(ID_DceDecomposeSeiko, [&](auto& m) {
            // Each part starts from an empty message; otherwise the second part would repeat the
            // ids of the first.
            m.Clear();
            for (const auto& id : part) m.add_seikoidlist(id);
        });
    };
    // Up to 400 ids go out at once in one request, without the delay that sendInChunks adds. An
    // empty list also takes this path and still sends a request, which sendInChunks would not do.
    if (list.size() <= kChunk) {
        sendPart(list);
        return;
    }
    sendInChunks(list, kChunk, 0.1, sendPart, nullptr);
}

void SocketSender::GetReductionSeiko(const std::string& id) {
    sender::framed(1);
    build<msg::DceReductionSeiko>(ID_DceReductionSeiko, [&](auto& m) { m.set_seikoid(id); });
}

// Only type 1 is ever split; with another type the whole list goes into one request, however long
// it is. sendCount_ tells the two cases apart: 0 after a single request, otherwise the number of
// parts.
void SocketSender::GetReductionSeikoInfo(const std::vector<std::string>& list, int type) {
    sender::framed(1);
    sendCount_ = 0;
    auto sendPart = [this, type](const std::vector<std::string>& part) {
        build<msg::DceReductionSeikoInfo>(ID_DceReductionSeikoInfo, [&](auto& m) {
            m.Clear();
            for (const auto& id : part) m.add_id(id);
            m.set_type(type);
        });
    };
    if (type != 1 || list.size() <= kChunk) {
        sendPart(list);
        return;
    }
    // Set before the first part leaves, since without a scheduler the parts are sent inside the
    // next call. For 900 ids it becomes 3.
    sendCount_ = static_cast<int>(chunkCount(list.size()));
    sendInChunks(list, kChunk, 0.1, sendPart, nullptr);
}

// Wraps the id in a list of one, which can never be split, so this overload leaves sendCount_ at
// 0.
void SocketSender::GetReductionSeikoInfo(const std::string& id, int type) {
    GetReductionSeikoInfo(std::vector<std::string>{id}, type);
}

void SocketSender::GetComposeSeiko(int id, bool type) {
    sender::framed(1);
    build<msg::DceComposeSeiko>(ID_DceComposeSeiko, [&](auto& m) {
        m.set_id(id);
        m.set_all(type);
    });
}

void SocketSender::DceSeikoLockOpt(TextArg id, bool islock) {
    sender::framed(1);
    build<msg::DceSeikoLockOpt>(ID_DceSeikoLockOpt, [&](auto& m) {
        m.set_id(id.str());
        m.set_lock(islock);
    });
}

void SocketSender::SeikoShopData() {
    sender::framed(1);
    send(take<msg::DceSeikoShopData>(ID_DceSeikoShopData));
}

void SocketSender::SeikoShopHandle(int type, std::optional<int> pos) {
    sender::framed(1);
    build<msg::DceSeikoShopHandle>(ID_DceSeikoShopHandle, [&](auto& m) {
        m.set_type(type);
        if (pos) m.set_pos(*pos);
    });
}

void SocketSender::DceSeiKoScore() {
    sender::framed(1);
    send(take<msg::DceSeiKoScore>(ID_DceSeiKoScore));
}

void SocketSender::DceSeiKoExchange(int type, int count) {
    sender::framed(1);
    build<msg::DceSeiKoExchange>(ID_DceSeiKoExchange, [&](auto& m) {
        m.set_type(type);
        m.set_number(count);
    });
}

// Raises no frame, unlike the exchange request just above.
void SocketSender::DceMaterialExchange(int id, int count) {
    build<msg::DceMaterialExchange>(ID_DceMaterialExchange, [&](auto& m) {
        m.set_id(id);
        m.set_count(count);
    });
}

// Parts and plunder.

void SocketSender::getPartsList() { send(take<msg::DcePartsList>(ID_DcePartsList)); }

void SocketSender::UpgradeParts(TextArg id, bool all) {
    build<msg::DceUpgradeParts>(ID_DceUpgradeParts, [&](auto& m) {
        m.set_id(id.str());
        m.set_all(all);
        // UpgradeAllParts uses the same message type and id with alltactic on. A request for one
        // part must not carry that flag, so it is switched off if it reads true.
        if (m.alltactic()) m.set_alltactic(false);
    });
}

void SocketSender::UpgradeAllParts() {
    build<msg::DceUpgradeParts>(ID_DceUpgradeParts, [&](auto& m) {
        // The id is blanked and all is switched off, so that alltactic alone decides what the
        // request covers.
        m.set_id("");
        m.set_all(false);
        m.set_alltactic(true);
    });
}

void SocketSender::TransformParts(TextArg id, bool all) {
    build<msg::DceRemouldParts>(ID_DceRemouldParts, [&](auto& m) {
        m.set_id(id.str());
        m.set_all(all);
    });
}

// The second argument is accepted but ignored. Up to 400 ids are sent at once with no frame.
// Longer lists raise the frame and tell setPartsStepResolve that a stepwise run has begun; 1000
// ids give three requests, at 0.2, 0.4 and 0.6.
void SocketSender::DecomposeParts(const std::vector<std::string>& list, std::optional<int> /*type*/) {
    auto sendPart = [this](const std::vector<std::string>& part) {
        build<msg::DceDecomposeParts>(ID_DceDecomposeParts, [&](auto& m) {
            m.Clear();
            for (const auto& id : part) m.add_partsidlist(id);
        });
    };
    if (list.size() <= kChunk) {
        sendPart(list);
        return;
    }
    sender::framed(4);
    if (setPartsStepResolve) setPartsStepResolve(true);
    // The closing callback undoes both steps above: it stops the loading frame, if one still
    // exists, and reports the end of the run. It is sure to be called for because more than 400
    // ids always make at least two parts.
    sendInChunks(list, kChunk, 0.2, sendPart, [this] {
        if (LoadingFrame::exists()) LoadingFrame::instance().LoadingFrame_SetStop();
        if (setPartsStepResolve) setPartsStepResolve(false);
    });
}

// Shares DcePartsOperation with RevolveParts; optype tells them apart, 1 here and 0 there. Both
// clear the id list first, because add_partsidlist appends.
void SocketSender::RecollectParts(const std::vector<std::string>& list) {
    build<msg::DcePartsOperation>(ID_DcePartsOperation, [&](auto& m) {
        m.clear_partsidlist();
        for (const auto& id : list) m.add_partsidlist(id);
        m.set_optype(1);
    });
}

void SocketSender::RevolveParts(const std::string& id) {
    build<msg::DcePartsOperation>(ID_DcePartsOperation, [&](auto& m) {
        m.clear_partsidlist();
        m.add_partsidlist(id);
        m.set_optype(0);
    });
}

void SocketSender::EquipParts(TextArg id, int pos) {
    sender::framed(1);
    build<msg::DceEquipParts>(ID_DceEquipParts, [&](auto& m) {
        m.set_partsid(id.str());
        m.set_pos(pos);
    });
}

void SocketSender::UnEquipParts(TextArg id, int pos) {
    build<msg::DceUnEquipParts>(ID_DceUnEquipParts, [&](auto& m) {
        m.set_partsid(id.str());
        m.set_pos(pos);
    });
}

void SocketSender::DcePartsLockOpt(TextArg id, bool islock) {
    sender::framed(1);
    build<msg::DcePartsLockOpt>(ID_DcePartsLockOpt, [&](auto& m) {
        m.set_id(id.str());
        m.set_lock(islock);
    });
}

void SocketSender::sendDceReductionParts(const std::string& id) {
    build<msg::DceReductionParts>(ID_DceReductionParts, [&](auto& m) { m.set_partid(id); });
}

void SocketSender::sendDceReductionPartsInfo(const std::string& id) {
    build<msg::DceReductionPartsInfo>(ID_DceReductionPartsInfo, [&](auto& m) { m.set_partid(id); });
}

void SocketSender::GetRobberyList(IntArg id) {
    // An unset hook counts as part type 0, which the mapping below turns into request type 1.
    const int partType = plunderPartType ? plunderPartType() : 0;
    build<msg::DceRobberyList>(ID_DceRobberyList, [&](auto& m) {
        m.set_partpieceid(id);
        // Only part type 5 asks for type 2; each other value, say 3, asks for type 1.
        m.set_type(partType == 5 ? 2 : 1);
    });
}

// The mixType argument fills the all field here, but the type field in DceComposeSouls.
void SocketSender::DceComposeParts(IntArg id, IntArg mixType) {
    build<msg::DceComposeParts>(ID_DceComposeParts, [&](auto& m) {
        m.set_id(id);
        m.set_all(mixType);
    });
}

void SocketSender::DceComposeSouls(IntArg id, IntArg mixType) {
    build<msg::DceComposeSouls>(ID_DceComposeSouls, [&](auto& m) {
        m.set_soulid(id);
        m.set_type(mixType);
    });
}

void SocketSender::DceRobberyOneKey(int type, int id, bool drawfriend, bool autouseprop) {
    build<msg::DceRobberyOneKey>(ID_DceRobberyOneKey, [&](auto& m) {
        m.set_type(type);
        m.set_id(id);
        m.set_drawfriend(drawfriend);
        m.set_autouseprop(autouseprop);
    });
}

void SocketSender::DceCaptureOneKeyCompose() {
    send(take<msg::DceCaptureOneKeyCompose>(ID_DceCaptureOneKeyCompose));
}

// Medals, runes and alloys.

void SocketSender::DecList() { send(take<msg::DceSoulList>(ID_DceSoulList)); }

void SocketSender::DecGenerate(int typeId) {
    sender::framedKeepFlag();
    build<msg::DceSoul>(ID_DceSoul, [&](auto& m) { m.set_type(typeId); });
}

void SocketSender::DecUpgrade(TextArg id, const std::vector<TextArg>& list) {
    sender::framedKeepFlag();
    build<msg::DceSoulEat>(ID_DceSoulEat, [&](auto& m) {
        // DceSoulEat is also filled by DceSoulZhuanHua and DceSoulUpGrade, which set op_type.
        // Clearing keeps their fields out of this request, which sets only the id and the list.
        m.Clear();
        m.set_id(id.str());
        for (const auto& soul : list) m.add_soullist(soul.str());
    });
}

void SocketSender::DecChange(TextArg sid, IntArg soldierPos, IntArg decPos) {
    sender::framedKeepFlag();
    build<msg::DceEquipSoul>(ID_DceEquipSoul, [&](auto& m) {
        m.set_soulid(sid.str());
        m.set_soldierpos(soldierPos);
        m.set_pos(decPos);
    });
}

void SocketSender::DecUnEquip(TextArg sid, IntArg decPos) {
    build<msg::DceUnEquipSoul>(ID_DceUnEquipSoul, [&](auto& m) {
        m.set_soulid(sid.str());
        m.set_pos(decPos);
    });
}

void SocketSender::DceSoulLockOpt(TextArg id, bool islock) {
    sender::framed(1);
    build<msg::DceSoulLockOpt>(ID_DceSoulLockOpt, [&](auto& m) {
        m.set_id(id.str());
        m.set_lock(islock);
    });
}

void SocketSender::DceSoulDecompose(const std::vector<std::string>& sids) {
    build<msg::DceSoulDecompose>(ID_DceSoulDecompose, [&](auto& m) {
        m.Clear();
        for (const auto& sid : sids) m.add_id(sid);
    });
}

void SocketSender::DceSoulRestore(const std::string& strid) {
    build<msg::DceSoulRestore>(ID_DceSoulRestore, [&](auto& m) { m.set_id(strid); });
}

void SocketSender::DceSoulZhuanHua(const std::vector<std::string>& sids) {
    build<msg::DceSoulEat>(ID_DceSoulEat, [&](auto& m) {
        m.Clear();
        m.set_op_type(0);
        // Takes the first 400 ids and leaves out the rest; nothing is split or scheduled. With 450
        // ids the last 50 are not sent, so a caller with a longer list has to make further calls.
        for (std::size_t i = 0; i < sids.size() && i < kChunk; ++i) m.add_soullist(sids[i]);
    });
}

void SocketSender::DceSoulUpGrade(const std::string& id, int uptype, std::optional<int> opType) {
    build<msg::DceSoulEat>(ID_DceSoulEat, [&](auto& m) {
        m.Clear();
        // A missing opType becomes 1, which sets this request apart from the 0 sent by
        // DceSoulZhuanHua.
        m.set_op_type(opType.value_or(1));
        m.set_id(id);
        m.set_up_type(uptype);
    });
}

void SocketSender::DceAutoEquipSoul(int pos) {
    sender::framed(1);
    build<msg::DceAutoEquipSoul>(ID_DceAutoEquipSoul, [&](auto& m) { m.set_soldierpos(pos); });
}

void SocketSender::DceUnAutoEquipSoul(int pos) {
    sender::framed(1);
    build<msg::DceUnAutoEquipSoul>(ID_DceUnAutoEquipSoul, [&](auto& m) { m.set_soldierpos(pos); });
}

// Both ids are integers, and the item comes first in the parameters: itemID fills giftid and
// selectID fills selectid. A missing count means 1.
void SocketSender::DceUseSoulGift(int itemID, int selectID, std::optional<int> count) {
    build<msg::DceUseSoulGift>(ID_DceUseSoulGift, [&](auto& m) {
        m.set_selectid(selectID);
        m.set_giftid(itemID);
        m.set_count(count.value_or(1));
    });
    sender::framed(1);
}

void SocketSender::DceRunesUpgrade(const std::string& shipid, int index) {
    sender::noImage(1);
    build<msg::DceRunesUpgrade>(ID_DceRunesUpgrade, [&](auto& m) {
        m.set_shipid(shipid);
        m.set_index(index);
    });
}

void SocketSender::DceRunesUpgradeOnekey(const std::string& shipid) {
    sender::noImage(1);
    build<msg::DceRunesUpgradeOnekey>(ID_DceRunesUpgradeOnekey, [&](auto& m) { m.set_shipid(shipid); });
}

void SocketSender::RequestAlloyList() { send(take<msg::DceAlloyPartsList>(ID_DceAlloyPartsList)); }

void SocketSender::RequestAlloyOpt(int cmd, const std::string& alloypartsid, const std::string& partsid,
                                   const std::optional<std::vector<TextArg>>& alloylist) {
    build<msg::DceAlloyPartsOpt>(ID_DceAlloyPartsOpt, [&](auto& m) {
        m.set_cmd(cmd);
        m.set_alloypartsid(alloypartsid);
        m.set_partsid(partsid);
        // The list is emptied even when alloylist is absent, so a command without a list cannot
        // send ids left from an earlier fill. An absent list and an empty one give the same
        // message.
        m.clear_alloylist();
        if (alloylist)
            for (const auto& id : *alloylist) m.add_alloylist(id.str());
    });
}

}  // namespace kh
