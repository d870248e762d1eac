/*
 * Builds the tutorial's object trees: the pointing hand and arrow, the blackout with its hole, the
 * help panel, and four story dialogs with small animated scenes. Each public function returns a
 * template that pairs a name with a lambda, and the lambda fills the root it is given. The hand,
 * arrow and blackout first make the root a canvas of its own, then add a pointer child that a
 * screen anchor moves. The story dialogs add their dialog component, let BuildStory make the
 * common frame, then put a view component on the stage and store the scene's pieces in its fields.
 * Movement is left to those components, apart from the arrow's bobbing.
 */
#include "Templates/TutorialTemplates.h"

#include <string>

#include "ApplicationLibrary/Canvas/CanvasResizer.h"
#include "Engine/EventSystem.h"
#include "Engine/FrameAnimator.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Dialogs/DialogTutorHuman.h"
#include "Scripts/Dialogs/DialogTutorShaman.h"
#include "Scripts/Dialogs/DialogTutorSunrise.h"
#include "Scripts/Dialogs/DialogTutorTower.h"
#include "Scripts/GameTutorial/TutorBlackout.h"
#include "Scripts/GameTutorial/TutorHand.h"
#include "Scripts/GameTutorial/TutorHelper.h"
#include "Scripts/GameTutorial/TutorHumanPlayableView.h"
#include "Scripts/GameTutorial/TutorScreenAnchor.h"
#include "Scripts/GameTutorial/TutorShamanPlayableView.h"
#include "Scripts/GameTutorial/TutorSunrisePlayableView.h"
#include "Scripts/GameTutorial/TutorTowerPlayableView.h"
#include "Scripts/UI/CanvasSortingLayerFix.h"
#include "Templates/GenericDialogTemplates.h"

