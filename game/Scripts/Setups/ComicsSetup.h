#pragma once
// The comic shown when a creature is caught.
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Scripts/Entities/CREATURES.h"

namespace Setups
{
class ComicsSetup : public Engine::ConfigAsset
{
public:
    struct Comix
    {
        CREATURES creature = CREATURES::NONE;
        /// The comic's template.
        Engine::TemplateRef obj;

        void Read(Engine::ConfigReader& reader);
    };

    /// Scene tag of the canvas under which the hall places a comic.
    static constexpr std::string_view CanvasComicsTag = "CanvasComics";
    static constexpr std::string_view AssetPath = "config/ComicsSetup.json";

    static ComicsSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    /// The template of the first entry of that creature; when none matches or its template is empty, the first
    /// entry's template; empty when the list is.
    Engine::TemplateRef GetComix(CREATURES creature) const;

    std::vector<Comix> _comix;
};
} // namespace Setups
