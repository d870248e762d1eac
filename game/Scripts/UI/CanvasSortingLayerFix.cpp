/*
 * OnBegin applies the scene's layer name only while Initialized is false, and SetSortingLayer
 * raises that flag, so a layer set earlier survives the start.
 */
#include "Scripts/UI/CanvasSortingLayerFix.h"

#include "Engine/Ui/Canvas.h"

void CanvasSortingLayerFix::OnBegin()
{
    if (Initialized)
        return;
    if (auto* canvas = _canvas.Get())
        canvas->SetSortingLayerName(_sortingLayerName);
    Initialized = true;
}

void CanvasSortingLayerFix::SetSortingLayer(const std::string& sortingLayer, int order)
{
    if (auto* canvas = _canvas.Get())
    {
        canvas->SetSortingLayerName(sortingLayer);
        canvas->SetSortingOrder(order);
    }
    Initialized = true;
}
