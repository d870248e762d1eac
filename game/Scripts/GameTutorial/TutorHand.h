#pragma once
// The tutorial's pointing hand. Its animator's "IsVisible" bool shows it (appear, then the looping press) or
// fades it out; the hand draws on real time, so it keeps pressing while the game is paused. Each press plays
// the tap sound.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class FrameAnimator;
class GameObject;
namespace Ui
{
class Canvas;
class CanvasGroup;
} // namespace Ui
} // namespace Engine

namespace GameTutorial
{
class TutorHand : public Engine::Behaviour
{
public:
    static constexpr const char* IsVisibleParam = "IsVisible";

    // Template data.
    Engine::Ref<Engine::FrameAnimator> _animator;
    /// What sorts the hand: its own canvas.
    Engine::Ref<Engine::Ui::Canvas> _sortingGroup;
    /// The animator's press and fade states; only their lengths are used.
    std::string _pressingClip = "Press";
    std::string _fadingClip = "Fade";
    /// The drawn hand (moved and faded by the clips) and its fade group.
    Engine::Ref<Engine::GameObject> _visual;
    Engine::Ref<Engine::Ui::CanvasGroup> _group;

    /// The fade clip's length, taken when the hand is created.
    float FadingAnimationDuration = 0.0f;

    TutorHand& SetSortingLayer(const std::string& layerName, int order);
    void Show();
    void Hide();
    void PlaySoundTap();

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
};
} // namespace GameTutorial
