#include "Scripts/Setups/PerkUpgradeData.h"

#include <limits>

#include "ApplicationLibrary/Utils/MathA.h"

namespace Setups
{
double PerkUpgradeData::EndValue() const
{
    if (!_isInfinityEndValue)
        return _endValue;
    return PerkStepValue <= 0.0 ? 0.0 : std::numeric_limits<double>::max();
}

double PerkUpgradeData::GetValue(int32_t level) const
{
    const int32_t steps = LevelStep == 0 ? 0 : level / LevelStep;
    const double raw = PerkInitialValue + PerkStepValue * steps;
    // The bounds are deliberately not reordered: a table whose end lies on the wrong side of the initial value
    // gets the clamp's low bound.
    if (PerkStepValue <= 0.0)
        return CodeBase::ApplicationLibrary::Utils::MathA::Clamp(raw, EndValue(), PerkInitialValue);
    return CodeBase::ApplicationLibrary::Utils::MathA::Clamp(raw, PerkInitialValue, EndValue());
}

void PerkUpgradeData::Read(Engine::ConfigReader& reader)
{
    reader.Field("PerkType", PerkType)
        .Field("_isInfinityEndValue", _isInfinityEndValue)
        .Field("_endValue", _endValue)
        .Field("LevelStep", LevelStep)
        .Field("PerkInitialValue", PerkInitialValue)
        .Field("PerkStepValue", PerkStepValue);
}
} // namespace Setups
