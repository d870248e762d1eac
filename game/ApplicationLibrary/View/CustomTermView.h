#pragma once
// A localisation term chosen in scene data, and its translation in the current language.
#include <string>
#include <vector>

class CustomTermView
{
public:
    const std::string& Term() const { return _term; }
    void SetTerm(std::string term) { _term = std::move(term); }
    /// Every term the localisation knows (for choosing one).
    static std::vector<std::string> AllTerms();
    /// The term's translation (what the localisation gives for a missing term).
    std::string GetLocalizationText() const;

private:
    std::string _term;
};
