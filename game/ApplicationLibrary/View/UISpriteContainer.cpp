/*
 * Answers icon requests from static callers by finding the current container and passing the key
 * on to its setup object. Initialize, reached from OnCreate or directly from Place, publishes the
 * container, loads a setup if none was assigned and has the setup build its merged list. The
 * getters all go through Setup, which gives null and a warning when there is no container to ask.
 * A null result can therefore mean no container or no entry for the key, and callers have to
 * accept both.
 */
#include "ApplicationLibrary/View/UISpriteContainer.h"

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"

const Engine::Color UISpriteContainer::GoldenColor = Engine::Color::FromRGBA8(238, 230, 128, 255);

Engine::Color UISpriteContainer::BasicColor() { return Engine::Color::FromRGBA8(190, 240, 238, 255); }

void UISpriteContainer::OnCreate() { Initialize(); }

void UISpriteContainer::Initialize()
{
    // Set before the early return, so a second call on a prepared container still makes it the
    // current instance.
    _instance = Engine::Ref<UISpriteContainer>(this);
    // Place and OnCreate can both reach this point for the same container; the flag keeps the
    // later call from loading and merging again.
    if (_initialized)
        return;
    _initialized = true;
    if (!_setup)
        _setup = std::make_shared<UISpriteContainerSetup>(UISpriteContainerSetup::Load());
    // Runs for a setup assigned from outside too, because equipment lookups read only the merged
    // list this call builds.
    _setup->Initialize();
}

UISpriteContainer& UISpriteContainer::Place(Engine::Scene& scene)
{
    auto& container = scene.CreateObject("UISpriteContainer").AddComponent<UISpriteContainer>();
    container.Initialize();
    return container;
}

const UISpriteContainerSetup* UISpriteContainer::Setup()
{
    UISpriteContainer* container = _instance.Get();
    if (!container || !container->_setup)
    {
        Engine::Log::Warning("[UISpriteContainer] No sprite container in this scene; the icon stays empty");
        return nullptr;
    }
    // The container's shared pointer keeps ownership. The raw pointer is for immediate use, not
    // for storing beyond the container's life.
    return container->_setup.get();
}

const Engine::SpriteRef* UISpriteContainer::GetResourceIcon(Utils::ResourceType resourceType)
{
    const auto* setup = Setup();
    return setup ? setup->GetResourceIcon(resourceType) : nullptr;
}

const Engine::SpriteRef* UISpriteContainer::GetPerkIcon(PerkType bonusType, bool isGold)
{
    (void)isGold;
    const auto* setup = Setup();
    return setup ? setup->GetPerkIcon(bonusType, false) : nullptr;
}

const Engine::SpriteRef* UISpriteContainer::GetEquipmentProductIcon(EquipmentProduct equipmentProduct, bool isGold)
{
    const auto* setup = Setup();
    return setup ? setup->GetEquipmentProductIcon(equipmentProduct, isGold) : nullptr;
}

const Engine::SpriteRef* UISpriteContainer::GetEquipmentIcon(EQUIPMENT equipmentType)
{
    const auto* setup = Setup();
    return setup ? setup->GetEquipmentIcon(equipmentType) : nullptr;
}

const Engine::SpriteRef* UISpriteContainer::GetEquipmentDefaultIcon(EQUIPMENT_TYPE equipmentType)
{
    const auto* setup = Setup();
    return setup ? setup->GetEquipmentDefaultIcon(equipmentType) : nullptr;
}

const Engine::SpriteRef* UISpriteContainer::GetUnknownEquipmentIcon()
{
    const auto* setup = Setup();
    // The unknown icon is a plain member, not a list entry, so the pointer is non-null whenever a
    // setup exists, even if no sprite was configured for it.
    return setup ? &setup->GetUnknownEquipmentIcon() : nullptr;
}

const Engine::SpriteRef* UISpriteContainer::GetSkillDamageIcon(SkillDamageAreaType skillDamageAreaType)
{
    const auto* setup = Setup();
    return setup ? setup->GetSkillDamageIcon(skillDamageAreaType) : nullptr;
}

const Engine::SpriteRef* UISpriteContainer::GetSkillSmallIcon(SKILLS skill)
{
    const auto* setup = Setup();
    return setup ? setup->GetSkillSmallIcon(skill) : nullptr;
}

const Engine::SpriteRef* UISpriteContainer::GetDialogTopIcon(DialogTopIcon iconType)
{
    const auto* setup = Setup();
    return setup ? setup->GetDialogTopIcon(iconType) : nullptr;
}
