// Someone speaks, a page at a time. A talk record is a line of tab-separated fields: a header, then the
// pages.

#include "framework/app/canvas.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_system.h"
#include "framework/base/string_util.h"
#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/text_layout.h"
#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/talk_speaker.h"
#include "game/subwindow/core/window_kit.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"

namespace game {
namespace {

using namespace window_kit;

// The columns of a record once it is split at tabs; every column from FIRST_PAGE on is a page. A
// record of 2, 5, 0, -1, Hello, Bye names speaker kind 2, index 5 and acting 0, has no next record
// and holds two pages.
enum TalkField { SPEAKER_KIND, SPEAKER_INDEX, ACTING, NEXT_RECORD, FIRST_PAGE };

constexpr int NO_RECORD = -1;
constexpr int CORNER_FRAME_TAIL = 4;
constexpr int TAP_GUARD_MS = 500;

// Splits before filling, so a tab inside an argument stays within its field. The header fields are
// filled too, before they are read as numbers.
Vector<std::string> FieldsOf(const std::string& record, const SubForm::TextArgs& arg) {
    Vector<std::string> fields = StringUtil::Split(record, "\t");
    for (std::string& field : fields) field = FillPlaceholders(field, arg);
    return fields;
}

// Reads the next record and the pages but not the speaker. The fields must reach at least
// NEXT_RECORD; a bare header leaves textAry_ empty.
void TakePages(SubForm& form, const Vector<std::string>& fields) {
    form.nextIndex_ = JInteger::ParseInt(fields[NEXT_RECORD]);
    form.textAry_.Clear();
    for (int i = FIRST_PAGE; i < fields.Size(); ++i) form.textAry_.Add(fields[i]);
}

// Makes a talk form without pages. The arguments are kept in talkArg_ because TurnPage() fills the
// records that follow with them.
std::shared_ptr<SubForm> MakeSpeaker(const SubForm::TextArgs& arg, int charaType, int charaIndex,
                                     int spProcType) {
    auto form = std::make_shared<SubForm>(SubForm::TYPE_TALK);
    form->talkArg_ = arg;
    form->humanCharaType_ = charaType;
    form->humanCharaIndex_ = charaIndex;
    form->spProcType_ = spProcType;
    return form;
}

std::shared_ptr<SubForm> MakeWholeRecord(const std::string& record, const SubForm::TextArgs& arg) {
    const Vector<std::string> fields = FieldsOf(record, arg);
    auto form = MakeSpeaker(arg, JInteger::ParseInt(fields[SPEAKER_KIND]),
                            JInteger::ParseInt(fields[SPEAKER_INDEX]), JInteger::ParseInt(fields[ACTING]));
    TakePages(*form, fields);
    return form;
}

// Types a page out through textLay_ and waits for input. textIdx_ must match the text in the
// layout, so both change together in ShowPage().
class TalkScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        SetUpTalkPage(textLay_);
        ShowPage(0);
    }

    void Update() override {
        DrawAllForms();
        textLay_.Frame();
        const bool blank = PageText().empty();
        // A blank page does not wait for a press, so a talk without pages goes on to its next
        // record, or closes, on its first update.
        if (!DecidePressed() && !blank && !canvas_.CheckKeyRepeat(Canvas::KEY_SOFT2)) return;
        // Input during typing completes the page; only the next input turns it.
        if (!blank && !textLay_.IsEnd()) {
            textLay_.Flush();
        } else {
            TurnPage();
        }
    }

