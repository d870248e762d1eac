#pragma once
// The loading panel shown while the game changes scene: a canvas over everything that renders with the main
// camera of the scene it appears in.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Engine::Ui
{
class Canvas;
}

class CanvasLoaderController : public Engine::Behaviour
{
public:
    explicit CanvasLoaderController(Engine::Ui::Canvas* canvas = nullptr);

    /// The panel the context hands out: a full-screen dark canvas with "Loading..." that takes every touch.
    static Engine::Template MakeTemplate();

    Engine::Ref<Engine::Ui::Canvas> _canvas;

protected:
    void OnBegin() override;
};
