// The special corners found so far, a page each; also announces one that has just been found.
#include <algorithm>

#include "game/state/facilities/special_conner_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/student_marks.h"

namespace game {
namespace {

using namespace player_kit;

constexpr Point SIZE{230, 163};
constexpr Area HEADING{6, 21, 218, 17};
constexpr Point PICTURE{65, 58};
/// So that a tap meant for the map does not close the announcement.
constexpr int INPUT_LOCK_TIME = 10;

void DrawFacility(Graphics& g, const TenantData& type, int center) {
    const Area frame{center - PICTURE.x / 2, 44, PICTURE.x, PICTURE.y};
    const bool owned = type.state_ == TenantData::STATE_HAVE;
    // The panel and the name come before the clip. The name sits at y 109, below the frame's end
    // at 102, and would be cut away by it.
    DrawPanel(g, frame, STUDY_TINT);
    Write(g, type.name_, center, 109,
          {.size = 11,
           .color = owned ? AppData::COLOR_BLUE : OpaqueColor(255, 0, 0),
           .anchor = CENTER,
           .room = PICTURE.x});
    // Holds until the function returns and keeps the map chip one pixel inside the frame's border.
    const ClipScope clip(g, frame.x + 1, frame.y + 1, frame.w - 2, frame.h - 2);
    TenantData::DrawMapchip2(g, center, frame.y + 24, type.id_, 0, false);
}

void DrawFacilities(Graphics& g, const SpecialConnerData& corner) {
    // Works on a copy, because unused places are removed before the facilities are counted and
    // spaced.
    Vector<int> types = corner.tenant_;
    types.RemoveIf([](int id) { return id == AppData::DATA_NONE; });
    // Three pictures need the narrower pitch: at 85 the first centre would be 30 and its frame
    // would begin at -2, outside the window. At 75 the centres are 40, 115 and 190. Two facilities
    // stand at 72 and 157, and a single one at 115.
    const int pitch = types.Size() == 3 ? 75 : 85;
    int center = (SIZE.x - pitch * (types.Size() - 1)) / 2;
    for (const int id : types) {
        DrawFacility(g, AppData::GetInstance().tenantData_[id], center);
        center += pitch;
    }
}

void DrawEffects(Graphics& g, const SpecialConnerData& corner) {
    constexpr int MID = 126;
    AppData& apdat = AppData::GetInstance();
    Fill(g, {5, MID - 9, 220, 19}, EFFECT_BLUE);
    DrawCategory(g, "利用料金", 6, MID, 42);
    // A fee that is not raised shows a dash, whereas a research kind without a raise further down
    // shows its icon alone.
    if (const int fee = corner.tenantEffValue_[TenantData::TP_PRICE]; fee > 0) {
        apdat.Draw_plusMoney(g, 69, MID - 5, fee, DIGITS_NORMAL, CENTER);
    } else {
        DrawDash(g, 69, MID);
    }
    for (int kind = 0; kind < UserData::RESEARCHP_MAX; ++kind) {
        const int x = 91 + 33 * kind;
        // tenantEffValue_ is indexed by facility parameter, not by research kind, so the kind has
        // to be converted first.
        const int raise = corner.tenantEffValue_[UserData::CONVERT_RESEARCHP_TO_TENANTPARAMID[kind]];
        DrawIcon(g, SubForm::ICON_RESEARCH_EXISTBACK, kind, x, MID);
        if (raise > 0)
            apdat.Draw_plusValue(g, x + 15, MID - 3, raise, RESRODOVOVICOM_SEB_NUMBER15, LEFT,
                                 AppData::NUMFRAME_PLUS, 0);
    }
}

// Serves two kinds of window, told apart by form_.type_. The dictionary pages through all found
// corners and shows whether each can be placed. The discovery shows one corner with a jingle,
// cheering figures and a button, and runs an event when it closes.
class CornerDictionaryScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        // The announced corner comes from the form and is taken whatever its state. This path does
        // not set page_, so the form must arrive with page_ at 0, the one valid index.
        if (IsDiscovery()) return corners_.Add(&Require(form_.specialConnerData_));
        for (SpecialConnerData& corner : apdat_.specialConnerData_) {
            if (corner.state_ == SpecialConnerData::STATE_FINDED) corners_.Add(&corner);
        }
        // Opens on the corner the form names, or on the first page if that corner is not listed.
        form_.page_ = std::max(corners_.IndexOf(form_.specialConnerData_), 0);
        if (corners_.IsEmpty()) form_.Pop();
    }