    void Draw(Graphics& g) override {
        const auto [x, y] = TALK_BODY_AT;
        const auto [w, h] = TALK_BODY_SIZE;
        apdat_.Draw_extendImg_tateYoko(g, GameCommonPack().GetImage(RESRODOVOVICOM_IMG_TALK_BACK), x, y, w, h,
                                       {0, 0, 10, 10}, {10, 0, 210, 10}, {220, 0, 10, 10}, {0, 0, 10, 10},
                                       {0, 10, 10, 122}, {0, 132, 10, 10});
        // The talk stands over the window under it and hides its marks and hands, as any window does.
        framework::DrawnTexts::AddFrame(g, x, y, w, h, framework::DrawnFrame::WINDOW);
        apdat_.DrawBox_talk(g, 27, 82, 214, 159);
        GamePack().DrawSeb(g, 181, 168, RESRODOVOVI_SEB_SUBWINDOW_CONNER01, CORNER_FRAME_TAIL);
        g.SetColor(AppData::COLOR_BLACK);
        textLay_.SetColor(AppData::COLOR_BLACK);
        textLay_.Draw(g, 36, 100);
        DrawTalkSpeaker(g, form_);
        if (TakesTaps()) AddTapToDecide();
    }

private:
    // Holds back taps, not keys: with touchInvalidTime_ at 10000, the tap region is first added by
    // a draw at 10500 or later. Zero means no wait.
    bool TakesTaps() const {
        return form_.touchInvalidTime_ == 0 ||
               JSystem::CurrentTimeMillis() - form_.touchInvalidTime_ >= TAP_GUARD_MS;
    }

    /// A record may have no pages at all.
    std::string PageText() const { return textIdx_ < form_.textAry_.Size() ? form_.textAry_[textIdx_] : ""; }

    void ShowPage(int index) {
        textIdx_ = index;
        textLay_.SetText(PageText());
    }

    // Goes to the next page, then to the next record, and closes the window when there is neither.
    // A nextIndex_ other than -1 must be a valid index into talks_.
    void TurnPage() {
        if (textIdx_ + 1 < form_.textAry_.Size()) {
            ShowPage(textIdx_ + 1);
        } else if (form_.nextIndex_ == NO_RECORD) {
            form_.Pop();
        } else {
            // The speaker stays, whoever the next record names.
            TakePages(form_, FieldsOf(AppData::talks_[form_.nextIndex_], form_.talkArg_));
            ShowPage(0);
        }
    }

    TextLayout textLay_;
    int textIdx_ = 0;
};

}  // namespace

std::shared_ptr<SubForm> SubForm::MakeTalkForm(int msgId, const TextArgs& arg) {
    return MakeWholeRecord(AppData::talks_[msgId], arg);
}

// The speaker comes from the caller. The first three fields of the text are ignored, yet they must
// be there for the next record and the pages to fall in their columns.
std::shared_ptr<SubForm> SubForm::MakeTalkForm(const std::string& text, const TextArgs& arg, int charaType,
                                               int charaIndex, int spProcType) {
    auto form = MakeSpeaker(arg, charaType, charaIndex, spProcType);
    TakePages(*form, FieldsOf(text, arg));
    return form;
}

// Takes text without a header: each field is a page, and nextIndex_ is not set here.
std::shared_ptr<SubForm> SubForm::MakeTalkForm2(const std::string& text, const TextArgs& arg, int charaType,
                                                int charaIndex, int spProcType) {
    auto form = MakeSpeaker(arg, charaType, charaIndex, spProcType);
    form->textAry_ = FieldsOf(text, arg);
    return form;
}

std::shared_ptr<SubForm> SubForm::MakeTalkFormAllDisp(const std::string& text, const TextArgs& arg) {
    auto form = MakeWholeRecord(text, arg);
    // Must be set before the form's Init(), where the screen is picked by type.
    form->type_ = TYPE_TALK_ALLDISP;
    return form;
}

void SetUpTalkPage(TextLayout& layout) {
    layout.SetSize(172, 60);
    layout.SetSpeed(MyConfig::SUBFORM_TALKFORM_SPEED);
    layout.SetColor(OpaqueColor(37, 35, 54));
    layout.SetLineSpace(4);
    layout.SetTextCheckSize(0);
}

std::unique_ptr<SubScreen> MakeTalkScreen(SubForm& form) {
    return std::make_unique<TalkScreen>(form);
}

}  // namespace game
