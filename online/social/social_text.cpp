#include "online/social/social_text.h"

#include <string_view>

#include "framework/base/string_util.h"
#include "framework/text/language.h"

namespace online::social {

using framework::Language;

namespace {

constexpr size_t MAX_INDEX_DIGITS = 3;

struct Row {
    std::string_view japanese;
    std::string_view english;
};

constexpr Row ENGLISH[] = {
    // Support screen
    {"中断ﾃﾞｰﾀ<0>", "Auto <0>"},
    {"ｾｰﾌﾞﾃﾞｰﾀ<0>", "Save <0>"},
    {"全てのﾃﾞｰﾀを送信", "Send all data"},
    {"お問合せコードを入力", "Enter inquiry code"},
    {"中断データ<0> を送信します", "Send Autosave Data <0>?"},
    {"セーブデータ<0> を送信します", "Send Save Data <0>?"},
    {"全てのデータを送信します", "Send all data?"},
    {"まるごと送信します", "Send everything?"},
    {"はい", "Yes"},
    {"いいえ", "No"},
    {"はい\tいいえ", "Yes\tNo"},
    {"エラーが発生しました<br>リトライしますか？", "An error has occurred.<br>Retry?"},
    {"完了", "Complete"},
    {"送信を完了しました。<br>ご協力ありがとうございます。<br>"
     "今後もオルヴェインパークを宜しくお願い致します。",
     "Data sent.<br>Thanks for your cooperation.<br>We hope you'll stick with us!"},
    {"送信を完了しました。<br>ご協力ありがとうございます。<br>念のためストアで最新版をご確認ください。",
     "Data sent.<br>Thanks for your cooperation.<br>Please check the store for the latest version."},
    {"サポート専用\nお問合せｺｰﾄﾞを入力して下さい", "Please enter your\ninquiry support code."},
    {"お問合せｺｰﾄﾞ", "Inquiry support code"},
    {"セーブデータの送信", "Send Save Data"},
    {"送る内容を選んでください", "Choose data to send."},
    {"データの送信中", "Sending data"},
    {"データの受信中", "Receiving data"},
    {"電源キーを押さないでください。", "Do not turn the device off."},
    {"<0>k", "<0>k"},
    {"<0>%", "<0>%"},
    {"メッセージ", "Message"},
    {"ﾒｯｾｰｼﾞ", "Message"},
    {"エラー", "Error"},
    {"失敗", "Failed"},
    {"データに互換性がありません", "This data cannot be used with this version."},
    {"システムデータも上書きしますか？", "Overwrite the system data too?"},
    {"ファイルが見つかりません。", "File not found."},
    {"受信完了しました。<0>", "Data received.<0>"},
    {"\nｱﾌﾟﾘを終了します", "\nThe app will now close."},
    {"受信したデータが壊れています。<br>何も書き換えていません。",
     "The received data is damaged.<br>Nothing was changed."},
    {"データを書き込めませんでした。", "The data could not be written."},
    {"※デバッグ※", "*Debug*"},
    {"'save.bin'をダウンロードしますか？", "Download 'save.bin'?"},
};

}  // namespace

std::string SocialText::LT(const std::string& japanese) {
    if (Language::Japanese()) return japanese;
    if (Language::English()) {
        for (const Row& row : ENGLISH) {
            if (row.japanese == japanese) return std::string(row.english);
        }
    }
    return Language::TranslateText(japanese);
}

std::string SocialText::LT(const std::string& japanese, const std::string& args) {
    return Fill(LT(japanese), args);
}

std::string SocialText::Fill(const std::string& text, const std::string& args) {
    const auto parts = framework::StringUtil::Split(args, "\t", false);
    std::string result;
    size_t at = 0;
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', at)) {
        result.append(text, at, open - at);
        const size_t close = text.find('>', open);
        const std::string_view number =
            close == std::string::npos ? "" : std::string_view(text).substr(open + 1, close - open - 1);
        const bool isIndex = !number.empty() && number.size() <= MAX_INDEX_DIGITS &&
                             number.find_first_not_of("0123456789") == std::string_view::npos;
        const int index = isIndex ? std::stoi(std::string(number)) : -1;
        if (index >= 0 && index < parts.Size()) {
            result += Language::TranslateText(parts[index]);
            at = close + 1;
        } else {
            result += '<';
            at = open + 1;
        }
    }
    return result.append(text, at);
}

}  // namespace online::social
