/*
 * Shows a number that rises for _disappearingTime seconds; OnBegin schedules the object's
 * destruction with the same delay, so climb and lifetime have equal length.
 */
#include "Scripts/Entities/ExpItemController.h"

#include <cmath>
#include <string>

#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Tweens.h"
#include "Engine/WorldText.h"

void ExpItemController::SetText(Engine::WorldText* text) { _txtExpQuantity = text; }

void ExpItemController::Setup(double exp, Engine::Vector3 startPosition)
{
    // Truncates toward zero: 12.9 shows as 12.
    if (auto* text = _txtExpQuantity.Get())
        text->SetText(std::to_string(static_cast<int64_t>(std::trunc(exp))));
    _startPosition = startPosition;
    transform().SetLocalPosition(startPosition);
    Engine::Tweens::LocalMoveY(transform(), startPosition.y + _deltaYPosition, _disappearingTime);
}

void ExpItemController::OnBegin() { Engine::Destroy(&gameObject(), _disappearingTime); }

// Ends the rise if the object goes early, so the tween does not outlive its transform.
void ExpItemController::OnDestroy() { Engine::Tweens::Kill(transform()); }
