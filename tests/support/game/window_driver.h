// Opens sub-windows and steers them by keys.
#pragma once

#include "framework/app/canvas.h"
#include "game/shell/form_manager.h"
#include "game/state/players/face_img_data.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/chara_anime_seb_data.h"
#include "game/ui/chara_face_seb_data.h"
#include "game/world/player.h"
#include "tests/support/game/game_fixture.h"

namespace game {

constexpr int DECIDE = Canvas::KEY_SELECT;
constexpr int BACK = Canvas::KEY_SOFT2;
constexpr int LEFT = Canvas::KEY_LEFT;
constexpr int RIGHT = Canvas::KEY_RIGHT;
constexpr int UP = Canvas::KEY_UP;
constexpr int DOWN = Canvas::KEY_DOWN;
constexpr int NO_WINDOW = -1;

/// Adds windows to a GameTest or a fixture derived from it. They are updated, but not drawn.
template <class Fixture>
class WindowDriver : public Fixture {
protected:
    WindowDriver() {
        this->LoadShippedPack(AppData::RSRES_COM);
        forms.Push(std::make_shared<FormBase>(AppData::FORMID_TITLE));
    }

    std::shared_ptr<SubForm> Open(std::shared_ptr<SubForm> window) {
        forms.Push(window);
        forms.ExecuteInitAndFinish();
        return window;
    }
    std::shared_ptr<SubForm> Open(int type) { return Open(std::make_shared<SubForm>(type)); }

    void Wait(int updates) {
        for (int i = 0; i < updates; ++i) {
            canvas.UpdateSoftLabel();
            canvas.DecideKeyState();
            forms.GetTopForm()->Update();
            forms.ExecuteInitAndFinish();
        }
    }

    /// Each key takes two updates, one down and one up.
    void Press(std::initializer_list<int> keys) {
        for (const int key : keys) {
            canvas.KeyClick(key);
            Wait(2);
        }
    }

    /// Lets a drawn window stand its figures: every pose of eight frames, `families` animation families whose
    /// parts all show frame 8, and the coaches' two faces.
    void StandFigures(int families) {
        AppData& data = this->apdat;
        for (int seb = 0; seb < Player::SEB_CHARA_MAX; ++seb)
            this->AddRow(data.charaAnimeSebData_).animeFrame_ = {3};
        for (int family = 0; family < families; ++family) {
            CharaAnimeData& row = this->AddRow(data.charaAnimeData_);
            for (CharaAnimeData::Part* part : {&row.body_, &row.head_, &row.helmet_, &row.glove_, &row.bat_})
                part->Fill(Vector<int>::Filled(8));
        }
        this->AddRow(data.charaFaceSebData_);
        for (const int flag : {FaceImgData::FLAG_COACH_FACE_MAN, FaceImgData::FLAG_COACH_FACE_WOMAN})
            this->AddRow(data.faceImgData_).flag_ = flag;
        FaceImgData::Setting();
        for (auto& family : CharaAnimeData::data_charaAnimeDatas) family = &data.charaAnimeData_[0];
        Player::Setting();
    }

    /// Stands the figures that a drawn window shows from the shipped packs: `StandFigures`' families, every
    /// shipped family's parts that have no frames given frame 8, and a student as the window's own figure.
    void StandShippedFigures() {
        for (const int pack :
             {AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM, AppData::RSRES_RODOVOVI_DIGEST,
              AppData::RSRES_RODOVOVI_BODY, AppData::RSRES_RODOVOVI_HEAD, AppData::RSRES_RODOVOVI_HELMET,
              AppData::RSRES_RODOVOVI_HUMAN_BODY})
            this->LoadShippedPack(pack);
        StandFigures(10);
        for (CharaAnimeData& row : this->apdat.charaAnimeData_) {
            for (CharaAnimeData::Part* part : {&row.body_, &row.head_, &row.helmet_, &row.glove_, &row.bat_})
                if ((*part)[0].IsEmpty()) part->Fill(Vector<int>::Filled(8));
        }
        PlayerData::data_subWindowCharaData = PlayerData::data_passerData = &this->AddStudent();
    }

    static int TopType() { return window_kit::TopWindow() ? window_kit::TopWindow()->type_ : NO_WINDOW; }

    FormManager& forms = FormManager::GetInstance();
    Canvas& canvas = Canvas::GetInstance();
};

}  // namespace game
