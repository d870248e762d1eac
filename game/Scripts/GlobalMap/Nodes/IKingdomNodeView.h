#pragma once
// What a kingdom node needs of the view that draws its land and makes its cities appear.
#include <functional>
#include <vector>

namespace GlobalMap
{
class CityNode;

class IKingdomNodeView
{
public:
    virtual ~IKingdomNodeView() = default;
    /// Draws the land captured or not; callback exactly once when done (after the capture when animated).
    virtual void SetLandView(bool isCaptured, bool animated, std::function<void()> callback) = 0;
    /// Makes the cities appear one at a time (pre-opened first, then the other non-boss cities, then bosses);
    /// preOpenedCallback with each pre-opened city once it has appeared, callback once after the last one.
    virtual void SetCitiesAppearing(const std::vector<CityNode*>& cities, bool isFirstTime,
                                    std::function<void(CityNode&)> preOpenedCallback,
                                    std::function<void()> callback) = 0;
};
} // namespace GlobalMap
