/*
 * Builds the start-up scene in two halves: a long-lived object carrying the services and settings,
 * then the loading screen the player sees. Service pointers and loaded configurations are
 * collected in one Context::References, which is moved into the Context component once complete.
 * Configurations that fail to load fall back to their defaults, and the messages gather in a
 * shared list, together with those of the asset check. A small behaviour on the screen later joins
 * that list with the store's own problem into one line. Items are loaded before the prizes that
 * name them, and the screen is built last.
 */
#include "Scenes/LoaderScene.h"

#include <memory>
#include <string>
#include <vector>

#include "ApplicationLibrary/Canvas/CanvasLoaderController.h"
#include "ApplicationLibrary/Canvas/GamePauseController.h"
#include "ApplicationLibrary/Canvas/LoaderGameVersionController.h"
#include "ApplicationLibrary/Canvas/LoaderMoveToHandFear.h"
#include "ApplicationLibrary/Canvas/LoaderSceneController.h"
#include "ApplicationLibrary/Common/DelayedCallback.h"
#include "ApplicationLibrary/Data/DataHelper.h"
#include "ApplicationLibrary/Service/AnimationSource.h"
#include "ApplicationLibrary/Service/CountdownContainer.h"
#include "Engine/ConfigLoader.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/SkeletonView.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Text.h"
#include "Engine/WorldText.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Ads/AdsHelper.h"
#include "Scripts/Ads/AdsSetup.h"
#include "Scripts/Ads/AdsTimerController.h"
#include "Scripts/Ads/InterstitialSetup.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/AudioController.h"
#include "Scripts/Core/Bootstrapper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameInputController.h"
#include "Scripts/GameTutorial/TutorialController.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Setups/CatcherSetup.h"
#include "Scripts/Setups/ComicsSetup.h"
#include "Scripts/Setups/EquipmentAssetsCheck.h"
#include "Scripts/Setups/EquipmentsSetup.h"
#include "Scripts/Setups/FireballSkinsSetup.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Setups/GlobalMapSceneConfig.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Setups/NecklaceSetup.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Setups/PrizesSetup.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Setups/StaffsSetup.h"
#include "Scripts/Setups/TapsUpgradeSetup.h"
#include "Scripts/Utils/ResourcesSaver.h"
#include "Templates/TutorialTemplates.h"

