#include "game/shell/title_form.h"

#include "framework/text/language.h"
#include "game/shell/rank_form.h"
#include "game/ui/game_view.h"
#include "tests/support/game/counted_sound.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/window_driver.h"

namespace game {
namespace {

using Title = GameTest;

TEST_F(Title, TheLogoSlidesInAndThenHops) {
    const struct {
        int frame, drop;
    } cases[] = {{10, 0},   {31, 78},  {52, 157}, {70, 157}, {78, 157},
                 {79, 154}, {84, 147}, {89, 154}, {90, 157}, {123, 154}};
    for (const auto& c : cases) EXPECT_EQ(TitleForm::LogoDrop(c.frame), c.drop) << c.frame;
}

TEST_F(Title, TheMenuRisesAboveTheVersionOnlyWhereTheScreenIsTooNarrowToPassIt) {
    // A logo too high to leave the menu any more room than the least, 86 above the bottom edge.
    constexpr int LOGO = 300, VERSION = 40;
    constexpr framework::Seb::Bounds BUTTON{0, 0, 107, 21};
    const struct {
        int width, top;
    } cases[] = {
        {426, 154},  // the buttons end at 327, far left of the version at 376
        {333, 154},  // they end at 280, two short of the version at 283
        {320, 136},  // they would end at 274, past the version at 270: 2 above the version's top at 200
    };
    for (const auto& c : cases)
        EXPECT_EQ(TitleForm::MenuTop(c.width, 240, LOGO, BUTTON, VERSION), c.top) << c.width;
}

TEST_F(Title, AFreshInstallHasNoHighScoreInEnglishEither) {
    Language::language_ = Language::priorityLanguage_ = Language::ENGLISH;
    Language::LoadTranslateTable();
    ASSERT_NE(MyFormBase::LT(AppData::NO_RECORD_NAME), AppData::NO_RECORD_NAME);
    apdat.sysSave_.strs[AppData::SYSSAVES_MONEY_HIGHSCORE_NAME] = "Hilltop";
    EXPECT_FALSE(RankForm::HasRecord(RankForm::PAGE_SCORE));
    EXPECT_TRUE(RankForm::HasRecord(RankForm::PAGE_MONEY));
}

// A touch on a page arrow, a menu button or a save row reads and sets the choice it stands for; a save row's
// kind is no choice while the menu is up.
TEST_F(Title, TouchValuesReadAndSetTheSlotTheMenuButtonAndTheKindOfSave) {
    constexpr int TOUCHED = 7;
    const struct {
        int kind, state;
        int TitleForm::*field;
    } cases[] = {
        {GameView::VALUE_PAGE, TitleForm::STATE_MENU, &TitleForm::selectSave_},
        {GameView::VALUE_VALUE1, TitleForm::STATE_SAVESLOT, &TitleForm::selectSave_},
        {GameView::VALUE_VALUE2, TitleForm::STATE_SAVESLOT, &TitleForm::selectSave_},
        {GameView::VALUE_SELMENU, TitleForm::STATE_MENU, &TitleForm::selMenu_},
        {GameView::VALUE_SELECT, TitleForm::STATE_SAVESLOT, &TitleForm::selectSaveType_},
    };
    for (const auto& c : cases) {
        TitleForm title;
        title.state_ = c.state;
        title.SetTouchValue(c.kind | 1, TOUCHED);
        EXPECT_EQ(title.*c.field, TOUCHED) << std::hex << c.kind;
        EXPECT_EQ(title.GetTouchValue(c.kind | 1, 0), TOUCHED) << std::hex << c.kind;
    }
    TitleForm title;
    title.SetTouchValue(GameView::VALUE_SELECT, TOUCHED);
    EXPECT_EQ(title.selectSaveType_, TitleForm::SAVETYPE_MANUAL);
}

// A slot that holds no save is only empty: opening the slots names no save as missing or damaged.
class TitleSlots : public WindowDriver<GameTest> {};

TEST_F(TitleSlots, AnEmptySlotIsNotCalledUnreadable) {
    for (int slot = 0; slot < AppData::SLOT_NUM; ++slot) {
        for (const bool isAuto : {false, true})
            ASSERT_EQ(apdat.sysSave_.ints[AppData::PlaceOf(slot, isAuto).date], AppData::NO_SAVE_DATE);
    }
    apdat.resSound_ = CountedSounds();
    const auto title = std::make_shared<TitleForm>();
    forms.Push(title);
    forms.ExecuteInitAndFinish();
    Press({Canvas::KEY_SELECT});
    EXPECT_EQ(title->state_, TitleForm::STATE_SAVESLOT);
    EXPECT_EQ(forms.GetTopForm(), title) << "no message over the slots";
}

}  // namespace
}  // namespace game
