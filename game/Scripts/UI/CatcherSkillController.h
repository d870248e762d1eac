#pragma once
// The attack HUD's dream-catcher button: shown only while a real catcher is worn; after each use (and when the
// scene starts) it refills over the cooldown, in game time, before it can be tapped again. A tap tells the
// attack scene's catcher skill to act (ON_CATCHER_BUTTON_USED).
#include "Engine/Behaviour.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"

namespace Engine::Ui
{
class Button;
class Image;
} // namespace Engine::Ui

class CatcherSkillController : public Engine::Behaviour
{
public:
    // Scene data.
    float _cooldown = 20.0f;
    Engine::Ref<Engine::Ui::Button> _activationButton;
    Engine::Ref<Engine::Ui::Image> _fillImage;
    Engine::Ref<Engine::Ui::Image> _iconImage;
    Engine::Ref<Engine::GameObject> _spinner;
    Engine::SpriteRef _availableIconSprite;
    Engine::SpriteRef _unavailableIconSprite;

    /// true: ready (available icon, interactable, spinner shown). false: unavailable icon, not interactable,
    /// spinner hidden, the fill runs from 0 to 1 over the cooldown and then makes it ready.
    void SetAvailable(bool available);
    bool IsAvailable() const { return _available; }

protected:
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTap();

    Engine::Tween _fill;
    bool _available = false;
};