namespace Scenes
{
namespace
{
/// Errors the player must see (a damaged save, a configuration error): one line over the loader scene.
std::vector<std::string>& PlayerErrors()
{
    // Created on first use and shared by the config loader, the asset check and the error line,
    // which empties it after reading.
    static std::vector<std::string> errors;
    return errors;
}

/// Shows the player's errors once the store has opened (the store opens when the scene's objects are created).
class PlayerErrorLine : public Engine::Behaviour
{
public:
    // Keeps references, not copies, so both must outlive this component: the store lives on the
    // kept "Context" object, and the text is a child of the object this sits on.
    PlayerErrorLine(const CodeBase::ApplicationLibrary::Data::DataHelper& store, Engine::Ui::Text& text)
        : _store(store), _text(text)
    {
    }

protected:
    void OnBegin() override
    {
        // The store's problem comes first, then the queued errors. The separator is skipped while
        // the line is still empty, so no store problem with errors "a" and "b" gives "a  |  b",
        // without a leading bar.
        std::string line = _store.openProblem();
        for (const auto& error : PlayerErrors())
            line += (line.empty() ? "" : "  |  ") + error;
        // Without this the static list would keep its messages, and building the scene again would
        // show them a second time.
        PlayerErrors().clear();
        _text.SetText(line);
        // With nothing to report the whole object goes off, so its dark red backing disappears
        // along with the text.
        gameObject().SetActive(!line.empty());
    }

private:
    const CodeBase::ApplicationLibrary::Data::DataHelper& _store;
    Engine::Ui::Text& _text;
};

/// One flying fear: the picture sits on a child, so the turn aims from the picture's place.
Engine::Template FearTemplate()
{
    // The template holds a builder: the lambda makes the picture as a child of the given root,
    // while the flight goes on the root and gets a reference to that child.
    return Engine::Template{"LoaderFear", [](Engine::GameObject& root) {
                                auto& picture = root.scene()->CreateObject("Fear", &root);
                                picture.transform().SetLocalPosition({0.0f, 0.05f, 0.0f});
                                auto& sprite = picture.AddComponent<Engine::SpriteRenderer>();
                                sprite.SetSprite("icon_fear");
                                sprite.SetSortingOrder(5);
                                picture.transform().SetLocalScale({0.45f, 0.45f, 1.0f});
                                auto& flight = root.AddComponent<LoaderMoveToHandFear>();
                                flight._fear = Engine::Ref<Engine::GameObject>(&picture);
                            }};
}

/// The fears flying to the hand, the version labels and the blinking sound hint.
void BuildLoadingScreen(Engine::Scene& scene, Engine::GameObject& canvas)
{
    auto& hand = scene.CreateObject("FearEndPoint");
    hand.transform().SetPosition({0.0f, -2.2f, 0.0f});
    hand.transform().SetLocalScale({1.3f, 1.3f, 1.0f});
    auto& handSprite = hand.AddComponent<Engine::SpriteRenderer>();
    handSprite.SetSprite("hand");
    handSprite.SetSortingOrder(6);

    // The hand has to exist by now, since the controller is given it as the end point of the
    // flights, along with the template and the start points.
    auto& loader = scene.CreateObject("LoaderSceneController").AddComponent<LoaderSceneController>();
    loader._fearEndPoint = Engine::Ref<Engine::GameObject>(&hand);
    loader._objFear = FearTemplate();
    // The last point is never drawn (the spawn range excludes it); it stays as the scene data has it.
    const Engine::Vector3 starts[] = {
        {-3.0f, 5.4f, 0.0f}, {-1.0f, 6.0f, 0.0f}, {1.0f, 6.0f, 0.0f}, {3.0f, 5.4f, 0.0f}, {0.0f, -6.8f, 0.0f}};
    // Serves only to number the object names, FearStartPoint0 to FearStartPoint4, in the order the
    // points are added to the controller's list.
    int index = 0;
    for (const auto& position : starts)
    {
        auto& point = scene.CreateObject("FearStartPoint" + std::to_string(index++));
        point.transform().SetPosition(position);
        loader._fearStartPoint.emplace_back(&point);
    }

    auto& versionObject = scene.CreateObject("AppVersion");
    versionObject.transform().SetPosition({0.0f, -4.6f, 0.0f});
    auto& version = versionObject.AddComponent<Engine::WorldText>();
    version.SetFontSize(0.24f);
    version.SetColor({0.7f, 0.68f, 0.85f, 1.0f});
    version.SetSortingOrder(2);
    loader._appVersionText = Engine::Ref<Engine::WorldText>(&version);

    // Anchored along the bottom edge at full width; the -80 makes it 80 units narrower than the
    // canvas, so a canvas 720 wide gives a hint 640 wide.
    auto& hint = MakeRect(canvas, "SoundOnHint", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 150.0f}, {-80.0f, 60.0f});
    auto& hintGroup = hint.AddComponent<Engine::Ui::CanvasGroup>();
    AddText(hint, "\xE2\x99\xAA Turn the sound on", 32.0f, {0.95f, 0.9f, 0.6f, 1.0f});
    // The controller gets the group rather than the text, so a change of its alpha covers the
    // whole hint.
    loader._soundOnCanvasGroup = Engine::Ref<Engine::Ui::CanvasGroup>(&hintGroup);

    auto& label = MakeRect(canvas, "GameVersion", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 60.0f}, {-80.0f, 60.0f});
    auto& labelText = AddText(label, "", 28.0f, {0.85f, 0.82f, 1.0f, 1.0f});
    label.AddComponent<LoaderGameVersionController>()._txt = Engine::Ref<Engine::Ui::Text>(&labelText);
}

