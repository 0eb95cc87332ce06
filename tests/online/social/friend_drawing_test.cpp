// The friends screens' drawing kit and the suggestion's panel, read back from a real GL screen.
#include <gtest/gtest.h>

#include "framework/base/graph.h"
#include "framework/graphics/seb.h"
#include "framework/graphics/text_layout.h"
#include "framework/io/asset_reader.h"
#include "framework/io/encrypter.h"
#include "framework/online/orvane_base.h"
#include "game/shell/form_manager.h"
#include "game/shell/settings.h"
#include "game/ui/game_view.h"
#include "game/ui/surface_manager.h"
#include "online/social/friend_data.h"
#include "online/social/friend_form.h"
#include "online/social/social_text.h"
#include "resources/friend.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/framework/language_scope.h"
#include "tests/support/framework/test_service.h"
#include "tests/support/game/game_fixture.h"

namespace online::social {
namespace {

using G = framework::Graphics;

// Pure primaries, so that a wrong pixel shows at once which colour argument reached it. Packed
// they are 0xFF0000, 0x00FF00 and 0x0000FF, the form in which the expected pixels are written.
constexpr int RED = G::GetColorOfRGB(255, 0, 0);
constexpr int GREEN = G::GetColorOfRGB(0, 255, 0);
constexpr int BLUE = G::GetColorOfRGB(0, 0, 255);

struct Pixel {
    int x, y, rgb;
};

// The key and the reader's settings are put in place before LoadResource, the call that loads the
// pictures. What it loads is reached through the static FriendForm::resFriend_.
void ReadPicturesAsTheGameDoes() {
    framework::Encrypter::SetEncryptionKey(game::Settings::RecordKey());
    framework::AssetReader::SetSecurity({}, true);
    FriendForm::LoadResource();
}

class FriendKit : public framework::GlScreenTest {
protected:
    // Reports each wrong pixel and goes on, so that one run shows the whole pattern of a misplaced
    // edge.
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
        // The first colour paints the 5-row edges, the second the single line inside each edge,
        // the third the middle. A height of 66 from y 10 gives red 10 to 14, green 15, blue 16 to
        // 69, green 70 and red 71 to 75.
        FriendForm::DrawBonusObi(g, 100, 10, 6, 66, RED, GREEN, BLUE);
        FriendForm::DrawBonusObi(g, 110, 10, 6, 6, RED, GREEN, BLUE);   // the two edges overlap
        FriendForm::DrawBonusObi(g, 120, 10, 6, 5, RED, GREEN, BLUE);   // too low: nothing
        // Two edges of 5 and two lines of 1 leave one row of 13 for the middle, row 16. With 12
        // the lines at 15 and 16 touch and red starts again at 17.
        FriendForm::DrawBonusObi(g, 130, 10, 6, 13, RED, GREEN, BLUE);  // the lowest with a middle
        FriendForm::DrawBonusObi(g, 140, 10, 6, 12, RED, GREEN, BLUE);
        // The frame lies within the size given: 8 x 6 from (150, 10) ends at column 157 and row
        // 15, and the second colour starts one pixel inside.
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
    // The grey check at the end of the test relies on the sign being drawn as text, so a picture
    // with more frames stops the test here with the reason.
    ASSERT_LE(digits.GetMaxFrame(), 45) << "with no minus frame, the sign is a drawn text";
    const int w = (*digits.GetSprite(0, 0))[framework::Seb::SP_W];

    const auto inkOf = [&](const std::function<void(G&)>& draw) {
        Paint(draw);
        return Ink();
    };
    constexpr int SEB = game::RESFRIEND_SEB_NUM_TICKET;
    const framework::Rectangle eight = inkOf([](G& g) { FriendForm::DrawNumImage(g, SEB, 8, 100, 100); });
    ASSERT_GT(eight.Width(), 0);
    // A digit's ink need not fill its cell. lead and tail are the ink's left and right edges
    // measured from the cell's left side, so the checks below can reckon in cells of width w: a
    // digit whose cell starts at X shows ink from X + lead to X + tail.
    const int lead = eight.left - 100;
    const int tail = eight.right - 100;

