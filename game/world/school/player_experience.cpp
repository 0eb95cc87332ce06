// Player: the experience stocked during a practice, and the balloon in which it is paid out afterwards.
#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "game/shell/my_form_base.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/main_pack.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/school/walkers.h"
#include "resources/rodovovi_com.h"

namespace game {

using namespace school;

namespace {

/// Updates, by GETEXP_STATE_; the first wait is the walker's own.
constexpr Array GETEXP_ANIME_TIME = {0, 0, 5, 0, 20, 30, 15};
/// The updates at which the level-up mark blinks, and ends.
constexpr Array GETEXP_LVUP_TIME = {2, 4, 6, 8};
constexpr int LVUP_MARK_TIME = GETEXP_LVUP_TIME[GETEXP_LVUP_TIME.Size() - 1];

constexpr int STOCK_PER_EXP = 5;
constexpr int FATIGUE_PERCENT_OF_EXP = 135;
/// The members' balloons open one after another within this many updates.
constexpr int STAGGER_TIME = 35;
constexpr int TOP_LEVEL = 99;
/// The meter's colour, by level kind.
constexpr Array METER_ROWS = {0, 3, 4, 2, 1};
/// The kind's label stands this far over the balloon.
constexpr int LABEL_RISE = 5;
/// The smallest digit sheet keeps its plus sign here.
constexpr int SMALL_PLUS_FRAME = 10;

void AnnounceLevel(const PlayerData& student, int kind) {
    const std::string args = student.GetName1() + "\t" + MyFormBase::LT(PlayerData::LVPARAMIDX_NAME[kind]) +
                             "\t" + std::to_string(student.Get_lv(kind));
    AppData::GetInstance().AddPopupMessage(UserData::POPUPID_PLAYER_LVUP, args, {student.id_});
}

/// One update's share of the experience; the last update takes all that is left.
void PourExperience(Player& walker) {
    constexpr int TIME = GETEXP_ANIME_TIME[Player::GETEXP_STATE_04_METER];
    auto& params = walker.schoolParamI_;
    int& rest = params[Player::SCHOOLPARAMI_GETEXP_ADDEXP_REST];
    const int share = params[Player::SCHOOLPARAMI_GETEXP_STATECNT] >= TIME
                          ? rest
                          : std::min(params[Player::SCHOOLPARAMI_GETEXP_ADDEXP] / TIME + 1, rest);
    rest -= share;

    const int kind = params[Player::SCHOOLPARAMI_GETEXP_LVPARAMINDEX];
    if (!StudentOf(walker).Add_exp(kind, share)) return;
    if (int& mark = params[Player::SCHOOLPARAMI_GETEXP_LVUP_CNT]; mark == 0) mark = LVUP_MARK_TIME;
    if (walker.IsCharaTypeSchoolPlayer()) AnnounceLevel(StudentOf(walker), kind);
}

int PercentToNextLevel(const PlayerData& student, int kind) {
    const int level = student.Get_lv(kind);
    if (level == TOP_LEVEL) return 100;
    return GameUtil::RateConvert(student.Get_exp(kind), 0, PlayerData::Get_nextLvUpExp(level), 0, 100, true);
}

int LevelUpFrame(int updatesLeft) {
    const auto blinks = std::ranges::count_if(GETEXP_LVUP_TIME,
                                              [=](int time) { return LVUP_MARK_TIME - updatesLeft >= time; });
    return static_cast<int>(blinks % 2);
}

}  // namespace

void Player::Stock_exp(int stockExp) {
    schoolParamI_[SCHOOLPARAMI_GETEXP_STOCKEXP] += stockExp;
}

void Player::Start_addExp(float addExp_multiRate, int addExp_lvParamIndex, int charaIndex, int charaMax) {
    const int points = std::exchange(schoolParamI_[SCHOOLPARAMI_GETEXP_STOCKEXP], 0) / STOCK_PER_EXP;
    const int exp = static_cast<int>(points * addExp_multiRate);
    if (exp == 0) return;

    Change_addExpState(GETEXP_STATE_01_NOTDISPWAIT);
    schoolParamI_[SCHOOLPARAMI_GETEXP_ADDEXP] = exp;
    schoolParamI_[SCHOOLPARAMI_GETEXP_ADDEXP_REST] = exp;
    schoolParamI_[SCHOOLPARAMI_GETEXP_LVUP_CNT] = 0;
    schoolParamI_[SCHOOLPARAMI_GETEXP_LVPARAMINDEX] = addExp_lvParamIndex;
    schoolParamI_[SCHOOLPARAMI_GETEXP_FIRST_WAIT] =
        GameUtil::RateConvert(charaIndex, 0, charaMax - 1, 0, STAGGER_TIME, true);
    StudentOf(*this).Add_schoolPhysical(-(exp * FATIGUE_PERCENT_OF_EXP / 100), false);
}

void Player::Update_addExp() {
    const int state = schoolParamI_[SCHOOLPARAMI_GETEXP_STATE];
    if (state == GETEXP_STATE_00_NONE) return;
    const int count = ++schoolParamI_[SCHOOLPARAMI_GETEXP_STATECNT];
    if (schoolParamI_[SCHOOLPARAMI_GETEXP_LVUP_CNT] > 0) --schoolParamI_[SCHOOLPARAMI_GETEXP_LVUP_CNT];
    if (state == GETEXP_STATE_04_METER) PourExperience(*this);

    const int length = state == GETEXP_STATE_01_NOTDISPWAIT ? schoolParamI_[SCHOOLPARAMI_GETEXP_FIRST_WAIT]
                                                            : GETEXP_ANIME_TIME[state];
    if (count >= length) Change_addExpState((state + 1) % GETEXP_ANIME_TIME.Size());
}

void Player::Change_addExpState(int nextState) {
    schoolParamI_[SCHOOLPARAMI_GETEXP_STATE] = nextState;
    schoolParamI_[SCHOOLPARAMI_GETEXP_STATECNT] = 0;
}

bool Player::Is_addExpShown() const {
    return schoolParamI_[SCHOOLPARAMI_GETEXP_STATE] > GETEXP_STATE_01_NOTDISPWAIT;
}

void Player::Draw_addExp(Graphics& g, int ox, int oy) {
    if (!Is_addExpShown()) return;
    AppData& apdat = AppData::GetInstance();
    const int kind = schoolParamI_[SCHOOLPARAMI_GETEXP_LVPARAMINDEX];
    Image* balloon = MainImage(RESRODOVOVI_IMG_SCHOOL_BALLOON);
    // Not under the display's bars, banners and menu column drawn over the map, which would cut it, nor over
    // the balloon of a member beside him; the balloon moves whole, with the kind's label over it and the
    // level-up mark, and stays over its member: sent sideways off the balloons of a crowd it stood over an
    // empty field, with nobody under it.
    const int width = Require(balloon).GetWidth(), height = balloon->GetHeight();
    const platform::Rect area{static_cast<float>(ox - width / 2),
                              static_cast<float>(oy - height - 21 - LABEL_RISE), static_cast<float>(width),
                              static_cast<float>(height + LABEL_RISE)};
    const Point clear = RodovoviForm::PlaceSchoolPanel(area, static_cast<float>(ox));
    ox += clear.x;
    oy += clear.y;
    const int left = ox - width / 2;
    const int top = oy - height - 21;

    g.DrawImage(balloon, left, top);
    UserData::Draw_meter(g, left + 2, top + 6, UserData::METERTYPE_SCHOOL_GETEXP,
                         PercentToNextLevel(StudentOf(*this), kind), METER_ROWS[kind]);
    const int halfLabel = (AppData::GetFig(schoolParamI_[SCHOOLPARAMI_GETEXP_ADDEXP]) * 5 + 20) / 2;
    g.DrawImage(MainImage(RESRODOVOVI_IMG_SUBWINDOW_EXP), ox - halfLabel, top + 12);
    apdat.Draw_plusValue(g, ox + halfLabel, top + 12, schoolParamI_[SCHOOLPARAMI_GETEXP_ADDEXP_REST],
                         RESRODOVOVICOM_SEB_NUMBER15, Graphics::ANCHOR_RIGHT, SMALL_PLUS_FRAME, 0);
    PlayerData::Draw_lvParamStr(g, ox - 11, top - LABEL_RISE, kind);

    if (const int mark = schoolParamI_[SCHOOLPARAMI_GETEXP_LVUP_CNT]; mark > 0) {
        apdat.DrawSeb(g, ox - 11, oy - 39, MainSeb(RESRODOVOVI_SEB_PRACTICE_LVUP),
                      MainImage(RESRODOVOVI_IMG_PRACTICE_LVUP), LevelUpFrame(mark));
    }
}

}  // namespace game
