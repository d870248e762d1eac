#pragma once
// A location button: opens its dream location, or tells that the location opens later.
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Scripts/Core/SCENES_TYPE.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class Image;
} // namespace Ui
} // namespace Engine

class LocationTransition : public Engine::Behaviour
{
public:
    static constexpr const char* OpenLaterTerm = "INFO_OPEN_LATER";

    /// The location to open.
    SCENES_TYPE _locationType = SCENES_TYPE::NONE;
    /// Scene data the code does not read.
    Engine::Ref<Engine::Ui::Button> _transitionButton;
    Engine::Ref<Engine::Ui::Image> _locationIcon;
    std::string _availableSprite;
    std::string _unavailableSprite;
    Engine::Ref<Engine::GameObject> _arrow;
    bool _isAvailable = false;

    /// GO_TO_DREAM, then the location's scene.
    void TransitToLocation();
    /// A message with the lock: the location opens later.
    void ShowNoAccessMessage();
};
