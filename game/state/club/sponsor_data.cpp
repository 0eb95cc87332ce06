/*
 * Loads the sponsors from the master table, moves them from unknown to found to contracted, saves
 * that progress and draws their figures. NewGame resets a row and then applies the starting state
 * its flags ask for. State changes go through ChangeState, which gives the new mark and may open a
 * report window on the first discovery.
 */
#include "game/state/club/sponsor_data.h"

#include "framework/graphics/graphics_scopes.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"
#include "game/subwindow/core/sub_form.h"
#include "game/world/player.h"
#include "resources/rodovovi.h"

namespace game {
namespace {

constexpr int UNREAD_COLUMNS = 4;

constexpr int FIGURE_WIDTH = 20;
constexpr int FIGURE_HEIGHT = 25;
// The picture of the sponsors is a grid with ten figures to a row.
constexpr int FIGURES_PER_ROW = 10;

void ReportDiscovery(SponsorData& sponsor) {
    auto report = std::make_shared<SubForm>(SubForm::TYPE_REPORT);
    report->reportId_ = SubForm::REPORT_SPONSOR_DISCOVER;
    report->sponsorData_ = &sponsor;
    AppData::GetInstance().Push(std::move(report));
}

}  // namespace

SponsorData::SponsorData(const std::string& src) {
    Load(src);
}

void SponsorData::Load(const std::string& src) {
    TableLine line(src);
    // The first four columns are passed over, so the id is the fifth. The reads after it must keep
    // the order of the columns.
    line.Skip(UNREAD_COLUMNS);
    id_ = line.NextInt();
    name_ = line.NextText();
    xls_editEva_ = line.NextInt();
    addClubIncome_ = line.NextInt();
    charaIndex_ = line.NextInt();
    costType_ = line.NextInt();
    cost_ = line.NextInt();
    termsScript_ = line.NextScript();
    associationShopInfo_ = line.NextInts();
    lvUpDifficult_ = line.NextInt();
    eva_negoDifficult_ = line.NextInt();
    initFeelPt_ = line.NextInt();
    skill_ = line.NextInt();
    explain_ = line.NextText();
    execsScript_find_ = line.NextScript();
    execsScript_nego_ = line.NextScript();
    flag_ = line.NextInt();
}

void SponsorData::Init() {
    ResetState();
    paramI_ = {};
}

void SponsorData::NewGame() {
    // Init sets `paramI_` to zero, so it has to come before the starting feeling points are copied
    // in below.
    Init();
    if (Check(FLAG_INIT)) ChangeState(STATE_FINDED, false);
    // A row with both flags is first found, which gives it the new mark, and then contracted.
    // Passing false keeps report windows from opening at the start of a game.
    if (Check(FLAG_INIT_CONTRACT)) ChangeState(STATE_CONTRACT, false);
    paramI_[PARAMI_FEELPT] = initFeelPt_;
}

void SponsorData::ChangeState(int state, bool isDiscoverWin) {
    // Only the step from unknown to found counts as a discovery. Setting the found state again, or
    // going straight to a contract, neither adds the mark nor opens a window.
    if (state == STATE_FINDED && state_ == STATE_UNFINDED) {
        new_ = true;
        if (isDiscoverWin) ReportDiscovery(*this);
    }
    state_ = state;
}

void SponsorData::Serialize(OutputStream& os) const {
    WriteRow(os, *this, paramI_);
}

void SponsorData::Deserialize(InputStream& is) {
    ReadRow(is, *this, paramI_);
}

void SponsorData::RemoveNew() {
    AppData::GetInstance().sponsorData_.RemoveNewMarks();
}

void SponsorData::Draw_sponsorChara(Graphics& g, int charaId, int dx, int dy, int direct, int /*scale*/) {
    // The figures are drawn unflipped for down-left; any other direction gets the mirrored
    // picture.
    const FlipScope flip(
        g, direct == Player::DIRECT_DOWN_LEFT ? Graphics::FLIP_NONE : Graphics::FLIP_HORIZONTAL);
    Player::Draw_shadow(g, dx, dy);
    // `dx` is the middle of the figure and `dy` its lower edge. Figure 23 is cut from x = 23 % 10
    // * 20 = 60 and y = 23 / 10 * 25 = 50.
    g.DrawImage(Require(AppData::GetInstance().resRodovovi_).GetImage(RESRODOVOVI_IMG_CHARA_SPONSOR),
                dx - FIGURE_WIDTH / 2, dy - FIGURE_HEIGHT, charaId % FIGURES_PER_ROW * FIGURE_WIDTH,
                charaId / FIGURES_PER_ROW * FIGURE_HEIGHT, FIGURE_WIDTH, FIGURE_HEIGHT);
}

}  // namespace game
