/*
 * Turns a Japanese text of the service screens into the text to show and fills in its arguments.
 * The shared language tables are asked first; if they leave the text as it was and the language is
 * not Japanese, a walk over a small local table follows, and a text found in neither comes back
 * unchanged. The overloads with arguments translate the whole sentence before filling it, because
 * the keys contain the markers themselves.
 */
#include "framework/online/orvane_text.h"

#include <string_view>

#include "framework/base/string_util.h"
#include "framework/text/language.h"

namespace framework {
namespace {

struct TextPair {
    std::string_view japanese;
    std::string_view english;
};

/// Line breaks are written as "<br>"; texts 12 to 15 stay Japanese in English too.
constexpr TextPair TRANSLATE_TABLE[] = {
    {"画面が広くなって<br>さらに<co=60,100,200>横回転も<br>可能になりました!",
     "<po=c>The display area is now larger and can also be viewed in <co=3366ff>landscape mode</co>!"},
    {"通信を許可し電波を確認して再起動してください。<br>"
     "通信OFFの場合は一部の機能がご利用頂けない場合がございます。",
     "Please ensure connections are enabled, check your signal, and restart the app. Some features may be "
     "inaccessible with connections disabled."},
    {"ﾌﾌﾌﾌ。<br>どれにします", "Heh heh. Which do you want?"},
    {"アイテムが無事に<br>届きました", "Your purchase is here!"},
    {"コインショップ", "Coin Shop"},
    {"ここは、世界的に見て超レアな<br>｢コイン｣を売るお店ですよ。",
     "Here we sell coins--premium items not easily found anywhere else in the world."},
    {"コインが最大の<0>枚を超えてしまいます。", "You can't exceed <0> coins."},
    {"フレンド申請 クイロン2", "Friend Request (Quillon2)"},
    {"クイロン2for Androidで<br>フレンド申請したよ!<br>承認してね。",
     "I'd like to be friends in Quillon2 for Android. Please approve my request!"},
    {"クイロン2for "
     "Androidをインストールして<br>フレンドで<br>ID：「<0>」<br>を探してね。<br><br>DLはこっちだよ<br>",
     "Try Quillon2 for Android and search for the ID \"<0>\" to find me.<br><br>You can download the app "
     "here:<br>"},
    {"<0>さん<br>を削除しますか?", "Delete<br><0>?"},
    {"<co=0070FF>コイン<0>枚</co><br>入手できました。", "You got<br><co=0070FF><0> coins</co>."},
    {"パスワードを入力してください", "パスワードを入力してください"},
    {"パスワード", "パスワード"},
    {"受信コードを入力してください", "受信コードを入力してください"},
    {"受信コード", "受信コード"},
};

}  // namespace

std::string OrvaneText::LT(const std::string& text) {
    std::string translated = Language::TranslateText(text, true);
    // An entry that maps a text to itself counts as no answer, so the search goes on.
    if (translated != text) return translated;
    if (Language::Japanese()) return text;
    // Lets line feeds match the tagged keys; `text` itself stays untouched for the return after a
    // miss.
    const std::string key = StringUtil::Replace(text, "\n", "<br>");
    for (const TextPair& row : TRANSLATE_TABLE) {
        if (row.japanese == key) return std::string(row.english);
    }
    return text;
}

std::string OrvaneText::LT(const std::string& text, const std::string& args) {
    return StringUtil::Replace(LT(text), args);
}

// Through the row for the coin limit, 999 gives "You can't exceed 999 coins."
std::string OrvaneText::LT(const std::string& text, int64_t arg) {
    return StringUtil::Replace(LT(text), std::to_string(arg));
}

}  // namespace framework
