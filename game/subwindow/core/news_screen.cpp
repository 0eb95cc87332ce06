// The club's newsletter.

#include <algorithm>

#include "framework/app/canvas.h"
#include "framework/graphics/text_layout.h"
#include "game/shell/app_data.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/window_kit.h"
#include "resources/rodovovi.h"

namespace game {
namespace {

using namespace window_kit;

// Shows one news text cut into pages of six lines. MakeNews fills in the form's title and text;
// Init lays the text out and gets pagesNum_ from its height through NewsLines. Update keeps
// form_.page_ within that number, and Draw scrolls the one layout by whole pages. SetUpNewsPage
// has to come before the text is set, as the line count depends on its width and spacing.
constexpr int WIDTH = 196;
constexpr int HEIGHT = 189;
constexpr int NEWS_LINES = 6;
constexpr int LINE_SPACE = 6;
// Includes LINE_SPACE and so leaves 12 for the line itself; the two have to change together.
constexpr int LINE_PITCH = 18;

const std::string& SchoolName() {
    return AppData::GetInstance().Save().strs[AppData::SAVES_NAME];
}

class NewsScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        SetUpNewsPage(textLay_);
        textLay_.SetText(form_.text_);
        textLay_.Flush();
        // Rounds up, so 7 lines give (7 + 5) / 6 = 2 pages. An empty text still gets one page,
        // which keeps the remainders in Update from dividing by zero.
        pagesNum_ = std::max((NewsLines(textLay_) + NEWS_LINES - 1) / NEWS_LINES, 1);
    }

    void Update() override {
        int& page = form_.page_;
        if (canvas_.CheckKeyRepeat(Canvas::KEY_LEFT)) page = (pagesNum_ + page - 1) % pagesNum_;
        if (canvas_.CheckKeyRepeat(Canvas::KEY_RIGHT)) page = (page + 1) % pagesNum_;
        if (DecidePressed()) {
            // Deciding reads on page by page and closes after the last, while the arrow keys wrap
            // round.
            if (page + 1 < pagesNum_) {
                ++page;
            } else {
                form_.Pop();
            }
        } else if (BackPressed()) {
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        const std::string pages = std::to_string(form_.page_ + 1) + "/" + std::to_string(pagesNum_);
        apdat_.DrawWindow(g, WIDTH, HEIGHT, 0, AppData::Get_newsTitleName() + " " + pages);
        apdat_.DrawBox(g, 31, 93, 210, 222);
        SubForm::Draw_titleBarArrow(g, WIDTH, HEIGHT, form_.page_, pagesNum_, form_.frame_);
        DrawPicture(g, GamePack(), RESRODOVOVI_IMG_NEWSTITLE, 23, 62);
        // The title gets the school's name here, at drawing time; the text had its placeholders
        // filled in MakeNews.
        SubForm::DrawString2_shadow(g, FillPlaceholders(SubForm::LT(form_.name_), SchoolName()), CENTER_X, 69,
                                    AppData::COLOR_WHITE, OpaqueColor(175, 88, 62), 11,
                                    Graphics::ANCHOR_CENTER);
        // One page is 6 * 18 = 108 pixels, so the third page starts 216 down.
        textLay_.Draw(g, 41, 106, form_.page_ * NEWS_LINES * LINE_PITCH);
        AddTapToDecide();
    }

private:
    TextLayout textLay_{false, true};
    int pagesNum_ = 1;
};

}  // namespace

void SetUpNewsPage(TextLayout& layout) {
    // Six lines take 6 * 18 - 6 = 102 pixels, so a height of 106 holds them without room for a
    // seventh.
    layout.SetSize(159, 106);
    layout.paged_ = true;
    layout.SetColor(OpaqueColor(37, 35, 54));
    layout.SetLineSpace(LINE_SPACE);
}

int NewsLines(const TextLayout& layout) {
    // Adds back the space missing after the last line: three lines are 3 * 12 + 2 * 6 = 48 high,
    // and (48 + 6) / 18 = 3.
    return (layout.GetHeight() + LINE_SPACE) / LINE_PITCH;
}

std::shared_ptr<SubForm> SubForm::MakeNews(int id, const TextArgs& arg) {
    const AppData& apdat = AppData::GetInstance();
    auto form = std::make_shared<SubForm>(TYPE_NEWS);
    form->name_ = apdat.newsTitles_[id];
    // Without arg the school's name fills the placeholders. The id has to be valid in both
    // newsTitles_ and newsTexts_.
    form->text_ = FillPlaceholders(apdat.newsTexts_[id], arg ? *arg : SchoolName());
    return form;
}

std::unique_ptr<SubScreen> MakeNewsScreen(SubForm& form) {
    return std::make_unique<NewsScreen>(form);
}

}  // namespace game
