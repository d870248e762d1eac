#pragma once
// The dialogs that can be opened by address: an entry per dialog type and the template it is loaded from. The
// asset is assets/config/LinkedDialogSetup.json; the templates are registered by name in code.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ApplicationLibrary/Dialogs/DialogType.h"
#include "Engine/ConfigAsset.h"
#include "Engine/Scene.h"

class LinkedDialogSetup : public Engine::ConfigAsset
{
public:
    struct Entry
    {
        DialogType Type = DialogType::NONE;
        Engine::TemplateRef Dialog;
        void Read(Engine::ConfigReader& reader);
    };

    static constexpr std::string_view AssetPath = "config/LinkedDialogSetup.json";

    /// The asset over the class defaults (no entries). A malformed file or field throws Engine::ConfigError.
    static LinkedDialogSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    /// The template reference of the first entry of that type; null when there is none.
    const Engine::TemplateRef* GetDialog(DialogType type) const;

    /// Makes a template loadable under its name.
    void RegisterTemplate(Engine::Template dialogTemplate);
    /// The registered template of that name; null when none is.
    const Engine::Template* LoadTemplate(const Engine::TemplateRef& reference) const;

    std::vector<Entry> _entries;

private:
    std::map<std::string, Engine::Template, std::less<>> _templates;
};
