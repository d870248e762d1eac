#pragma once
// On an ad button: while enabled it asks once a second of game time whether a rewarded video is ready; the button
// image is dimmed to AdNotAvailableAlpha while none is, and the play icon and the loading animation swap.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class Image;
} // namespace Ui
} // namespace Engine

class AdsChecker : public Engine::Behaviour
{
public:
    static constexpr float RefreshRate = 1.0f;
    static constexpr float AdNotAvailableAlpha = 0.5f;

    Engine::Ref<Engine::Ui::Image> _playVideoIcon;
    Engine::Ref<Engine::GameObject> _adLoadingAnim;
    Engine::Ref<Engine::Ui::Button> _adButton;

    bool videoIsAvailable() const { return _videoIsAvailable; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Refresh();
    void Check();
    void SetButtonAlpha(float alpha);

    Engine::RoutineHandle _routine;
    bool _videoIsAvailable = false;
};
