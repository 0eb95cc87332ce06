// A ball in hand, its bounces off the ground, and its save record.
#include "game/match/ball.h"

#include "framework/base/exceptions.h"
#include "tests/support/game/figure_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

class BallObject : public FigureTest {
protected:
    const std::shared_ptr<Ball> ball = std::make_shared<Ball>();
};

TEST_F(BallObject, FollowsItsHolderWhileItsCommandsRun) {
    figure->pos_ = {10, 2, 30};
    ball->HaveBall(*figure);
    ball->AddScript_wait(2);
    for (const int queued : {1, 0}) {
        ball->Update(false);
        EXPECT_EQ(ball->script_.Size(), queued);
    }
    EXPECT_EQ(ball->pos_, (Vector3D{10, 17, 30}));

    ball->OnFlag(Ball::FLAG_NOTDISP | Ball::FLAG_MOVEOVER);
    ball->ReleaseBall(*figure);
    EXPECT_TRUE(ball->havePlayer_.expired());
    EXPECT_EQ(ball->releasePlayer_.lock(), figure);
    EXPECT_EQ(ball->paramI_[Ball::PARAMI_FLAG], 0);
}

TEST_F(BallObject, LongHopsAreDampedTwice) {
    // With a gravity of 1 the coming hop lasts 0.8 frames for each unit of falling speed.
    const std::pair<float, float> fallAndRise[] = {{25, 10}, {40, 14.4f}, {55, 15.4f}, {70, 14}, {80, 9.6f}};
    for (const auto& [fall, rise] : fallAndRise) {
        ball->paramI_[Ball::PARAMI_MOVEPOS_BOUNDNUM] = 1;
        ball->pos_ = {0, fall - 2, 0};
        ball->v_ = {10, 1 - fall, 0};
        ball->a_ = {0, -1, 0};
        ball->Move(true);
        EXPECT_FLOAT_EQ(ball->pos_.y_, 2) << fall;
        EXPECT_FLOAT_EQ(ball->v_.x_, 9.2f) << fall;
        EXPECT_FLOAT_EQ(ball->v_.y_, rise) << fall;
    }
}

TEST_F(BallObject, StopsForGoodAfterFiveWallHits) {
    ball->paramI_[Ball::PARAMI_MOVEPOS_HITMAPCHIPNUM] = 5;
    ball->v_ = {10, 0, 0};
    EXPECT_TRUE(ball->Move(false));
    EXPECT_EQ(ball->pos_, Vector3D{});
}

TEST_F(BallObject, LosesItsTargetATenthPastTheGoal) {
    ball->SetGoalPos({100, 15, 0});
    ball->paramI_[Ball::PARAMI_MOVE_GOCHARA] = 2;
    for (const auto& [x, target] : {std::pair{109.0f, 2}, {111.0f, -1}}) {
        ball->pos_.x_ = x;
        ball->Proc_ballMoveOver();
        EXPECT_EQ(ball->paramI_[Ball::PARAMI_MOVE_GOCHARA], target) << x;
    }
}

TEST_F(BallObject, SurvivesASave) {
    EXPECT_EQ(SavedBytes(*ball).size(), 6290u);
    ball->a_ = ball->movePosData_[499] = {1, 2, 3};
    ball->AddScript_wait(4);
    Ball loaded;
    LoadBytes(loaded, SavedBytes(*ball));
    loaded.Deserialize_final();
    EXPECT_EQ(loaded.movePosData_[499], (Vector3D{1, 2, 3}));
    EXPECT_EQ(SavedBytes(loaded), SavedBytes(*ball));
}

TEST_F(BallObject, EveryFieldOfTheRecordComesBackInItsOwnPlace) {
    int next = 1;
    const auto distinct = [&] {
        const Vector3D vector{next + 0.5f, next + 1.25f, next + 2.75f};
        next += 3;
        return vector;
    };
    for (Vector3D* vector :
         {&ball->pos_, &ball->posShadow_, &ball->old_pos_, &ball->old_posShadow_, &ball->startPos_,
          &ball->goalPos_, &ball->fallPos_, &ball->catchPos_, &ball->v_, &ball->a_}) {
        *vector = distinct();
    }
    for (Vector3D& recorded : ball->movePosData_) recorded = distinct();
    FillDistinct(ball->paramI_, next);
    for (float& value : ball->paramF_) value = next++ + 0.5f;
    ball->address_ = {next++, next++};
    ball->addressInfo_ = {next++, next++};
    // The counters that index the flight record stay inside it.
    for (const int slot : {Ball::PARAMI_MOVEPOS_ABLETIME, Ball::PARAMI_MOVEPOS_FALLTIME,
                           Ball::PARAMI_MOVEPOS_FALLTIME_CATCH, Ball::PARAMI_THROW_BATTINGFRAME}) {
        ball->paramI_[slot] = 100 + slot;
    }
    ball->paramI_[Ball::PARAMI_SCRIPT_INSERTINDEX] = 0;
    const Bytes saved = SavedBytes(*ball);

    Ball loaded;
    LoadBytes(loaded, saved);
    loaded.Deserialize_final();
    EXPECT_EQ(SavedBytes(loaded), saved);
}

TEST_F(BallObject, ACounterOutsideTheFlightRecordFailsTheLoad) {
    const std::pair<int, int> cases[] = {{Ball::PARAMI_MOVEPOS_CNT, -1},
                                         {Ball::PARAMI_MOVEPOS_ABLETIME, 500},
                                         {Ball::PARAMI_MOVEPOS_FALLTIME_CATCH, 500},
                                         {Ball::PARAMI_SCRIPT_INSERTINDEX, 1}};
    for (const auto& [slot, value] : cases) {
        ball->Init();
        ball->paramI_[slot] = value;
        Ball loaded;
        EXPECT_THROW(LoadBytes(loaded, SavedBytes(*ball)), IOException) << slot;
    }
}

TEST_F(BallObject, ANegativeListLengthFailsTheLoad) {
    // The effect list's count follows the holders, the ten vectors, the parameters and the team.
    constexpr int EFFECT_COUNT_AT = 4 + 4 + 10 * 12 + Ball::PARAMI_MAX * 4 + 4 + 4;
    ball->effect_ = {{1, 2}};
    for (const int at : {EFFECT_COUNT_AT, EFFECT_COUNT_AT + 2}) {
        Bytes bytes = SavedBytes(*ball);
        bytes[at] = bytes[at + 1] = 0xFF;
        Ball loaded;
        EXPECT_THROW(LoadBytes(loaded, bytes), IOException) << at;
    }
}

}  // namespace
}  // namespace game
