/*
 * Builds the start-up screen and joins its widgets to the components that run the download. The
 * title, percentage and bar are made first, since BootObject takes their addresses when it is
 * created. BootObject, BootloadingScene and ProjectIntegrityHandler then go on one object and are
 * linked by plain pointers. Progress comes back through the handler's events, whose listeners move
 * the bar or write to the log.
 */
#include "Scenes/BootScene.h"

#include <string>
#include <vector>

#include "ApplicationLibrary/Bootloader/BootObject.h"
#include "ApplicationLibrary/Bootloader/BootloadingScene.h"
#include "ApplicationLibrary/Bootloader/ProjectIntegrityHandler.h"
#include "ApplicationLibrary/Canvas/GamePauseController.h"
#include "Engine/ConfigAsset.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Slider.h"
#include "Scenes/SceneKit.h"

namespace Scenes
{
namespace
{
/// The boot scene's data: which content packs it downloads, in order.
struct BootConfig : Engine::ConfigAsset
{
    // The value that stands when the asset does not supply the field, so there is one pack to ask
    // for even then.
    std::vector<std::string> preloadLabels{"base"};
    void Read(Engine::ConfigReader& reader) override { reader.Field("preloadLabels", preloadLabels); }
};

std::vector<std::string> PreloadLabels()
{
    BootConfig config;
    try
    {
        config.LoadAsset("config/BootConfig.json");
    }
    catch (const std::exception& e)
    {
        // The exception ends here on purpose: a bad config file is logged and the scene is still
        // built, with whatever labels the object holds at that moment.
        Engine::Log::Error(std::string("[Boot] ") + e.what());
    }
    return config.preloadLabels;
}
} // namespace

void BuildBootScene(Engine::Scene& scene)
{
    using namespace CodeBase::ApplicationLibrary::Bootloader;
    const Engine::Color night{0.06f, 0.05f, 0.12f, 1.0f};
    MakeMainCamera(scene, night);
    scene.CreateObject("GamePauseController").AddComponent<GamePauseController>();

    auto& canvas = MakeCanvas(scene, "BootCanvas", "UIScene", 0);
    AddImage(MakeFullRect(canvas, "Background"), "", night);

    auto& titleGroup = MakeFullRect(canvas, "Title");
    auto& group = titleGroup.AddComponent<Engine::Ui::CanvasGroup>();

    auto& titleObject = MakeRect(titleGroup, "TitleText", {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 160.0f}, {-80.0f, 140.0f});
    // Alpha starts at 0, so the title cannot be seen until its colour is changed; BootObject
    // receives it as title_image.
    auto& title = AddText(titleObject, "Nighthaunt", 96.0f, {0.78f, 0.72f, 1.0f, 0.0f});
    title.SetBold(true);

    auto& percentObject = MakeRect(titleGroup, "Percent", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 260.0f}, {-80.0f, 60.0f});
    auto& percent = AddText(percentObject, "", 40.0f, {0.9f, 0.9f, 0.95f, 1.0f});

    auto& sliderObject =
        MakeRect(titleGroup, "LoadingSlider", {0.1f, 0.0f}, {0.9f, 0.0f}, {0.0f, 190.0f}, {0.0f, 24.0f});
    AddImage(sliderObject, "", {0.2f, 0.18f, 0.3f, 1.0f});
    auto& fill = MakeFullRect(sliderObject, "Fill");
    AddImage(fill, "", {0.55f, 0.4f, 0.95f, 1.0f});
    Engine::Ui::SliderDef sliderDef;
    // The bar only displays progress. Its value comes from the download events, so the player must
    // not be able to drag it.
    sliderDef.selectable.interactable = false;
    auto& slider = sliderObject.AddComponent<Engine::Ui::Slider>(sliderDef);
    slider.SetFillRect(fill.GetComponent<Engine::Ui::RectTransform>());

    BootObject::Widgets widgets;
    widgets.loadingSlider = &slider;
    widgets.title_canvas_group = &group;
    widgets.title_image = &title;
    widgets.title_percent = &percent;

    auto& boot = scene.CreateObject("Boot");
    auto& bootObject = boot.AddComponent<BootObject>(widgets);
    auto& loading = boot.AddComponent<BootloadingScene>();
    loading.SetBootObject(&bootObject);
    auto& integrity = boot.AddComponent<ProjectIntegrityHandler>();
    // The three components sit on the same object, so these plain pointers stay valid as long as
    // that object does.
    integrity._bootloadHandler = &loading;
    integrity.bootObject = &bootObject;
    integrity.preloadLabels = PreloadLabels();

    // The bar follows the whole download, each finished pack counting its share.
    auto* handler = &integrity;
    // The listeners outlive this function. They copy these pointers instead of capturing the local
    // references, which would be gone by then.
    auto* bar = &slider;
    // With 4 packs, 1 of them finished and the current one at 0.5, the bar shows (1 + 0.5) / 4 =
    // 0.375. The count is checked first to avoid dividing by zero; until it is known the bar stays
    // where it is.
    integrity.ProgressEvent += [handler, bar](float p) {
        if (handler->DependenciesCount > 0)
            bar->SetValue((static_cast<float>(handler->ResolvedCount) + p) /
                          static_cast<float>(handler->DependenciesCount));
    };
    // The log counts packs from one: with ResolvedCount at 2 it names pack 3.
    integrity.CompletionEvent += [handler](bool ok) {
        if (!ok)
            Engine::Log::Warning("[Boot] content pack " + std::to_string(handler->ResolvedCount + 1) +
                                 " could not be installed");
    };
    // Fills the bar outright, without relying on a last progress call that reaches exactly 1.
    integrity.AllDependenciesResolved += [bar] { bar->SetValue(1.0f); };
}
} // namespace Scenes
