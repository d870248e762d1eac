#pragma once
// The autoplay's visit of the season's dream location: on the world map, at most once per visit and only when
// the tasks toggle is unlocked and shows its dot, it opens the location; there it looks at the task board (and
// closes it), places every earned decoration with the open button, buys the skill offer when it can, and goes
// back by the map toggle.
namespace Engine
{
class Scene;
}

namespace Core
{
class LocationAutoplay
{
public:
    /// Unscaled seconds between two presses in the location.
    static constexpr float PressInterval = 0.5f;

    /// One frame; true when a dream location is loaded (the rest of the autoplay then has nothing to do).
    bool Update(float unscaledDelta);
    /// On the world map: opens the location when its toggle asks for a visit; true when it did.
    bool VisitFromMap();
    /// A new scene: a new map visit may open the location again.
    void OnSceneLoaded(Engine::Scene& scene);
    int visits() const { return _visits; }

private:
    enum class Step
    {
        Board,
        Decorations,
        Leave,
    };

    float _sincePress = 0.0f;
    bool _visitedThisMap = false;
    Step _step = Step::Board;
    int _visits = 0;
};
} // namespace Core