    const framework::Rectangle centred =
        inkOf([](G& g) { FriendForm::DrawNumImage(g, SEB, 888, 120, 100, 0, G::ANCHOR_CENTER); });
    // The three cells are centred as one block, the division applying to the whole 3 * w. For w =
    // 9 the block starts at 120 - 27 / 2 = 107 and the third cell at 107 + 18 = 125.
    EXPECT_EQ(centred.left, 120 - 3 * w / 2 + lead);
    EXPECT_EQ(centred.right, 120 - 3 * w / 2 + 2 * w + tail);

    const framework::Rectangle padded =
        inkOf([](G& g) { FriendForm::DrawNumImage(g, SEB, 88, 200, 100, 3, G::ANCHOR_RIGHT); });
    // The spacing of 3 goes between the digits and not after the last, so the block is 2 * w + 3
    // wide and its last cell still ends at the anchor, 200.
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
    // Sign and digit make a block of 2 * w, which puts the 8 at 200 - w. Were the sign left out of
    // the width, the 8 would start at 200.
    EXPECT_EQ(rightNegative.right, 200 - w + tail) << "the sign widens the number by one digit";

    const framework::Rectangle negative = inkOf([](G& g) { FriendForm::DrawNumImage(g, SEB, -8, 100, 100); });
    EXPECT_EQ(negative.right, 100 + w + tail) << "the sign takes one digit's place";
    EXPECT_LT(negative.left, 100 + w + lead) << "and is drawn in it";
    // Grey ink, brightest white, is none of the digits' golds.
    const framework::Rectangle shadow =
        InkWhere([](int rgb) { return rgb != 0 && rgb == (rgb & 0xFF) * 0x010101; });
    // The box is read from the last painting, the left-anchored -8. A grey has three equal
    // channels, so 0x80 * 0x010101 gives 0x808080 and matches. The black of the sign itself cannot
    // be told from the background, so the sign is found by its shadow.
    EXPECT_GT(shadow.Width(), 0) << "in black over a white shadow";
    EXPECT_LT(shadow.right, 100 + w + lead);
}

TEST_F(FriendKit, TicketCountDrawsEachDigitsOwnFrameFromTheMostSignificant) {
    ReadPicturesAsTheGameDoes();
    ASSERT_NE(FriendForm::resFriend_, nullptr);
    constexpr int SEB = game::RESFRIEND_SEB_NUM_TICKET;
    framework::Seb& digits = *FriendForm::resFriend_->GetSeb(SEB);
    const int w = (*digits.GetSprite(0, 0))[framework::Seb::SP_W];
    // Takes the whole screen, so that a stray pixel away from the digits counts as a difference
    // too.
    const auto picture = [&] {
        std::vector<int> pixels;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) pixels.push_back(At(x, y));
        return pixels;
    };
    // 0 must give one digit and not an empty number; 10 and 1000 must keep their zeros, which a
    // loop ending at the first zero digit would lose.
    const struct {
        int64_t value;
        std::vector<int> frames;
    } cases[] = {{0, {0}}, {9, {9}}, {10, {1, 0}}, {207, {2, 0, 7}}, {1000, {1, 0, 0, 0}}};
    for (const auto& c : cases) {
        Paint([&](G& g) { FriendForm::DrawNumImage(g, SEB, c.value, 20, 100, 2); });
        const std::vector<int> drawn = picture();
        // The reference places the frames by hand, one cell plus the spacing of 2 apart: for 207,
        // frame 2 stands at 20, frame 0 at 22 + w and frame 7 at 24 + 2 * w.
        Paint([&](G& g) {
            for (size_t i = 0; i < c.frames.size(); ++i)
                digits.DrawFrame(g, 20 + static_cast<int>(i) * (w + 2), 100, FriendForm::resFriend_->img,
                                 c.frames[i]);
        });
        // Compared inside EXPECT_TRUE, so that a failure prints the value and not two lists of
        // SIZE * SIZE pixels.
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
    // With L = 20 the box ends at R = 222 and the text runs from 54 to 194. The marks are drawn at
    // x 33 and x 188; the second must still have no ink up to 194, which holds because the ink
    // need not start at the point of drawing.
    const framework::Rectangle left = inkAt(L + 13, T + 13);
    const framework::Rectangle right = inkAt(R - 34, T + 13);
    ASSERT_GT(left.Width(), 0);
    EXPECT_GT(left.left, L) << "inside the box";
    // A box's right edge is one past its last ink column, so a value below 54 leaves column 53
    // blank.
    EXPECT_LT(left.right, TEXT_LEFT) << "a pixel apart from the text";
    EXPECT_GT(right.left, TEXT_RIGHT);
    EXPECT_LT(right.right, R);
}

// Answers the suggestion script from replies prepared in advance. Batching is a static switch and
// MyFriend a single shared object, so the constructor sets both up anew and the destructor turns
// batching off for the tests that follow.
class SuggestionPanel : public game::GameTest, public framework::GlScreenTest {
protected:
    SuggestionPanel() {
        ReadPicturesAsTheGameDoes();
        service.PretendLogin("u1", "100000001");
        friends.SetFriendName("Aki\b");
        framework::OrvaneBase::StartConnectBatching(true);
    }
    ~SuggestionPanel() override { framework::OrvaneBase::StartConnectBatching(false); }

