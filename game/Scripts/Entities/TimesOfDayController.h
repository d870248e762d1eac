#pragma once
// The night clock of the attack scene. A sky circle turns from its angle to 215 degrees over the night (240 s of
// game time); when the turn ends the sun rises: the attack is lost, the houses, the spirit, the ground and the
// fog take their day colours while the sun climbs, and when the sun has arrived the defeat dialog opens. The
// level progress bar re-times the rest of the night while shamans speed it up; the fall of the city stops it.
#include "Engine/Behaviour.h"
#include "Engine/Ease.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
class SpriteRenderer;
} // namespace Engine
class CityController;
namespace Character
{
class PlayerController;
}

class TimesOfDayController : public Engine::Behaviour
{
public:
    /// Angle (degrees, taken literally) the sky circle ends the night at.
    static constexpr float NightEndRotationZ = 215.0f;

    /// A body of the sky: the object that moves, where its sunrise move ends and how it eases.
    struct SkyObjectSettings
    {
        Engine::Ref<Engine::GameObject> CurrentPosition;
        Engine::Ref<Engine::GameObject> TargetPosition;
        Engine::Ease MovingEase = Engine::Ease::OutCubic;
    };
    /// A renderer that takes a day colour at sunrise.
    struct GroundObjectSettings
    {
        Engine::Ref<Engine::SpriteRenderer> Renderer;
        Engine::Color IlluminatedColor = Engine::Color::white();
    };
    /// The scene's fields of the clock.
    struct Def
    {
        Engine::GameObject* skyCircle = nullptr;
        SkyObjectSettings moon;
        SkyObjectSettings sun;
        GroundObjectSettings ground;
        Character::PlayerController* player = nullptr;
        /// Seconds of every sunrise transition.
        float sunriseDuration = 2.5f;
    };

    TimesOfDayController() = default;
    explicit TimesOfDayController(const Def& def);

    /// The clock of the current attack scene (null when there is none).
    static TimesOfDayController* Instance() { return _instance.Get(); }

    /// A full night: Execute(CitiesUtils::MAXSeconds, false).
    void Initializating();
    /// Turns the sky circle from its angle to 215 degrees over the seconds (linear, game time), then Sunrise.
    /// The flag is kept for a resumed night; every night starts afresh.
    void Execute(float nightToDayDuration, bool continueLastSession);
    /// The rest of the night in timeLeft / multiplier seconds.
    void SpeedUpTweens(float multiplier, float timeLeft);
    /// The rest of the night in timeLeft seconds.
    void SetDefaultSpeedTweens(float timeLeft);
    /// The end of the night; once per scene.
    void Sunrise();
    void AttachCity(CityController* city);
    void AttachFog(Engine::SpriteRenderer* fogRenderer, Engine::Color illuminatedColor);
    void AttachPlayer(Character::PlayerController* player);
    /// The sky circle back to (0, 0, 0) at once; running tweens go on.
    void Clear();
    /// Ends every tween of the sky circle, the moon, the sun, the ground and the fog without completing them;
    /// no sunrise follows.
    void KillTweens();

    bool IsSunriseCalled() const { return _isSunriseCalled; }
    /// True while the sky is turning towards sunrise.
    bool IsNightRunning() const;
    Engine::GameObject* SkyCircle() const { return _skyCircle.Get(); }
    const SkyObjectSettings& MoonSettings() const { return _moonSettings; }
    const SkyObjectSettings& SunSettings() const { return _sunSettings; }
    const GroundObjectSettings& Ground() const { return _ground; }
    const GroundObjectSettings& Fog() const { return _fog; }
    CityController* City() const { return _city.Get(); }
    float SunriseDuration() const { return _sunriseDuration; }

    static void ResetForTests() { _instance = {}; }

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    void KillSkyTweens();
    void IlluminateCityBySunrise(float duration);
    void ShowDefeat();

    Engine::Ref<Engine::GameObject> _skyCircle;
    SkyObjectSettings _moonSettings;
    SkyObjectSettings _sunSettings;
    GroundObjectSettings _ground;
    GroundObjectSettings _fog;
    Engine::Ref<Character::PlayerController> _player;
    Engine::Ref<CityController> _city;
    float _sunriseDuration = 2.5f;
    bool _isSunriseCalled = false;

    static inline Engine::Ref<TimesOfDayController> _instance;
};
