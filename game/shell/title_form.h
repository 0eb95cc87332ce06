#pragma once

#include <string>

#include "game/shell/my_form_base.h"

namespace game {

/// The title screen with its save slots.
class TitleForm : public MyFormBase {
public:
    static constexpr int STATE_MENU = 0;
    static constexpr int STATE_SAVESLOT = 1;
    static constexpr int DIALOG_SAVEMENU = 100;
    static constexpr int DIALOG_CHCONTINUE = 101;

    TitleForm();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    bool OnTouchEvent(const TouchEvent& e) override;
    std::string ToString() const override;

    /// The stadium backdrop, which the victory screen also uses.
    void Draw_titleBack(Graphics& g);
    static void Draw_titleBarArrow(Graphics& g, int windowW, int windowH, int page, int pageMax);

    int state_ = STATE_MENU;
    int selectSave_ = 0;  ///< The slot, 0 or 1.
    int setGameMode_ = 0;
    bool isUse_continueGameData_ = false;  ///< The next new game takes the carry-over.
    std::string newGameName_;
};

}  // namespace game
