#pragma once
// The button of one tab of the cheats window's strip.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Button;
class Text;
} // namespace Engine::Ui

namespace Core::Cheats
{
struct CheatsTabButtonDef
{
    Engine::Ui::Text* captionText = nullptr;
    Engine::Ui::Button* button = nullptr;
};

class CheatsTabButton : public Engine::Behaviour
{
public:
    explicit CheatsTabButton(const CheatsTabButtonDef& def);

    Engine::Ref<Engine::Ui::Text> CaptionText;
    Engine::Ref<Engine::Ui::Button> Button;
};
} // namespace Core::Cheats
