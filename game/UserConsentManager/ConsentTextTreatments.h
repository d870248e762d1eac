#pragma once
// How the consent window's texts are prepared for display in each writing system: Arabic is shaped, Hebrew put
// in display order, everything else trimmed; long button captions break at their last blank; the description
// gets the company name and, in Arabic, its line breaks. Texts are UTF-8 and are treated as characters.
#include <string>
#include <string_view>

namespace UserConsentManager
{
class ConsentTextTreatments
{
public:
    enum class Script
    {
        Other,
        Arabic,
        Hebrew,
    };

    static constexpr std::string_view PlaceholderCompany = "<companyname>";
    /// The publisher's name in the fixed Hebrew description, replaced by the company name.
    static constexpr std::string_view HebrewPublisherName = "Brae Games";
    /// Button captions of this many characters or more break at their last blank.
    static constexpr size_t ButtonBreakLength = 18;
    /// Company names of this many characters or more get a line of their own in the Arabic description.
    static constexpr size_t LongCompanyNameLength = 12;

    /// Header and accept texts: shaped (Arabic), reversed (Hebrew) or trimmed.
    static std::string Label(std::string_view text, Script script);
    /// The accept text: the label treatment, then trimmed.
    static std::string Accept(std::string_view text, Script script);
    /// Terms and privacy captions: the label treatment, then `BreakButtonText`.
    static std::string Button(std::string_view text, Script script);
    /// A text of ButtonBreakLength characters or more with a blank: its last blank becomes a line break, the
    /// result trimmed. A shorter text is trimmed; a long one without a blank stays as it is.
    static std::string BreakButtonText(std::string_view text);

    /// The description for the company: the fixed Hebrew text, the Arabic steps, or the record's text with the
    /// placeholder replaced and trimmed.
    static std::string Description(std::string_view description, std::string_view companyName, Script script);
    /// The fixed Hebrew description (four lines, already in display order) naming the company.
    static std::string HebrewDescription(std::string_view companyName);
    /// The Arabic description: placeholder replaced, shaped, broken before the company name, after a long
    /// one and before the first tah, and its lines stacked in reverse order, each ending in a line break.
    /// These are its only breaks (its label does not wrap): each piece must fit the window, and the text's
    /// last tah should end a word, the break falling after that word.
    static std::string ArabicDescription(std::string_view description, std::string_view companyName);

    /// Every occurrence of the placeholder replaced by the company name.
    static std::string WithCompanyName(std::string_view text, std::string_view companyName);
    /// The text without white space (any Unicode blank or line break) at either end.
    static std::string Trim(std::string_view text);
};
} // namespace UserConsentManager
