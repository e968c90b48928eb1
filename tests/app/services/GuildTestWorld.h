#pragma once
// The world of the guild tests: the shared feature world (engine, kit, the
// models, the reply table of the production families, a Transport without a
// socket) with the guild tables and texts read from the shipped files, the
// can-use system, the model's requests bound as the client binds them, and
// the guild modules of the production adder.

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CampaignFake.h"
#include "ContestsFake.h"
#include "FeatureWorld.h"
#include "MapWarsFake.h"
#include "TouchPress.h"
#include "app/base/CanUseSystem.h"
#include "app/models/GuildOptData.h"
#include "app/requests/SenderModelNeeds.h"
#include "ShippedCaptions.h"
#include "app/services/AdviserSystem.h"
#include "app/services/ServicesModules.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {

class GuildTestWorld : public FeatureWorld {
public:
    explicit GuildTestWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : FeatureWorld(std::move(backend), options()) {}

    // Unlike the other worlds, leaves the fakes' recorded calls and counts the toasts from here.
    void clearSent() {
        sentFrom_ = transport->queuedIds().size();
        toastsFrom_ = toastMark();
    }
    using FeatureWorld::deliver;
    template <class M>
    void deliver(const std::string& text) {
        deliver(parse<M>(text));
    }
    // The toasts since the last clearSent.
    std::vector<std::string> toasts() const { return toastsSince(toastsFrom_); }
    // A tap at the button's centre through the engine's touch input; false when it is no button or did not get it.
    bool tap(const std::shared_ptr<engine::Node>& node) { return pressButton(node.get()); }
    // The node at a "/"-separated path of names below a screen, rows added by code included.
    static std::shared_ptr<engine::Node> nodeAt(const BasePanel& p, const std::string& path) {
        std::shared_ptr<engine::Node> n = p.layout;
        std::size_t start = 0;
        while (n) {
            const auto slash = path.find('/', start);
            const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            std::shared_ptr<engine::Node> next;
            for (const auto& c : n->getChildren())
                if (c && c->getName() == name) next = c;
            n = next;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return n;
    }
    static std::string labelOf(const BasePanel& p, const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(nodeAt(p, path).get());
        return l ? l->getString() : "<none>";
    }

private:
    static FeatureWorldOptions options() {
        FeatureWorldOptions o;
        o.families = families::services();
        o.tmpResFirst = false;
        o.shippedTables = true;
        o.afterModels = [](ModuleSet& set) { set.add<CanUseSystem>(); };
        o.features = [](ModuleSet& set) {
            // The model's requests, as the client binds them.
            set.addContract<modelneeds::Requests, SenderModelNeeds>();
            // The guild transport's screens are the map wars', the guild's contests the contests',
            // the combat-mode hub the boss closes the campaign's.
            ContestsFake::bindIn(set);
            MapWarsFake::bindIn(set);
            addCampaignFake(set);
            // The guild screen finishes the adviser's jump to the guild shop.
            set.add<AdviserSystem>();
            addGuildModules(set);
            kh::test::loadShippedCaptions();
            std::ifstream texts(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/localText.txt");
            for (std::string line; std::getline(texts, line);)
                if (const auto tab = line.find('\t'); tab != std::string::npos)
                    Config_LocaleText::instance().data.set(line.substr(0, tab), line.substr(tab + 1));
        };
        return o;
    }

    std::size_t toastsFrom_ = 0;
};

}  // namespace kh::test
