/*
 * Keeps two sprite names and swaps them on a borrowed renderer; SetState records the flag even
 * when the renderer is gone.
 */
#include "Scripts/ProgressMap/MapLevelStar.h"

#include "Engine/SpriteRenderer.h"

void MapLevelStar::Setup(Engine::SpriteRenderer& renderer, std::string emptySprite, std::string fullSprite)
{
    _spriteRenderer = &renderer;
    _emptySprite = std::move(emptySprite);
    _fullSprite = std::move(fullSprite);
    renderer.SetSprite(_emptySprite);
}

void MapLevelStar::SetState(bool full)
{
    _full = full;
    if (auto* sr = _spriteRenderer.Get())
        sr->SetSprite(full ? _fullSprite : _emptySprite);
}