namespace Templates
{
using Engine::Color;
using Engine::GameObject;
using Scenes::AddImage;
using Scenes::AddText;
using Scenes::MakeFullRect;
using Scenes::MakeRect;

namespace
{
/// A screen canvas of its own (720 x 1280 reference) on the template's root, sorted where the tutorial says.
void MakeOverlay(GameObject& root, int order, bool catchesInput)
{
    // Must run before code that looks up the root's Canvas, as the hand and arrow do. The order
    // sets what covers what: hand and arrow use 7010 and so draw above the blackout at 7000.
    root.SetLayer(Engine::Layers::UI);
    Engine::Ui::CanvasDef def;
    def.sortingLayerName = "UIDialogs";
    def.sortingOrder = order;
    root.AddComponent<Engine::Ui::Canvas>(def);
    root.AddComponent<Engine::Ui::CanvasScaler>();
    root.AddComponent<CodeBase::ApplicationLibrary::ScreenFitting::CanvasResizer>();
    // Without a raycaster the canvas takes no touches, so the hand and arrow leave the controls
    // they point at usable.
    if (catchesInput)
        root.AddComponent<Engine::GraphicRaycaster>();
}

/// A centred element that the screen anchor moves over the pointer's target.
GameObject& MakePointerRoot(GameObject& root, float size)
{
    // The anchor component sits on the root but moves only this child, so the root can stay the
    // full-screen canvas. Art parented to the returned object is placed relative to the target: an
    // offset of {0, 0} lies right on it.
    GameObject& moved = MakeRect(root, "Pointer", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {size, size});
    auto& anchor = root.AddComponent<GameTutorial::TutorScreenAnchor>();
    anchor._moved = moved.GetComponent<Engine::Ui::RectTransform>();
    return moved;
}

// Decorative image that ignores raycasts. Code that needs to catch touches should use AddImage
// directly, as the blackout's Awaiter does.
Engine::Ui::Image& Picture(GameObject& parent, const std::string& name, const std::string& sprite, Engine::Vector2 at,
                           Engine::Vector2 size, Color color = Color::white())
{
    GameObject& object = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    auto& image = AddImage(object, sprite, color);
    image.SetRaycastTarget(false);
    return image;
}
} // namespace

Engine::Template TutorHandTemplate()
{
    return Engine::Template{
        "TutorHand", [](GameObject& root) {
            MakeOverlay(root, 7010, false);
            GameObject& pointer = MakePointerRoot(root, 120.0f);
            auto& group = pointer.AddComponent<Engine::Ui::CanvasGroup>();
            // Starts invisible. One alpha on the group covers both ripple and hand, and the
            // TutorHand component gets the group to fade them together.
            group.SetAlpha(0.0f);
            group.SetBlocksRaycasts(false);
            Picture(pointer, "Ripple", "tutor_hand_ripple", {}, {96.0f, 96.0f});
            // The finger's tip rests on the target; the hand hangs below and to the right.
            GameObject& visual = Picture(pointer, "Hand", "tutor_hand", {28.0f, -40.0f}, {120.0f, 120.0f}).gameObject();
            auto& animator = root.AddComponent<Engine::FrameAnimator>();
            animator.SetController("tutor_hand");
            auto& hand = root.AddComponent<GameTutorial::TutorHand>();
            hand._animator = &animator;
            // This is the canvas MakeOverlay added, so the lookup depends on that call having come
            // first.
            hand._sortingGroup = root.GetComponent<Engine::Ui::Canvas>();
            hand._visual = &visual;
            hand._group = &group;
        }};
}

Engine::Template TutorArrowTemplate()
{
    return Engine::Template{
        "TutorArrow", [](GameObject& root) {
            MakeOverlay(root, 7010, false);
            GameObject& pointer = MakePointerRoot(root, 100.0f);
            // The arrow points down at the target from above and bobs.
            GameObject& bob = MakeRect(pointer, "Bob", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 80.0f}, {100.0f, 100.0f});
            // The picture hangs on Bob, not on the pointer itself: the anchor moves the pointer
            // while the tween moves Bob, so the two never write the same transform.
            Picture(bob, "Arrow", "tutor_arrow", {}, {100.0f, 100.0f});
            // The fix is given the same layer name that MakeOverlay set; change both together.
            auto& fix = root.AddComponent<CanvasSortingLayerFix>();
            fix._canvas = root.GetComponent<Engine::Ui::Canvas>();
            fix._sortingLayerName = "UIDialogs";
            // Moves Bob between y 80 and 110, half a second each way, without end. With a 100 px
            // picture the arrow's lower edge swings between 30 and 60 units above the target.
            Engine::Tweens::LocalMoveY(bob.transform(), 110.0f, 0.5f)
                .SetLoops(-1, Engine::LoopType::Yoyo)
                .SetEase(Engine::Ease::InOutSine)
                .SetUpdate(true);
        }};
}

Engine::Template TutorBlackoutTemplate()
{
    return Engine::Template{"TutorBlackout", [](GameObject& root) {
                                // The blackout is the one overlay here that asks for a raycaster,
                                // which its Awaiter needs in order to catch touches.
                                MakeOverlay(root, 7000, true);
                                auto& blackout = root.AddComponent<GameTutorial::TutorBlackout>();
                                GameObject& hole = MakePointerRoot(root, 160.0f);
                                const Color dark{0.02f, 0.01f, 0.05f, 1.0f};
                                auto& ring = Picture(hole, "Hole", "tutor_blackout_hole", {}, {160.0f, 160.0f}, dark);
                                // The ring goes in before the bands, so _spriteRenderer holds
                                // ring, Top, Bottom, Left, Right, while _bands holds only the four
                                // bands. Entry i of _bands is therefore entry i + 1 here; keep the
                                // order when adding pieces.
                                blackout._spriteRenderer.emplace_back(&ring);
                                // Four dark bands fill the screen around the hole; the blackout fits them to its place.
                                for (const char* name : {"Top", "Bottom", "Left", "Right"})
                                {
                                    // Bands start with zero size and cover nothing until they are
                                    // fitted. They use the ring's dark colour so that no seam
                                    // shows where they meet it, and they hang on the root so that
                                    // moving the hole does not drag them along.
                                    auto& band = Picture(root, name, "white", {}, {0.0f, 0.0f}, dark);
                                    blackout._spriteRenderer.emplace_back(&band);
                                    blackout._bands.emplace_back(
                                        band.gameObject().GetComponent<Engine::Ui::RectTransform>());
                                }
                                blackout._hole = &hole;
                                // Until the step shows, an invisible full-screen catcher takes every touch.
                                GameObject& awaiter = MakeFullRect(root, "Awaiter");
                                // Added with AddImage and not Picture, because Picture would
                                // switch off the raycasts this object exists to take. Alpha 0
                                // hides it without stopping it from being hit.
                                AddImage(awaiter, "white", Color{0.0f, 0.0f, 0.0f, 0.0f});
                                // Starts inactive and so blocks nothing until it is switched on
                                // through _awaiterCollider.
                                awaiter.SetActive(false);
                                blackout._awaiterCollider = &awaiter;
                            }};
}

