#pragma once
// A caption in a cheats section, optionally framed and optionally following a text generator every frame.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Event.h"
#include "Engine/Object.h"
#include "Scripts/Core/Cheats/ICheatsElement.h"

namespace Engine::Ui
{
class Image;
class Text;
} // namespace Engine::Ui

namespace Core::Cheats
{
struct CheatsLabelDef
{
    Engine::Ui::Text* captionLabel = nullptr;
    std::vector<Engine::Ui::Image*> bounds;
};

class CheatsLabel : public Engine::Behaviour, public ICheatsElement
{
public:
    explicit CheatsLabel(const CheatsLabelDef& def);

    Engine::Ref<Engine::Ui::Text> captionLabel;
    std::vector<Engine::Ref<Engine::Ui::Image>> bounds;
    int MinPreferredWidth = 250;
    std::function<std::string()> UpdateCallback;
    /// Raised after the generator changed the caption.
    Engine::Event<> CaptionUpdated;

    void SetCaption(const std::string& caption);
    /// Every frame image on or off.
    void SetBoundsVisible(bool visible);

    Engine::Ui::RectTransform* RectTransform() const override;
    void SetWidth(float width) override;
    float GetWidth() const override;

protected:
    void OnUpdate() override;

private:
    mutable Engine::Ref<Engine::Ui::RectTransform> _rectTransform;
};
} // namespace Core::Cheats
