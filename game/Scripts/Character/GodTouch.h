#pragma once
// While the multishot booster runs, the tutorial's pointing hand rests on the x2 button and presses it every
// _clicksRate s.
#include <string>
#include <string_view>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Ui/Button.h"

namespace Engine
{
class GameObject;
class Transform;
namespace Ui
{
class Button;
}
} // namespace Engine
namespace GameTutorial
{
class TutorHand;
}

class GodTouch : public Engine::Behaviour
{
public:
    static constexpr std::string_view HandTarget = "tutor_hand_target";

    void OnExecuted();
    void OnFinished();
    /// A normal press of the x2 button while it is interactable, showing its pressed sprite for 0.1 s.
    void DoClick();
    void ReturnSourceSprite();
    /// The child named "tutor_hand_target" below root; null (logged) when there is none.
    Engine::Transform* FindTarget(Engine::Transform& root);

    // Scene data.
    void SetX2Button(Engine::Ui::Button* button) { _x2Button = button; }
    void SetHand(GameTutorial::TutorHand* hand);
    void SetClicksRate(float seconds) { _clicksRate = seconds; }
    /// The sprite the button shows while pressed ("" keeps its sprite).
    void SetPressedSprite(std::string sprite) { _pressedSprite = std::move(sprite); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;

private:
    void Listen(bool listen);

    Engine::Ref<Engine::Ui::Button> _x2Button;
    Engine::Ref<GameTutorial::TutorHand> _hand;
    float _clicksRate = 1.0f;
    Engine::Ref<Engine::GameObject> _handTarget;
    std::string _sourceSprite;
    std::string _pressedSprite;
    Engine::Ref<Engine::GameObject> _handOriginal;
    Engine::Vector3 _correctScale{75.0f, 75.0f, 1.0f};
    bool _listening = false;
};
