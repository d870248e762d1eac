#pragma once
// The game's audio front: music, sounds and the mixer. Until the sound players exist it only keeps the scene
// hooks the context calls.
#include "Engine/Behaviour.h"

class AudioController : public Engine::Behaviour
{
public:
    /// Finds the players of the current scene (at start and after every scene load).
    void Initialize();
    /// A scene change begins.
    void OnSceneTransition();

    int initializeCount() const { return _initializeCount; }

private:
    int _initializeCount = 0;
};
