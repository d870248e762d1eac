#pragma once
// Gives the canvas on its object its own sorting layer and order, so a nested interface piece (a tutorial
// arrow, a map widget) draws where its owner wants it rather than with its parent canvas.
#include <string>

#include "Engine/Behaviour.h"

class CanvasSortingLayerFix : public Engine::Behaviour
{
public:
    std::string _sortingLayerName = "UIDialogs";
    int _sortingOrder = 0;

    void SetSortingLayer(const std::string& layerName, int order);

protected:
    void OnCreate() override;

private:
    void Apply();
};
