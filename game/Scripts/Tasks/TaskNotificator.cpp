/*
 * Plays one slide-in, stay and slide-out sequence on the panel and publishes the component through
 * a static reference while it exists. Each show kills the previous sequence first, so two never
 * move the panel together.
 */
#include "Scripts/Tasks/TaskNotificator.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Text.h"

void TaskNotificator::OnCreate()
{
    instance = Engine::Ref<TaskNotificator>(this);
    if (Engine::GameObject* panel = _objNotificator.Get())
        panel->transform().SetLocalPosition({_startXPosition, 0.0f, 0.0f});
}

void TaskNotificator::OnBegin() { _showingSequence = Engine::Tweens::NewSequence(); }

void TaskNotificator::OnDestroy()
{
    StopSequence();
    // Another informer may have taken the reference since, and clearing it then would hide that
    // one.
    if (instance.Get() == this)
        instance = {};
}

void TaskNotificator::StopSequence()
{
    if (_showingSequence.IsActive())
        _showingSequence.Kill(false);
}

void TaskNotificator::ShowTaskInformer(const std::string& taskName)
{
    if (Engine::Ui::Text* label = _txtTaskName.Get())
        label->SetText(taskName);
    StopSequence();
    Show();
}

void TaskNotificator::Show()
{
    StopSequence();
    Engine::GameObject* panel = _objNotificator.Get();
    if (!panel)
        return;
    Engine::Transform& t = panel->transform();
    _showingSequence = Engine::Tweens::NewSequence();
    // Takes 0.6 + 1.6 + 0.4 = 2.6 s in all. Both moves have fixed ends, so an interrupted panel
    // goes on from where it stands.
    _showingSequence.Append(Engine::Tweens::LocalMoveX(t, _endXPosition, timeAppearing).SetEase(Engine::Ease::OutQuad))
        .AppendInterval(timeShowing)
        .Append(Engine::Tweens::LocalMoveX(t, _startXPosition, timeDisappearing).SetEase(Engine::Ease::OutQuad));
}

void TaskNotificator::ShowTaskIformer()
{
    StopSequence();
    Show();
}

void TaskNotificator::SetPos()
{
    if (Engine::GameObject* panel = _objNotificator.Get())
        panel->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}
