#pragma once

/// Four camera edges without a variant (kept for scene data; the camera uses the per-variant bounds).
struct TransparentCameraBounds
{
    float UpperEdgeLenght = 0.0f;
    float RightEdgeLenght = 0.0f;
    float DownEdgeLenght = 0.0f;
    float LeftEdgeLenght = 0.0f;
};
