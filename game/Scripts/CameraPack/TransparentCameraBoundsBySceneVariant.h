#pragma once
#include "Scripts/GlobalMap/SceneVariant.h"

/// The edges (world coordinates) between which the map camera's centre stays, for one scene variant.
struct TransparentCameraBoundsBySceneVariant
{
    GlobalMap::SceneVariant SceneVariant = GlobalMap::SceneVariant::None;
    /// Highest y.
    float UpperEdgeLenght = 0.0f;
    /// Highest x.
    float RightEdgeLenght = 0.0f;
    /// Lowest y.
    float DownEdgeLenght = 0.0f;
    /// Lowest x.
    float LeftEdgeLenght = 0.0f;
};