Engine::Template TutorHelperTemplate()
{
    return Engine::Template{
        "TutorHelper", [](GameObject& root) {
            // Unlike the overlays, this root gets no canvas, so it has to be placed under an
            // existing one to be drawn.
            root.SetLayer(Engine::Layers::UI);
            Engine::Ui::RectTransformDef rect;
            // Both anchors sit at the middle of the parent's top edge, so the panel keeps its 250
            // unit distance from the top on screens of differing height.
            rect.anchorMin = {0.5f, 1.0f};
            rect.anchorMax = {0.5f, 1.0f};
            rect.anchoredPosition = {0.0f, -250.0f};
            rect.sizeDelta = {620.0f, 170.0f};
            root.AddComponent<Engine::Ui::RectTransform>(rect);
            auto& panel = AddImage(root, "tutor_helper_panel", Color::white());
            panel.SetType(Engine::Ui::ImageType::Sliced);
            panel.SetRaycastTarget(false);
            // Stretched over the panel with the size reduced by 60 and 40, which leaves margins of
            // 30 at the sides and 20 above and below: a 560 x 130 text area.
            GameObject& label = MakeRect(root, "Text", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-60.0f, -40.0f});
            auto& text = AddText(label, "", 30.0f, Color{1.0f, 0.97f, 0.88f, 1.0f});
            text.SetRaycastTarget(false);
            auto& helper = root.AddComponent<GameTutorial::TutorHelper>();
            helper._helpDescriptionText = &text;
        }};
}

namespace
{
const Color NightSky{0.09f, 0.07f, 0.2f, 1.0f};

/// The parts every story dialog has: the dimmed screen, a 640 x 900 panel, the mini-scene's stage at its top,
/// the page text (32 px) and the next button (220 x 96).
struct StoryParts
{
    // Borrowed pointers, null until BuildStory sets them; the objects belong to the dialog's tree.
    GameObject* stage = nullptr;
    Engine::Ui::Text* text = nullptr;
    Engine::Ui::Button* next = nullptr;
};

// Works for any dialog type with HideArea, _btnNext and _txtTutor fields. The component must
// already be on the root, since those fields are filled here. The caller gets the stage back,
// still empty, to add its scene.
template <class D> StoryParts BuildStory(GameObject& root, D& dialog)
{
    DialogParts::MakeRoot(root);
    GameObject& shade = MakeFullRect(root, "HideArea");
    dialog.HideArea = &AddImage(shade, "white", Color{0.0f, 0.0f, 0.0f, 0.6f});
    GameObject& panel = MakeRect(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {640.0f, 900.0f});
    AddImage(panel, "ui_panel", Color::white()).SetType(Engine::Ui::ImageType::Sliced);
    StoryParts parts;
    // Within the panel's half height of 450 the stage covers y 410 to -110, the text -115 to -305
    // and the button -322 to -418. The gaps are small, so making one taller means moving the
    // others.
    GameObject& stage = MakeRect(panel, "Stage", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 150.0f}, {580.0f, 520.0f});
    AddImage(stage, "white", NightSky).SetRaycastTarget(false);
    parts.stage = &stage;
    parts.text = &DialogParts::AddLabel(panel, "TutorText", "", {0.0f, -210.0f}, {580.0f, 190.0f}, 32.0f, false);
    parts.text->SetColor(Color{1.0f, 0.97f, 0.9f, 1.0f});
    parts.next = &DialogParts::AddLabelledButton(panel, "BtnNext", Engine::Localization::Translate("TUTOR_NEXT"),
                                                 {0.0f, -370.0f}, {220.0f, 96.0f}, "ui_button_green");
    dialog._btnNext = parts.next;
    dialog._txtTutor = parts.text;
    return parts;
}

