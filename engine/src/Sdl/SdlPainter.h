#pragma once
// The painter over an SDL renderer (window or software surface).
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace Engine
{
class SdlPainter final : public Painter
{
public:
    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    /// Starts a frame of width x height pixels: resets alpha and clip, clears, ages the caches.
    void Begin(int width, int height, Color clear);

    int width() const override { return _width; }
    int height() const override { return _height; }
    void DrawSprite(const SpriteDraw& draw) override;
    void FillRect(const Quad& quad, Color color) override;
    using Painter::FillRect;
    void DrawPolyline(std::span<const Vector2> points, float width, Color color, bool closed) override;
    void DrawStrip(std::span<const StripPoint> points) override;
    void DrawText(std::string_view text, const TextStyle& style, const Rect& rect, float rotationDegrees) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    int clipDepth() const override { return static_cast<int>(_clips.size()); }

    /// Sprite and text textures held (for tests and the benchmark).
    size_t CachedTextures() const;

private:
    struct SpriteTextures
    {
        SDL_Texture* body = nullptr;
        SDL_Texture* body2 = nullptr;
        SDL_Texture* outline = nullptr;
        SDL_Texture* inner = nullptr;
        SDL_Texture* composite = nullptr;
    };
    struct TextTexture
    {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int64_t lastUsed = 0;
    };
    /// Textured (or plain when texture is null) triangles: screen positions y up, uv with v up.
    void Geometry(SDL_Texture* texture, const Vector2* positions, const Vector2* uvs, int count, const int* indices,
                  int indexCount, Color color);
    /// Draws a texture into a quad that is a (possibly rotated) rectangle with one blit; false when the quad is
    /// not one, or mirrored.
    bool Blit(SDL_Texture* texture, const Quad& quad, bool flipX, bool flipY, Color color);
    void TexturedQuad(SDL_Texture* texture, const Quad& quad, Vector2 uv0, Vector2 uv1, Color color);
    void SpriteLayers(const SpriteTextures& tex, const std::vector<Vector2>& positions, const std::vector<Vector2>& uvs,
                      const std::vector<int>& indices, const SpriteDraw& draw, bool hasBody2, bool hasOutline,
                      bool hasInner);
    const SpriteTextures* Textures(std::string_view name, float scale, bool& hasBody2, bool& hasOutline,
                                   bool& hasInner);
    TextTexture* Text(const std::string& text, float size, bool bold, const std::string& font);
    void ApplyClip();
    void ClearCaches();

    SDL_Renderer* _renderer;
    int _width = 0;
    int _height = 0;
    int64_t _frame = 0;
    uint64_t _catalogueGeneration = 0;
    struct CachedSprite
    {
        SpriteTextures textures;
        bool hasBody2 = false, hasOutline = false, hasInner = false;
    };
    std::map<std::pair<std::string, int>, CachedSprite, std::less<>> _sprites;
    std::unordered_map<std::string, TextTexture> _texts;
    std::vector<Rect> _clips;
    bool _clipEmpty = false;
};
} // namespace Engine
