#pragma once
// The listener list of a widget (a button's clicks, a slider's values).
#include "Engine/Event.h"

namespace Engine::Ui
{
/// An Event with the widget-style names. Listeners are called in the order added, on a snapshot of the list.
template <class... A> class UiEvent : public Event<A...>
{
public:
    void AddListener(typename Event<A...>::Handler handler) { this->Add(std::move(handler)); }
    void RemoveListener(const typename Event<A...>::Handler& handler) { this->Remove(handler); }
    void RemoveAllListeners() { this->Clear(); }
};
} // namespace Engine::Ui
