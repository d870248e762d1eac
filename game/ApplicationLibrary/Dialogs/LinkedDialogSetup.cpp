/*
 * Holds a lookup from dialog type to template name, read from the asset, and a second one from
 * name to template, filled by code. A caller passes the reference from GetDialog on to
 * LoadTemplate.
 */
#include "ApplicationLibrary/Dialogs/LinkedDialogSetup.h"

void LinkedDialogSetup::Entry::Read(Engine::ConfigReader& reader)
{
    reader.Field("Type", Type).Field("Dialog", Dialog);
}

LinkedDialogSetup LinkedDialogSetup::Load()
{
    LinkedDialogSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void LinkedDialogSetup::Read(Engine::ConfigReader& reader) { reader.Field("_entries", _entries); }

const Engine::TemplateRef* LinkedDialogSetup::GetDialog(DialogType type) const
{
    for (const Entry& entry : _entries)
        if (entry.Type == type)
            return &entry.Dialog;
    return nullptr;
}

void LinkedDialogSetup::RegisterTemplate(Engine::Template dialogTemplate)
{
    std::string name = dialogTemplate.name;
    // Registering a name again replaces the earlier template.
    _templates[name] = std::move(dialogTemplate);
}

const Engine::Template* LinkedDialogSetup::LoadTemplate(const Engine::TemplateRef& reference) const
{
    auto found = _templates.find(reference.name);
    // A template registered empty counts as missing, so callers test only for null.
    return found == _templates.end() || !found->second ? nullptr : &found->second;
}
