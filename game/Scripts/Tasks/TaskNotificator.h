#pragma once
// The task informer: a panel that slides in for a moment with the title of a task whose next level has just
// been reached, in whichever scene holds one.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Tweens.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Text;
}
} // namespace Engine

class TaskNotificator : public Engine::Behaviour
{
public:
    static constexpr float timeAppearing = 0.6f;
    static constexpr float timeShowing = 1.6f;
    static constexpr float timeDisappearing = 0.4f;

    /// The informer of the current scene, or none.
    static inline Engine::Ref<TaskNotificator> instance;

    /// The panel's hidden and shown local x.
    float _startXPosition = -600.0f;
    float _endXPosition = 0.0f;
    Engine::Ref<Engine::Ui::Text> _txtTaskName;
    Engine::Ref<Engine::GameObject> _objNotificator;

    /// Shows the title: stops the running slide where it is and slides in again.
    void ShowTaskInformer(const std::string& taskName);
    /// Stops the running slide and slides in, out after the stay.
    void Show();
    void ShowTaskIformer();
    void SetPos();
    const Engine::Sequence& showingSequence() const { return _showingSequence; }

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    void StopSequence();

    Engine::Sequence _showingSequence;
};
