/*
 * Registers one module per model type in the ModuleSet it is given. The order of the calls is the
 * module order, so a new model belongs after the models it reads.
 */
#include "app/models/AllModels.h"

namespace kh {

void addAllModels(ModuleSet& set) {
    // Stays at the head of the list: ChatOptData, added further down, reads the player's level and
    // VIP level through PlayerOptData::instance().
    set.add<PlayerOptData>();
    set.add<BuildingOptData>();
    set.add<ShipOptData>();
    set.add<FormationOptData>();
    set.add<PlaneOptData>();
    set.add<ScienceOptData>();
    set.add<PartsOptData>();
    set.add<PartspiecesOptData>();
    set.add<AlloyOptData>();
    set.add<JinggongOptData>();
    set.add<MedalpiecesOptData>();
    set.add<PaperOptData>();
    set.add<JianZhangOptData>();
    set.add<EmailOptData>();
    set.add<WarehouseOptData>();
    set.add<SpyOptData>();
    set.add<ChatOptData>();
    set.add<GuildOptData>();
    set.add<ShopOptData>();
    set.add<MainStageOptData>();
    set.add<GuardOptData>();
    set.add<ChristmasOptData>();
    set.add<SevendayOptData>();
    set.add<MedalOptData>();
    set.add<TalentOptData>();
    set.add<TacticTrainOptData>();
    set.add<LimitOptData>();
    set.add<VirtualBattleOptData>();
}

}  // namespace kh
