#pragma once
// A variant-switch button with a plus icon over the kingdoms and a minus icon over the home base. The bottom
// menu's roadmap toggle does this work in the shipped scenes, so nothing places it.
#include "Engine/Behaviour.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Button;
class Image;
} // namespace Engine::Ui

class GlobalMapChangeSceneButton : public Engine::Behaviour
{
public:
    // Scene data.
    Engine::Ref<Engine::Ui::Button> _btn;
    Engine::Ref<Engine::Ui::Image> _icon;
    Engine::SpriteRef _plusSprite;
    Engine::SpriteRef _minusSprite;

    Engine::Ui::Button* Btn() const { return _btn.Get(); }
    void UpdateSprite(bool isKingdomsScene);
};
