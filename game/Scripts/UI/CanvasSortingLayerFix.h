#pragma once
// Gives a canvas its sorting layer when it starts, unless SetSortingLayer already placed it (the tutorial's
// arrow lifts its canvas that way before the start).
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine::Ui
{
class Canvas;
}

class CanvasSortingLayerFix : public Engine::Behaviour
{
public:
    // Scene data.
    Engine::Ref<Engine::Ui::Canvas> _canvas;
    std::string _sortingLayerName = "UIScene";
    bool Initialized = false;

    /// Sets the layer and the order at once and marks the canvas placed.
    void SetSortingLayer(const std::string& sortingLayer, int order);

protected:
    void OnBegin() override;
};