    void Update() override {
        TurnPageByKeys(form_, corners_.Size());
        // Tied to a single frame number, so the jingle is started once and not on every update.
        if (IsDiscovery() && form_.frame_ == 1) apdat_.PlayJingle(RESSOUND_SND_JINGLE_HAPPY_SHORT);
        // Stands after the jingle, which falls within the locked time, and before the keys that
        // close the window.
        if (IsDiscovery() && form_.frame_ < INPUT_LOCK_TIME) return;
        if (!DecidePressed() && !BackPressed()) return;
        // Closing by either key runs the event, so a discovery cannot be dismissed without it.
        if (IsDiscovery()) RunEventOnce(AppData::EVENT_INIT_SPECIALCONNER_DISCOVER);
        // The marks go when the window closes, so they stay visible for the whole visit.
        SpecialConnerData::RemoveNew();
        form_.Pop();
    }

    void Draw(Graphics& g) override {
        const SpecialConnerData& corner = *corners_[form_.page_];
        const Pages pages{form_.page_, corners_.Size(), form_.frame_};
        const Window window(g, SIZE, PagedTitle("専門ｺｰﾅｰ辞典<0>", pages), pages);
        DrawBox(g, {2, 39, 226, 100});
        DrawFacilities(g, corner);
        DrawEffects(g, corner);
        if (IsDiscovery()) {
            DrawAnnouncement(g, corner);
        } else {
            DrawStanding(g, corner);
        }
    }

private:
    bool IsDiscovery() const { return form_.type_ == SubForm::TYPE_SPECIALCONNER_DICTIONARY_DISCOVER; }

    // Placeable and built are separate questions: the heading answers the first, and the band at
    // the bottom the second.
    static void DrawStanding(Graphics& g, const SpecialConnerData& corner) {
        const bool placeable = corner.Is_buildAble();
        const bool built = corner.Is_alreadyBuild();
        DrawEntryHeading(g, HEADING, corner.name_, corner.new_, placeable ? "配置可能" : "配置不可",
                         placeable);
        DrawBand(g, {HEADING.x, 142, HEADING.w, 17});
        Write(g, built ? "学校内に存在します" : "学校内に存在しません", SIZE.x / 2, 150,
              {.size = 10, .color = built ? WHITE : SALMON, .anchor = CENTER});
    }

    void DrawAnnouncement(Graphics& g, const SpecialConnerData& corner) const {
        DrawBand(g, HEADING);
        Write(g, corner.name_, SIZE.x / 2, 29, {.size = 11, .color = WHITE, .anchor = CENTER, .room = 160});
        SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_SECRETARY, Player::SEB_CHARA_CHEER,
                                  Player::DIRECT_DOWN_RIGHT, form_.frame_, 22, 35);
        SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_PRESIDENT, Player::SEB_CHARA_CHEER,
                                  Player::DIRECT_DOWN_LEFT, form_.frame_, SIZE.x - 22, 35);
        DrawButton(g, form_, SubForm::SELECT_STRID_ROGER, 0, 78, 141, 73);
    }

    // Points to corners held elsewhere, so page_ can index them without copying.
    Vector<SpecialConnerData*> corners_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeCornerDictionaryScreen(SubForm& form) {
    return std::make_unique<CornerDictionaryScreen>(form);
}

}  // namespace game