    // The reply is queued before UpdateRandomFriend, whose request is answered from the queue.
    // After the OK line comes one row of fields parted by bars, or nothing when there is no one to
    // suggest.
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
    // x is the panel's middle and y its top: the rectangle runs from 120 - 75 = 45 to 120 + 75 =
    // 195 and starts at row 100.
    Paint([&](G& g) { panel = FriendForm::DrawRandomFriend(g, 120, 100); });
    ASSERT_TRUE(panel);
    // Two pixels wider and higher than its outline, which covers 45..193 x 100..151.
    EXPECT_EQ(*panel, framework::Rectangle(45, 100, 195, 153));
    EXPECT_TRUE(Shows(45, 120, 0x5C3268));
    EXPECT_TRUE(Shows(193, 120, 0x5C3268));
    EXPECT_TRUE(Shows(120, 151, 0x5C3268));
}

/// The friends screens themselves, each painted twice: with its text and without, so that the pixels
/// that differ are the text's own.
class FriendScreenText : public game::GameTest, public framework::GlScreenTest {
protected:
    FriendScreenText() {
        LoadShippedPack(game::AppData::RSRES_COM);
        LoadShippedPack(game::AppData::RSRES_RODOVOVI_COM);
        LoadShippedPack(game::AppData::RSRES_RODOVOVI);
        ReadPicturesAsTheGameDoes();
        // The screens draw centred in the game view, here as large as the screen.
        game::SurfaceManager::view_ = &game::GameView::GetInstance();
        // The view must be SIZE game units across for a form's coordinates to equal screen pixels.
        // It is sized once to learn its game width, then again in proportion: with SIZE 240 and a
        // game width of 480 the new size is 240 * 240 / 480 = 120. The lower limit of 1 prevents a
        // division by zero.
        game::GameView& view = game::GameView::GetInstance();
        view.SetSize(SIZE, SIZE);
        const int scaled = SIZE * SIZE / std::max(1, view.GetGameWidth());
        view.SetSize(scaled, scaled);
        forms.Push(std::make_shared<game::FormBase>(game::AppData::FORMID_TITLE));
        forms.ExecuteInitAndFinish();
    }

    // The view and SurfaceManager's pointer to it outlive the fixture, so both are put back here.
    ~FriendScreenText() override {
        game::GameView::GetInstance().SetSize(0, 0);
        game::SurfaceManager::view_ = nullptr;
    }

