#include "Scripts/UI/CanvasSortingLayerFix.h"

#include "Engine/GameObject.h"
#include "Engine/Ui/Canvas.h"

void CanvasSortingLayerFix::OnCreate() { Apply(); }

void CanvasSortingLayerFix::SetSortingLayer(const std::string& layerName, int order)
{
    _sortingLayerName = layerName;
    _sortingOrder = order;
    Apply();
}

void CanvasSortingLayerFix::Apply()
{
    if (auto* canvas = GetComponent<Engine::Ui::Canvas>())
    {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(_sortingLayerName);
        canvas->SetSortingOrder(_sortingOrder);
    }
}
