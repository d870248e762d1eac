#pragma once
// The opening scene's controller. A hand points at the house; the first touch sets the spirit attacking; every
// fireball and every tap wave that hits the house counts against its strength bar; when enough fireballs have
// been thrown the man wakes in horror, runs off, a comic is shown, and closing it marks the opening done and
// loads the first city.
//
// The two counters of the opening live in the game state, so a restart after clearing all progress (which
// makes a fresh game state) plays a whole opening again.
#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Engine
{
class FrameAnimator;
class GameObject;
} // namespace Engine
namespace Setups
{
struct GlobalConfig;
}

namespace FirstScene
{
class FirstSceneCharacter;
class FirstSceneSleepingManController;
class SimpleSelector;

class FirstSceneEnvironment : public Engine::Behaviour
{
public:
    /// Where the hand appears.
    static constexpr Engine::Vector3 HandPosition{-0.54f, -1.98f, 0.0f};
    static constexpr float ShowHandDelay = 0.5f;
    /// Seconds after the run-off starts beyond its duration before the comic shows.
    static constexpr float ComixExtraDelay = 0.5f;
    static constexpr const char* LevelName = "01_city";
    static constexpr const char* TremorClip = "FirstSceneCharacterTremor";
    static constexpr const char* HorrorClip = "FirstSceneCharacterTremor2";
    static constexpr const char* EndClip = "FirstSceneEndAnim";

    /// What the opening counts: its part of Core::GameState.
    struct State
    {
        /// Fireballs and wave hits counted so far.
        int countFirebals = 0;
        /// The ending has been started.
        bool isActivatedComix = false;
        /// The configuration set for the opening (tests, tools); the context's when none.
        const Setups::GlobalConfig* config = nullptr;
    };
    static State& Own();
    /// The configuration set here, else the context's global configuration (the class defaults without one).
    static const Setups::GlobalConfig& Config();
    static void SetGlobalConfig(const Setups::GlobalConfig* config) { Own().config = config; }
    /// countFireballsForDestroyingFirstHouse.
    static int FireballsForTheHouse();

    Engine::Ref<FirstSceneCharacter> _player;
    Engine::Ref<FirstSceneSleepingManController> _sleepingMan;
    /// Holds the man's clips FirstSceneCharacterTremor and FirstSceneCharacterTremor2.
    Engine::Ref<Engine::FrameAnimator> _animMan;
    Engine::Template _tutorHand;
    /// Holds the run-off clip FirstSceneEndAnim.
    Engine::Ref<Engine::FrameAnimator> _endTutorAnim;
    Engine::Template _comix;
    Engine::Ref<Engine::GameObject> _mainCanvas;
    Engine::Ref<SimpleSelector> _simpleSelector;
    Engine::Ref<Engine::GameObject> _slider;
    Engine::Template _objLoading;
    /// Where the running man ends, off the street (world position).
    Engine::Vector3 runOffPoint{-7.0f, -4.2f, 0.0f};
    bool isAttack = false;

    void InitializeFirstSession();
    void ShowHand();
    void ActiveAttack();
    void RefreshSliderHouseHP();
    void ActivateHorror();
    void ActivateEndSceneAnimation();
    void SpawnNewCity();
    void ShowComix();
    /// ON_WAVE_DAMAGE: a tap wave hit the house.
    void WaveAttack();

    Engine::GameObject* hand() const { return _hand.Get(); }
    Engine::GameObject* comix() const { return _comixObject.Get(); }
    /// The comic's hide action has run (once only).
    bool openingFinished() const { return _finished; }

protected:
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnComixHidden();

    Engine::Ref<Engine::GameObject> _hand;
    Engine::Ref<Engine::GameObject> _comixObject;
    bool _finished = false;
    bool _listening = false;
};
} // namespace FirstScene
