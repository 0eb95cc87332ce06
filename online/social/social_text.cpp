/*
 * Translates the Japanese texts of the friends and support screens and fills numbered placeholders
 * with values. LT looks a text up by its full Japanese wording, first in the English table here
 * and otherwise through the general translation. The form of LT that takes arguments translates
 * first and then passes the result to Fill. Fill walks the text once and leaves alone every
 * bracketed part that is not the number of a given argument, so layout tags pass through.
 */
#include "online/social/social_text.h"

#include <string_view>

#include "framework/base/string_util.h"
#include "framework/text/language.h"

namespace online::social {

using framework::Language;

namespace {

// Keeps the number well within an int, so that std::stoi cannot overflow. A bracketed number of
// four digits is treated as plain text.
constexpr size_t MAX_INDEX_DIGITS = 3;

struct Row {
    std::string_view japanese;
    std::string_view english;
};

// The Japanese side is the key and must match the caller's text exactly, with its half-width
// letters, line breaks, tags and trailing spaces; "ﾆｯｸﾈｰﾑ" with and without a final space are two
// rows. Changing a text on a screen therefore means changing its key here too. The English side
// may leave out a placeholder, as the text on five friends does, and the argument is then not
// shown. If a key stood twice, the first row would win.
constexpr Row ENGLISH[] = {
    // Friends screens
    {"ﾆｯｸﾈｰﾑを入力してください", "Enter a nickname."},
    {"空白以外で入力してください", "Nickname cannot include spaces."},
    {"利用できない文字があります", "Contains one or more unusable characters."},
    {"フレンドIDを入力してください", "Enter your friend's ID."},
    {"ﾆｯｸﾈｰﾑ", "Nickname"},
    {"ﾆｯｸﾈｰﾑ ", "nickname"},
    {"フレンドのID", "Friend's ID"},
    {"フレンドのID ", "friend's ID"},
    {"通信できませんでした。|設定を確認し時間を|おいて挑戦して下さい。&ﾌﾚﾝﾄﾞは<friend_max>人まで登録できます",
     "Transmission failed. Check your settings and try again later."},
    {"全国に散らばるユーザーを<br>フレンドとして最大<0>人まで<br>"
     "登録できます。<br>フレンドの合計ﾌﾟﾚｲ時間に<br>"
     "よって起動時にボーナスが<br>入ります。IDを聞いて友達<br>に申請してみましょう。",
     "You can register up to five<br>friends. You'll earn bonuses<br>"
     "at game startup based on their<br>total play time. Ask friends for<br>their IDs to add them."},
    {"ゲームの前に", "Getting Started"},
    {"あなたのﾆｯｸﾈｰﾑを入力してね", "Please enter your nickname."},
    {"新しいﾆｯｸﾈｰﾑを入力してね", "Enter a new nickname."},
    {"ここをタッチ", "Tap here"},
    {"OK", "OK"},
    {"<0>  <1>時間 <2>分", "<0>  <1> hr <2> min"},
    {"あなたのIDはこちら(ﾀｯﾁしてね)", "Your ID (tap to share)"},
    {"検索はこちら", "Search here"},
    {"ここに入力", "Enter here"},
    {"検索", "Search"},
    {"確認", "Message"},
    {"報告", "Alert"},
    {"<0>さん", "<0>"},
    {"ﾌﾟﾚｲ <0>時間<1>分", "Play time: <0> hr <1> min"},
    {"承認まで時間がかかります", "Approval may take time."},
    {"申請する", "Request"},
    {"やめる", "Cancel"},
    {"に申請しました。", "Friend request sent to"},
    {"許可されるまでお待ちください", "Please wait for approval."},
    {"友達に知らせよう", "Message"},
    {"閉じる", "Close"},
    {"反映まで時間がかかります", "Updates may take time."},
    {"承認する", "Approve"},
    {"拒否する", "Decline"},
    {"※相手には通知されません※", "The player will not be notified."},
    {"削除する", "Delete"},
    {"もどる", "Back"},
    {"<0>さん<br>を削除しますか?", "Delete<br><0>?"},
    {"フレンドについて", "About Friends"},
    {"申請してみる", "Friend Request"},
    {"フレンドの承認", "Friend Added"},
    {"フレンド増加", "New Friend"},
    {"<co=0070FF><0>さん</co><br>を承認しました。", "<co=0070FF><0></co><br>added."},
    {"ｹﾞｰﾑを進めるとﾎﾞｰﾅｽがあるかも", "You may receive bonuses."},
    {"ﾌﾚﾝﾄﾞﾎﾞｰﾅｽGET", "Friend Bonus"},
    {"<co=0070FF>チケット<0>枚</co><br>入手できました。", "You got<br><co=0070FF><0> tickets</co>."},
    {"<co=0,128,255><0></co>さんが<br>ﾌﾚﾝﾄﾞになりました!", "You've added<br><co=0,128,255><0></co>!"},
    {"ﾌﾚﾝﾄﾞﾎﾞｰﾅｽ(<0>分毎)", "Friend Bonus (every <0> min)"},
    {"ﾌﾚﾝﾄﾞﾎﾞｰﾅｽ", "Friend Bonus"},
    {"ﾌﾚﾝﾄﾞから <co=254,233,1><0></co>時間<co=254,233,1><1></co>分 取得",
     "You got a friend bonus of <co=254,233,1><0></co> hr <co=254,233,1><1></co> min."},
    {"フレンドが<co=254,233,1><0>人</co>増えました!", "New friends: <co=254,233,1><0></co>"},
    {"(最大)", "(Max)"},
    {"受け取る", "Claim"},
    {"また次回", "Next Time"},
    {"から申請があります。", "has sent a friend request."},
    {"他<0>件", "<0> more"},
    {"フレンドを探す", "Find Friends"},
    {"ﾌﾚﾝﾄﾞ説明", "About Friends"},
    {"IDを教える", "Share ID"},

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
    {"受信したデータで上書きします。", "The received data will replace:"},
    {"<0>（<1>年<2>月 <3>）", "<0> (year <1>, month <2>, <3>)"},
    {"<0>は<br>「<1>」に残します。", "<0><br>(a copy is kept as <1>)"},
    {"よろしいですか？", "Go ahead?"},
    {"セーブデータ<0>", "Save <0>"},
    {"中断データ<0>", "Autosave <0>"},
    {"※デバッグ※", "*Debug*"},
    {"'save.bin'をダウンロードしますか？", "Download 'save.bin'?"},
};

}  // namespace

// Japanese text is returned as it came, without a search. In English a text missing from the table
// is not an error: it goes on to the general translation, as texts in the remaining languages do.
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
    // The order matters: the table's keys contain the placeholders, so a text that was already
    // filled would no longer be found.
    return Fill(LT(japanese), args);
}

