#pragma once
// One skill button of the attack HUD (fog, spooky party or hand). Hidden while the skill is locked; while it
// reloads, the radial fill grows to full and the whole seconds left count down under it; ready, the decorative
// ring turns. The reload is a deadline in UTC ticks kept by the skill utilities, so it runs on while the game is
// closed; the view is rebuilt from it at start and whenever the application gains or loses focus.
#include <cstdint>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Entities/SKILLS.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class Image;
class Text;
} // namespace Ui
} // namespace Engine

class UISkillsController : public Engine::Behaviour
{
public:
    static constexpr float RingTurnSeconds = 9.0f;
    static constexpr float SpookyEventDelay = 0.5f;

    void InitializeSkills();
    void RefreshCurrentView();
    void ShowIdleAnimationSkillLoading();
    void ShowSkillAvailable();
    void ShowDecorAnimation(bool isNeedToStop);
    void UpdateTimeText();
    void DelayedSpookyEventBroadcast();
    /// The button's click: runs the skill when ready.
    void ActivateSkill();
    /// Kills the fill's, the fill transform's and the ring's tweens.
    void StopTweens();
    /// Debug: ready at once, the stored deadline untouched.
    void ResetSkill();

    bool IsBtnActive() const { return _isBtnActive; }
    SKILLS Skill() const { return _skill; }
    Engine::Ui::Button* Button() const { return _btnSkill.Get(); }
    Engine::Ui::Image* Fill() const { return _imageFill.Get(); }
    Engine::Ui::Text* RestTimeText() const { return _restTimeText.Get(); }
    Engine::GameObject* Ring() const { return _btnRingDecor.Get(); }

    // ---- Scene data ----
    struct Parts
    {
        SKILLS skill = SKILLS::FOG;
        Engine::Ui::Button* button = nullptr;
        Engine::Ui::Image* fill = nullptr;
        Engine::Ui::Text* damageText = nullptr;
        Engine::GameObject* ring = nullptr;
        Engine::Ui::Text* restTimeText = nullptr;
    };
    void SetParts(const Parts& parts);

protected:
    void OnBegin() override;
    void OnAppFocus(bool focused) override;
    void OnDestroy() override;

private:
    void SetRestText(const char* text);

    Engine::Ref<Engine::Ui::Button> _btnSkill;
    SKILLS _skill = SKILLS::FOG;
    Engine::Ref<Engine::Ui::Image> _imageFill;
    /// Present, not written.
    Engine::Ref<Engine::Ui::Text> _txtDmg;
    Engine::Ref<Engine::GameObject> _btnRingDecor;
    Engine::Ref<Engine::Ui::Text> _restTimeText;
    int _restTime = 0;
    float _cooldown = 0.0f;
    bool _isBtnActive = false;
    bool _spookyEventBroadcasted = false;
    bool _bound = false;
};
