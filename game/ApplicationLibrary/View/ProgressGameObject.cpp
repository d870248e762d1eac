/*
 * Advances a progress value by frame time and passes it, eased if an Interpolator is set, to the
 * subclass. Run arms the handler and OnUpdate carries the value to 1.
 */
#include "ApplicationLibrary/View/ProgressGameObject.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/Time.h"

namespace CodeBase::ApplicationLibrary::View
{
void ProgressGameObject::SetProgress(float value)
{
    _progress = std::clamp(value, 0.0f, 1.0f);
    Apply();
}

void ProgressGameObject::Reset() { _progress = 0.0f; }

void ProgressGameObject::Run(CompleteHandler completeHandler)
{
    Reset();
    _onComplete.Clear();
    if (completeHandler)
        _onComplete.Add(std::move(completeHandler));
    if (_duration > 0.0f)
    {
        _progress = 0.0f;
        _active = true;
    }
    else
    {
        _progress = 1.0f;
        _active = false;
    }
    Apply();
}

void ProgressGameObject::Stop() { _active = false; }

void ProgressGameObject::OnUpdate()
{
    if (!_active)
        return;
    // With a duration of 0.6, a frame of 0.06 seconds adds 0.1; the clamp makes the last step land
    // exactly on 1.
    _progress = std::clamp(_progress + Engine::Time::deltaTime() / _duration, 0.0f, 1.0f);
    Apply();
    if (_progress >= 1.0f)
    {
        // Cleared before the handlers, so a run they start stays active.
        _active = false;
        _onComplete.Invoke(gameObject());
    }
}

void ProgressGameObject::Apply() { OnProgressChange(Interpolator ? Interpolator->Apply(_progress) : _progress); }
} // namespace CodeBase::ApplicationLibrary::View