// Returns the fill image, not the frame. Set the fill amount on the result, but to move or hide
// the whole bar go to its parent, which is the frame.
Engine::Ui::Image& Bar(GameObject& parent, const std::string& name, Engine::Vector2 at, float width, Color fill)
{
    GameObject& back = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {width, 18.0f});
    AddImage(back, "ui_bar_back", Color::white()).SetRaycastTarget(false);
    // Inset by 3 px on each side so the frame stays visible: a bar 120 wide and 18 high gets a
    // fill of 114 x 12.
    GameObject& inner = MakeRect(back, "Fill", {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-6.0f, -6.0f});
    auto& image = AddImage(inner, "white", fill);
    image.SetType(Engine::Ui::ImageType::Filled);
    image.SetFillMethod(Engine::FillMethod::Horizontal);
    image.SetRaycastTarget(false);
    return image;
}

// Picture for callers that need the object itself, to parent things to it, turn it or switch it
// off.
GameObject& Shape(GameObject& parent, const std::string& name, const std::string& sprite, Engine::Vector2 at,
                  Engine::Vector2 size, Color color = Color::white())
{
    return Picture(parent, name, sprite, at, size, color).gameObject();
}

/// A house with two windows.
GameObject& House(GameObject& parent, const std::string& name, Engine::Vector2 at, float size,
                  std::vector<Engine::Ref<Engine::Ui::Image>>* windows)
{
    GameObject& house = Shape(parent, name, "house", at, {size, size});
    for (int i = 0; i < 2; ++i)
    {
        // Window offsets and sizes scale with the house: at size 150 they are 24 px squares at x
        // -27 and 27, y -12. The left one is added first, so it has the lower index.
        auto& window = Picture(house, "Window" + std::to_string(i + 1), "window_lit",
                               {(i == 0 ? -0.18f : 0.18f) * size, -0.08f * size}, {0.16f * size, 0.16f * size});
        // Null means the caller does not need the windows; they are built all the same. Otherwise
        // they are appended, and entries already in the list stay.
        if (windows)
            windows->emplace_back(&window);
    }
    return house;
}
} // namespace

Engine::Template DialogTutorSunriseTemplate()
{
    return Engine::Template{
        "DialogTutorSunrise", [](GameObject& root) {
            // Added before BuildStory, which writes into the dialog's fields.
            auto& dialog = root.AddComponent<Dialogs::DialogTutorSunrise>();
            StoryParts parts = BuildStory(root, dialog);
            GameObject& stage = *parts.stage;
            auto& view = stage.AddComponent<GameTutorial::TutorSunrisePlayableView>();
            Shape(stage, "Sun", "sun", {220.0f, 190.0f}, {90.0f, 90.0f});
            for (int i = 0; i < 3; ++i)
            {
                // Gives x -180, 0 and 180 for the three houses. Each pass adds one entry to
                // buildings and one to housesHP, so the same index means the same house in both.
                const float x = -180.0f + 180.0f * static_cast<float>(i);
                GameObject& house = House(stage, "House" + std::to_string(i + 1), {x, 40.0f}, 150.0f, nullptr);
                view.buildings.emplace_back(house.GetComponent<Engine::Ui::Image>());
                auto& bar =
                    Bar(stage, "HouseHP" + std::to_string(i + 1), {x, 135.0f}, 120.0f, Color{0.86f, 0.2f, 0.25f, 1.0f});
                // The bars start at 0.35, 0.5 and 0.65, so the houses are visibly damaged to
                // different degrees.
                bar.SetFillAmount(0.35f + 0.15f * static_cast<float>(i));
                view.housesHP.emplace_back(&bar);
            }
            GameObject& spirit = Shape(stage, "Spirit", "spirit_body", {0.0f, -160.0f}, {150.0f, 150.0f});
            view.skeletonAnimation = spirit.GetComponent<Engine::Ui::Image>();
            // The gear hangs on the spirit and moves with it. Only the staff is handed to the
            // view; necklace and catcher just go along.
            view.staff = &Picture(spirit, "Staff", "ui_equip_staff_1", {70.0f, 10.0f}, {70.0f, 70.0f});
            Picture(spirit, "Necklace", "ui_equip_necklace_1", {0.0f, -30.0f}, {50.0f, 50.0f});
            Picture(spirit, "Catcher", "ui_equip_catcher_1", {-70.0f, 0.0f}, {60.0f, 60.0f});
            dialog._playableViewController = &view;
        }};
}

