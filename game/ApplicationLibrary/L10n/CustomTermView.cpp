/*
 * Asks the engine for the translation on each call and keeps no copy of it here.
 */
#include "ApplicationLibrary/L10n/CustomTermView.h"

#include "Engine/Localization.h"

namespace CodeBase::ApplicationLibrary::L10n
{
std::string CustomTermView::GetLocalizationText() const { return Engine::Localization::Translate(Term); }
} // namespace CodeBase::ApplicationLibrary::L10n
