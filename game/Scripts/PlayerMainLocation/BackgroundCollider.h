#pragma once
// The background of the home location: a click on it raises OnBackgroundClicked.
#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/EventSystem.h"

namespace PlayerMainLocation
{
class BackgroundCollider : public Engine::Behaviour, public Engine::IPointerClickHandler
{
public:
    /// Listeners, not state, like the bus.
    static inline Engine::Event<> OnBackgroundClicked;

    void OnPointerClick(Engine::PointerEventData& eventData) override
    {
        (void)eventData;
        OnBackgroundClicked();
    }
};
} // namespace PlayerMainLocation