// The arguments are one string separated by tabs, and placeholder 0 takes the first. "Play time:
// <0> hr <1> min" with 2 and 30 becomes "Play time: 2 hr 30 min". The search runs over the text
// and never over the result, so brackets inside an inserted value, such as a nickname, are not
// filled in turn.
std::string SocialText::Fill(const std::string& text, const std::string& args) {
    const auto parts = framework::StringUtil::Split(args, "\t", false);
    std::string result;
    size_t at = 0;
    // Here at is the first character not yet copied. Each round copies the plain text before the
    // bracket and then moves at past what it handled, so the loop always advances.
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', at)) {
        result.append(text, at, open - at);
        const size_t close = text.find('>', open);
        // A bracket that is never closed gives an empty number and so counts as plain text. The
        // view points into text and is valid only as long as that is.
        const std::string_view number =
            close == std::string::npos ? "" : std::string_view(text).substr(open + 1, close - open - 1);
        // Only digits may reach std::stoi, which throws on a text without a number, such as the
        // name of a line break tag. Colour tags fail the test as well.
        const bool isIndex = !number.empty() && number.size() <= MAX_INDEX_DIGITS &&
                             number.find_first_not_of("0123456789") == std::string_view::npos;
        const int index = isIndex ? std::stoi(std::string(number)) : -1;
        // A number with no matching argument stays visible as written. With two arguments,
        // placeholder 2 is left in the text.
        if (index >= 0 && index < parts.Size()) {
            // The argument is translated too, so a caller can pass a Japanese word as a value.
            result += Language::TranslateText(parts[index]);
            at = close + 1;
        } else {
            // Only the opening bracket is copied, not the whole part up to the closing one, so a
            // placeholder right behind a stray bracket is still found: in "<<0>" the first bracket
            // stays and the rest is filled.
            result += '<';
            at = open + 1;
        }
    }
    // Adds what follows the last bracket. A text without brackets is copied whole here, and one
    // that ends in a placeholder adds nothing.
    return result.append(text, at);
}

}  // namespace online::social