// Lays out the camera, pools, loading canvas and a separate canvas for errors. It takes the store
// only to pass it on to the error line, which reads it when it begins, not here.
void BuildLoaderScreen(Engine::Scene& scene, const CodeBase::ApplicationLibrary::Data::DataHelper& store)
{
    const Engine::Color night{0.06f, 0.05f, 0.12f, 1.0f};
    MakeMainCamera(scene, night);
    scene.CreateObject("GamePauseController").AddComponent<GamePauseController>();
    MakeScenePools(scene);
    auto& canvas = MakeCanvas(scene, "LoaderCanvas", "UIScene", 0);
    auto& name = MakeRect(canvas, "SceneName", {0.0f, 0.5f}, {1.0f, 0.5f}, {}, {-80.0f, 120.0f});
    AddText(name, scene.name(), 48.0f, {0.85f, 0.82f, 1.0f, 1.0f});
    BuildLoadingScreen(scene, canvas);

    auto& errorCanvas = MakeCanvas(scene, "ErrorCanvas", "Overlay", 100);
    auto& errorLine = MakeRect(errorCanvas, "ErrorLine", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -70.0f}, {-40.0f, 100.0f});
    AddImage(errorLine, "", {0.35f, 0.0f, 0.05f, 0.85f});
    auto& errorText = MakeFullRect(errorLine, "ErrorText");
    auto& text = AddText(errorText, "", 26.0f, {1.0f, 0.9f, 0.9f, 1.0f});
    // The joined line can grow long, so the font may shrink from 26 down to 12 to fit the bar.
    text.SetAutoSize(true);
    text.SetFontSizeMin(12.0f);
    text.SetFontSizeMax(26.0f);
    // It sits on the bar and not on the text, because switching off its own object has to hide
    // both.
    errorLine.AddComponent<PlayerErrorLine>(store, text);
}

/// The asset over its class defaults; a broken asset is reported and the defaults are used.
template <class T, class Loader> std::shared_ptr<T> LoadConfig(Loader load)
{
    // The result is never null, so callers dereference it without a check. Only exceptions derived
    // from std::exception are turned into defaults; others pass through to the caller.
    try
    {
        return std::make_shared<T>(load());
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error(std::string("[Context] ") + e.what() + " (using the built-in values)");
        // The log is for developers; this copy is for the player and must be queued before the
        // error line begins.
        PlayerErrors().push_back(e.what());
        return std::make_shared<T>();
    }
}

// Shorthand for types whose static Load() takes no arguments. Types that need other setups to
// load, such as the prizes, pass their own loader to the overload above.
template <class T> std::shared_ptr<T> LoadConfig()
{
    return LoadConfig<T>([] { return T::Load(); });
}
} // namespace