Engine::Template DialogTutorTowerTemplate()
{
    return Engine::Template{
        "DialogTutorTower", [](GameObject& root) {
            auto& dialog = root.AddComponent<Dialogs::DialogTutorTower>();
            StoryParts parts = BuildStory(root, dialog);
            GameObject& stage = *parts.stage;
            auto& view = stage.AddComponent<GameTutorial::TutorTowerPlayableView>();
            GameObject& castle = Shape(stage, "Castle", "tutor_castle", {170.0f, 60.0f}, {200.0f, 180.0f});
            view.castle = castle.GetComponent<Engine::Ui::Image>();
            GameObject& tower = Shape(stage, "Tower", "tutor_tower", {-210.0f, 40.0f}, {80.0f, 200.0f});
            view.tower = tower.GetComponent<Engine::Ui::Image>();
            // Windows run from top to bottom at y 20, -15 and -50 relative to the tower, and
            // towerWindows keeps that order.
            for (int i = 0; i < 3; ++i)
                view.towerWindows.emplace_back(&Picture(tower, "TowerWindow" + std::to_string(i + 1), "window_lit",
                                                        {0.0f, 20.0f - 35.0f * static_cast<float>(i)}, {18.0f, 18.0f}));
            // Passing the view's own list makes House append both windows straight to
            // houseWindows.
            GameObject& house = House(stage, "House", {-40.0f, -10.0f}, 150.0f, &view.houseWindows);
            view.house = house.GetComponent<Engine::Ui::Image>();
            // Shares the house's centre and is 40 px larger, so it shows 20 px beyond the house on
            // each side. Being added after the house, it is drawn over it.
            view.shield = &Picture(stage, "Shield", "tutor_shield", {-40.0f, -10.0f}, {190.0f, 190.0f});
            GameObject& beam =
                Shape(stage, "PowerLine", "white", {-125.0f, 60.0f}, {150.0f, 8.0f}, Color{0.5f, 0.85f, 1.0f, 0.8f});
            // The negative angle tilts the beam clockwise, so its left end rises. From the centre
            // at {-125, 60} it runs from about {-195, 86} on the tower to {-55, 34} on the house.
            // Moving either building means placing the beam again.
            beam.transform().SetLocalRotationZ(-20.0f);
            view.powerLine = beam.GetComponent<Engine::Ui::Image>();
            view.houseHP = &Bar(stage, "HouseHP", {-40.0f, 90.0f}, 130.0f, Color{0.86f, 0.2f, 0.25f, 1.0f});
            view.houseHP.Get()->SetFillAmount(1.0f);
            auto& castleBar = Bar(stage, "CastleHP", {170.0f, 170.0f}, 150.0f, Color{0.86f, 0.2f, 0.25f, 1.0f});
            castleBar.SetFillAmount(1.0f);
            // castleBar is the fill image; its parent is the frame. Switching off the parent hides
            // the whole bar, where switching off the fill alone would leave an empty frame on
            // screen.
            castleBar.gameObject().parent()->SetActive(false);
            view.castleHP = &castleBar;
            for (int i = 0; i < 3; ++i)
            {
                GameObject& human = Shape(stage, "BlackHuman" + std::to_string(i + 1), "crowd_black",
                                          {-130.0f, -180.0f}, {40.0f, 60.0f});
                // All three are built at one spot and inactive, so nothing shows until they are
                // switched on through the view's list.
                human.SetActive(false);
                view.blackHumans.emplace_back(&human);
            }
            for (int i = 0; i < 6; ++i)
            {
                // The term i % 3 - 1 gives -1, 0, 1 and then repeats, so the waves stand at x -52,
                // -40 and -28, and waves 4 to 6 share the places of waves 1 to 3.
                GameObject& wave = Shape(stage, "Wave" + std::to_string(i + 1), "wave",
                                         {-40.0f + 12.0f * static_cast<float>(i % 3 - 1), -20.0f}, {60.0f, 60.0f});
                wave.SetActive(false);
                view.waves.emplace_back(&wave);
            }
            // Both hands sit 30 right of and 60 below the centre of the building they point at,
            // the house here and the castle next. Keep that offset if a building moves.
            GameObject& houseHand = Shape(stage, "HouseHand", "tutor_hand", {-10.0f, -70.0f}, {100.0f, 100.0f});
            houseHand.SetActive(false);
            view.houseHand = &houseHand;
            GameObject& castleHand = Shape(stage, "CastleHand", "tutor_hand", {200.0f, 0.0f}, {100.0f, 100.0f});
            castleHand.SetActive(false);
            view.castleHand = &castleHand;
            dialog._playableViewController = &view;
        }};
}

