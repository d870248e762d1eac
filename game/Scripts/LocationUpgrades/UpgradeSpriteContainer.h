#pragma once
// Hands out the sprites of the decoration lists of the dream locations. The component of the scene created last
// is the static instance; with no instance (its scene gone) every query answers with nothing.
#include <memory>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Setups/UpgradeSpriteContainerSetup.h"

class UpgradeSpriteContainer : public Engine::Behaviour
{
public:
    /// The asset; when none is set before the component is created, the one bound in the service registry.
    void SetSetup(std::shared_ptr<UpgradeSpriteContainerSetup> setup) { _setup = std::move(setup); }
    const std::shared_ptr<UpgradeSpriteContainerSetup>& setup() const { return _setup; }

    static UpgradeSpriteContainer* instance() { return _instance.Get(); }
    /// The backgrounds of the instance's asset; null without instance or asset.
    static const Engine::SpriteRef* GetUpgradeBasicBackground();
    static const Engine::SpriteRef* GetUpgradeSelectedBackground();
    /// The instance asset's icon of the decoration; null when none.
    static const Engine::SpriteRef* GetLocationUpgradeIcon(LocationUpgradeType type);

    static void ResetForTests() { _instance = {}; }

protected:
    /// Becomes the instance and builds the asset's merged icon list.
    void OnCreate() override;

private:
    static const UpgradeSpriteContainerSetup* Setup();

    std::shared_ptr<UpgradeSpriteContainerSetup> _setup;
    static inline Engine::Ref<UpgradeSpriteContainer> _instance;
};
