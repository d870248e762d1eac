/*
 * Reads a fireball's look, inspecting the raw JSON node to tell which form a colour range takes.
 * An absent range keeps its current colours.
 */
#include "Scripts/Setups/FireballSkin.h"

namespace Setups
{
namespace
{
struct ColorRange
{
    Engine::Color min = Engine::Color::white();
    Engine::Color max = Engine::Color::white();
    void Read(Engine::ConfigReader& reader) { reader.Field("min", min).Field("max", max); }
};

/// A colour range is written as one colour (a constant) or as {"min": colour, "max": colour}.
void ReadRange(Engine::ConfigReader& reader, const char* key, Engine::MinMaxColor& out)
{
    const auto& node = reader.node();
    // One bound is enough to make it a range; an object with neither goes to the plain colour
    // read.
    const bool isRange = node.is_object() && node.contains(key) && node[key].is_object() &&
                         (node[key].contains("min") || node[key].contains("max"));
    if (isRange)
    {
        // Starts from the current bounds, so giving only "max" keeps the old min.
        ColorRange range{out.min, out.max};
        reader.Field(key, range);
        out = {range.min, range.max};
        return;
    }
    Engine::Color color = out.min;
    reader.Field(key, color);
    // Without this test an absent key would flatten an existing range to its min colour.
    if (reader.Has(key))
        out = Engine::MinMaxColor::Constant(color);
}
} // namespace

void FireballSkin::Read(Engine::ConfigReader& reader)
{
    reader.Field("MainSprite", MainSprite);
    ReadRange(reader, "ParticlesColor", ParticlesColor);
    ReadRange(reader, "AccompanyingEffectsColor", AccompanyingEffectsColor);
}
} // namespace Setups
