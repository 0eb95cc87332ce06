// Player: the little window over the school building in which a lesson is seen, and the homework balloon.
#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/loop_frame.h"
#include "game/ui/main_pack.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/school/study_timing.h"
#include "game/world/school/walkers.h"
#include "resources/rodovovi_com.h"

namespace game {

using namespace school;

namespace {

// Frames of the desk. Writing and dozing have two each.
constexpr int DESK_WRITING = 0;
constexpr int DESK_DOZING = 2;
constexpr int DESK_SITTING = 4;
constexpr int DESK_GLAD = 5;
constexpr int DESK_SLUMPED = 6;

/// By gender: {in summer clothes, in the others}.
constexpr Array<Array<int, 2>, 2> DESK_IMAGES = {
    {RESRODOVOVI_IMG_STUDY_DESK_MAN_SUMMER, RESRODOVOVI_IMG_STUDY_DESK_MAN},
    {RESRODOVOVI_IMG_STUDY_DESK_WOMAN_SUMMER, RESRODOVOVI_IMG_STUDY_DESK_WOMAN}};

/// The windows stand in rows 35 pixels apart and ours are 32 high, with a meter 7 high 23 down: a mark raised
/// 8 pixels above its window, as the layout has it, would lie over the meter of the window above. Ours rises
/// 5, which keeps it clear of that meter.
constexpr int MARK_RISE = 5;
/// The count of homework left ends at the foot of its pile of books.
constexpr Point HOMEWORK_COUNT_END{9, 12};

/// The meter's percent where each phase begins, and where the last ends.
constexpr Array PHASE_PROGRESS = {0, 33, 66, 100};

struct Pose {
    int deskFrame = DESK_SITTING;
    /// Pixels by which the head has sunk.
    int nod = 0;
    int faceFlag = 0;
    int markFrame = 0;
    int progress = 0;
    int teacherSeb = Player::SEB_CHARA_WALK;
    int teacherFrame = 0;
    int teacherFaceFlag = 0;
};

int WritingFrame(int count) {
    return DESK_WRITING + LoopFrame(count, 8, 4);
}

Pose PhasePose(const Player& walker, int count) {
    const int phase = StudyPhase(walker);
    Pose pose;
    pose.teacherSeb = Player::SEB_CHARA_TEACH;
    pose.progress = GameUtil::RateConvert(count, 0, StudyStateLength(walker), PHASE_PROGRESS[phase],
                                          PHASE_PROGRESS[phase + 1], true);
    if (StudyPhaseKind(walker) == Player::SCHOOLSTUDY_STUDYTYPE_NORMAL) {
        pose.deskFrame = WritingFrame(count);
        pose.teacherFrame = LoopFrame(count, 12, 6);
        pose.markFrame = LoopFrame(count, 12, 4);
    } else {
        const int breath = LoopFrame(count, 24, 12);
        pose.faceFlag = Player::FLAG_FACE_BOW;
        pose.nod = 1 + breath;
        pose.deskFrame = DESK_DOZING + breath;
        pose.teacherFrame = LoopFrame(count, 20, 10);
    }
    return pose;
}

Pose PoseOf(const Player& walker, int count) {
    if (IsInStudyPhase(walker)) return PhasePose(walker, count);
    Pose pose;
    if (StudyPhase(walker) > 0) pose.progress = 100;
    if (StudyState(walker) != Player::SCHOOLSTUDY_ANIME_05_RESULT) return pose;

    const int result = walker.schoolParamI_[Player::SCHOOLPARAMI_SCHOOLSTUDY_RESULT];
    if (result == Player::SCHOOLSTUDY_RESULT_BAD) {
        pose.deskFrame = DESK_SLUMPED;
        pose.faceFlag = Player::FLAG_FACE_BOW;
    } else if (result == Player::SCHOOLSTUDY_RESULT_GOOD) {
        pose.deskFrame = DESK_GLAD;
        pose.teacherSeb = Player::SEB_CHARA_CHEER;
        pose.teacherFrame = 1;
        pose.teacherFaceFlag = Player::FLAG_FACE_GLAD;
    }
    return pose;
}

void DrawSprite(Graphics& g, int x, int y, int seb, int img, int frame) {
    AppData::GetInstance().DrawSeb(g, x, y, MainSeb(seb), MainImage(img), frame);
}

/// The picture holds the seated body too.
void DrawDesk(Graphics& g, int ox, int oy, int gender, int frame) {
    const bool isSummer = AppData::GetInstance().GetSeason() == AppData::SEASON_SUMMER;
    DrawSprite(g, ox + 4, oy - 2, RESRODOVOVI_SEB_STUDY_DESK, DESK_IMAGES[gender][isSummer ? 0 : 1], frame);
}

void DrawHead(Graphics& g, int ox, int oy, PlayerData& student, int faceFlag) {
    const int walking =
        Require(CharaAnimeData::Get_charaAnimeData(CharaAnimeData::CHARAANIME_OFFSETID_00_WALK)).id_;
    const CharaAnimeData& towardDesk =
        AppData::GetInstance().charaAnimeData_[walking + Player::DIRECT_DOWN_LEFT];
    Player::Draw_subWindow(g, ox + 21, oy + 17, towardDesk, 0, student,
                           Player::FLAG_NOTDISP_HELMET | Player::FLAG_FACEONLY | faceFlag);
}

int HomeworkLeft(const PlayerData& student) {
    return student.paramI_[PlayerData::PARAMI_SEMESTER_HOMEWORKNUM];
}

int HomeworkGiven(const PlayerData& student) {
    return student.paramI_[PlayerData::PARAMI_SEMESTER_HOMEWORKNUM_MAX];
}

/// A pile of books that shrinks by thirds, and the number of units left.
void DrawHomework(Graphics& g, const PlayerData& student, Point pile, Point numberEnd) {
    constexpr int SMALLEST_PILE = 2;
    const int left = HomeworkLeft(student);
    if (left > 0) {
        const int thirds = left * 100 / std::max(HomeworkGiven(student), 1) / 33;
        DrawSprite(g, pile.x, pile.y, RESRODOVOVI_SEB_HOMEWORK_MARK, RESRODOVOVI_IMG_HOMEWORK_MARK,
                   SMALLEST_PILE - std::min(thirds, SMALLEST_PILE));
    }
    AppData::GetInstance().DrawNumImage(g, RESRODOVOVICOM_SEB_NUMBER15, left, numberEnd.x, numberEnd.y, 0,
                                        Graphics::ANCHOR_RIGHT);
}

void DrawProgress(Graphics& g, int ox, int oy, const Player& walker, const Pose& pose) {
    const PlayerData& student = StudentOf(walker);
    const int given = HomeworkGiven(student);
    if (student.Is_haveHomework() || given > 0) {
        const Point pile{ox - 1, oy - MARK_RISE};
        DrawHomework(g, student, pile, pile + HOMEWORK_COUNT_END);
        const int done = given > 0 ? (given - HomeworkLeft(student)) * 100 / given : 0;
        UserData::Draw_meter(g, ox + 2, oy + 23, UserData::METERTYPE_STUDY_RED, done);
        return;
    }
    if (!walker.IsCharaTypeSchoolTeacher()) {
        DrawSprite(g, ox - 2, oy - MARK_RISE, RESRODOVOVI_SEB_STUDY_MARK, RESRODOVOVI_IMG_STUDY_MARK,
                   pose.markFrame);
    }
    UserData::Draw_meter(g, ox + 2, oy + 23, UserData::METERTYPE_STUDY, pose.progress);
}

void DrawResult(Graphics& g, int ox, int oy, int gain, int count) {
    const int hop = gain >= 1 ? static_cast<int>(GameUtil::GetParabolaValue(3, 4, count)) : 0;
    PlayerData::Draw_paramStatusIcon(g, ox - 2, oy + 16, PlayerData::PARAM_STATUS_07_CLEVER);
    AppData::GetInstance().Draw_plusValue(g, ox + 31, oy + 20 - hop, gain, RESRODOVOVICOM_SEB_NUMBER05,
                                          Graphics::ANCHOR_RIGHT);
}

}  // namespace

void Player::Draw_schoolStudy(Graphics& g, int ox, int oy) {
    if (StudyState(*this) == SCHOOLSTUDY_ANIME_00_NONE) return;
    PlayerData& student = StudentOf(*this);
    const int count = schoolParamI_[SCHOOLPARAMI_SCHOOLSTUDY_STATECNT];
    const bool isOver = StudyState(*this) == SCHOOLSTUDY_ANIME_05_RESULT;
    const Pose pose = PoseOf(*this, count);
    if (IsPasser()) {
        Set_passerParam(schoolParamI_[SCHOOLPARAMI_PASSER_BODY_IMG],
                        schoolParamI_[SCHOOLPARAMI_PASSER_FACEIMG_DATAID]);
    }

    if (IsCharaTypeSchoolTeacher()) {
        g.DrawImage(MainImage(RESRODOVOVI_IMG_STUDY_BACK_TEACHER), ox, oy);
        SubForm::Draw_windowChara_sebF(g, SubForm::WINDOWCHARA_PRESIDENT, pose.teacherSeb, DIRECT_DOWN_RIGHT,
                                       pose.teacherFrame, ox + 13, oy + 19, pose.teacherFaceFlag);
    } else {
        const int gender = IsPasser() ? schoolParamI_[SCHOOLPARAMI_PASSER_GENDER] : student.GetGender();
        g.DrawImage(MainImage(RESRODOVOVI_IMG_STUDY_BACK), ox, oy);
        // At the end the hands go up in front of the face.
        if (!isOver) DrawDesk(g, ox, oy, gender, pose.deskFrame);
        DrawHead(g, ox, oy + pose.nod, student, pose.faceFlag);
        if (isOver) DrawDesk(g, ox, oy, gender, pose.deskFrame);
    }

    if (isOver) {
        DrawResult(g, ox, oy, schoolParamI_[SCHOOLPARAMI_SCHOOLSTUDY_ADDPARAM], count);
    } else {
        DrawProgress(g, ox, oy, *this, pose);
    }
}

void Player::Draw_schoolStudy2(Graphics& g, int ox, int oy, int updateCnt, PlayerData& playerData) {
    DrawDesk(g, ox, oy, playerData.GetGender(), WritingFrame(updateCnt));
    DrawHead(g, ox, oy, playerData, 0);
}

void Player::Draw_homework_fukidashi(Graphics& g, int ox, int oy, Player& player) {
    if (!player.IsCharaTypeSchoolPlayer() || !StudentOf(player).Is_haveHomework()) return;
    // Both balloons are the same picture in nearly the same place, and the experience one, drawn later,
    // would cover this one but for its lower edge and tail.
    if (player.Is_addExpShown()) return;
    const AppData& apdat = AppData::GetInstance();
    if (!apdat.IsTopForm(apdat.frmRodovovi_.get())) return;

    Image* balloon = MainImage(RESRODOVOVI_IMG_SCHOOL_BALLOON);
    const int left = ox - Require(balloon).GetWidth() / 2;
    g.DrawImage(balloon, left, oy - 50);
    DrawHomework(g, StudentOf(player), {left + 6, oy - 47}, {left + 27, oy - 40});
}

}  // namespace game
