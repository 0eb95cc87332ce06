// The language screen of the title: the button that opens it, and the screen that runs the platform's
// language chooser and then switches, downloads or shares a pack.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/base/bytes.h"
#include "framework/base/vector.h"
#include "game/shell/my_form_base.h"
#include "online/store/forms/http_form.h"
#include "online/store/store_forward.h"

namespace online::store {

class LanguageForm : public game::MyFormBase {
public:
    static constexpr int FORMID_LANGUAGE = 908;
    static constexpr int BUTTON_KIND = 3;
    static constexpr int BUTTON_VALUE = 20160614;
    static constexpr int MODE_NORMAL = 0;
    static constexpr int MODE_RETRY_DOWNLOAD = 1;
    static constexpr int MODE_NO_TEMPLATES = 2;
    static constexpr int TEMPLATE_VERSION = 100;
    static constexpr const char* CUSTOM_PACK_FILE = "_custom_lang_pack.csv";

    // Answers of the chooser besides a row number.
    static constexpr int ANSWER_DOWNLOAD = -1;
    static constexpr int ANSWER_TEMPLATE = -2;
    static constexpr int ANSWER_HELP = -3;

    LanguageForm() : MyFormBase(FORMID_LANGUAGE) {}
    explicit LanguageForm(int mode) : LanguageForm() { mode_ = mode; }

    /// At a corner of the game area chosen by anchor bits; only where the settings offer switching.
    static void DrawButton(Graphics& g, std::function<void()> callback, int anchor);
    static void DrawButton(Graphics& g, int x, int y, std::function<void()> callback);
    /// False when the event was the button's.
    static bool OnButtonTouchEvent(const TouchEvent& e);

    bool Init() override;
    bool Update() override;
    bool CheckMainWindow() override { return false; }
    std::string ToString() const override { return "LanguageForm"; }

    /// The Java-style hash of the text's UTF-16 units, in wrapping 32-bit arithmetic.
    static int TextHash(const std::string& text);
    /// "title@author", or what of it the header has.
    static std::string CustomLabel(const std::optional<std::string>& title,
                                   const std::optional<std::string>& author);
    /// The stored pack's row: its title, and its own author when its header names one.
    static std::string CustomLabel(ByteView pack);
    /// The last row whose file is the active pack, 0 when none is.
    static int ActiveRow(const Vector<std::pair<std::string, std::string>>& rows,
                         const std::optional<std::string>& active);

    Vector<std::pair<std::string, std::string>> languages_;
    int mode_ = MODE_NORMAL;

private:
    void OpenChooser();
    void Answer(const Vector<std::optional<std::string>>& answer);
    /// The maker's page on language packs, or where the help is when no site is set.
    static void OpenHelpPage();
    void Download(HttpForm& form);
    void Install(HttpForm& form, const HttpForm::ResultData& result);
    void UploadTemplate();
    void OpenPackPage();

    std::string langPackFile_;
    bool langPackJapanese_ = false;
    std::optional<Bytes> langDownloadData_;
    bool start_ = false;

    static inline std::function<void()> callback_;
    static inline std::optional<std::string> langDownloadUrl_;
    static inline bool warningTextLayout_ = false;
};

}  // namespace online::store
