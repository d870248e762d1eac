#pragma once
// The city of the tutorial's attack; it behaves as any city.
#include "Scripts/City/CityController.h"

class TutorialCityController : public CityController
{
public:
    TutorialCityController() = default;
};
