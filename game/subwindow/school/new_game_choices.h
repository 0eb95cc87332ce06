#pragma once
// What the player can choose for a new game, and the rules that the two set-up windows share.

#include <optional>
#include <string>

#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"

namespace game::new_game {

struct Uniform {
    const char* name;
    int bodyImg;
    int gloveBatImg;

    /// A cap, a helmet and a mask go with each body.
    constexpr int HatImg() const { return 3 * bodyImg; }
};

constexpr Array<Uniform, 8> NEWGAMETOP_UNIFORM = {{"水色", 0, 0},  {"赤色", 1, 3}, {"黒色", 2, 2},
                                                  {"白色", 3, 4},  {"緑色", 4, 1}, {"青色", 5, 4},
                                                  {"ｵﾚﾝｼﾞ", 6, 2}, {"ﾋﾟﾝｸ", 7, 1}};

/// The positions that the captain can be best at.
constexpr Array<const char*, 4> NEWGAME_CREATE_DEFFENCE_STR = {"投手", "捕手", "内野", "外野"};

/// The slots of SubForm::workS_newGameTop_.
enum { SCHOOL_NAME, SCHOOL_NAME_SHORT };

inline int& SchoolChoice(int slot) {
    return SubForm::workI_newGameTop_[slot];
}
inline int& CaptainChoice(int slot) {
    return SubForm::workI_newGameCreate_[slot];
}
inline int& AddedPoints(int param) {
    return CaptainChoice(SubForm::WORKI_NEWGAME_CREATE_PARAM00 + param);
}
const Uniform& ChosenUniform();

/// The captain is carried over from a finished game.
bool IsContinued();
int Get_newGameCreate_captainMauualDistributeValue();
int PointsLeft();
/// At level 1 in the chosen position, with the added points.
int StartingParam(int param);

/// Puts every student into the chosen uniform.
void DressStudents();
/// Resetting the student table also resets the captain's names, so they are kept aside until the game starts.
void KeepCaptainNames();
/// Gives the captain the chosen face and personality, and the names kept aside.
void ShapeCaptain();

/// The start of the name that is four full-width characters wide at most.
std::string ShortNameOf(const std::string& name);
/// False for a cancelled entry, and for one that the player has been told is banned or too long.
bool AcceptName(SubForm& form, const std::optional<std::string>& text, int maxLength);

/// Follows the title tune's opening with its loop, as the title screen would.
void KeepTitleMusicGoing();

}  // namespace game::new_game
