#pragma once
// A caption in a cheats section, optionally framed and optionally following a text generator every frame.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Scripts/Core/Cheats/CheatsCaptionedElement.h"

namespace Engine::Ui
{
class Image;
} // namespace Engine::Ui

namespace Core::Cheats
{
struct CheatsLabelDef
{
    Engine::Ui::Text* captionLabel = nullptr;
    std::vector<Engine::Ui::Image*> bounds;
};

class CheatsLabel : public CheatsCaptionedElement
{
public:
    explicit CheatsLabel(const CheatsLabelDef& def);

    std::vector<Engine::Ref<Engine::Ui::Image>> bounds;
    std::function<std::string()> UpdateCallback;
    /// Raised after the generator changed the caption.
    Engine::Event<> CaptionUpdated;

    /// Every frame image on or off.
    void SetBoundsVisible(bool visible);

protected:
    void OnUpdate() override;
};
} // namespace Core::Cheats
