/*
 * Runs a one-second scale tween on a wave object and hides the object when the tween completes;
 * the object's transform is the tween's target, which is how stopping finds the tweens to kill.
 */
#include "Scripts/GameTutorial/PlayableWaves.h"

#include "Engine/GameObject.h"
#include "Engine/Tweens.h"

namespace GameTutorial
{
void PlayableWaves::Play(const std::vector<Engine::Ref<Engine::GameObject>>& waves, size_t index, bool restoreScale)
{
    if (index >= waves.size() || !waves[index].Get())
        return;
    Engine::GameObject& wave = *waves[index].Get();
    wave.SetActive(true);
    // The callback holds a Ref instead of the C++ reference, because the object can be destroyed
    // before the second is over.
    Engine::Ref<Engine::GameObject> ref(&wave);
    Engine::Tweens::Scale(wave.transform(), 2.5f, 1.0f).SetUpdate(true).OnComplete([ref, restoreScale] {
        if (Engine::GameObject* object = ref.Get())
        {
            object->SetActive(false);
            if (restoreScale)
                object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    });
}

void PlayableWaves::Stop(const std::vector<Engine::Ref<Engine::GameObject>>& waves)
{
    for (const auto& wave : waves)
        if (Engine::GameObject* object = wave.Get())
            Engine::Tweens::Kill(object->transform());
}
} // namespace GameTutorial
