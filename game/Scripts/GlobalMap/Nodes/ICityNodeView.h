#pragma once
// What a city node needs of the view that draws it, so the graph runs on any view (tests use fakes).
#include <functional>

namespace GlobalMap
{
class ICityNodeView
{
public:
    virtual ~ICityNodeView() = default;
    /// Draws the city for its node's current state; plays the change when firstTimeState.
    virtual void UpdateView(bool firstTimeState) = 0;
    /// Plays the city's appearing; callBack once when it is done.
    virtual void Appear(bool firstTimeState, std::function<void()> callBack) = 0;
    /// Lifts the fog cover over the city.
    virtual void HideFogAnimated() = 0;
};
} // namespace GlobalMap
