#pragma once
// The tutorial's helper text: a panel at the top of the dialog canvas with one rich-text hint. It stays until
// its remove event is broadcast; while any helper exists the city attack is suspended (IsHelperActive).
#include <string>

#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Text;
}

namespace GameTutorial
{
class TutorHelper : public Engine::Behaviour
{
public:
    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        /// True from the creation of a helper text object until it is destroyed.
        bool IsHelperActive = false;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();
    static bool IsHelperActive();

    Engine::Ref<Engine::Ui::Text> _helpDescriptionText;

    /// Listens for the remove event and shows the translation of the term.
    void Initialize(CodeBase::ApplicationLibrary::Common::MessengerKeys removeHelperEvent,
                    const std::string& descriptionTerm);
    void RemoveHelper();

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    CodeBase::ApplicationLibrary::Common::MessengerKeys _removeHelperEvent{};
    bool _listening = false;
};
} // namespace GameTutorial
