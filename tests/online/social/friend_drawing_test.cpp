// The friends screens' drawing kit and the suggestion's panel, read back from a real GL screen.
#include <gtest/gtest.h>

#include "framework/graphics/seb.h"
#include "framework/io/asset_reader.h"
#include "framework/io/encrypter.h"
#include "framework/online/orvane_base.h"
#include "game/shell/settings.h"
#include "online/social/friend_data.h"
#include "online/social/friend_form.h"
#include "resources/friend.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/framework/test_service.h"
#include "tests/support/game/game_fixture.h"

namespace online::social {
namespace {

using G = framework::Graphics;

constexpr int RED = G::GetColorOfRGB(255, 0, 0);
constexpr int GREEN = G::GetColorOfRGB(0, 255, 0);
constexpr int BLUE = G::GetColorOfRGB(0, 0, 255);

struct Pixel {
    int x, y, rgb;
};

void ReadPicturesAsTheGameDoes() {
    framework::Encrypter::SetEncryptionKey(game::Settings::RecordKey());
    framework::AssetReader::SetSecurity({}, true);
    FriendForm::LoadResource();
}

class FriendKit : public framework::GlScreenTest {
protected:
    void Expect(std::initializer_list<Pixel> pixels) const {
        for (const Pixel& p : pixels) EXPECT_TRUE(Shows(p.x, p.y, p.rgb)) << p.x << "," << p.y;
    }
};

TEST_F(FriendKit, GradationStepsEveryFourRowsAndNeverReachesItsTarget) {
    Paint([](G& g) {
        // 124 rows make 32 steps of 106/32 red and 95/32 green, of which 31 bands are drawn.
        FriendForm::DrawGradation(g, 10, 10, 0, 0, 4, 124, 1, 125, 255, 107, 220, 255);
        // 50 rows make 13 steps of 10 red; the thirteenth band is the last 2 rows.
        FriendForm::DrawGradation(g, 30, 10, 0, 0, 4, 50, 0, 0, 0, 130, 0, 0);
        // Red passes 255 and blue falls below 0 in the second band; both stay at the limit.
        FriendForm::DrawGradation(g, 50, 10, 0, 0, 4, 12, 250, 0, 40, 450, 0, -160);
    });
    Expect({
        {10, 10, 0x017DFF},  // exactly the start colour
        {13, 13, 0x017DFF},
        {10, 14, 0x047FFF},   // 4.3125 and 127.96875, truncated
        {10, 133, 0x64D6FF},  // band 30: 100.375 and 214.0625
        {10, 134, 0},
        {30, 54, 0x6E0000},  // band 11, 4 rows
        {30, 58, 0x780000},  // band 12
        {30, 59, 0x780000},
        {30, 60, 0},
        {50, 13, 0xFA0028},
        {50, 14, 0xFF0000},
        {50, 21, 0xFF0000},
    });
}

TEST_F(FriendKit, BonusBandHasFiveRowEdgesAndItsInnerLinesOnlyWhenTallEnough) {
    Paint([](G& g) {
        FriendForm::DrawBonusObi(g, 100, 10, 6, 66, RED, GREEN, BLUE);
        FriendForm::DrawBonusObi(g, 110, 10, 6, 6, RED, GREEN, BLUE);   // the two edges overlap
        FriendForm::DrawBonusObi(g, 120, 10, 6, 5, RED, GREEN, BLUE);   // too low: nothing
        FriendForm::DrawBonusObi(g, 130, 10, 6, 13, RED, GREEN, BLUE);  // the lowest with a middle
        FriendForm::DrawBonusObi(g, 140, 10, 6, 12, RED, GREEN, BLUE);
        FriendForm::FillRect2(g, 150, 10, 8, 6, RED, BLUE);
    });
    Expect({
        {100, 10, 0xFF0000},
        {100, 14, 0xFF0000},
        {100, 15, 0x00FF00},
        {105, 16, 0x0000FF},
        {100, 69, 0x0000FF},
        {100, 70, 0x00FF00},
        {100, 71, 0xFF0000},
        {100, 75, 0xFF0000},
        {100, 76, 0},
        {106, 40, 0},
        {110, 10, 0xFF0000},
        {110, 15, 0xFF0000},
        {110, 16, 0},
        {120, 10, 0},
        {122, 12, 0},
        {130, 15, 0x00FF00},
        {130, 16, 0x0000FF},
        {130, 17, 0x00FF00},
        {130, 18, 0xFF0000},
        {140, 15, 0x00FF00},
        {140, 16, 0x00FF00},
        {140, 17, 0xFF0000},
        // A framed box of exactly 8 x 6
        {150, 10, 0xFF0000},
        {157, 15, 0xFF0000},
        {158, 15, 0},
        {157, 16, 0},
        {151, 11, 0x0000FF},
        {156, 14, 0x0000FF},
    });
}

TEST_F(FriendKit, TicketCountIsPlacedByItsAnchorAndMinusSign) {
    ReadPicturesAsTheGameDoes();
    ASSERT_NE(FriendForm::resFriend_, nullptr);
    const framework::Seb& digits = *FriendForm::resFriend_->GetSeb(game::RESFRIEND_SEB_NUM_TICKET);
    ASSERT_LE(digits.GetMaxFrame(), 45) << "with no minus frame, the sign is a drawn text";
    const int w = (*digits.GetSprite(0, 0))[framework::Seb::SP_W];

    const auto inkOf = [&](const std::function<void(G&)>& draw) {
        Paint(draw);
        return Ink();
    };
    constexpr int SEB = game::RESFRIEND_SEB_NUM_TICKET;
    const framework::Rectangle eight = inkOf([](G& g) { FriendForm::DrawNumImage(g, SEB, 8, 100, 100); });
    ASSERT_GT(eight.Width(), 0);
    const int lead = eight.left - 100;
    const int tail = eight.right - 100;

    const framework::Rectangle centred =
        inkOf([](G& g) { FriendForm::DrawNumImage(g, SEB, 888, 120, 100, 0, G::ANCHOR_CENTER); });
    EXPECT_EQ(centred.left, 120 - 3 * w / 2 + lead);
    EXPECT_EQ(centred.right, 120 - 3 * w / 2 + 2 * w + tail);

    const framework::Rectangle padded =
        inkOf([](G& g) { FriendForm::DrawNumImage(g, SEB, 88, 200, 100, 3, G::ANCHOR_RIGHT); });
    EXPECT_EQ(padded.right, 200 - w + tail);
    EXPECT_EQ(padded.left, 200 - (2 * w + 3) + lead);

    const int h = (*digits.GetSprite(0, 0))[framework::Seb::SP_H];
    const int top = eight.top - 100;
    const framework::Rectangle middle =
        inkOf([](G& g) { FriendForm::DrawNumImage(g, SEB, 8, 100, 100, 0, G::ANCHOR_MIDDLE); });
    EXPECT_EQ(middle.top, 100 - h / 2 + top);
    EXPECT_EQ(middle.left, eight.left) << "a vertical anchor leaves x alone";
    const framework::Rectangle bottom =
        inkOf([](G& g) { FriendForm::DrawNumImage(g, SEB, 8, 100, 100, 0, G::ANCHOR_BOTTOM); });
    EXPECT_EQ(bottom.top, 100 - h + top);
    const framework::Rectangle rightNegative =
        inkOf([](G& g) { FriendForm::DrawNumImage(g, SEB, -8, 200, 100, 0, G::ANCHOR_RIGHT); });
    EXPECT_EQ(rightNegative.right, 200 - w + tail) << "the sign widens the number by one digit";

    const framework::Rectangle negative = inkOf([](G& g) { FriendForm::DrawNumImage(g, SEB, -8, 100, 100); });
    EXPECT_EQ(negative.right, 100 + w + tail) << "the sign takes one digit's place";
    EXPECT_LT(negative.left, 100 + w + lead) << "and is drawn in it";
    // Grey ink, brightest white, is none of the digits' golds.
    const framework::Rectangle shadow =
        InkWhere([](int rgb) { return rgb != 0 && rgb == (rgb & 0xFF) * 0x010101; });
    EXPECT_GT(shadow.Width(), 0) << "in black over a white shadow";
    EXPECT_LT(shadow.right, 100 + w + lead);
}

TEST_F(FriendKit, TicketCountDrawsEachDigitsOwnFrameFromTheMostSignificant) {
    ReadPicturesAsTheGameDoes();
    ASSERT_NE(FriendForm::resFriend_, nullptr);
    constexpr int SEB = game::RESFRIEND_SEB_NUM_TICKET;
    framework::Seb& digits = *FriendForm::resFriend_->GetSeb(SEB);
    const int w = (*digits.GetSprite(0, 0))[framework::Seb::SP_W];
    const auto picture = [&] {
        std::vector<int> pixels;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) pixels.push_back(At(x, y));
        return pixels;
    };
    const struct {
        int64_t value;
        std::vector<int> frames;
    } cases[] = {{0, {0}}, {9, {9}}, {10, {1, 0}}, {207, {2, 0, 7}}, {1000, {1, 0, 0, 0}}};
    for (const auto& c : cases) {
        Paint([&](G& g) { FriendForm::DrawNumImage(g, SEB, c.value, 20, 100, 2); });
        const std::vector<int> drawn = picture();
        Paint([&](G& g) {
            for (size_t i = 0; i < c.frames.size(); ++i)
                digits.DrawFrame(g, 20 + static_cast<int>(i) * (w + 2), 100, FriendForm::resFriend_->img,
                                 c.frames[i]);
        });
        EXPECT_TRUE(drawn == picture()) << c.value;
    }
}

TEST_F(FriendKit, TheErrorFormsMarksStandClearOfItsTextBox) {
    ReadPicturesAsTheGameDoes();
    ASSERT_NE(FriendForm::resFriend_, nullptr);
    framework::Seb& mark = *FriendForm::resFriend_->GetSeb(game::RESFRIEND_SEB_EXCLAMATION_MARK00);
    const auto inkAt = [&](int x, int y) {
        Paint([&](G& g) { mark.DrawFrame(g, x, y, FriendForm::resFriend_->img, 0); });
        return Ink();
    };
    // The error window is 212 wide with sides of 5, so its box runs from L to L + 202; the first line of
    // the error is laid out in a box 140 wide from L + 34, with a mark at each top corner.
    constexpr int L = 20, R = L + 202, T = 60, TEXT_LEFT = L + 34, TEXT_RIGHT = TEXT_LEFT + 140;
    const framework::Rectangle left = inkAt(L + 13, T + 13);
    const framework::Rectangle right = inkAt(R - 34, T + 13);
    ASSERT_GT(left.Width(), 0);
    EXPECT_GT(left.left, L) << "inside the box";
    EXPECT_LT(left.right, TEXT_LEFT) << "a pixel apart from the text";
    EXPECT_GT(right.left, TEXT_RIGHT);
    EXPECT_LT(right.right, R);
}

class SuggestionPanel : public game::GameTest, public framework::GlScreenTest {
protected:
    SuggestionPanel() {
        ReadPicturesAsTheGameDoes();
        service.PretendLogin("u1", "100000001");
        friends.SetFriendName("Aki\b");
        framework::OrvaneBase::StartConnectBatching(true);
    }
    ~SuggestionPanel() override { framework::OrvaneBase::StartConnectBatching(false); }