Engine::Template DialogTutorHumanTemplate()
{
    return Engine::Template{
        "DialogTutorHuman", [](GameObject& root) {
            auto& dialog = root.AddComponent<Dialogs::DialogTutorHuman>();
            StoryParts parts = BuildStory(root, dialog);
            GameObject& stage = *parts.stage;
            auto& view = stage.AddComponent<GameTutorial::TutorHumanPlayableView>();
            // The background carries the street; page 2 slides it on.
            GameObject& background =
                MakeRect(stage, "MainBG", {0.5f, 0.5f}, {0.5f, 0.5f}, {-103.0f, 0.0f}, {780.0f, 520.0f});
            // Whatever is parented to this object slides with it: the house, its bar and the two
            // figures. The ghost, skill buttons and finger hang on the stage and stay where they
            // are.
            view.mainBG = &background;
            std::vector<Engine::Ref<Engine::Ui::Image>> windows;
            House(background, "House", {100.0f, 30.0f}, 170.0f, &windows);
            // Indexing is valid because House appends exactly two windows to the empty list, left
            // one first.
            view.Window1 = windows[0];
            view.Window2 = windows[1];
            GameObject& hp =
                MakeRect(background, "SliderHP", {0.5f, 0.5f}, {0.5f, 0.5f}, {100.0f, 140.0f}, {140.0f, 18.0f});
            // The view gets both the holder, which moves or hides the bar as a whole, and the fill
            // image inside it, which shows the value.
            view.SliderHP = &hp;
            view.SliderHPFilling = &Bar(hp, "Bar", {}, 140.0f, Color{0.86f, 0.2f, 0.25f, 1.0f});
            // Positions are relative to the background, itself shifted by -103, so the figures
            // start at stage x -606.5 and -475.1. Both lie well beyond the stage's left edge at
            // -290 and off a 720 px wide screen.
            view.BlackHuman1 = &Shape(background, "BlackHuman1", "crowd_white", {-503.5f, -50.0f}, {44.0f, 66.0f});
            view.BlackHuman2 = &Shape(background, "BlackHuman2", "crowd_white", {-372.1f, -50.0f}, {44.0f, 66.0f});
            GameObject& ghost = Shape(stage, "Ghost", "spirit_body", {-160.0f, 140.0f}, {110.0f, 110.0f});
            view.Ghost = &ghost;
            view.btnSkillFog = &Shape(stage, "BtnSkillFog", "ui_skill_fog", {-90.0f, -185.0f}, {110.0f, 110.0f});
            view.btnSkillSpookyParty =
                &Shape(stage, "BtnSkillSpookyParty", "ui_skill_spooky_party", {90.0f, -185.0f}, {110.0f, 110.0f});
            // Added after the skill buttons so that it is drawn over them. It is left active here,
            // unlike the hands in the tower and shaman scenes.
            view.finger = &Shape(stage, "Finger", "tutor_hand", {120.0f, -230.0f}, {100.0f, 100.0f});
            dialog._playableViewController = &view;
        }};
}

