#pragma once
// One toggle of the bottom menu: its type, icon, optional background and notification dot, lock state and the
// action run when the toggle is chosen.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Event.h"
#include "Engine/Object.h"
#include "Scripts/UI/SwitcherElementType.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class Image;
} // namespace Ui
} // namespace Engine

class SwitcherElement : public Engine::Behaviour
{
public:
    static constexpr const char* ClosedTerm = "CLOSED";
    static constexpr const char* OpenXCityTerm = "open_x_city";

    /// The building whose level opens the toggle, by its term; empty for a type without one.
    static std::string BuildingTerm(SwitcherElementType type);

    SwitcherElementType _type = SwitcherElementType::GLOBALMAP;
    Engine::Ref<Engine::Ui::Button> _button;
    Engine::Ref<Engine::Ui::Image> _icon;
    Engine::Ref<Engine::Ui::Image> _background;
    Engine::Ref<Engine::GameObject> _notifier;
    Engine::SpriteRef _lockedIcon;
    Engine::SpriteRef _unlockedIcon;
    /// Run when the toggle is chosen.
    Engine::Event<> OnActivate;

    SwitcherElementType Type() const { return _type; }
    bool IsUnlocked() const { return _isUnlocked; }
    /// Also sets the icon: the unlocked one when true, the locked one when false.
    void SetIsUnlocked(bool value);
    /// Makes this toggle the menu's current one.
    void SetActive();
    void SetBackground(const Engine::SpriteRef& sprite);
    /// The dot shows when isActive holds and, with onlyIfUnlocked, the toggle is unlocked.
    void SetNotifierActive(bool isActive, bool onlyIfUnlocked);
    bool IsNotifierShown() const;
    void InvokeOnActivate() { OnActivate(); }
    /// The toggle's own answer to a tap on itself while it is current (the roadmap toggle punches its icon).
    virtual void PlayClickAnimation() {}
    void OnClick();

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isUnlocked = true;
};
