#pragma once
// Fills the placeholder "{0}" of a translated label with its first parameter after every localisation pass (at
// start and on each language change), at the end of the frame, once the translation has been written.
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Delegate.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"

namespace Engine::Ui
{
class Text;
}

namespace ApplicationLibrary::Common
{
class TextModifier : public Engine::Behaviour
{
public:
    /// Editor data; only the first parameter is used.
    Engine::Ref<Engine::Ui::Text> _text;
    std::vector<std::string> _params;

    /// The label's current text in upper case (current culture).
    void ToUpper();

protected:
    void OnEnable() override;
    void OnBegin() override;
    void OnDisable() override;

private:
    void OnLocalize();
    Engine::Routine FillAtEndOfFrame();

    Engine::Delegate<void()> _onLocalize{this, &TextModifier::OnLocalize};
};
} // namespace ApplicationLibrary::Common
