#pragma once
// The shock waves of the tutorial's mini-scenes: a wave is shown, grows to 2.5 times its size in one second of
// real time (the tutorial pauses the game) and hides again.
#include <cstddef>
#include <vector>

#include "Engine/Object.h"

namespace Engine
{
class GameObject;
}

namespace GameTutorial
{
class PlayableWaves
{
public:
    /// Plays waves[index]; nothing for an index past the list or a wave that is gone. With restoreScale the
    /// hidden wave gets its scale of 1 back at once, else it keeps its grown scale until its scene resets it.
    static void Play(const std::vector<Engine::Ref<Engine::GameObject>>& waves, size_t index, bool restoreScale);
    /// Stops every wave where it stands.
    static void Stop(const std::vector<Engine::Ref<Engine::GameObject>>& waves);
};
} // namespace GameTutorial
