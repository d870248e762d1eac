#pragma once
// The orthographic camera: which part of the world the screen shows.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"

namespace Engine
{
/// Looks at the world from its transform's x and y (rotation is not applied). Screen points are pixels with
/// the origin at the bottom-left, y up (as input reports them); z of a screen point is the distance along
/// the view, kept as given.
class Camera : public Behaviour
{
public:
    /// Half the visible height in world units. Default 5.
    float orthographicSize() const { return _orthographicSize; }
    /// Values at or below 0 are refused (logged).
    void SetOrthographicSize(float value);
    bool orthographic() const { return true; }

    /// Colour the first camera of a frame clears to.
    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color value) { _backgroundColor = value; }
    /// Cameras draw in increasing depth; a later camera draws over an earlier one without clearing.
    float depth() const { return _depth; }
    void SetDepth(float value) { _depth = value; }
    /// Object layers this camera draws (bit per layer). Default: all.
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int value) { _cullingMask = value; }

    /// The screen size in pixels (the window or surface).
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    /// Screen pixels per world unit.
    float pixelsPerUnit() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// Viewport points are 0..1 over the screen, bottom-left origin.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    /// The world rectangle this camera shows.
    Rect WorldRect() const;
    /// Whether any part of `worldBounds` is on this camera's screen.
    bool IsVisible(const Rect& worldBounds) const;

    /// The enabled camera tagged "MainCamera", else the first enabled camera; null when there is none.
    static Camera* main();
    /// Every enabled camera, by increasing depth (then enabling order).
    static std::vector<Camera*> allCameras();
    /// "Visible to any camera": true when some enabled camera shows part of `worldBounds`.
    static bool IsVisibleToAny(const Rect& worldBounds);

    /// The mapping used when a scene has no camera: size 5 at the origin.
    static Vector3 DefaultScreenToWorld(Vector3 screen, int pixelWidth, int pixelHeight);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 Center() const;
    float _orthographicSize = 5.0f;
    Color _backgroundColor = Color::FromRGBA8(12, 10, 24);
    float _depth = -1.0f;
    int _cullingMask = -1;
    uint64_t _enableSerial = 0;
};
} // namespace Engine
