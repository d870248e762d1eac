#pragma once
// The loading screen's version line: "v" and the version, flagged in red when the debug switch is on.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Text;
}

class LoaderGameVersionController : public Engine::Behaviour
{
public:
    static constexpr const char* DebugSuffix = " !!! DEBUG !!!";
    static constexpr float DebugFontSize = 45.0f;

    Engine::Ref<Engine::Ui::Text> _txt;

protected:
    void OnBegin() override;
};
