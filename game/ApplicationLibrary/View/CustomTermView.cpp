/*
 * Asks the localisation anew on each call, so no translation is cached here.
 */
#include "ApplicationLibrary/View/CustomTermView.h"

#include "Engine/Localization.h"

std::vector<std::string> CustomTermView::AllTerms() { return Engine::Localization::Terms(); }

std::string CustomTermView::GetLocalizationText() const { return Engine::Localization::Translate(_term); }