Engine::Template DialogTutorShamanTemplate()
{
    return Engine::Template{
        "DialogTutorShaman", [](GameObject& root) {
            auto& dialog = root.AddComponent<Dialogs::DialogTutorShaman>();
            StoryParts parts = BuildStory(root, dialog);
            GameObject& stage = *parts.stage;
            auto& view = stage.AddComponent<GameTutorial::TutorShamanPlayableView>();
            // A small empty holder below the stage's bottom edge at -260. The moon hangs 420 above
            // it, at stage y 120, so turning the holder would swing the moon along a wide arc.
            GameObject& sky = MakeRect(stage, "Sky", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -300.0f}, {10.0f, 10.0f});
            Shape(sky, "Moon", "moon", {0.0f, 420.0f}, {80.0f, 80.0f});
            view.sky = &sky;
            GameObject& sun = Shape(stage, "TargetSun", "sun", {200.0f, 190.0f}, {90.0f, 90.0f});
            view.targetSun = &sun;
            view.star = &Shape(stage, "Star", "icon_star", {-200.0f, 200.0f}, {50.0f, 50.0f});
            // Plain holder for robe, head and staff, so the figure can be moved as one object.
            GameObject& shaman =
                MakeRect(stage, "Shaman", {0.5f, 0.5f}, {0.5f, 0.5f}, {-60.0f, -110.0f}, {160.0f, 220.0f});
            Shape(shaman, "Robe", "shaman_robe", {0.0f, -30.0f}, {120.0f, 150.0f});
            Shape(shaman, "Head", "shaman_head", {0.0f, 60.0f}, {70.0f, 70.0f});
            Shape(shaman, "Staff", "shaman_staff", {60.0f, 0.0f}, {40.0f, 170.0f});
            view._skeletonGraphic = &shaman;
            // The staff is 170 high and centred at {60, 0}, so its top is at y 85; this point lies
            // 5 above it. As a child of the shaman it follows him.
            view.projectileSpawnPoint =
                &MakeRect(shaman, "ProjectileSpawnPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {60.0f, 90.0f}, {10.0f, 10.0f});
            // Parented to the stage and not to the shaman, so a shot in flight does not move with
            // him. It stays hidden until it is switched on.
            GameObject& shot = Shape(stage, "Projectile", "shaman_sun", {0.0f, 0.0f}, {46.0f, 46.0f});
            shot.SetActive(false);
            view.projectile = &shot;
            GameObject& clock = MakeRect(stage, "Timer", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 225.0f}, {200.0f, 50.0f});
            view._timer = &AddText(clock, "05:50", 34.0f, Color{1.0f, 0.97f, 0.88f, 1.0f});
            // Despite the field's name this is the bar's fill image, not a Slider component;
            // progress is shown by its fill amount.
            view.slider = &Bar(stage, "NightProgress", {0.0f, 185.0f}, 380.0f, Color{0.55f, 0.45f, 0.95f, 1.0f});
            auto& health = Bar(stage, "ShamanHP", {-60.0f, 20.0f}, 140.0f, Color{0.86f, 0.2f, 0.25f, 1.0f});
            health.SetFillAmount(1.0f);
            // Hides the frame together with the fill, as for the castle's bar.
            health.gameObject().parent()->SetActive(false);
            view.healthBar = &health;
            GameObject& pointer = Shape(stage, "Hand", "tutor_hand", {-20.0f, -150.0f}, {100.0f, 100.0f});
            pointer.SetActive(false);
            view.hand = &pointer;
            for (int i = 0; i < 5; ++i)
            {
                // The waves stand 14 px apart at x -88, -74, -60, -46 and -32, with the middle one
                // on the shaman's own centre at {-60, -110}.
                GameObject& wave = Shape(stage, "Wave" + std::to_string(i + 1), "wave",
                                         {-60.0f + 14.0f * static_cast<float>(i - 2), -110.0f}, {60.0f, 60.0f});
                wave.SetActive(false);
                view.waves.emplace_back(&wave);
            }
            dialog._playableViewController = &view;
        }};
}
} // namespace Templates
