// The screen table's rows for talks, dialogs, menus, fades and the other system windows.

#include "game/subwindow/core/core_screens.h"

namespace game {

// Builds a fresh table on each call, pairing a window type with the factory for its screen.
// Several types can share a factory when the screen tells them apart by form_.type_: the four
// fades share MakeFadeScreen and the six cues share MakeCueScreen. Giving a type to another
// factory therefore means that screen must handle it too.
Vector<ScreenRow> CoreScreens() {
    // TYPE_FADEIN and TYPE_FADEOUT are fades that draw, while TYPE_FADE_IN and TYPE_FADE_OUT are
    // cues that finish or start the user data's window effect. The names differ by one underscore,
    // and CueScreen::Update has no case for a drawing fade, so one listed there would stay without
    // popping itself.
    return {
        {SubForm::TYPE_TALK, MakeTalkScreen},
        {SubForm::TYPE_TALK_ALLDISP, MakeTalkScreen},
        {SubForm::TYPE_DIALOG, MakeDialogScreen},
        {SubForm::TYPE_NO_MYMENU, MakeDialogScreen},
        {SubForm::TYPE_SAVE, MakeSaveScreen},
        {SubForm::TYPE_NEWS, MakeNewsScreen},
        {SubForm::TYPE_REPORT, MakeReportScreen},
        {SubForm::TYPE_EVENT, MakeEventScreen},
        {SubForm::TYPE_EVENT_DATA_YOROKOBI, MakeMatchEventScreen},
        {SubForm::TYPE_CONFIG, MakeConfigScreen},
        {SubForm::TYPE_MANUAL, MakeManualScreen},
        {SubForm::TYPE_CLEARPOINT, MakeClearPointScreen},

        {SubForm::TYPE_MAIN_MENU, MakeMainMenuScreen},
        {SubForm::TYPE_MENU_TOURNAMENT, MakeSubMenuScreen},
        {SubForm::TYPE_MENU_PLAYER, MakeSubMenuScreen},
        {SubForm::TYPE_MENU_SCHOOL, MakeSubMenuScreen},
        {SubForm::TYPE_MENU_INFO, MakeSubMenuScreen},
        {SubForm::TYPE_MENU_SYSTEM, MakeSubMenuScreen},
        {SubForm::TYPE_SAVE_MENU, MakeSaveMenuScreen},
        {SubForm::TYPE_MATCH_MENU, MakeMatchMenuScreen},
        {SubForm::TYPE_MATCH_MENU_DIGEST, MakeMatchMenuScreen},
        {SubForm::TYPE_SCHOOL_MENU, MakeSchoolMenuScreen},

        {SubForm::TYPE_FADEIN, MakeFadeScreen},
        {SubForm::TYPE_FADEOUT, MakeFadeScreen},
        {SubForm::TYPE_FADE_OUT2, MakeFadeScreen},
        {SubForm::TYPE_FADE_IN2, MakeFadeScreen},
        {SubForm::TYPE_WAIT, MakeCueScreen},
        {SubForm::TYPE_FADE_OUT, MakeCueScreen},
        {SubForm::TYPE_FADE_IN, MakeCueScreen},
        {SubForm::TYPE_CHANGE_RODOVOVIFORM, MakeCueScreen},
        {SubForm::TYPE_CHANGE_RODOVOVIFORM_FROMWORLDMAP, MakeCueScreen},
        {SubForm::TYPE_CHANGE_BGM_MAIN, MakeCueScreen},

        // These only hold the stack until their opener closes them.
        ScreenOf<SubScreen>(SubForm::TYPE_ENDING),
        ScreenOf<SubScreen>(SubForm::TYPE_CHANGE_TENNISFORM),
    };
}

}  // namespace game
