#pragma once
// The protocol of scene and screen objects: scene switching holds one scene
// (sea, map, battle field) and one screen (the mode's head-up display) at a
// time. The constructor builds the whole display below `container` and does
// not add it anywhere; scene switching adds it to the "scene" or "ui" layer.
// `update` is called once a frame on scenes and once a second on screens;
// `clear` removes the container, drops module references and unloads what
// the constructor loaded. An object is not used again after `clear`.

#include <memory>
#include <optional>
#include <string>

#include "engine/Node.h"

namespace kh {

// The scene and screen classes a scene switch makes (SceneMaker.h says how
// their features make them).
enum class SceneClass {
    BaseScene,
    BaseUI,
    WorldCampaignScene,
    WorldBattleUI,
    MainWorldCampaignScene,
    MainWorldCampaignUI,
    BattleScene,
    BattleUI,
    LoginScene,
    LoginUI,
    LoadingUI,
    DramaEncounterScene,
    DramaEncounterUI,
    CampBattleScene,
    CampBattleUI,
    GlobalCampBattleScene,
    GlobalCampBattleUI,
    GuildBattleScene,
    GuildBattleUI,
    GuildBattlePvpScene,
    GuildBattlePVPUI,
    AtlanticeBattleScene,
    AtlanticeBattleUI,
};

// The class's name, as its stand-in and the log show it.
const char* sceneClassName(SceneClass cls);

class SceneObject {
public:
    virtual ~SceneObject() = default;
    // The class name, as scene switching and the logs know the object.
    virtual std::string className() const = 0;
    virtual void update() {}
    // Removes and releases the container; subclasses unload their atlases
    // and then call this.
    virtual void clear() {
        if (container) container->removeFromParent();
        container.reset();
    }

    engine::Node::Ptr container;
    // The class the scene switch made this object as; an object made by
    // hand has none.
    std::optional<SceneClass> madeAs;
};

using SceneObjectPtr = std::shared_ptr<SceneObject>;

// The object of a class that this build does not have yet: an empty container
// named after the class, so switching, layers and logs behave as with the
// real object.
class StandInSceneObject : public SceneObject {
public:
    explicit StandInSceneObject(std::string name) : name_(std::move(name)) {
        container = engine::Node::create();
        container->setName(name_);
    }
    std::string className() const override { return name_; }

private:
    std::string name_;
};

}  // namespace kh
