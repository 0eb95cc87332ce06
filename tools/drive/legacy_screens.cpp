#include "tools/drive/legacy_screens.h"

#include <functional>

#include "framework/io/jar_inflater.h"
#include "framework/io/storage.h"
#include "framework/online/lineup_manager.h"
#include "game/legacy/screens/app_lineup_form.h"
#include "game/legacy/screens/free_tickets.h"
#include "game/legacy/screens/keyboard_restore_forms.h"
#include "game/legacy/screens/recommended_app_form.h"
#include "game/legacy/screens/visitor_form.h"
#include "platform/gpu/bitmap.h"

namespace drive {
namespace {

using legacy::screens::MatchForm;
using legacy::screens::TapjoyForm;

/// The player's picture in the visitor list: the school's emblem at three times its size.
std::optional<framework::Bytes> SchoolPicture() {
    constexpr int ZOOM = 3;
    const auto pack = framework::Storage::Read(framework::Storage::MEDIA_ASSETS, false, "rodovovi.dat");
    if (!pack) return std::nullopt;
    const auto file = framework::JarInflater(*pack).GetData("school_emblem.png");
    if (!file) return std::nullopt;
    const platform::Bitmap emblem = platform::DecodeImage(*file);
    platform::Bitmap picture{emblem.width * ZOOM, emblem.height * ZOOM, {}};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(emblem.At(x / ZOOM, y / ZOOM));
    const std::vector<uint8_t> png = platform::EncodePng(picture);
    return framework::Bytes(png.begin(), png.end());
}

/// The text that the name-entry screen offers for editing, and its longest answer.
constexpr const char* NAME_ENTRY_TEXT = "Persio";
constexpr int NAME_ENTRY_LENGTH = 8;

const struct {
    std::string_view name;
    std::function<std::shared_ptr<framework::FormBase>()> make;
} SCREENS[] = {
    {"app-lineup", [] { return std::make_shared<legacy::screens::AppLineupForm>(); }},
    {"recommended-app",
     [] {
         // The form shows an advert that the line-up has picked, as the title screen would have it do.
         if (framework::LineupManager* lineup = framework::LineupManager::GetInstance()) lineup->Start(1);
         return std::make_shared<legacy::screens::RecommendedAppForm>();
     }},
    {"visitors",
     [] {
         // The list shows the rows that players have sent: this one sends its own with its next search.
         if (auto picture = SchoolPicture()) MatchForm::SetUpload(std::move(*picture));
         return std::make_shared<MatchForm>(MatchForm::TYPE_MATCHING);
     }},
    {"visitor-ranking", [] { return std::make_shared<MatchForm>(MatchForm::TYPE_RANKING); }},
    {"free-tickets", [] { return std::make_shared<TapjoyForm>(TapjoyForm::TYPE_GET_TAP_JOY); }},
    {"offer-wall", [] { return std::make_shared<TapjoyForm>(TapjoyForm::TYPE_OFFERWALL); }},
    {"purchase-restore", [] { return std::make_shared<legacy::screens::RestoreForm>(nullptr); }},
    {"name-entry",
     [] {
         return legacy::screens::KeyboardForm::MakeKeyboardForm(0, "", NAME_ENTRY_TEXT, NAME_ENTRY_LENGTH);
     }},
};

}  // namespace

std::shared_ptr<framework::FormBase> MakeLegacyScreen(std::string_view name) {
    for (const auto& screen : SCREENS)
        if (screen.name == name) return screen.make();
    return nullptr;
}

std::string LegacyScreenNames() {
    std::string names;
    for (const auto& screen : SCREENS) names += " " + std::string(screen.name);
    return names;
}

}  // namespace drive
