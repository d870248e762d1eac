/*
 * Starts a linear move and a delayed destroy together. The speed argument is a duration, so a
 * larger value makes a slower cloud.
 */
#include "Scripts/Effects/CloudController.h"

#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Tweens.h"

void CloudController::Setup(float speed)
{
    Engine::Tweens::MoveX(transform(), transform().position().x - CrossingDistance, speed)
        .SetEase(Engine::Ease::Linear);
    Engine::Destroy(&gameObject(), speed + 1.0f);
}

void CloudController::OnDestroy() { Engine::Tweens::Kill(transform()); }
