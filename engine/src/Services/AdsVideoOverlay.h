#pragma once
// The local ad provider's full-screen video: "Video", the countdown and a close box, over everything drawn.
#include "Engine/Behaviour.h"
#include "Engine/Rendering.h"

namespace Engine
{
class AdsVideoOverlay final : public Behaviour, public IDrawable
{
public:
    /// The close box in screen pixels for a screen of this size.
    static Rect CloseBox(int screenWidth, int screenHeight);

    SortKey sortKey() const override;
    void Draw(Painter& painter, const Camera& camera) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};
} // namespace Engine
