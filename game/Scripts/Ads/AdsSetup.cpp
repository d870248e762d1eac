/*
 * Fills a fresh setup from its asset and returns it by value.
 */
#include "Scripts/Ads/AdsSetup.h"

AdsSetup AdsSetup::Load()
{
    AdsSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void AdsSetup::Read(Engine::ConfigReader& reader) { reader.Field("androidAppKey", androidAppKey); }
