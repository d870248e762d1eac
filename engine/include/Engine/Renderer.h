#pragma once
// Base of the world-space renderers: sorting, colour, a material property bag, registration in the shared
// sorting space while active and enabled.
#include <memory>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/Material.h"
#include "Engine/Rendering.h"

namespace Engine
{
class Renderer : public Behaviour, public IDrawable
{
public:
    ~Renderer() override;

    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    SortKey sortKey() const override { return {SortingLayers::ValueOf(_sortingLayerName), _sortingOrder}; }

    /// The material property bag; owned by this renderer.
    Material& material() { return *_material; }
    const Material& material() const { return *_material; }
    /// Same bag (a renderer's shared material is its own here).
    Material& sharedMaterial() { return *_material; }

    /// World-space bounds of what this renderer draws.
    virtual Rect bounds() const = 0;
    /// Visible to any camera.
    bool isVisible() const;

protected:
    Renderer();
    void OnEnable() override;
    void OnDisable() override;
    /// World to screen through the camera.
    static Vector2 ToScreen(const Camera& camera, Vector3 world);

private:
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    std::unique_ptr<Material> _material;
};
} // namespace Engine
