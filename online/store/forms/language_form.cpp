/*
 * Draws the language button, and runs the screen behind it that shows the platform's chooser and
 * acts on the answer. Releasing the button pushes the form; its first update opens the chooser,
 * later ones poll it, and an answer closes the form before it is carried out. A row switches to
 * that pack at once, while a download or a template upload goes through an HttpForm whose worker
 * step and result step call back into this form. The callback given to the last drawn button and
 * the last download address are static, so they outlive each form.
 */
#include "online/store/forms/language_form.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/touch_event.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/matrix.h"
#include "framework/graphics/seb.h"
#include "framework/io/config.h"
#include "framework/io/resource_manager.h"
#include "framework/io/storage.h"
#include "framework/native/orvane_plugin.h"
#include "framework/text/language.h"
#include "framework/text/language_pack.h"
#include "game/shell/form_manager.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "online/store/forms/http_form.h"
#include "online/store/service_link.h"
#include "resources/orvanelib.h"

namespace online::store {
namespace {

constexpr int EDGE = 20;
constexpr float BUTTON_SCALE = 0.5F;
constexpr float PRESSED_SCALE = 1.1F;
constexpr int BLEND_COLOR = 1;
constexpr int PRESSED_ALPHA = 128;
constexpr int HASH_FACTOR = 31;
constexpr const char* HELP_PAGE = "/language_pack_en.html";
constexpr const char* HELP_WITHOUT_SITE = "言語パックの作り方は<br>docs/languages.md にあります。";

}  // namespace

// The centre and middle bits win over right and bottom, and with no bit set the button goes to the
// left or top edge. In an area 480 wide, ANCHOR_RIGHT gives x = 460 and ANCHOR_CENTER gives x =
// 240.
void LanguageForm::DrawButton(Graphics& g, std::function<void()> callback, int anchor) {
    if (!Language::IsLanguageSwitch()) return;
    const game::GameView& view = game::GameView::GetInstance();
    const int w = view.GetGameWidth();
    const int h = view.GetGameHeight();
    const int x = (anchor & Graphics::ANCHOR_CENTER)  ? w / 2
                  : (anchor & Graphics::ANCHOR_RIGHT) ? w - EDGE
                                                      : EDGE;
    const int y = (anchor & Graphics::ANCHOR_MIDDLE)   ? h / 2
                  : (anchor & Graphics::ANCHOR_BOTTOM) ? h - EDGE
                                                       : EDGE;
    const OriginScope origin(g, 0, 0, false);
    DrawButton(g, x, y, std::move(callback));
}

void LanguageForm::DrawButton(Graphics& g, int x, int y, std::function<void()> callback) {
    if (!Language::IsLanguageSwitch()) return;
    // One callback is shared by all buttons and replaced on each draw. Answer and Install call it
    // after a pack has been switched.
    callback_ = std::move(callback);
    const OriginScope origin(g, 0, 0, false);
    game::GameView& view = game::GameView::GetInstance();
    const ResourceManager& res = Require(Require(IApplication::GetCurrentApp()).GetResource());
    const Seb* seb = res.GetSeb(RESLIB_SEB_LANGUAGE_BUTTON);
    const auto sprite = seb ? seb->GetSprite(0, 0) : std::nullopt;
    // Without the sprite there is no size for a touch area, so neither the picture nor the touch
    // area is made.
    if (!sprite) return;

    const bool pressed = view.CheckTouch(BUTTON_KIND, BUTTON_VALUE);
    if (pressed) {
        // Both pushes are undone below in reverse order, under the same test, so pressed must not
        // change in between.
        g.PushBlendMode(BLEND_COLOR, 255, 255, 255, PRESSED_ALPHA);
        g.PushMatrix(Matrix::ScaleTemporary(PRESSED_SCALE, PRESSED_SCALE));
    }
    {
        const MatrixScope half(g, Matrix::ScaleTemporary(BUTTON_SCALE, BUTTON_SCALE));
        res.DrawSeb(g, x, y, RESLIB_SEB_LANGUAGE_BUTTON);
    }
    if (pressed) {
        g.PopMatrix();
        g.PopBlendMode();
    }
    const Sprite& s = *sprite;
    // The offsets and sizes are halved to match BUTTON_SCALE: a sprite 200 wide gets a touch area
    // 100 wide. The growth of a pressed button is left out, so the area keeps its size under the
    // finger.
    game::GameView::AddTouch(g, BUTTON_KIND, x + s[Seb::SP_TRANS_X] / 2, y + s[Seb::SP_TRANS_Y] / 2,
                             s[Seb::SP_W] / 2, s[Seb::SP_H] / 2, BUTTON_VALUE);

    // The check is made once per run, since the flag is set whether or not the hint was needed.
    if (Config::DEBUG && !warningTextLayout_) {
        if (!Graphics::IsAutoTextLayout()) {
            OrvanePlugin::ShowToast(
                // untranslated: a developer's hint, shown only in a debug build
                "自動テキストレイアウトが無効になっています。\n"
                "Graphics.SetAutoTextLayout() を使って有効にする事を推奨します。",
                0);
        }
        warningTextLayout_ = true;
    }
}

// Every event on the button is consumed, but only the release opens the screen. Events of other
// components return true, so the caller can go on handling them.
bool LanguageForm::OnButtonTouchEvent(const TouchEvent& e) {
    if (!e.component || e.component->id != BUTTON_KIND || e.component->value != BUTTON_VALUE) return true;
    if (e.type == TouchEvent::TYPE_UP)
        game::FormManager::GetInstance().Push(std::make_shared<LanguageForm>());
    return false;
}

bool LanguageForm::Init() {
    MyFormBase::Init();
    // Only the normal mode is replaced, so a form opened to retry a download keeps its mode even
    // where packs cannot be created.
    if (mode_ == MODE_NORMAL && !Language::IsLanguageCreate()) mode_ = MODE_NO_TEMPLATES;
    return true;
}

std::string LanguageForm::CustomLabel(const std::optional<std::string>& title,
                                      const std::optional<std::string>& author) {
    // Title "Foo" and author "Bar" give "Foo@Bar"; a missing author drops the "@" too, and a
    // missing title leaves "@Bar".
    std::string label = title.value_or("");
    if (author) label += "@" + *author;
    return label;
}

std::string LanguageForm::CustomLabel(ByteView pack) {
    return CustomLabel(Language::GetLanguagePackInfo(pack).Title, Language::GetLanguagePackAuthor(pack));
}

int LanguageForm::ActiveRow(const Vector<std::pair<std::string, std::string>>& rows,
                            const std::optional<std::string>& active) {
    int index = 0;
    for (int i = 0; i < rows.Size(); ++i) {
        // There is no break, so a later row wins: with files a, b, a and active a, the result is
        // 2. An empty active equals no row and leaves 0.
        if (rows[i].second == active) index = i;
    }
    return index;
}

void LanguageForm::OpenChooser() {
    // Marks the chooser as opened, so that the following updates poll it and do not open it again.
    start_ = true;
    languages_.RemoveAllElements();
    for (const Language::PackFile& pack : Language::GetSystemLanguagePackFiles())
        languages_.Add({pack.title, pack.file});
    const auto location = Language::GetCustomLanguagePackLocation();
    // The stored pack gets a row only when its location is known and its file exists. The row
    // carries the location, not the name of the stored file, because that is what Answer compares
    // with the active pack and passes to SetLanguagePack.
    if (location) {
        try {
            if (Storage::Exists(Storage::MEDIA_FILES, CUSTOM_PACK_FILE)) {
                const auto data = Storage::Read(Storage::MEDIA_FILES, false, CUSTOM_PACK_FILE);
                languages_.Add({CustomLabel(data.value_or(Bytes())), *location});
            }
        } catch (const std::exception& e) {
            Log::DebugLog(std::string("the stored language pack is not offered: files/") + CUSTOM_PACK_FILE +
                          " cannot be read: " + DescribeException(e));
        }
    }
    // An address entered earlier in this run is kept, so a retry offers it again; otherwise the
    // location of the current custom pack is the starting text.
    if (!langDownloadUrl_) langDownloadUrl_ = location;

    Vector<std::string> titles;
    // The titles keep the order of languages_, because the chooser answers with a row number that
    // Answer uses as an index into that list.
    for (const auto& row : languages_) titles.Add(row.first);
    OrvanePlugin::StartLanguagePanel(titles, ActiveRow(languages_, Language::GetLanguagePackFile()),
                                     langDownloadUrl_.value_or(""), mode_);
}

bool LanguageForm::Update() {
    MyFormBase::Update();
    if (!start_) {
        OpenChooser();
        return true;
    }
    if (!OrvanePlugin::IsLanguagePanelFinish()) return true;
    const auto answer = OrvanePlugin::GetLanguagePanelResult();
    // The form is closed whether or not there is an answer; a chooser that ends without one
    // changes nothing.
    Pop();
    if (answer) Answer(*answer);
    return true;
}

// The first entry is the choice as a number: a row from 0 up, or one of the negative ANSWER codes.
// The second, if present, is the download address or the template's language.
void LanguageForm::Answer(const Vector<std::optional<std::string>>& answer) {
    if (answer.IsEmpty() || !answer[0]) return;
    const int choice = JInteger::ParseInt(*answer[0]);
    const std::optional<std::string> value = answer.Size() > 1 ? answer[1] : std::nullopt;
    // The form has already been popped, so the HTTP steps below hold it through this pointer; they
    // use its members long after Answer has returned.
    const auto self = std::static_pointer_cast<LanguageForm>(shared_from_this());
    if (choice >= languages_.Size()) {
        Log::Info("the language chooser answered a row it was not offered");
    } else if (choice >= 0) {
        const std::string& file = languages_[choice].second;
        // Choosing the pack that is already active does nothing, and the callback runs only when
        // the switch reports success.
        if (file != Language::GetLanguagePackFile() && Language::SetLanguagePack(file, std::nullopt, true) &&
            callback_) {
            callback_();
        }
    } else if (choice == ANSWER_DOWNLOAD) {
        langDownloadUrl_ = value;
        // Drops the bytes of an earlier download, so that Install cannot take them for the new
        // pack.
        langDownloadData_.reset();
        auto http = std::make_shared<HttpForm>(
            [self](HttpForm& form, HttpForm::ResultData&) { self->Download(form); },
            [self](HttpForm& form, HttpForm::ResultData& result) { self->Install(form, result); });
        // Install deals with a failure itself by offering the chooser again, so it has to be
        // called in that case too.
        http->SetProcessError(false);
        formMan_->Push(this, http);
    } else if (choice == ANSWER_TEMPLATE) {
        langPackJapanese_ = value == "ja";
        // Error handling stays on here: a failed upload shows the form's dialog, and the pack page
        // is not opened.
        formMan_->Push(this, std::make_shared<HttpForm>(
                                 [self](HttpForm&, HttpForm::ResultData&) { self->UploadTemplate(); },
                                 [self](HttpForm&, HttpForm::ResultData&) { self->OpenPackPage(); }));
    } else if (choice == ANSWER_HELP) {
        OpenHelpPage();
    }
}

void LanguageForm::OpenHelpPage() {
    // Without the maker's site there is no page to open, and the help ships with the game.
    if (Config::WEB_SERVER.empty()) {
        game::FormManager::GetInstance().Push(game::SubForm::MakeDialog(LT(HELP_WITHOUT_SITE)));
        return;
    }
    Canvas::OpenBrowser(Config::WEB_SERVER + HELP_PAGE);
}

void LanguageForm::Download(HttpForm& /*form*/) {
    // Runs on the worker. Install reads the bytes on the UI thread only after the HttpForm has
    // reported its final state.
    langDownloadData_ = service::HttpConnect(langDownloadUrl_.value_or(""), std::nullopt, false);
}

void LanguageForm::Install(HttpForm& /*form*/, const HttpForm::ResultData& result) {
    if (!result.Succeed) {
        game::FormManager& manager = game::FormManager::GetInstance();
        // The chooser is pushed first and the error after it, so the player reads the message and
        // then returns to the chooser in its retry mode. The address is still there, as it is
        // static.
        manager.Push(std::make_shared<LanguageForm>(MODE_RETRY_DOWNLOAD));
        manager.Push(game::SubForm::MakeDialog(result.Error.value_or("")));
        return;
    }
    if (Language::SetLanguagePack(langDownloadUrl_, langDownloadData_, true) && callback_) callback_();
}

void LanguageForm::UploadTemplate() {
    const Language::PackDraft draft = Language::MakeLangPackTemplate(langPackJapanese_, TEMPLATE_VERSION);
    // Kept in the form because OpenPackPage needs the same name after the upload has ended.
    langPackFile_ = draft.file;
    const int hash = TextHash(draft.orgData);
    // The text itself is sent only when the check, made with its name, version and hash, returns
    // true.
    if (service::ConnectLangPackCheck(langPackFile_, TEMPLATE_VERSION, hash))
        service::ConnectLangPackSet(langPackFile_, TEMPLATE_VERSION, hash, draft.orgData);
}

void LanguageForm::OpenPackPage() {
    service::ConnectLangPackWeb(langPackFile_);
}

int LanguageForm::TextHash(const std::string& text) {
    // Unsigned, because its overflow wraps by definition while signed overflow is undefined. "Ab"
    // gives 31 * 65 + 98 = 2113, an empty text gives 0, and a long text may end up negative after
    // the cast.
    uint32_t hash = 0;
    for (const char16_t unit : StringEx::ToUtf16(text)) hash = HASH_FACTOR * hash + unit;
    return static_cast<int>(hash);
}

}  // namespace online::store
