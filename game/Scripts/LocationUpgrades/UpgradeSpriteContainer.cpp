/*
 * Serves decoration sprites through static queries that go by way of Setup to the current
 * instance's asset. OnCreate has to run first, since it registers the instance and initializes the
 * asset.
 */
#include "Scripts/LocationUpgrades/UpgradeSpriteContainer.h"

#include "Engine/Log.h"
#include "Engine/ServiceRegistry.h"

void UpgradeSpriteContainer::OnCreate()
{
    _instance = Engine::Ref<UpgradeSpriteContainer>(this);
    // An asset set beforehand wins. The bound one is copied, so Initialize works on this
    // component's own object and not on the registry's.
    if (!_setup)
        if (auto* bound = Engine::ServiceRegistry::TryGet<UpgradeSpriteContainerSetup>())
            _setup = std::make_shared<UpgradeSpriteContainerSetup>(*bound);
    if (_setup)
        _setup->Initialize();
    else
        Engine::Log::Warning("[UpgradeSpriteContainer] No sprite setup");
}

// The single place that checks for both instance and asset; the pointer is borrowed from the
// component, so callers should not keep it beyond the scene.
const UpgradeSpriteContainerSetup* UpgradeSpriteContainer::Setup()
{
    const UpgradeSpriteContainer* container = _instance.Get();
    return container ? container->_setup.get() : nullptr;
}

const Engine::SpriteRef* UpgradeSpriteContainer::GetUpgradeBasicBackground()
{
    const UpgradeSpriteContainerSetup* setup = Setup();
    return setup ? &setup->GetUpgradeBasicBackground() : nullptr;
}

const Engine::SpriteRef* UpgradeSpriteContainer::GetUpgradeSelectedBackground()
{
    const UpgradeSpriteContainerSetup* setup = Setup();
    return setup ? &setup->GetUpgradeSelectedBackground() : nullptr;
}

const Engine::SpriteRef* UpgradeSpriteContainer::GetLocationUpgradeIcon(LocationUpgradeType type)
{
    const UpgradeSpriteContainerSetup* setup = Setup();
    return setup ? setup->GetLocationUpgradeIcon(type) : nullptr;
}
