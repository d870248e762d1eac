#pragma once
// The consent window on its template: header, description, the terms and privacy buttons that open the two
// documents in the browser, the accept button, and the company's logo. Initialize fills it for one language.
#include <functional>
#include <string>

#include "Engine/Behaviour.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Button;
class Image;
class Text;
} // namespace Ui
} // namespace Engine

namespace UserConsentManager
{
class HindiBlockController;

class GDPRWindowController : public Engine::Behaviour
{
public:
    using Callback = std::function<void()>;

    Engine::Ref<Engine::Ui::Text> _headerText;
    /// The description.
    Engine::Ref<Engine::Ui::Text> _gdprText;
    Engine::Ref<Engine::Ui::Text> _termsText;
    Engine::Ref<Engine::Ui::Text> _privacyText;
    Engine::Ref<Engine::Ui::Text> _acceptText;
    Engine::Ref<Engine::Ui::Button> _acceptButton;
    Engine::Ref<Engine::Ui::Button> _termsButton;
    Engine::Ref<Engine::Ui::Button> _privacyButton;
    /// Font families (Engine/FontFamilies.h) of Thai texts, of the Hindi texts in the Kruti Dev encoding, and
    /// of every other language.
    std::string thaiFont;
    std::string hindiFontChankaya;
    std::string defaultFont;
    /// The Devanagari family Hindi texts keep their Unicode text in while no Kruti Dev font is installed.
    std::string hindiFontUnicode;
    /// The Hindi description, shown instead of the description label for Hindi.
    Engine::Ref<HindiBlockController> hindiBlockController;
    Engine::Ref<Engine::Ui::Image> logoImage;
    Engine::Ref<Engine::Ui::Text> isoIosText;

    void Initialize(const Callback& onAccept, const std::string& headerText, const std::string& mainText,
                    const std::string& termsButton, const std::string& privacyButton, const std::string& linkTerms,
                    const std::string& linkPrivacy, const std::string& accept, bool isHindi, bool goesOverflow,
                    bool isThai, const std::string& companyName, const Engine::SpriteRef& companyLogo,
                    const std::string& iso);
    /// Runs onConfirmed when the accept button is pressed, after the actions added before it.
    void AddOnClickListener(const Callback& onConfirmed);

    /// Opens an https address in the browser; anything else is refused and logged.
    static bool OpenLink(const std::string& link);
};
} // namespace UserConsentManager
