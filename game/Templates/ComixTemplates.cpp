/*
 * Builds the comic page for a creature and maps between creatures and template names. A request by
 * name is checked for the prefix, parsed into a creature and passed to the same function that
 * serves requests by creature, so both routes give the same page. Building fills the root with a
 * dark backdrop, adds the viewer component, then hands it three sheets and the button that covers
 * them.
 */
#include "Templates/ComixTemplates.h"

#include "Engine/Enum.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Dialogs/ComixViewController.h"

namespace Templates
{
namespace
{
using Engine::Color;
using Engine::GameObject;

constexpr float SheetWidth = 680.0f;
constexpr float SheetHeight = 382.5f;
// Sheets 382.5 high at steps of 410 leave gaps of 27.5. The three together span 2 * 410 + 382.5 =
// 1202.5 units.
constexpr float SheetStep = 410.0f;

void BuildComix(GameObject& root, CREATURES creature)
{
    root.SetLayer(Engine::Layers::UI);
    Engine::Ui::RectTransformDef rect;
    // Anchors at opposite corners with a zero size delta make the root cover its whole parent at
    // any screen size.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {};
    root.AddComponent<Engine::Ui::RectTransform>(rect);
    Scenes::AddImage(root, "", Color{0.03f, 0.02f, 0.07f, 0.96f});

    auto& viewer = root.AddComponent<Dialogs::ComixViewController>();
    viewer._creatureComix = creature;
    viewer._comixViewType = COMICS_VIEW_TYPE::MOVABLE_UNFADE;
    viewer.autoSlide = true;

    // Runs parallel to ComixCaptionTerms: entry i is the picture above caption i. Only the third
    // picture depends on the creature.
    const std::string art[] = {"comix_sheet_night", "comix_sheet_fall", "comix_free_" + Engine::EnumName(creature)};
    for (int i = 0; i < 3; ++i)
    {
        // The factor 1 - i places the sheets at y = 410, 0 and -410, from top to bottom, and the
        // viewer's list is filled in that same order.
        GameObject& sheet = Scenes::MakeRect(root, "Sheet" + std::to_string(i + 1), {0.5f, 0.5f}, {0.5f, 0.5f},
                                             {0.0f, SheetStep * static_cast<float>(1 - i)}, {SheetWidth, SheetHeight});
        auto& image = Scenes::AddImage(sheet, art[i], Color::white());
        image.SetRaycastTarget(false);
        viewer.comicsSheets.emplace_back(&image);

        GameObject& band =
            Scenes::MakeRect(sheet, "CaptionBand", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 36.0f}, {-40.0f, 60.0f});
        Scenes::AddImage(band, "", Color{0.05f, 0.03f, 0.10f, 0.78f}).SetRaycastTarget(false);
        auto& caption = Scenes::AddText(Scenes::MakeFullRect(band, "Caption"),
                                        Engine::Localization::Translate(ComixCaptionTerms[i]), 30.0f,
                                        Color{0.96f, 0.93f, 1.0f, 1.0f});
        caption.SetRaycastTarget(false);
    }

    // Created after the sheets so that it lies over them. Its image is fully transparent and only
    // gives the button an area to be touched.
    GameObject& next = Scenes::MakeFullRect(root, "BtnNextSlide");
    Scenes::AddImage(next, "", Color{0.0f, 0.0f, 0.0f, 0.0f});
    viewer._btnNextSlide = &next.AddComponent<Engine::Ui::Button>();
}
} // namespace

Engine::Template ComixTemplate(CREATURES creature)
{
    if (creature == CREATURES::NONE)
        return {};
    // The creature is captured by value because the build function runs after this call has
    // returned.
    return Engine::Template{std::string(ComixPrefix) + Engine::EnumName(creature),
                            [creature](GameObject& root) { BuildComix(root, creature); }};
}

Engine::Template FindComixTemplate(std::string_view name)
{
    if (!name.starts_with(ComixPrefix))
        return {};
    // The prefix check above guarantees that the cut position is within the name. A bare prefix
    // leaves an empty remainder to parse, and a parsed NONE still ends as an empty template in
    // ComixTemplate.
    const auto creature = Engine::EnumParse<CREATURES>(name.substr(ComixPrefix.size()));
    if (!creature)
        return {};
    return ComixTemplate(*creature);
}

std::vector<std::string> ComixTemplateNames()
{
    std::vector<std::string> names;
    for (const auto& entry : Engine::EnumEntries<CREATURES>())
        if (entry.value != CREATURES::NONE)
            names.push_back(std::string(ComixPrefix) + std::string(entry.name));
    return names;
}
} // namespace Templates