void BuildLoaderScene(Engine::Scene& scene)
{
    namespace Data = CodeBase::ApplicationLibrary::Data;
    namespace Common = CodeBase::ApplicationLibrary::Common;

    auto& object = scene.CreateObject("Context");
    // The services below are components of this object, so they stay alive when another scene is
    // loaded; the bar, the canvases and the other objects here are not marked this way.
    Engine::KeepAcrossLoads(object);

    Core::Context::References refs;
    refs.dataHelper = &object.AddComponent<Data::DataHelper>();
    // Saved because refs is moved into the context before the screen, which needs the store, is
    // built.
    auto* refsDataHelper = refs.dataHelper;
    refs.delayedCallback = &object.AddComponent<Common::DelayedCallback>();
    refs.audioController = &object.AddComponent<AudioController>();
    refs.adsHelper = &object.AddComponent<AdsHelper>();
    // This setup is read for one field and not stored in refs. A broken file still gives a key,
    // the one from the class defaults.
    refs.adsHelper->SetApplicationKey(LoadConfig<AdsSetup>()->androidAppKey);
    refs.analyticsHelper = &object.AddComponent<AnalyticsHelper>();
    refs.bootstrapper = &object.AddComponent<Assets::Scripts::Bootstrapper>();
    refs.animationSource = &object.AddComponent<AnimationSource>();
    refs.gameInputController = &object.AddComponent<Assets::Scripts::GameInputController>();
    // This component and the next two are not entered in refs; they are only attached, so that
    // they live as long as the object.
    object.AddComponent<CountdownContainer>();
    object.AddComponent<AdsTimerController>();
    object.AddComponent<Utils::ResourcesSaver>();
    auto& tutorial = object.AddComponent<GameTutorial::TutorialController>();
    tutorial._tutorHandOriginal = Templates::TutorHandTemplate();
    tutorial._tutorArrowOriginal = Templates::TutorArrowTemplate();
    tutorial._tutorBlackoutOriginal = Templates::TutorBlackoutTemplate();
    tutorial._tutorHelperOriginal = Templates::TutorHelperTemplate();

    refs.setupGlobalConfig = LoadConfig<Setups::GlobalConfig>();
    refs.globalMapSceneConfig = LoadConfig<Setups::GlobalMapSceneConfig>();
    refs.playerAttackSetup = LoadConfig<Setups::PlayerAttackSetup>();
    refs.comicsSetup = LoadConfig<Setups::ComicsSetup>();
    refs.skillsSetup = LoadConfig<Setups::SkillsSetup>();
    refs.interstitialSetup = LoadConfig<InterstitialSetup>();
    refs.upgradesMapSetup = LoadConfig<GameUpgradesMap::UpgradesMapSetup>();
    refs.tapsUpgradeSetup = LoadConfig<Setups::TapsUpgradeSetup>();
    refs.fireballSkinsSetup = LoadConfig<Setups::FireballSkinsSetup>();
    refs.kingdomConfigs = LoadConfig<Setups::KingdomConfigs>();
    refs.canvasLoader = std::make_shared<Engine::Template>(CanvasLoaderController::MakeTemplate());

    // The start-up loader's bar: a world-space sprite whose drawn width grows to 3.7 units.
    auto& barBack = scene.CreateObject("LoadingBarBack");
    barBack.transform().SetLocalPosition({0.0f, -4.0f, 0.0f});
    auto& back = barBack.AddComponent<Engine::SpriteRenderer>();
    back.SetSprite("ui_bar_back");
    back.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    back.SetSize({3.9f, 0.32f});
    auto& barFill = scene.CreateObject("LoadingBar");
    // The fill starts at -1.85, and at its full width of 3.7 it ends at 1.85. The back is 3.9
    // wide, which leaves 0.1 at each end.
    barFill.transform().SetLocalPosition({-1.85f, -4.0f, 0.0f});
    auto& fill = barFill.AddComponent<Engine::SpriteRenderer>();
    fill.SetSprite("ui_bar_fill_left");
    fill.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    // Starts at zero width, so the bar is empty until the bootstrapper, which is given this sprite
    // below, widens it.
    fill.SetSize({0.0f, 0.2f});
    fill.SetSortingOrder(1);
    refs.bootstrapper->SetLoadingProgressView(&fill);
    // The three item catalogues come before the prizes, whose loader dereferences them. If one is
    // broken, its defaults are used here, so a prize naming an item found only in the broken file
    // can be refused too.
    auto staffs = LoadConfig<Setups::StaffsSetup>();
    auto necklaces = LoadConfig<Setups::NecklaceSetup>();
    auto catchers = LoadConfig<Setups::CatcherSetup>();
    // A prize naming an item no catalogue holds is refused (no prizes then; the level end logs the missing row).
    refs.prizesSetup =
        LoadConfig<Setups::PrizesSetup>([&] { return Setups::PrizesSetup::Load(*staffs, *necklaces, *catchers); });
    // The item and skill assets are checked against each other and against the spirit's skins.
    auto& skinCheck = scene.CreateObject("SkinCheck");
    // A temporary skeleton, made only so that the check can ask which skins the spirit has.
    auto& spirit = skinCheck.AddComponent<Engine::SkeletonView>();
    spirit.SetSkeleton("spirit");
    // The skin test captures the view by reference, so the object must stay until the check has
    // run. The equipments setup is loaded just for this call and kept nowhere.
    for (const std::string& problem : Setups::EquipmentAssetsCheck::Problems(
             {*staffs, *necklaces, *catchers, *LoadConfig<Setups::EquipmentsSetup>(), *refs.skillsSetup, "spirit",
              [&spirit](const std::string& skin) { return spirit.HasSkin(skin); }}))
    {
        Engine::Log::Error("[Context] " + problem);
        // A problem found here is only reported; the start-up goes on with the setups as loaded.
        PlayerErrors().push_back(problem);
    }
    Engine::Destroy(&skinCheck);
    // These catalogues reach the bootstrapper directly and not through refs, and the call uses
    // refs.bootstrapper, so it has to come before the move below.
    refs.bootstrapper->SetEquipmentSetups(staffs, necklaces, catchers);

    auto& context = object.AddComponent<Core::Context>();
    // From here on refs must not be read; a new service or setup has to be entered above this
    // line.
    context.SetReferences(std::move(refs));

    BuildLoaderScreen(scene, *refsDataHelper);
}
} // namespace Scenes
