/*
 * Holds float and colour values by property name and condenses them into the few values drawing
 * needs. DrawValues gathers the sprite settings and TintValue the combined tint; each takes a
 * shortcut when its table is empty.
 */
#include "Engine/Material.h"

namespace Engine
{
void Material::SetFloat(std::string_view property, float value)
{
    // Looks up by view first, so a string is built only when the property is new.
    auto it = _floats.find(property);
    if (it != _floats.end())
        it->second = value;
    else
        _floats.emplace(std::string(property), value);
}

float Material::GetFloat(std::string_view property, float fallback) const
{
    auto it = _floats.find(property);
    return it != _floats.end() ? it->second : fallback;
}

bool Material::HasFloat(std::string_view property) const { return _floats.find(property) != _floats.end(); }

void Material::SetColor(std::string_view property, Color value)
{
    auto it = _colors.find(property);
    if (it != _colors.end())
        it->second = value;
    else
        _colors.emplace(std::string(property), value);
}

Color Material::GetColor(std::string_view property, Color fallback) const
{
    auto it = _colors.find(property);
    return it != _colors.end() ? it->second : fallback;
}

bool Material::HasColor(std::string_view property) const { return _colors.find(property) != _colors.end(); }

void Material::Clear()
{
    _floats.clear();
    _colors.clear();
}

SpriteMaterial Material::DrawValues() const
{
    SpriteMaterial m;
    if (_floats.empty())
        return m;
    // Once any float is set, each value not given falls back to the number here.
    m.brightness = GetFloat("_ColorMultiplier", 1.0f);
    m.outlineAlpha = GetFloat("_OutlineAlpha", 1.0f);
    m.innerOutlineAlpha = GetFloat("_InnerOutlineAlpha", 1.0f);
    m.gradientBlend = GetFloat("_GradBlend", 0.0f);
    return m;
}

Color Material::TintValue() const
{
    // White leaves a colour unchanged when multiplied, so it serves as no tint.
    if (_colors.empty())
        return Color::white();
    return GetColor("_Color") * GetColor("_TintColor");
}
} // namespace Engine
