// The training rows: the one that stands for study, what a new game and a save keep, their new marks and
// items.
#include "game/state/facilities/item_data.h"
#include "game/state/players/training_data.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

using TrainingRows = GameTest;
using Tr = TrainingData;

TEST_F(TrainingRows, StudyIsTheLastRowFlaggedAsStudy) {
    // Two flagged rows and a plain one after them: row 1 is right only if a later flagged row
    // replaces an earlier one and the plain row is passed over.
    for (const int flag : {Tr::FLAG_TRAINING_STUDY, Tr::FLAG_TRAINING_STUDY, 0})
        AddRow(apdat.trainingData_).flag_ = flag;
    Tr::Setting();
    EXPECT_EQ(Tr::data_study, &apdat.trainingData_[1]);
}

TEST_F(TrainingRows, ANewGameForgetsWhatWasFoundSaveTheRowsFoundFromTheStart) {
    Tr& plain = AddRow(apdat.trainingData_);
    Tr& given = AddRow(apdat.trainingData_);
    given.flag_ = Tr::FLAG_INIT;
    for (Tr* row : {&plain, &given}) {
        // Both rows start out found and marked, so NewGame has something to undo: the mark goes
        // from both, but the state only from the row without FLAG_INIT.
        row->ChangeState(Tr::STATE_FINDED);
        row->paramI_[Tr::PARAMI_SHOPASSOCIATION_NEWMARKINFO] = 2;
        row->NewGame();
        EXPECT_EQ(row->paramI_[Tr::PARAMI_SHOPASSOCIATION_NEWMARKINFO], 0);
    }
    EXPECT_EQ((Array{plain.state_, given.state_}), (Array{Tr::STATE_UNFINDED, Tr::STATE_FINDED}));
}

TEST_F(TrainingRows, AFoundTrainingIsNewUntilSeenAndSurvivesASave) {
    Tr& found = AddRow(apdat.trainingData_);
    found.ChangeState(Tr::STATE_FINDED);
    found.paramI_[Tr::PARAMI_SHOPASSOCIATION_NEWMARKINFO] = 2;
    EXPECT_TRUE(Tr::IsExistNew());
    // RemoveNew ends the newness of the whole table, not of a single row.
    Tr::RemoveNew();
    EXPECT_FALSE(Tr::IsExistNew());

    // A row outside the table takes the bytes, so its values can only come from the save.
    Tr loaded;
    LoadBytes(loaded, SavedBytes(found));
    EXPECT_EQ(loaded.state_, Tr::STATE_FINDED);
    // The 2 set above is still expected, although RemoveNew ran in between.
    EXPECT_EQ(loaded.paramI_[Tr::PARAMI_SHOPASSOCIATION_NEWMARKINFO], 2);
}

TEST_F(TrainingRows, OnlyATrainingSoldAsAnItemHasOne) {
    Tr& sold = AddRow(apdat.trainingData_);
    Tr& taught = AddRow(apdat.trainingData_);
    sold.flag_ = Tr::FLAG_TRAINING_ITEM;
    // This item names a training without the flag, so the null below shows that an item alone is
    // not enough.
    AddRow(apdat.itemData_).trainingItemDataId_ = taught.id_;
    ItemData& book = AddRow(apdat.itemData_);
    book.trainingItemDataId_ = sold.id_;
    EXPECT_EQ(sold.Get_trainingItemData(), &book);
    EXPECT_EQ(taught.Get_trainingItemData(), nullptr);
}

}  // namespace
}  // namespace game