    void Suggest(const std::string& reply) {
        framework::OrvaneBase::AddConnectBatchingResult(service.MakeUrl("friend/friend_random.php"),
                                                        std::nullopt, framework::Ascii(reply));
        friends.UpdateRandomFriend();
    }

    framework::TestService service;
    MyFriend& friends = MyFriend::GetInstance();
};

TEST_F(SuggestionPanel, GivesItsOwnRectangleOnlyWhenThereIsASuggestion) {
    Suggest("OK\n");
    Paint([](G& g) { EXPECT_FALSE(FriendForm::DrawRandomFriend(g, 120, 100)); });
    EXPECT_EQ(Ink(), framework::Rectangle()) << "and draws nothing";

    Suggest("OK\n7|Cho|3|125|0");
    std::optional<framework::Rectangle> panel;
    Paint([&](G& g) { panel = FriendForm::DrawRandomFriend(g, 120, 100); });
    ASSERT_TRUE(panel);
    // Two pixels wider and higher than its outline, which covers 45..193 x 100..151.
    EXPECT_EQ(*panel, framework::Rectangle(45, 100, 195, 153));
    EXPECT_TRUE(Shows(45, 120, 0x5C3268));
    EXPECT_TRUE(Shows(193, 120, 0x5C3268));
    EXPECT_TRUE(Shows(120, 151, 0x5C3268));
}

}  // namespace
}  // namespace online::social
