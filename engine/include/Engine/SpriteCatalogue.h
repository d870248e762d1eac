#pragma once
// The sprite catalogue (assets/sprites.json): each sprite is a few shapes, colours and outlines.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math.h"

namespace Engine
{
/// One shape of a sprite's art, in the sprite's pixels (origin bottom-left, y up).
struct SpriteShape
{
    enum class Kind
    {
        Rect,
        RoundedRect,
        Circle,
        Ellipse,
        Polygon,
        Ring,
        Star,
    };
    Kind kind = Kind::Rect;
    /// Centre (rect, rounded rect, circle, ellipse, ring, star).
    Vector2 center;
    /// Full size (rect, rounded rect, ellipse).
    Vector2 size;
    /// Circle and star outer radius; ring outer radius.
    float radius = 0.0f;
    /// Ring and star inner radius.
    float innerRadius = 0.0f;
    /// Rounded rect corner radius.
    float corner = 0.0f;
    /// Star points.
    int points = 5;
    /// Rotation around the centre, degrees counter-clockwise (polygons rotate around the sprite's centre).
    float rotation = 0.0f;
    /// Polygon vertices.
    std::vector<Vector2> vertices;
    Color color = Color::white();
    /// Second colour ("_GradBlend" blends towards it); defaults to `color`.
    Color color2 = Color::white();
    /// Outer outline (drawn around the shape) and inner outline (drawn inside its edge); width 0: none.
    Color outlineColor = Color::black();
    float outlineWidth = 0.0f;
    Color innerOutlineColor = Color::white();
    float innerOutlineWidth = 0.0f;
};

struct SpriteInfo
{
    std::string name;
    /// Size of the art in pixels (also the UI's native size).
    Vector2 size{64.0f, 64.0f};
    /// World units are size / pixelsPerUnit. Default 100.
    float pixelsPerUnit = 100.0f;
    /// 0..1 in the art; the point placed at the renderer's position. Default the centre.
    Vector2 pivot{0.5f, 0.5f};
    /// Nine-slice border in pixels: left, bottom, right, top (all 0: none).
    float border[4] = {0, 0, 0, 0};
    std::vector<SpriteShape> shapes;
    /// Size in world units.
    Vector2 worldSize() const { return size / pixelsPerUnit; }
    bool hasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

/// Loaded once from assets/sprites.json of the application's assets folder, merged with every further
/// assets/*_sprites.json (in name order), or from one explicit file.
class SpriteCatalogue
{
public:
    /// The catalogue in use, loaded on first use from the application's assets (empty without one).
    static SpriteCatalogue& Instance();
    /// Replaces the catalogue in use by a file's contents. Throws ConfigError-like EngineError naming the
    /// file and the field when the file is malformed; a missing file gives an empty catalogue (logged).
    static void LoadFile(const std::filesystem::path& file);
    /// Forgets the catalogue in use: the next Instance() loads the application's catalogues again.
    static void Reload();
    /// Parses JSON text; `source` names it in errors.
    static SpriteCatalogue Parse(std::string_view json, const std::string& source);

    /// Null when the name is not in the catalogue (no warning: see Lookup).
    const SpriteInfo* Find(std::string_view name) const;
    /// Like Find, but warns once per missing name.
    const SpriteInfo* Lookup(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    size_t size() const { return _sprites.size(); }
    std::vector<std::string> Names() const;
    /// The error of the last failed load of the catalogue in use ("" when it loaded).
    static const std::string& LoadError();
    /// Bumped whenever the catalogue in use is replaced (texture caches rebuild).
    static uint64_t Generation();

    /// Adds another catalogue's sprites; a name already present keeps its first definition (returned, for the
    /// caller to report).
    std::vector<std::string> MergeFrom(SpriteCatalogue other);

private:
    std::vector<SpriteInfo> _sprites; // sorted by name
};
} // namespace Engine
