#pragma once
// Makes the UI sprite catalogue reachable through static getters. The container created last is the instance;
// it reads as absent once its scene is gone, and then every getter gives no sprite.
#include <memory>

#include "ApplicationLibrary/View/UISpriteContainerSetup.h"
#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class Scene;
}

class UISpriteContainer : public Engine::Behaviour
{
public:
    /// The asset (scene data); loaded from its file when the container is created without one.
    std::shared_ptr<UISpriteContainerSetup> _setup;

    static const Engine::Color GoldenColor;
    static Engine::Color BasicColor();
    static Engine::Color GetColorForIcon(bool iconIsGold) { return iconIsGold ? GoldenColor : BasicColor(); }

    static const Engine::SpriteRef* GetResourceIcon(Utils::ResourceType resourceType);
    /// Always asks for the basic icon.
    static const Engine::SpriteRef* GetPerkIcon(PerkType bonusType, bool isGold);
    static const Engine::SpriteRef* GetEquipmentProductIcon(EquipmentProduct equipmentProduct, bool isGold);
    static const Engine::SpriteRef* GetEquipmentIcon(EQUIPMENT equipmentType);
    static const Engine::SpriteRef* GetEquipmentDefaultIcon(EQUIPMENT_TYPE equipmentType);
    static const Engine::SpriteRef* GetUnknownEquipmentIcon();
    static const Engine::SpriteRef* GetSkillDamageIcon(SkillDamageAreaType skillDamageAreaType);
    static const Engine::SpriteRef* GetSkillSmallIcon(SKILLS skill);
    static const Engine::SpriteRef* GetDialogTopIcon(DialogTopIcon iconType);

    static UISpriteContainer* Instance() { return _instance.Get(); }
    /// Places a container in the scene being built and makes it the instance at once, so the builders of the
    /// scene's views can take their icons from it.
    static UISpriteContainer& Place(Engine::Scene& scene);
    static void ResetForTests() { _instance = {}; }

protected:
    void OnCreate() override;

private:
    void Initialize();
    bool _initialized = false;

    /// The instance's asset, or null (logged once per call site's key) without a container.
    static const UISpriteContainerSetup* Setup();

    static inline Engine::Ref<UISpriteContainer> _instance;
};
