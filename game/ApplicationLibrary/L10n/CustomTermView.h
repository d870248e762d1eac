#pragma once
// A localisation term picked in scene data; GetLocalizationText gives its translation in the current language.
#include <string>

#include "Engine/Behaviour.h"

namespace CodeBase::ApplicationLibrary::L10n
{
class CustomTermView : public Engine::Behaviour
{
public:
    std::string Term;

    /// The translation of Term (the localisation's fallback: English, then the term itself).
    std::string GetLocalizationText() const;
};
} // namespace CodeBase::ApplicationLibrary::L10n
