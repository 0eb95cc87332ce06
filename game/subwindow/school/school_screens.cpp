// The screen table's rows for club activities, sponsors, prizes, school information and the new game.
#include "game/subwindow/school/school_screens.h"

namespace game {

// The rows hold the functions themselves, so building the table creates no screen. School
// information and its trophy variant share one function, which receives nothing but the form and
// has to learn from it which of the two was opened. A new window needs a declaration in
// school_screens.h and a row here; the type in a row is what ties a window to its function.
Vector<ScreenRow> SchoolScreens() {
    return {
        {SubForm::TYPE_SCHOOLACTIVITY_SELECT, MakeActivityListScreen},
        {SubForm::TYPE_SCHOOLACTIVITY_DECIDE, MakeActivityConfirmScreen},
        {SubForm::TYPE_SCHOOLACTIVITY_ANIME, MakeActivityRunScreen},
        {SubForm::TYPE_SCHOOLACTIVITY_AFTER, MakeActivitySummaryScreen},
        {SubForm::TYPE_GETOBJ_EVENT, MakePrizeScreen},
        {SubForm::TYPE_EVENT_SCHOOLPOINT_LVUP, MakeSchoolLevelScreen},
        {SubForm::TYPE_SPONSOR_LIST, MakeSponsorListScreen},
        {SubForm::TYPE_SPONSOR_DECIDE, MakeSponsorVisitScreen},
        {SubForm::TYPE_SPONSOR_ANIME, MakeSponsorNegotiationScreen},
        {SubForm::TYPE_SPONSOR_PARAMUP, MakeSponsorRewardScreen},
        {SubForm::TYPE_SPONSOR_CONTRACT, MakeSponsorContractScreen},
        {SubForm::TYPE_YEAR_SCHEDULE, MakeYearScheduleScreen},
        {SubForm::TYPE_EXTEND_CONFIRM, MakeExtensionScreen},
        {SubForm::TYPE_ASSIST_CHEER, MakeCheerScreen},
        {SubForm::TYPE_SCHOOL_INFO, MakeSchoolInfoScreen},
        {SubForm::TYPE_SCHOOL_INFO_TROPHY, MakeSchoolInfoScreen},
        {SubForm::TYPE_NEWGAME_TOP, MakeNewGameScreen},
        {SubForm::TYPE_NEWGAME_CREATE, MakeCaptainCreationScreen},
    };
}

}  // namespace game
