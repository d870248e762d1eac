#include "Scripts/Core/AudioController.h"

void AudioController::Initialize() { ++_initializeCount; }
void AudioController::OnSceneTransition() {}
