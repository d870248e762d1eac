#pragma once
// A renderer's material property bag: named floats and colours.
#include <string>
#include <string_view>
#include <unordered_map>

#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Painter.h"

namespace Engine
{
/// Owned by the renderer that carries it (an Object, so a tween can target it apart from the renderer).
/// The backend draws "_Color" and "_TintColor" as tints, "_ColorMultiplier" as brightness, "_OutlineAlpha"
/// and "_InnerOutlineAlpha" as outline opacity and "_GradBlend" as the blend towards the art's second
/// colours; every other property is only stored.
class Material final : public Object
{
public:
    explicit Material(std::string name = "Sprites-Default") : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    void SetFloat(std::string_view property, float value);
    /// The value, or `fallback` when it was never set.
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    bool HasFloat(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    /// The value, or `fallback` (white) when it was never set.
    Color GetColor(std::string_view property, Color fallback = Color::white()) const;
    bool HasColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const { return HasFloat(property) || HasColor(property); }
    /// Forgets every property.
    void Clear();

    /// The drawn values: brightness, outline alphas, gradient blend.
    SpriteMaterial DrawValues() const;
    /// "_Color" times "_TintColor" (white when unset).
    Color TintValue() const;

private:
    struct Hash
    {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::string _name;
    std::unordered_map<std::string, float, Hash, std::equal_to<>> _floats;
    std::unordered_map<std::string, Color, Hash, std::equal_to<>> _colors;
};
} // namespace Engine