    // The push is carried out by ExecuteInitAndFinish, after which a test may set the form's
    // fields. Forms pile up during a test without harm, because the tests paint a chosen form by
    // calling its own Draw.
    std::shared_ptr<FriendForm> Open(std::shared_ptr<FriendForm> form) {
        forms.Push(form);
        forms.ExecuteInitAndFinish();
        return form;
    }
    std::vector<int> Picture() const {
        std::vector<int> pixels;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) pixels.push_back(At(x, y));
        return pixels;
    }
    /// The box round the pixels where `with` differs from `without`, and whether every one of them is
    /// free of blue or other tints (a grey, black or white text).
    framework::Rectangle Difference(const Painter& with, const Painter& without, bool* grey = nullptr) {
        // The picture without the text is copied before the second Paint replaces it; afterwards
        // the screen holds `with`.
        Paint(without);
        const std::vector<int> before = Picture();
        Paint(with);
        // Starts inside out, so that the first differing pixel sets all four sides: one at (50,
        // 60) gives 50, 60, 51, 61. If none differs, the width stays negative and an empty
        // rectangle is returned.
        framework::Rectangle box(SIZE, SIZE, 0, 0);
        bool plain = true;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                const int rgb = At(x, y);
                if (rgb == before[y * SIZE + x]) continue;
                // Red is compared with blue in the new picture. The note's grey 0xB5B5BA differs
                // by 5 and passes; a gold such as 0xFFD219 differs by 230 and fails. With no
                // differing pixel the result stays true, so a caller has to check the box as well.
                const int r = rgb >> 16 & 0xFF, b = rgb & 0xFF;
                plain = plain && std::abs(b - r) < 40;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
        if (grey) *grey = plain;
        return box.Width() > 0 ? box : framework::Rectangle();
    }
    /// The box round `text` laid out alone, in white on black, in a box at (x, y).
    framework::Rectangle LaidOut(const std::string& text, int x, int y, int w, int h) {
        Paint([&](G& g) {
            framework::TextLayout::Draw(g, text, x, y, w, h, G::GetColorOfRGB(255, 255, 255), 4,
                                        G::ANCHOR_CENTER | G::ANCHOR_MIDDLE);
        });
        return Ink();
    }
    // The metrics come out of DrawWindow, so the window is painted just to learn them. That
    // replaces the screen's contents, so call this before taking pictures to compare.
    game::MyFormBase::WindowMetrics Window(FriendForm& form, int width, int height, const char* title,
                                           int side, int top, int bottom) {
        game::MyFormBase::WindowMetrics box{};
        Paint([&](G& g) {
            box = form.DrawWindow(g, width, height, SocialText::LT(title), side, top, bottom,
                                  game::MyFormBase::WNDFLAG_BOX);
        });
        return box;
    }

