// The title screen with its save slots. One object serves the whole run.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "framework/graphics/seb.h"
#include "game/shell/my_form_base.h"

namespace game {

class MainPanel;

class TitleForm : public MyFormBase {
public:
    static constexpr int STATE_MENU = 0;
    static constexpr int STATE_SAVESLOT = 1;
    static constexpr int DIALOG_SAVEMENU = 100;
    static constexpr int DIALOG_CHCONTINUE = 101;
    /// Whether to start a new game on a slot whose save cannot be read.
    static constexpr int DIALOG_UNREADABLE = 102;
    /// Whether to continue the slot's other save in place of the one that cannot be read.
    static constexpr int DIALOG_OTHER_SAVE = 103;

    static constexpr int MENU_START = 0;
    static constexpr int MENU_HIGHSCORE = 1;
    /// The rows of the save-slot window.
    static constexpr int SAVETYPE_AUTO = 0;
    static constexpr int SAVETYPE_MANUAL = 1;
    /// The ad-removal button: a click of this command value opens the ad product's confirmation.
    static constexpr int AD_REMOVAL_BUTTON = 1000;
    static constexpr int ITEM_AD_REMOVAL = 0;

    // What it does: title_form.cpp
    TitleForm();
    bool Init() override;
    bool Update() override;
    bool Finish() override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    bool OnTouchEvent(const TouchEvent& e) override;
    std::string ToString() const override;
    /// Its pages of saves turn by the wheel wherever it is.
    bool ZoomsByWheel() const override { return false; }
    void ChangeState(int state);
    void ContinueGame();
    /// With `chContinue`, first asks whether to carry a finished game's data over.
    void NewGame(bool chContinue);
    void Use_continueGameData();
    /// Opens a name panel and returns at once; an accepted name arrives in enteredName_.
    void SetName(const std::string& firstName, const std::string& defaultName, int maxLength, FormBase& form);

    // What it shows: title_drawing.cpp
    void Draw(Graphics& g) override;
    /// The stadium backdrop, which the victory screen also uses.
    void Draw_titleBack(Graphics& g);
    static void Draw_titleBarArrow(Graphics& g, int windowW, int windowH, int page, int pageMax);
    /// The school's name on a save's row, from the name that the list of saves holds for it.
    static std::string SavedSchoolName(const std::string& stored);
    /// How far the logo is below its hiding place at that frame.
    static int LogoDrop(int titleFrame);
    /// The top of the menu's row on a screen of that size, under a logo that high: `button` is the picture
    /// of a button, from where it is drawn, and `versionWidth` the width of the version in the corner.
    static int MenuTop(int width, int height, int logoHeight, const Seb::Bounds& button, int versionWidth);
    void DrawAdRemovalButton(Graphics& g);

    int state_ = STATE_MENU;
    int selMenu_ = MENU_START;
    int selectSave_ = 0;  ///< The slot, 0 or 1.
    int selectSaveType_ = SAVETYPE_MANUAL;
    int setGameMode_ = 0;
    bool isUse_continueGameData_ = false;  ///< The next new game takes the carry-over.
    std::string newGameName_;
    std::string enteredName_;

private:
    /// Why a save that the list names cannot be had.
    enum class Unreadable { Missing, Damaged };

    /// A save whose date is unset, or whose record was found missing or unreadable in this visit; of the
    /// selected slot unless one is named.
    bool IsEmptySave(int saveType) const { return IsEmptySave(selectSave_, saveType); }
    bool IsEmptySave(int slot, int saveType) const;
    std::optional<Unreadable> UnreadableOf(int slot, int saveType) const;
    /// Finds the saves that the list names but that cannot be loaded, and logs why; describes anew a save
    /// whose summary was not written after it.
    void CheckSaves();
    void MarkUnloadable(int slot, bool isAuto, const std::string& reason);
    /// Once a visit, when the slots open: which saves cannot be read, and that their files are kept.
    void TellUnreadable();
    std::string UnreadableText(int slot, bool isAuto, Unreadable why) const;
    /// The slot whose page the window shows: that of the topmost message about a save that cannot be read
    /// while one is open, so that the message stands over the save it names; else the selected one.
    int ShownSlot() const;
    /// A file that a new game in the slot writes over, and the ending of the name it is kept under.
    struct Aside {
        int record;
        const char* ending;
    };
    /// Once a save of the slot cannot be read, a new game there keeps each of its files that holds bytes.
    Vector<Aside> AsidesOf(int slot) const;
    /// Copies the files of AsidesOf; false, and the player told why, when one cannot be kept.
    bool KeepSlotAside(int slot);
    void TellNotKept(const std::string& file, const std::exception& error);
    /// Once its files are kept, the list no longer names what cannot be read.
    void ForgetUnreadable(int slot);
    /// Names each file that a new game writes over, and where it is kept.
    void AskToStartOver();
    void StartMusic();
    void SkipTitle();
    void StartNewGame();
    bool UpdateMenu();
    bool AskToQuit();
    bool OpenHighScores();
    void FetchSave();
    bool UpdateSaveSlot();
    void TakeSlotAnswer(const SubForm& answered);
    bool ChooseSave();
    bool RefuseBannedWord(const std::string& text);

    void DrawBody(Graphics& g);
    void DrawLogo(Graphics& g);
    void DrawMenu(Graphics& g);
    void Draw_saveSlot(Graphics& g);
    void DrawSaveRow(Graphics& g, int slot, int saveType, int top);
    void DrawStoredSave(Graphics& g, int slot, int saveType, int top);
    /// The save goes on in a new month, and its money is from before that month's upkeep.
    bool IsUpkeepDue(int slot, int saveType) const;
    void DrawDebugBanner(Graphics& g);

    /// Once off, the site key stays off for the run.
    static inline bool siteKeyHidden_ = false;
    std::shared_ptr<SubForm> newGame_form;
    /// Records in the save store that the list names but that cannot be loaded, by record.
    std::map<int, Unreadable> unreadable_;
    /// Records listed under the month after the one saved, with the money from before that month's upkeep.
    std::set<int> beforeUpkeep_;
    bool unreadableTold_ = false;
    /// The messages of TellUnreadable in the order they were pushed, each with the slot it names.
    struct UnreadableMessage {
        std::shared_ptr<SubForm> message;
        int slot;
    };
    Vector<UnreadableMessage> unreadableMessages_;
    std::shared_ptr<MainPanel> namePanel_;
    int titleFrame_ = 0;  ///< Never reset, so the logo slides in once a run.
    int frame_ = 0;
    std::string buildTimeStr_;
};

}  // namespace game
