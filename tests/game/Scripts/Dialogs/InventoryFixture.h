#pragma once
// A scene with the dialog container on the test's store: the shipped equipment catalogues and skill tables, the
// three skills opened on an upgrades map of the test's own, the perk texts, and an offscreen picture on demand.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../Utils/CityStateFixture.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Dialogs/DialogsContainer.h"
#include "ApplicationLibrary/View/UISpriteContainer.h"
#include "Engine/GameObject.h"
#include "Engine/PaintSurface.h"
#include "Engine/Scene.h"
#include "OpenedSkillsMap.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Dialogs/DialogTemplates.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Setups/CatcherSetup.h"
#include "Scripts/Setups/NecklaceSetup.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Setups/StaffsSetup.h"
#include "Scripts/Utils/EquipmentUtils.h"
#include "Scripts/Utils/PerkUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SkillUtils.h"

namespace GameTests
{
class InventoryFixture : public CityStateFixture
{
protected:
    using Keys = CodeBase::ApplicationLibrary::Common::MessengerKeys;
    using Messenger = CodeBase::ApplicationLibrary::Common::Messenger;

    void SetUp() override
    {
        CityStateFixture::SetUp();
        Utils::EquipmentUtils::SetStaffsSetup(std::make_shared<Setups::StaffsSetup>(Setups::StaffsSetup::Load()));
        Utils::EquipmentUtils::SetNecklacesSetup(
            std::make_shared<Setups::NecklaceSetup>(Setups::NecklaceSetup::Load()));
        Utils::EquipmentUtils::SetCatcherSetup(std::make_shared<Setups::CatcherSetup>(Setups::CatcherSetup::Load()));
        Utils::EquipmentUtils::Initialize();
        Utils::PerkUtils::Initialize();
        skills = Setups::SkillsSetup::Load();
        Utils::SkillUtils::SetSkillsSetup(&skills);
        Utils::SkillUtils::SetUpgradesMapSetup(&map);
        SetMap({{{CITIES::CITY_1_1}}});
        Start();
    }
    void TearDown() override
    {
        Utils::SkillUtils::SetSkillsSetup(nullptr);
        Utils::SkillUtils::SetUpgradesMapSetup(nullptr);
        CityStateFixture::TearDown();
    }
    /// Opens FOG, SPOOKY_PARTY and HAND on the test's upgrades map, then loads the skills.
    void OpenSkills()
    {
        map = OpenedSkillsMap();
        map.Initialize(store);
        Utils::SkillUtils::Initialize();
    }
    /// A scene with only the dialogs canvas.
    DialogsContainer& OpenDialogsScene()
    {
        LoadTestScene([](Engine::Scene& scene) {
            Scenes::MakeMainCamera(scene, {0.05f, 0.04f, 0.1f, 1.0f});
            Scenes::MakeScenePools(scene);
            UISpriteContainer::Place(scene);
            Dialogs::AddDialogsCanvas(scene);
        });
        return *Engine::Scenes().activeScene()->FindComponent<DialogsContainer>();
    }
    DialogsContainer* CanvasDialogs() { return Engine::Scenes().activeScene()->FindComponent<DialogsContainer>(); }
    template <class T> T* Find() { return Engine::Scenes().activeScene()->FindComponent<T>(); }
    template <class T> std::vector<T*> FindAll() { return Engine::Scenes().activeScene()->FindComponents<T>(true); }
    /// Switches to the offscreen picture and draws a frame; the surface to read (bottom-left origin).
    Engine::IPaintSurface* Picture(const std::string& file)
    {
        auto backend = Engine::CreateOffscreenBackend(720, 1280);
        if (!backend)
            return nullptr;
        Engine::IPaintSurface* surface = Engine::PaintSurfaceOf(*backend);
        app().SetRenderBackend(std::move(backend));
        app().RunFrame();
        app().renderBackend()->SaveScreenshot((_dir / file).string());
        if (const char* keep = std::getenv("NIGHTHAUNT_KEEP_SHOTS"))
            app().renderBackend()->SaveScreenshot(std::string(keep) + "/" + file);
        return surface;
    }
    static float Brightness(Engine::Color c) { return c.r + c.g + c.b; }

    Setups::SkillsSetup skills;
    GameUpgradesMap::UpgradesMapSetup map;
};
} // namespace GameTests
