#include "app/models/GuildOptData.h"
#include "app/models/ports/ModelPorts.h"
#include "app/services/ServicesContract.h"
#include "app/services/GuardGuildBossSystem.h"
#include "app/services/screens/GuildBossScreens.h"
#include "app/services/GuildActivitySystem.h"
#include "app/services/GuildTransportSystem.h"
#include "app/services/ServicesModules.h"
#include "social.pb.h"
#include "app/services/screens/GuildActivityScreens.h"
#include "app/services/screens/GuildScreens.h"

namespace kh {

namespace {

// The guild screens' operations that the models, the reply table and the
// other features call. The screens' operations do nothing while closed, and
// the model's is looked up when called, so a call during a teardown does nothing.
void bindGuildPorts() {
    auto& m = modelPorts();
    m.GuildNewPanel.open.bind([] { GuildNewPanel::open(); });
    m.GuildJoinPanel.addGuildList.bind([] { GuildJoinPanel::addGuildList(); });
    m.GuildJoinPanel.addGuildData.bind([] { GuildJoinPanel::addGuildData(); });
    m.GuildJoinPanel.showSearchResult.bind([] { GuildJoinPanel::showSearchResult(); });
    m.GuildManagePanel.addGuildData.bind([] { GuildManagePanel::addGuildData(); });
    m.GuildManagePanel.onTabBtnList.bind([] { GuildManagePanel::onTabBtnList(); });
    m.GuildManagePanel.showSearchResult.bind([] { GuildManagePanel::showSearchResult(); });
    m.GuildManagePanel.updateUI.bind([] { GuildManagePanel::updateUI(); });
    m.GuildManagePanel.onTabMember.bind([] { GuildManagePanel::onTabMember(); });
    m.GuildManagePanel.onTabCheck.bind([] { GuildManagePanel::onTabCheck(); });
    m.GuildManagePanel.flagShow.bind([](bool show) { GuildManagePanel::flagShow(show); });
    // The guild's figures and members stand on the guild screen itself.
    m.GuildInfoPanel.updateUi.bind([] { GuildNewPanel::UpdateLable(); });
    m.GuildMemberPanel.updateUI.bind([] { GuildNewPanel::update(); });
    m.GuildContributePanel.updateUi.bind([] { GuildContributePanel::updateUi(); });
}

}  // namespace

void addGuildModules(ModuleSet& set) {
    set.add<GuardGuildBossSystem>();
    set.add<GuildActivitySystem>();
    set.add<GuildTransportSystem>();
    set.addContract<ports::Services, ServicesContract>();
    bindGuildPorts();
    bindGuildBossPorts();
    addGuildBattleModes();
    addGuildHomeEntries();
}

}  // namespace kh
