#include "Scripts/Dialogs/MapLevelInfoDialog.h"

#include <cstdio>

#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Dialogs/DialogWidgets.h"

namespace Dialogs
{
void MapLevelInfoDialog::OnEnable()
{
    CloseableDialog::OnEnable();
    if (auto* button = DialogWidgets::FindButton(gameObject(), DialogWidgets::OkButton))
        button->onClick.AddListener({this, &MapLevelInfoDialog::OnPlayButtonClick});
}

void MapLevelInfoDialog::OnDisable()
{
    CloseableDialog::OnDisable();
    if (auto* button = DialogWidgets::FindButton(gameObject(), DialogWidgets::OkButton))
        button->onClick.RemoveListener({this, &MapLevelInfoDialog::OnPlayButtonClick});
}

std::string MapLevelInfoDialog::RecordText(int64_t rawRecord)
{
    if (rawRecord <= 0 || rawRecord > 3600)
        return " --:--";
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(rawRecord / 60), static_cast<int>(rawRecord % 60));
    return text;
}

MapLevelInfoDialog& MapLevelInfoDialog::Inflate(CityLevelView* levelView,
                                                std::function<void(CityLevelView*)> playAction, int64_t rawRecord)
{
    _levelView = levelView;
    _playAction = std::move(playAction);
    if (auto* text = DialogWidgets::FindText(gameObject(), DialogWidgets::Value))
        text->SetText(RecordText(rawRecord));
    return *this;
}

void MapLevelInfoDialog::OnPlayButtonClick()
{
    if (_playAction)
        _playAction(_levelView);
}
} // namespace Dialogs
