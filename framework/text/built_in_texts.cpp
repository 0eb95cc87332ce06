// The framework's own texts with their English. Keys are exact: half-width kana, a trailing blank or a line
// feed make a key of its own. A sentence shown on two lines is two rows.
#include <algorithm>
#include <unordered_map>

#include "framework/text/language.h"

namespace framework {
namespace {

// One built-in text as the program holds it. Both pointers refer to string literals, so a table of
// these rows needs no allocation and a view made from them stays valid for the whole run. There is
// no field for a language pack's text: MakeRows copies the pair into a Language::Row, which can
// grow, and the pack's text has its place there as the third.
struct BuiltInRow {
    // The lookup key, which has to equal the caller's text exactly. Rewording it here without
    // rewording the callers means that they no longer find the row. "フレンドのID" gives "Friend ID",
    // while the same key with a blank at its end gives "friend ID", so a blank must not be trimmed
    // as untidy.
    const char* japanese;
    // Markers are matched by number and not by position. "<0>時間<1>分" has the English "<0> hr <1>
    // min", so the pieces 3 and 20 come out as "3 hr 20 min". A translation may put the markers in
    // another order, but it must not renumber them.
    const char* english;
};

// The array takes its length from its rows and MakeRows walks all of it, so a new sentence needs a
// row here and nothing else. A key with "<br>" and one with a line feed are different keys, even
// where the words are the same. Where a sentence is split over two rows, the English is split to
// suit the line and not word for word: "Selecting “Perf.” prioritizes" needs "performance over
// graphics." from the row after it, so change such rows together. When a key occurs twice, the row
// nearer the top wins in a text table.
constexpr BuiltInRow SENTENCES[] = {
    {"画面が広くなって<br>さらに<co=60,100,200>横回転</co>も<br>可能になりました!",
     "<po=c>The display area is now larger and can also be viewed in <co=3366ff>landscape mode</co>!"},
    {"無事に広告表示が解除されたようですね！", "It looks like the ads are gone for good!"},
    {"さらに、画面の回転に対応しました!!ﾒﾆｭｰ｢ｼｽﾃﾑ｣-｢設定変更｣から横回転のON/OFFが切り替えられます。",
     "The screen can now rotate, too! Turn landscape mode on or off under System - Settings in the menu."},
    {"画面も変わって新しい気分で<br>経営を進めていきましょう!",
     "A fresh screen, a fresh start.<br>Let's get back to business!"},
    {"通信を許可し電波を確認して再起動してください。\n通信OFFの場合は一部の機能がご利用頂けない場合がございま"
     "す。",
     "Allow network access, check your signal and restart.\nSome features may not work offline."},
    {"メッセージ", "Message"},
    {"ﾒｯｾｰｼﾞ", "Message"},
    {"通信中", "Connecting"},
    {"了解", "Got it"},
    {"いらっしゃいませ", "Welcome!"},
    {"売り切れ", "Sold out"},
    {"ﾌﾌﾌﾌ。\nどれにします", "Heh heh.\nWhat will it be?"},
    {"通信に失敗しました", "Connection failed."},
    {"アイテムの購入", "Buy Items"},
    {"利用規約を読む(必読)", "Read the terms of use (required)"},
    {"規約に同意してﾏｰｹｯﾄへ移動", "Agree and go to the store"},
    {"購入後ｹﾞｰﾑを再開するとｹﾞｯﾄ", "Return to the game to collect it"},
    {"買いに行く", "Go shopping"},
    {"規約に同意して買いに行く", "Agree and go shopping"},
    {"報告", "Report"},
    {"アイテムが無事に\n届きました", "Your item has\narrived safely."},
    {"どちらに入店しますか", "Which shop will you visit?"},
    {"エイコーン商会", "Acorn Trading"},
    {"チケットショップ", "Ticket Shop"},
    {"おっと…<br>本部との<co=60,100,200>通信に失敗</co>してしまいました。",
     "Oops...<br>I <co=60,100,200>couldn't reach</co> head office."},
    {"電波や通信の状態を確認して<br>もう一回お店に来ると…", "Check your connection<br>and drop by again..."},
    {"本来のステキな商品が陳列されますよ。", "...and you'll find the shelves properly stocked."},
    {"というわけで…<br>またお待ちしています。", "And so...<br>I hope to see you again."},
    {"ここは、世界的に見て超レアな<br>｢チケット｣を売るお店ですよ。",
     "This shop sells some of the rarest<br>things in the world: tickets."},
    {"なかなかの金額だからよく考えて買っていってくださいね。",
     "They don't come cheap, so think before you buy."},
    {"フフフ。", "Heh heh heh."},
    {"フフフ<br>いらっしゃい。", "Heh heh heh.<br>Come on in."},
    {"あー、残念ながら<br>そちらは<co=60,100,200>売り切れ</co>です。<br>他の商品もご覧下さいませ。",
     "Ah, I'm afraid<br>that one is <co=60,100,200>sold out</co>.<br>Do have a look at the rest."},
    {"チケットが最大の<0>枚を超えてしまいます。", "You can't hold more than <0> tickets."},
    {"おや、お目が高いですね。", "My, you have a good eye."},
    {"こちらは<co=60,100,200>現実のお金で購入する</co>ステキな商品です。",
     "This fine item is <co=60,100,200>bought with real money</co>."},
    {"ちびっこは、<co=60,100,200>保護者の方</co>に確認してから購入するようにして下さいね。フフフ。",
     "Youngsters, please ask a <co=60,100,200>parent or guardian</co> before you buy. Heh heh heh."},
    {"これからいつでもお店はありますからいつでも来て下さいね。", "We're always open, so come by any time."},
    {"フフフ<br>また来てくださいね。", "Heh heh heh.<br>Do come again."},
    {"<0>さん", "<0>"},
    {"ﾌﾟﾚｲ <0>時間<1>分", "Play time: <0> hr <1> min"},
    {"申請してみる", "Send a request"},
    {"全国に散らばるユーザーを<br>フレンドとして最大<0>人まで<br>"
     "登録できます。<br>フレンドの合計ﾌﾟﾚｲ時間に<br>"
     "よって起動時にボーナスが<br>入ります。IDを聞いて友達<br>に申請してみましょう。",
     "You can register up to five<br>friends. You'll earn bonuses<br>"
     "at game startup based on their<br>total play time. Ask friends for<br>their IDs to add them."},
    {"ﾆｯｸﾈｰﾑ", "Nickname"},
    {"ﾆｯｸﾈｰﾑ ", "nickname"},
    {"ﾆｯｸﾈｰﾑを入力してください", "Enter a nickname."},
    {"空白以外で入力してください", "Enter more than just spaces."},
    {"利用できない文字があります", "Some characters can't be used."},
    {"フレンドのID", "Friend ID"},
    {"フレンドのID ", "friend ID"},
    {"フレンドIDを入力してください", "Enter a friend ID."},
    {"おめでとうございます!<br>新しい<co=60,100,200>フレンド</co>が登録されボーナスが入りました!",
     "Congratulations!<br>You made a new <co=60,100,200>friend</co> and earned a bonus!"},
    {"一緒にプレイしていれば今後もボーナスが入っていきますよ!",
     "Keep playing together and the bonuses will keep coming!"},
    {"ちなみに<co=255,0,0>アプリは削除しないで</"
     "co>下さいね。削除するとフレンドが全部消えて戻せなくなってしまいます。",
     "By the way, <co=255,0,0>don't delete the game</co>. If you do, your friend list is gone for good."},
    {"ゲームの前に", "Before You Play"},
    {"あなたのﾆｯｸﾈｰﾑを入力してね", "Enter your nickname."},
    {"ここをタッチ", "Tap here"},
    {"※あとで変更できます※", "You can change it later."},
    {"OK", "OK"},
    {"新しいﾆｯｸﾈｰﾑを入力してね", "Enter your new nickname."},
    {"<0>  <1>時間 <2>分", "<0>  <1> hr <2> min"},
    {"前回起動時", "Last session"},
    {"累計", "Total"},
    {"<0>時間<1>分", "<0> hr <1> min"},
    {"から申請があります。", "has sent a friend request."},
    {"他<0>件", "<0> more"},
    {"フレンドを探す", "Find Friends"},
    {"ﾌﾚﾝﾄﾞ説明", "About Friends"},
    {"IDを教える", "Share ID"},
    {"あなたのIDはこちら(ﾀｯﾁしてね)", "Here is your ID (tap it)"},
    {"検索はこちら", "Search here"},
    {"ここに入力", "Type here"},
    {"検索", "Search"},
    {"確認", "Confirm"},
    {"承認まで時間がかかります", "Approval may take a while."},
    {"申請する", "Send request"},
    {"やめる", "Cancel"},
    {"に申請しました。", "Friend request sent to"},
    {"許可されるまでお待ちください", "Please wait for their approval."},
    {"友達に知らせよう", "Tell your friends"},
    {"閉じる", "Close"},
    {"反映まで時間がかかります", "It may take a while to show."},
    {"承認する", "Accept"},
    {"拒否する", "Decline"},
    {"フレンドの承認", "Friend Request"},
    {"フレンド増加", "New Friend"},
    {"<co=0070FF><0>さん</co><br>を承認しました。", "<co=0070FF><0></co><br>added."},
    {"ｹﾞｰﾑを進めるとﾎﾞｰﾅｽがあるかも", "Keep playing and a bonus may follow."},
    {"※相手には通知されません※", "They won't be notified."},
    {"削除する", "Delete"},
    {"もどる", "Back"},
    {"<0>さん\nを削除しますか?", "Delete<br><0>?"},
    {"フレンドについて", "About Friends"},
    {"ﾌﾚﾝﾄﾞﾎﾞｰﾅｽ(<0>分毎)", "Friend bonus (every <0> min)"},
    {"ﾌﾚﾝﾄﾞから <co=254,233,1><0></co>時間<co=254,233,1><1></co>分 取得",
     "Got <co=254,233,1><0></co> hr <co=254,233,1><1></co> min from friends"},
    {"(最大)", "(max)"},
    {"受け取る", "Collect"},
    {"また次回", "Next time"},
    {"ﾌﾚﾝﾄﾞﾎﾞｰﾅｽGET", "Friend Bonus!"},
    {"<co=0070FF>チケット<0>枚</co><br>入手できました。", "You received<br><co=0070FF><0> ticket(s)</co>."},
    {"ﾌﾚﾝﾄﾞﾎﾞｰﾅｽ", "Friend Bonus"},
    {"フレンドが<co=254,233,1><0>人</co>増えました!", "You made <co=254,233,1><0></co> new friend(s)!"},
    {"<co=0,128,255><0></co>さんが<br>ﾌﾚﾝﾄﾞになりました!", "<co=0,128,255><0></co><br>is now your friend!"},
    {"通信できませんでした。|設定を確認し時間を|おいて挑戦して下さい。&ﾌﾚﾝﾄﾞは<friend_max>人まで登録できます",
     "Transmission failed. Check your settings and try again later."},
    {"サポート専用\nｼｮｯﾌﾟｺｰﾄﾞを入力して下さい", "For support use:\nenter the shop code."},
    {"ｼｮｯﾌﾟｺｰﾄﾞ", "Shop code"},
    {"セーブデータを受信する", "Receive save data"},
    {"サポート専用\nお問合せｺｰﾄﾞを入力して下さい", "Please enter your\ninquiry support code."},
    {"お問合せｺｰﾄﾞ", "Inquiry support code"},
    {"オススメアプリ情報", "Recommended Games"},
    {"タイトル画面へ", "To the title screen"},
    {"お友達にこのアプリを紹介", "Tell a friend about this game"},
    {"0Pは登録できません。", "A score of 0 can't be registered."},
    {"<0>は登録できません。", "<0> can't be registered."},
    {"ｱﾌﾟﾘのﾊﾞｰｼﾞｮﾝｱｯﾌﾟを行います", "The game will now be updated."},
    {"システムの都合上 <0> は使えません", "Sorry, <0> can't be used."},
    {"<0>を入力して下さい", "<0> can't be empty."},
    {"ｱﾌﾟﾘ起動中", "Starting up"},
    {"リソース読込失敗", "Couldn't load resources."},
    {"スタート", "Start"},
    {"セーブスロット", "Save Slots"},
    {"中断データから再開", "Resume from autosave"},
    {"セーブデータを読込", "Load saved game"},
    {"中断データなし", "No autosave"},
    {"空きスロット", "Empty slot"},
    {"<0>年", "Yr <0>"},
    {"<0>月 <1>週", "Mn <0> Wk <1>"},
    {"システムの都合上 / | < > \\ は使えません", "Sorry, / | < > \\ can't be used."},
    {"データを選択してください", "Choose a saved game."},
    {"セーブデータがありません", "There is no saved game."},
    {"このゲームについて", "About This Game"},
    {"最高クリアポイント", "Best Final Score"},
    {"記録がありません", "No records yet."},
    {"該当　無し", "None"},
    {"<0>最新号<br>が発行されました", "The latest issue of<br><0> is out."},
    {"はい", "Yes"},
    {"いいえ", "No"},
    {"ｼｽﾃﾑ", "System"},
    {"セーブ", "Save"},
    {"設定変更", "Settings"},
    {"遊び方", "How to Play"},
    {"ハイスコア", "High Scores"},
    {"ｹﾞｰﾑ終了", "Quit"},
    {"続きから", "Continue"},
    {"最初から", "New Game"},
    {"建築", "Build"},
    {"情報", "Info"},
    {"ｱｲﾃﾑ", "Items"},
    {"ﾀｲﾄﾙへ", "To Title"},
    {"小計 <0>P", "Subtotal: <0>"},
    {"合計 <0>P !!", "Total: <0>"},
    {"<0>個", "x<0>"},
    {"<0>種", "<0> kinds"},
    {"<0>人", "<0>"},
    {"<0>P", "<0>"},
    {"<0>P !!", "<0>!!"},
    {"ゲームセーブ中", "Saving"},
    {"会話ウィンドウ", "Conversation"},
    {"イベント", "Event"},
    {"設定", "Settings"},
    {"画面", "Display"},
    {"ｽﾋﾟｰﾄﾞ", "Speed"},
    {"BGM", "Music"},
    {"効果音", "Sound"},
    {"画面回転", "Rotation"},
    {"描画優先", "Quality"},
    {"速度優先", "Perf."},
    {"高速", "Fast"},
    {"普通", "Normal"},
    {"自動", "Auto"},
    {"固定", "Fixed"},
    {"速度優先にすると一部の演出や", "Selecting “Perf.” prioritizes"},
    {"表示が削除されます", "performance over graphics."},
    {"ゲームの動作速度を変更します", "Change the game speed."},
    {"ｹﾞｰﾑをｸﾘｱすると変更できます", "Finish the game to unlock this."},
    {"本体の向きに合わせて", "Choose whether the screen"},
    {"画面を回転するか設定します", "rotates with the device."},
    {"ゲーム中のボリュームを", "Adjust the volume."},
    {"設定します", ""},
    {"クリアポイント", "Final Score"},
    {"ｸﾘｱﾎﾟｲﾝﾄの計算", "Final Score Tally"},
    {"= + <0>P", "= <0>"},
    {"次へ", "Next"},
    {"維持/月", "Upkeep/mo"},
    {"基本", "Base"},
    {"ﾎﾞｰﾅｽ", "Bonus"},
    {"合計", "Total"},
    {"ボーナス", "Bonus"},
    {"男性", "Male"},
    {"女性", "Female"},
    {"<0>月", "Mn <0>"},
    {"維持費", "Upkeep"},
    {"<0>/月", "<0>/mo"},
    {"未設定", "Not set"},
    {"価格", "Price"},
    {"在庫", "Stock"},
    {"所有数", "Owned"},
    {"完了", "Done"},
    {"実行中", "Under way"},
    {"<0>個 完了", "<0> done"},
    {"<0>　<1>月号", "<0>: <1> Issue"},
    {"アイテム一覧", "Item List"},
    {"所有", "Owned"},
    {"アイテムの一覧", "List of Items"},
    {"使用回数", "Times used"},
    {"<0> 回", "<0> times"},
    {"『<0>』", "\"<0>\""},
    {"概要", "Summary"},
    {"期間", "Duration"},
    {"費用", "Cost"},
    {"名前", "Name"},
    {"順位", "Rank"},
    {"施設の一覧", "List of Facilities"},
    {"全て", "All"},
    {"全ての施設", "All facilities"},
    {"一覧", "List"},
    {"今のセーブデータに<br>上書きされます", "Your current save<br>will be overwritten."},
    {"今のセーブデータは<br>消えてしまいます", "Your current save<br>will be lost."},
    {"ゲームセーブ完了", "Game saved."},
    {"画面をスクロールしながら建てる場所を選びます。建物をタッチしながら動かせば細かい調整もできます。",
     "Scroll the screen to choose where to build. Drag the building to fine-tune its place."},
    {"既に設定されています", "That is already set."},
    {"お金が足りません", "Not enough money."},
    {"臨時収入 <co=000080><0></co>を入手しました", "A windfall! You received <co=000080><0></co>."},
    {"人の追跡を開始します。<br>このあと、もう一回人をタッチすると詳しい情報も見れます。",
     "Now following this person.<br>Tap them again to see more details."},
    {"<0>を建築中です", "Building <0>"},
    {"『<0>』を撤去", "Remove \"<0>\""},
    {"どこまで撤去しますか？", "Remove up to where?"},
    {"どこから<0>を敷きますか？", "Where should the <0> start?"},
    {"どこまで敷きますか？", "Where should it end?"},
    {"春", "Spring"},
    {"夏", "Summer"},
    {"秋", "Fall"},
    {"冬", "Winter"},
    {"『<co=008000><0></co>』が完了", "\"<co=008000><0></co>\" is complete."},
    {"維持費が<0> ひかれました", "Paid <0> in upkeep."},
    {"オルヴェインニュース", "Orvane News"},
    {"オルヴェインパークに飛びます", "Go to Orvane Park."},
    {"アプリ紹介ページに飛びます", "Go to the game's page."},
    {"ゲームを終了して", "The game will close and"},
    {"オルヴェインパークへ接続します", "connect to Orvane Park."},
    {"アプリ紹介ページへ接続します", "connect to the game's page."},
    {"サイトへ行く", "Visit the site"},
    {"ゲームを終了します", "Quit the game?"},
    {"最新ゲームの情報は", "Get news of our latest games"},
    {"オルヴェインパークでGET", "at Orvane Park!"},
    {"通貨単位", "Currency"},
    {"円", "\\"},
    {"ドル", "$"},
    {"お金の表記を変更できます", "Switch currency to yen/dollars."},
    {"\\100 = $1というレートです", "Note that ￥100 = ＄1."},
    {"オルヴェインパークはこちら", "This way to Orvane Park"},
    {"認証中", "Verifying"},
    {"名前を入力して下さい", "Please enter a name."},
    {"全角<0>文字以内にして下さい", "Enter up to <0> characters."},
    {"<0>年<1>月<2>週", "Yr <0> Mn <1> Wk <2>"},
    {"ロードに失敗しました", "Couldn't load the game."},
    {"セーブに失敗しました。", "The game could not be saved."},
    {"読み込みに失敗しました。", "Loading failed."},
    {"通信を許可し電波状態を確認して下さい。", "Allow network access and check your signal."},
    {"通信を許可し電波状況<br>を確認して下さい", "Allow network access<br>and check your signal."},
    {"サーバーエラーが発生しました。", "A server error occurred."},
    {"データエラーが発生しました。<br>アプリを再インストールしてください。",
     "The game's data is damaged.<br>Please reinstall the game."},
    {"「<0>」を読み込めませんでした。<br>読めるようにしてから、起動し直してください。",
     "Could not read <0>.<br>Make it readable, then start the game again."},
    {"起動失敗 アプリを再起動して下さい", "Couldn't start. Please restart the game."},
    {"ゲーム開始に失敗しました", "Couldn't start the game."},
    {"中断ﾃﾞｰﾀ<0>", "Autosave <0>"},
    {"ｾｰﾌﾞﾃﾞｰﾀ<0>", "Save <0>"},
    {"全てのﾃﾞｰﾀを送信", "Send all data"},
    {"エラー内容を表示する", "Show error details"},
    {"全てのデータを送信します", "All data will be sent."},
    {"中断データ<0> を送信します", "Autosave <0> will be sent."},
    {"セーブデータ<0> を送信します", "Save <0> will be sent."},
    {"送信を完了しました。<br>ご協力ありがとうございます。<br>"
     "今後もオルヴェインパークを宜しくお願い致します。",
     "Your data has been sent.<br>Thank you for your help,<br>and for playing with Orvane Park."},
    {"エラーが発生しました<br>リトライしますか？", "An error occurred.<br>Try again?"},
    {"セーブデータの送信", "Send Save Data"},
    {"送る内容を選んでください", "Choose what to send."},
    {"データの送信中", "Sending data"},
    {"電源キーを押さないでください。", "Don't turn off the power."},
    {"ｴﾗｰ", "Error"},
    {"エラーが発生しました。", "An error occurred."},
    {"決定", "Confirm"},
    {"アプリの設定画面から「アプリの権限」をすべてオンにして再起動して下さい。",
     "Turn on all permissions in the app settings, then restart the game."},
    {"しばらくお待ちください", "Please wait."},
    {"権限：ストレージを許可して起動し直してください。<br>※ゲームの保存に必要となります。",
     "Allow access to storage and restart the game.<br>It is needed to save your progress."},
    {"起動できません。", "Can't start the game."},
    {"内容を短くして下さい", "That is too long. Please shorten it."},
    {"Tapjoyの機能をご利用する際には\n追跡型広告制限を解除し、アプリを再起動してください。\n設定アプリ > "
     "プライバシー > 広告 > 追跡型広告制限",
     "To use Tapjoy, turn off Limit Ad Tracking\nand restart the game.\nSettings > Privacy > Advertising > "
     "Limit Ad Tracking"},
    {"広告読み込み中", "Loading ad"},
    {"(C)オルヴェイン", "(C) Orvane"},
    {"(C)オルヴェイン / オルヴェインパーク", "(C) Orvane / Orvane Park"},

    // What the device could not open, and what could not be sent
    {"ブラウザを開けませんでした。\nアドレスをコピーしたので、ブラウザに貼りつけてください。",
     "No web browser could be opened.\nThe address is copied: paste it into a browser."},
    {"メールソフトを開けませんでした。\n文面をコピーしたので、メールに貼りつけてください。",
     "No mail program could be opened.\nThe message is copied: paste it into a mail."},

    // A server that answered with an error status
    {"そのアドレスには何もありませんでした。(<0>)", "Nothing was found at that address (<0>)."},
    {"サーバーに断られました。(<0>)", "The server refused the request (<0>)."},

    {"言語パックのファイル「<0>」が見つかりません。", "The file <0> of the language pack is missing."},

    {"言語パックを共有できませんでした。\nサーバーにつながりません。次の起動のときにもう一度送ります。",
     "The language pack could not be shared: the game could not reach its server.\nIt will be sent again the "
     "next time the game starts."},

    {"サーバーにこのプレイヤーの記録がなく、\n新しいフレンドIDになりました。\nこれまでのフレンドと申請は消え"
     "ました。",
     "The server had no record of this player,\nso you have a new friend ID.\n"
     "Your old friends and requests are gone."},

    // Dialogs of the application frame
    {"セーブに失敗しました。", "Couldn't save the game."},
    {"アプリを再起動してください。", "Please restart the game."},
    {"<0>文字以内にして下さい", "Enter up to <0> characters."},
    {"エラー", "Error"},

    // Language packs and entered names
    {"この言語パックは壊れているため使えません。", "This language pack is damaged and can't be used."},
    {"<0>に使えない文字が含まれています", "<0> has a character that can't be used."},
};

// Kept apart from SENTENCES because the same key can need other words on a soft label: "確認" is
// "Confirm" there and "Check" here, and "閉じる" is "Close" there and "Close up" here. Changing one
// table leaves the other as it was. The order matters to FindBuiltInSoftLabel, which remembers the
// place of each key, for instance 8 for "MAP". A row may still be inserted anywhere, since those
// places and the live rows are both made from this array.
constexpr BuiltInRow SOFT_LABELS[] = {
    {"決定", "Confirm"}, {"終了", "Quit"},       {"戻る", "Back"},        {"はい", "Yes"},
    {"いいえ", "No"},    {"確認", "Check"},      {"セーブ", "Save"},      {"メニュー", "Menu"},
    {"MAP", "Map"},      {"通常", "Normal"},     {"出発", "Depart"},      {"全て", "All"},
    {"完了", "Done"},    {"HELP", "Help"},       {"自分", "Me"},          {"上位", "Top"},
    {"ｻｲﾄ", "Site"},     {"価格", "Price"},      {"人気", "Popular"},     {"開始", "Start"},
    {"編集", "Edit"},    {"相性", "Compat."},    {"回転", "Rotate"},      {"称号", "Title"},
    {"次へ", "Next"},    {"報告書", "Report"},   {"輸出", "Export"},      {"自動", "Auto"},
    {"ヒント", "Hint"},  {"順番", "Order"},      {"捕捉", "Catch"},       {"初期化", "Reset"},
    {"退却", "Retreat"}, {"高速", "Fast"},       {"標準", "Normal"},      {"解除", "Release"},
    {"販売", "Sell"},    {"改名", "Rename"},     {"詳細", "Details"},     {"辞典", "Guide"},
    {"反転", "Flip"},    {"中止", "Cancel"},     {"階層", "Floors"},      {"説明", "About"},
    {"お任せ", "Auto"},  {"切替", "Switch"},     {"外す", "Remove"},      {"省略", "Skip"},
    {"地図", "Map"},     {"ｽﾃｰﾀｽ", "Status"},    {"部隊", "Squad"},       {"棄権", "Forfeit"},
    {"作戦", "Tactics"}, {"ｿｰﾄ", "Sort"},        {"診断", "Review"},      {"ｾｰﾌﾞ", "Save"},
    {"ﾒﾆｭｰ", "Menu"},    {"補足", "Notes"},      {"設定", "Settings"},    {"下へ", "Down"},
    {"上へ", "Up"},      {"清算", "Settle"},     {"合成", "Combine"},     {"仲間", "Allies"},
    {"追跡", "Follow"},  {"最大", "Max"},        {"褒美", "Reward"},      {"船へ", "To Ship"},
    {"牢屋", "Jail"},    {"ｼﾞｮﾌﾞ", "Job"},       {"ﾊﾟｽﾜｰﾄﾞ", "Password"}, {"GET!!", "GET !!"},
    {"ｵｽｽﾒ", "Suggest"}, {"閉じる", "Close up"}, {"行動", "Action"},      {"倉庫", "Storage"},
    {"効果", "Effect"},  {"同意", "Agree"},      {"規約", "Terms"},       {"ｼｬｯﾌﾙ", "Shuffle"},
    {"停止", "Stop"},    {"履歴", "History"},    {"投入", "Add"},         {"完成", "Finish"},
    {"解雇", "Dismiss"}, {"ｽｷﾙ", "Skills"},      {"ｴｲｺｰﾝ", "Acorn"},      {"撤去", "Remove"},
    {"購入", "Buy"},     {"売却", "Sell"},       {"LVUP", "LVUP"},        {"ｽﾞｰﾑ", "Zoom"},
    {"情報", "Info"},
};

// Makes the changeable copy of a constant table. The order is kept, so entry 8 of the array
// becomes row 8 of the result; FindBuiltInSoftLabel depends on that when it uses a place in
// SOFT_LABELS as an index into the live rows. The span lets tables of different lengths share this
// one function.
Language::Rows MakeRows(Span<BuiltInRow> table) {
    Language::Rows rows;
    // The texts are copied into strings of the row's own, so later changes do not reach the
    // literals. A row leaves here with two texts; index 2 does not exist until a pack's text has
    // been added, and code that reads it has to be sure of that first.
    for (const BuiltInRow& row : table) rows.Add({row.japanese, row.english});
    return rows;
}

// The one live copy of the soft labels, shared by the public accessor and by FindBuiltInSoftLabel.
// Calling it does not count as a change: tablesVersion_ stays as it is, so remembered translations
// remain in use. Code that means to edit the rows should therefore go through
// BUILTIN_SOFTLABEL_TABLE, which does count.
Language::Rows& BuiltInSoftLabels() {
    // Filled on the first call; the language makes other threads wait until that is done. Later
    // calls do not fill it again, so whatever a pack has written into the rows stays until it is
    // taken out by hand. The protection covers the filling alone, and later edits need Lock().
    static Language::Rows rows = MakeRows(SOFT_LABELS);
    return rows;
}

}  // namespace

// Whoever is handed the rows may change them, so what was translated from them is forgotten.

Language::Rows& Language::BUILTIN_TRANSLATE_TABLE() {
    // A static inside the function exists as soon as somebody asks for it, even if that is the
    // initialiser of a global in another source file. SENTENCES is a compile-time constant and so
    // is ready by then as well.
    static Rows rows = MakeRows(SENTENCES);
    // Runs at every call, also for a caller that only reads, and so costs the remembered
    // translations each time. If the version was 7 it is now 8, and answers stamped with 7 are out
    // of use. An edit made later through a kept reference is not counted, so ask for the table
    // again before each round of edits.
    ForgetTranslations();
    // The rows are handed out by reference, so edits reach the shared table; a caller that stores
    // the result in a plain value edits a copy. builtInTextTable_ holds its rows by value, which
    // is why an edit here also needs RebuildBuiltInTextTable before it shows.
    return rows;
}

// Unlike the sentences, these rows need no rebuilding after an edit, because FindBuiltInSoftLabel
// reads them directly at each call. In return, an edit that keeps the number of rows has to keep
// their keys too: the lookup takes an unchanged count to mean unchanged keys. Giving a row another
// translation or a further text is fine.
Language::Rows& Language::BUILTIN_SOFTLABEL_TABLE() {
    // Remembered answers can come from this table too, as a text that no other table has is looked
    // up among the soft labels. Without this call the old wording would go on being used after an
    // edit.
    ForgetTranslations();
    return BuiltInSoftLabels();
}

// Finds the row in two steps: a hash gives the place where the key was at the start, and the live
// row at that place confirms it; if the table no longer fits, a walk decides. The result points
// into the live table and is no copy, so it is good only until the rows are next changed. Hold
// Lock() over both the call and the use of the result.
const Language::Row* Language::FindBuiltInSoftLabel(std::string_view key) {
    // Soft labels are looked up for every text drawn that no other table has, many times a frame.
    static const std::unordered_map<std::string_view, int> PLACES = [] {
        // Made from the constant array and not from the live rows. The views used as keys thus
        // point at string literals; views into the live rows would dangle once an edit replaced or
        // moved those strings.
        std::unordered_map<std::string_view, int> places;
        // try_emplace leaves an entry that is already there alone, so a repeated key keeps its
        // first place. The walk at the end of the function also stops at the first match, and the
        // two ways agree. Places count from 0: "決定" gets 0 and the last label, "情報", gets 92.
        for (int place = 0; place < std::ssize(SOFT_LABELS); ++place)
            places.try_emplace(SOFT_LABELS[place].japanese, place);
        // The lambda runs once, during the first call. From then on the map is const, and threads
        // may search it at the same time.
        return places;
    }();
    // Goes through the inner function on purpose. BUILTIN_SOFTLABEL_TABLE would mark all
    // remembered translations as stale at each lookup, and a store that is emptied many times a
    // frame would save no work.
    const Rows& rows = BuiltInSoftLabels();
    // A pack gives rows texts of their own but keeps their keys and places; a table of another shape is
    // walked.
    if (rows.Size() == std::ssize(SOFT_LABELS)) {
        // The map is keyed by views, so the search makes no string from `key` and allocates
        // nothing.
        const auto place = PLACES.find(key);
        // The quick answer for a text that is no soft label: one hash lookup and no walk. It holds
        // as long as a table of the same size has the same keys. A key swapped for a new one in
        // place would not be found from here, although its row exists.
        if (place == PLACES.end()) return nullptr;
        // The count alone does not show that the rows are still in their order. For "MAP" the
        // first text of row 8 is compared; if two rows have changed places, the comparison fails
        // and control passes on to the walk instead of returning the wrong label. Each row must
        // keep its first text, since it is read here without a check of the row's size.
        if (const Row& row = rows[place->second]; row[0] == key) return &row;
    }
    // Reached when the count differs or when a known key is not at its place. It compares the keys
    // of the live rows, so added rows are found and removed ones are not. With one row added to
    // the 93 of SOFT_LABELS, every lookup comes this way and a miss costs 94 comparisons, in a
    // function that is called many times a frame.
    const auto row = std::ranges::find_if(rows, [&](const Row& r) { return r[0] == key; });
    // Turns the iterator into the address of the row itself. The static table goes on owning it,
    // so the caller must not free it, and adding rows to the table may move it.
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace framework