    // As a member it is in force before the constructor's body loads the packs, and until the
    // destructor's body has run.
    const framework::LanguageScope japanese{framework::Language::JAPANESE};
    MyFriend& friends = MyFriend::GetInstance();
    game::FormManager& forms = game::FormManager::GetInstance();
};

TEST_F(FriendScreenText, TheErrorFormsTwoLinesStandWhereTheyAreLaidOut) {
    using W = game::MyFormBase;
    // Three forms separate the two lines: blank second line against bare leaves the first line,
    // full against blank second line leaves the second.
    const auto shown =
        Open(FriendForm::MakeErrorMsgForm("通信できませんでした。<br>もう一度", "最大5人まで"));
    const auto bare = Open(FriendForm::MakeErrorMsgForm("", ""));
    // The offsets below are in game units and are compared with screen pixels, which needs the two
    // to be equal.
    ASSERT_EQ(game::GameView::GetInstance().GetGameWidth(), SIZE);
    const auto box = Window(*shown, 212, 118, "報告", 5, 6, 7);
    const int L = box[W::WNDRET_BOX_LEFT], T = box[W::WNDRET_BOX_TOP];
    // (240 - 212) / 2 = 14 for the window's left edge, plus the side of 5.
    ASSERT_EQ(L, 19) << "a window 212 wide, centred, with sides of 5";

    // The first line: two lines in a box 140 x 44 at (L + 34, T + 8), centred both ways; the second line
    // centred on x 120 from T + 61, a pale grey, in a smaller font only in other languages.
    const auto blankSecond = Open(FriendForm::MakeErrorMsgForm("通信できませんでした。<br>もう一度", ""));
    bool black = false;
    const framework::Rectangle first =
        Difference([&](G& g) { blankSecond->Draw(g); }, [&](G& g) { bare->Draw(g); }, &black);
    EXPECT_EQ(first, LaidOut("通信できませんでした。<br>もう一度", L + 34, T + 8, 140, 44));
    EXPECT_TRUE(black) << "in black";
    bool grey = false;
    const framework::Rectangle second =
        Difference([&](G& g) { shown->Draw(g); }, [&](G& g) { blankSecond->Draw(g); }, &grey);
    Paint([&](G& g) {
        g.SetColor(G::GetColorOfRGB(255, 255, 255));
        g.DrawString("最大5人まで", 120, T + 61, G::ANCHOR_CENTER);
    });
    EXPECT_EQ(second, Ink());
    EXPECT_TRUE(grey);
    // The reference text has taken the form's place on the screen, so the form is painted again.
    // One pixel in the full colour is enough, since the box also holds background.
    Paint([&](G& g) { shown->Draw(g); });
    bool pale = false;
    for (int y = second.top; y < second.bottom; ++y)
        for (int x = second.left; x < second.right; ++x) pale = pale || Shows(x, y, 0xB5B5BA);
    EXPECT_TRUE(pale) << "in the note's grey";
    EXPECT_LT(second.bottom, box[W::WNDRET_BOX_BOTTOM]) << "inside the frame";
}

TEST_F(FriendScreenText, TheExplanationIsCentredOnTheBoxThatShows) {
    using W = game::MyFormBase;
    const auto about = Open(std::make_shared<FriendForm>(FriendForm::TYPE_ABOUT_FRIEND));
    const std::string text = about->textLay_.GetText();
    EXPECT_NE(text.find("最大5人まで"), std::string::npos);
    const auto lay = [&](const std::string& shown) {
        about->textLay_.SetText(shown);
        about->textLay_.Flush();
    };
    const auto box = Window(*about, 224, 173, "フレンドについて", 10, 5, 25);
    // The box is 204 wide: L = (240 - 224) / 2 + 10 = 18 and the right side is 222. Its visible
    // part ends at B - 12, and the 128 rows of text are centred in what is left: if that is 140
    // high, the text starts (140 - 128) / 2 = 6 below T.
    const int L = box[W::WNDRET_BOX_LEFT], T = box[W::WNDRET_BOX_TOP], B = box[W::WNDRET_BOX_BOTTOM];

    bool black = false;
    const framework::Rectangle drawn =
        Difference([&](G& g) { lay(text), about->Draw(g); }, [&](G& g) { lay(""), about->Draw(g); }, &black);
    // Laid out 204 x 128 with lines 4 apart, centred on the box as drawn, which ends 12 above its metric.
    EXPECT_EQ(drawn, LaidOut(text, L, T + (B - 12 - T - 128) / 2, 204, 128));
    EXPECT_TRUE(black);
    EXPECT_GE(drawn.left, L);
    EXPECT_LE(drawn.right, box[W::WNDRET_BOX_RIGHT]);
    EXPECT_GE(drawn.top, T);
    EXPECT_LE(drawn.bottom, B - 12) << "all seven lines inside the frame";
}

TEST_F(FriendScreenText, TheErrorFormsSecondLineIsSmallerAndLowerInEnglishAndAnyTapClosesIt) {
    using W = game::MyFormBase;
    // Overrides the fixture's Japanese until the test ends. It comes before the forms are made, so
    // that they are set up in English.
    const framework::LanguageScope english{framework::Language::ENGLISH};
    const auto shown = Open(FriendForm::MakeErrorMsgForm("Could not connect.", "Up to 5 friends"));
    const auto blankSecond = Open(FriendForm::MakeErrorMsgForm("Could not connect.", ""));
    const auto box = Window(*shown, 212, 118, "報告", 5, 6, 7);
    const int T = box[W::WNDRET_BOX_TOP];
    const framework::Rectangle second =
        Difference([&](G& g) { shown->Draw(g); }, [&](G& g) { blankSecond->Draw(g); });
    ASSERT_GT(second.Width(), 0);
    // Font size 10, one pixel below where the Japanese line stands.
    Paint([&](G& g) {
        g.SetColor(G::GetColorOfRGB(255, 255, 255));
        g.PushFont(10);
        g.DrawString("Up to 5 friends", 120, T + 62, G::ANCHOR_CENTER);
        g.PopFont();
    });
    EXPECT_EQ(second, Ink());

    // No commands: a tap anywhere in the view is the decide click, of value 0.
    game::GameView& view = game::GameView::GetInstance();
    // A form registers its touch regions while it is drawn between BeginTouchRegist and
    // EndTouchRegist. Clearing first means that the single component counted below comes from this
    // Draw.
    Paint([&](G& g) {
        view.ClearTouchComponent();
        view.BeginTouchRegist(g);
        shown->Draw(g);
        view.EndTouchRegist(g);
    });
    ASSERT_EQ(view.GetComponentLength(), 1);
    const framework::TouchComponent* region = view.GetComponent(0);
    EXPECT_EQ(region->id, game::GameView::ID_DLGCMD);
    EXPECT_EQ(region->value, 0);
    EXPECT_EQ((std::array{region->x, region->y, region->width, region->height}),
              (std::array{0, 0, view.GetGameWidth(), view.GetGameHeight()}));
}

TEST_F(FriendScreenText, TheExplanationWindowHoldsItsTwoTalkingFiguresAndItsCloseCommand) {
    using W = game::MyFormBase;
    const auto about = Open(std::make_shared<FriendForm>(FriendForm::TYPE_ABOUT_FRIEND));
    // With the text blanked, the rest of the form can be rebuilt by hand and compared pixel by
    // pixel.
    about->textLay_.SetText("");
    about->textLay_.Flush();
    ASSERT_NE(FriendForm::resFriend_, nullptr);
    framework::Seb& left = *FriendForm::resFriend_->GetSeb(game::RESFRIEND_SEB_TALK_ASSIST01R);
    framework::Seb& right = *FriendForm::resFriend_->GetSeb(game::RESFRIEND_SEB_TALK_ASSIST00D);
    // A window 224 x 173 with sides of 10, 5 above and 25 below the box; a figure in each bottom corner,
    // animated by the form's counter; "Close" below the box, chosen.
    for (const int counter : {0, 3, 41}) {
        // Set directly instead of by updates. Each figure shows frame counter % its own number of
        // frames, so the two may loop at different lengths.
        about->loopCounter_ = counter;
        Paint([&](G& g) { about->Draw(g); });
        const std::vector<int> drawn = Picture();
        Paint([&](G& g) {
            const auto box =
                about->DrawWindow(g, 224, 173, SocialText::LT("フレンドについて"), 10, 5, 25, W::WNDFLAG_BOX);
            const int L = box[W::WNDRET_BOX_LEFT], R = box[W::WNDRET_BOX_RIGHT],
                      B = box[W::WNDRET_BOX_BOTTOM];
            left.DrawFrame(g, L + 17, B - 5, FriendForm::resFriend_->img, counter % left.GetMaxFrame());
            right.DrawFrame(g, R - 17, B - 5, FriendForm::resFriend_->img, counter % right.GetMaxFrame());
            g.SetColor(FriendForm::COLOR_BLACK);
            about->DrawCommand(g, SocialText::LT("閉じる"), 120, B + 4, G::ANCHOR_CENTER, true, 10, true);
        });
        EXPECT_TRUE(drawn == Picture()) << "counter " << counter;
    }
}

// The offer's title plate, 153 wide, eases in from the left over frames 8 to 16 to the middle, and the result
// plate, 204 wide, over frames 16 to 24; each is read off its outer edge's colour along its top row.
TEST_F(FriendScreenText, TheBonusOffersPlatesSlideInOneAfterTheOther) {
    const auto offer = Open(std::make_shared<FriendForm>(FriendForm::TYPE_PLAY_BONUS1));
    constexpr int NONE = -1000;
    // Finds a plate on one row by the exact colour of its edge and gives its first column and one
    // past its last. With no such pixel, right stays NONE, which no column can equal.
    const auto edges = [&](int y, int rgb) {
        int left = SIZE, right = NONE;
        for (int x = 0; x < SIZE; ++x) {
            if (At(x, y) != rgb) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
        }
        return std::pair{left, right};
    };
    // A plate starts wholly left of the view and ends in its middle: (240 - 153) / 2 = 43 and (240
    // - 204) / 2 = 18. The rows read are 81 and 104.
    const struct {
        int y, rgb, width, from, to;
    } plates[] = {{120 - 39, 0xFFD219, 153, -153, (240 - 153) / 2},
                  {120 - 16, 0x07389E, 204, -204, (240 - 204) / 2}};
    for (const int f : {7, 8, 9, 11, 13, 15, 16, 17, 19, 21, 23, 24, 30}) {
        offer->frame_ = f;
        Paint([&](G& g) { offer->Draw(g); });
        for (int plate = 0; plate < 2; ++plate) {
            const auto& p = plates[plate];
            // Plate 0 starts at frame 8 and plate 1 at 16. A plate still at minus its width, such
            // as -153 + 153 = 0, has no column in view and is expected to be as absent as one that
            // has not started.
            const int start = 8 * (plate + 1);
            const int x = f < start ? NONE : framework::Graph::Easing(p.from, p.to, 8, f - start, 80);
            const auto [left, right] = edges(p.y, p.rgb);
            if (x == NONE || x + p.width <= 0) {
                EXPECT_EQ(right, NONE) << "plate " << plate << " at frame " << f;
            } else {
                EXPECT_EQ(right, x + p.width) << "plate " << plate << " at frame " << f;
                EXPECT_EQ(left, std::max(0, x)) << "plate " << plate << " at frame " << f;
            }
        }
    }
}

// Over the ticket of the result window the burst plays from frame 30 to 45, each of its four pictures for
// four frames; before and after, the ticket stands alone.
TEST_F(FriendScreenText, TheBonusResultsBurstPlaysItsFourPicturesFromFrame30To45) {
    using W = game::MyFormBase;
    const auto result = Open(std::make_shared<FriendForm>(FriendForm::TYPE_PLAY_BONUS2));
    result->value1_ = 3;
    ASSERT_NE(FriendForm::resFriend_, nullptr);
    framework::Seb& burst = *FriendForm::resFriend_->GetSeb(game::RESFRIEND_SEB_EFFECT00);
    const auto box = Window(*result, 214, 118, "報告", 6, 4, 7);
    // The figure's poses repeat after this many frames, so moving on by whole cycles keeps the
    // pose: with 8, frame 30 becomes 38, 46, then 54, the first past the end at 50. The lower
    // limit of 1 keeps that loop from running for ever on a length of 0.
    const int jumps =
        std::max(1, FriendForm::resFriend_->GetSeb(game::RESFRIEND_SEB_JUMP_ASSIST01)->GetMaxFrame());
    const int x = box[W::WNDRET_BOX_LEFT] + 22, y = box[W::WNDRET_BOX_TOP] + 23;
    // Becomes the union of the four pictures' ink. The comparisons stay inside it, so that
    // movement elsewhere in the window does not count.
    framework::Rectangle area(SIZE, SIZE, 0, 0);
    for (int frame = 0; frame < 4; ++frame) {
        Paint([&](G& g) { burst.DrawFrame(g, x, y, FriendForm::resFriend_->img, frame); });
        const framework::Rectangle ink = Ink();
        ASSERT_GT(ink.Width(), 0);
        area = {std::min(area.left, ink.left), std::min(area.top, ink.top), std::max(area.right, ink.right),
                std::max(area.bottom, ink.bottom)};
    }
    const auto within = [&](const Painter& paint) {
        Paint(paint);
        std::vector<int> pixels;
        for (int py = area.top; py < area.bottom; ++py)
            for (int px = area.left; px < area.right; ++px) pixels.push_back(At(px, py));
        return pixels;
    };
    const auto at = [&](int f) {
        return within([&](G& g) {
            result->frame_ = f;
            result->Draw(g);
        });
    };
    constexpr int NONE = -1;
    // The picture is (f - 30) / 4: 33 gives 0, 34 gives 1, 45 gives 3, and from 46 on there is
    // none. The frames sit at the ends of each span, where a shift of one frame shows.
    const struct {
        int f, picture;
    } cases[] = {{0, NONE}, {29, NONE}, {30, 0}, {33, 0},    {34, 1},    {37, 1},   {38, 2},
                 {41, 2},   {42, 3},    {45, 3}, {46, NONE}, {49, NONE}, {50, NONE}};
    for (const auto& c : cases) {
        // The figure beside the ticket jumps from frame 30 on; the picture without the burst is taken once
        // the animation has ended, with the figure in the same pose.
        int after = c.f < 30 ? 0 : c.f;
        while (after < FriendForm::PLAY_BONUS2_END_FRAME) after += jumps;
        const auto expected = within([&](G& g) {
            result->frame_ = after;
            result->Draw(g);
            if (c.picture != NONE) burst.DrawFrame(g, x, y, FriendForm::resFriend_->img, c.picture);
        });
        EXPECT_TRUE(at(c.f) == expected) << "frame " << c.f;
    }
}

}  // namespace
}  // namespace online::social
