#pragma once
// The home base's generator standing on the first captured kingdom: a tap switches the map to the home base.
#include "Engine/Behaviour.h"
#include "Engine/EventSystem.h"
#include "Engine/Object.h"

class GlobalMapCanvas;

namespace GlobalMap
{
class GeneratorGlobalMap : public Engine::Behaviour, public Engine::IPointerClickHandler
{
public:
    void SetCanvas(GlobalMapCanvas* canvas);
    void SetGenerator(Engine::GameObject* generator);
    void OnPointerClick(Engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    Engine::Ref<GlobalMapCanvas> _globalMapCanvas;
    Engine::Ref<Engine::GameObject> _generator;
};
} // namespace GlobalMap
