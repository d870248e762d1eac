#pragma once
// The roadmap toggle of the bottom menu: its icon follows the world map's scene variant, and a tap on it while it
// is current punches the icon.
#include "Scripts/GlobalMap/SceneVariant.h"
#include "Scripts/UI/SwitcherElement.h"

class SwitcherElementMap : public SwitcherElement
{
public:
    Engine::SpriteRef _kingdomsVariant;
    Engine::SpriteRef _playerBaseVariant;

    void PlayClickAnimation() override;
    void PlaySound();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneVariantChanged(GlobalMap::SceneVariant variant);
};
