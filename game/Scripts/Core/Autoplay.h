#pragma once
// Plays for the player (the --autoplay switch): taps the attacked house about six times a second through the
// scripted input, as a finger would, takes the level-complete dialog's way to the map, closes the exit dialog
// and comics, and claims offered prizes, so attack follows attack unattended.
#include "Engine/Behaviour.h"
#include "Scripts/Core/MapAutoplay.h"

namespace Core
{
class Autoplay : public Engine::Behaviour
{
public:
    static constexpr float TapInterval = 1.0f / 6.0f;

    int tapsSent() const { return _taps; }

protected:
    void OnUpdate() override;

private:
    bool HandleDialogs();
    void TapAttackedHouse();

    MapAutoplay _map;
    float _sinceTap = 0.0f;
    int _taps = 0;
};
} // namespace Core
