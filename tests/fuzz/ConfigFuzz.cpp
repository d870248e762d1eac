// The configuration loader over any text, read into every shipped configuration asset type. Only
// configuration errors (which name the file and field) may come out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ApplicationLibrary/Dialogs/LinkedDialogSetup.h"
#include "ApplicationLibrary/Service/AnimatingPrefabs.h"
#include "ApplicationLibrary/View/UISpriteContainerSetup.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Log.h"
#include "Scripts/Ads/AdsSetup.h"
#include "Scripts/Ads/InterstitialSetup.h"
#include "Scripts/City/CityTemplates.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Setups/BuildConfig.h"
#include "Scripts/Setups/BuildingWindowsConfig.h"
#include "Scripts/Setups/CatcherSetup.h"
#include "Scripts/Setups/CitiesSetup.h"
#include "Scripts/Setups/ComicsSetup.h"
#include "Scripts/Setups/EquipmentsSetup.h"
#include "Scripts/Setups/FearsSetup.h"
#include "Scripts/Setups/FireballSkinsSetup.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Setups/GlobalMapSceneConfig.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Setups/MasterSoundsSetup.h"
#include "Scripts/Setups/NecklaceSetup.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Setups/PrizesSetup.h"
#include "Scripts/Setups/SettingsLinksSetup.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Setups/StaffsSetup.h"
#include "Scripts/Setups/TapsUpgradeSetup.h"
#include "Scripts/Setups/UIMiniIconsSetup.h"
#include "Scripts/Setups/UpgradeSpriteContainerSetup.h"

namespace
{
// A fresh asset is made for each call, so fields filled from one input can't carry over into the
// next. A ConfigError is the allowed way to refuse a document and is dropped here. Another
// exception passes through this function and LLVMFuzzerTestOneInput, which ends the run as a
// finding.
template <class T> void ReadInto(const nlohmann::json& document)
{
    T asset;
    try
    {
        Engine::ConfigLoader::FromJson(document, "fuzz.json", asset);
    }
    catch (const Engine::ConfigError&)
    {
    }
}

// The comma fold calls ReadInto once for each type, in list order. Because each call has its own
// catch, a type that refuses the document doesn't keep the later ones from reading it.
template <class... T> void ReadIntoEach(const nlohmann::json& document) { (ReadInto<T>(document), ...); }
} // namespace

// libFuzzer calls this once, before the first input, so the log echo is already off when inputs
// start to arrive.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nlohmann::json document;
    try
    {
        // The input bytes have no terminating zero and may hold zeros inside, so the view must
        // carry the size.
        document =
            Engine::ConfigLoader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    }
    catch (const Engine::ConfigError&)
    {
        // Text that doesn't parse ends here, before the asset types see it. Zero is the normal
        // result for libFuzzer; -1 would keep the input out of its corpus.
        return 0;
    }
    // The document is parsed once and passed by const reference, so the types all read the same
    // content. A new asset type is fuzzed only once it is added to this list.
    ReadIntoEach<LinkedDialogSetup, AnimatingPrefabs, UISpriteContainerSetup, AdsSetup, InterstitialSetup,
                 City::CityTemplates, GameUpgradesMap::UpgradesMapSetup, Setups::BuildConfig,
                 Setups::BuildingWindowsConfig, Setups::CatcherSetup, Setups::CitiesSetup, Setups::ComicsSetup,
                 Setups::EquipmentsSetup, Setups::FearsSetup, Setups::FireballSkinsSetup, Setups::GlobalConfig,
                 Setups::GlobalMapSceneConfig, Setups::KingdomConfigs, Setups::MasterSoundsSetup, Setups::NecklaceSetup,
                 Setups::PlayerAttackSetup, Setups::PrizesSetup, Setups::SettingsLinksSetup, Setups::SkillsSetup,
                 Setups::StaffsSetup, Setups::TapsUpgradeSetup, Setups::UIMiniIconsSetup, UpgradeSpriteContainerSetup>(
        document);
    return 0;
}
