#include "framework/graphics/line_breaks.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "framework/base/utf8.h"
#include "framework/base/vector.h"
#include "framework/text/language.h"
#include "tests/support/platform/value_scope.h"

namespace framework {
namespace {

/// `marked` has "|" where the layout wraps and may have "^" where the line begins; the answer has "|" where
/// the line should wrap, by the kinds of letters alone or, `byWords`, by the dictionary's words.
std::string Rewrapped(std::string marked, bool byWords = false) {
    size_t lineStart = 0;
    if (const size_t caret = marked.find('^'); caret != std::string::npos) {
        marked.erase(caret, 1);
        lineStart = caret;
    }
    const size_t wrap = marked.find('|');
    marked.erase(wrap, 1);
    const std::optional<PhraseStarts> phrases = byWords ? PhraseStarts::Of(marked) : std::nullopt;
    EXPECT_EQ(phrases.has_value(), byWords) << "the Japanese dictionary is missing";
    const LineBreak better =
        BetterWrap(marked, lineStart, wrap, phrases ? &*phrases : nullptr).value_or(LineBreak{wrap});
    return marked.replace(better.at, better.replaced, "|");
}

TEST(BetterWrap, KeepsMarksSmallKanaSpacesWordsAndNumbersOffTheStartOfALine) {
    const std::pair<std::string, std::string> cases[] = {
        {"申しこみました|！", "申しこみまし|た！"},
        {"きたえまし|ょう。", "きたえま|しょう。"},
        {"消えました|。」", "消えまし|た。」"},
        {"ﾃﾞｰﾀのﾊ|ﾞｯﾄ", "ﾃﾞｰﾀの|ﾊﾞｯﾄ"},
        {"1年生のUsamiMa|moru選手", "1年生の|UsamiMamoru選手"},
        {"の<co=3264C8>Usa|mi</co>君", "の<co=3264C8>|Usami</co>君"},
        {"はO'Ne|il君", "は|O'Neil君"},
        {"賞金は8,4|16円", "賞金は|8,416円"},
        {"これは「|名前」", "これは|「名前」"},
        {"あいう|えお", "あいう|えお"},
        {"1年|生", "1年|生"},
        {"Ozora |Kyuji", "Ozora |Kyuji"},
        {"せっかちなHayase| Shun選手", "せっかちなHayase|Shun選手"},
        {"です。| 次は", "です。|次は"},
        {"せっかちな| 。", "せっかち|な 。"},
    };
    for (const auto& [marked, better] : cases) EXPECT_EQ(Rewrapped(marked), better) << marked;
}

TEST(BetterWrap, MovesAWrapInsideAWordOrAPhraseBackToItsStart) {
    const std::pair<std::string, std::string> cases[] = {
        // A kanji run, a kanji with its kana, a katakana run and a number with its counter are words.
        {"ここで練習内容を決|められます", "ここで練習内容を|決められます"},
        {"さあ、バ|スに乗ってください！", "さあ、|バスに乗ってください！"},
        {"キャプテンは清水涼選|手です。", "キャプテンは|清水涼選手です。"},
        {"そして七|年たつと", "そして|七年たつと"},
        {"大会に申|しこみ", "大会に|申しこみ"},
        {"投げられる変化|球", "投げられる|変化球"},
        {"研究ポイン|ト", "研究|ポイント"},
        {"このﾀﾞｲｼﾞｪ|ｽﾄ", "この|ﾀﾞｲｼﾞｪｽﾄ"},
        // Half-width letters take half the room, so a longer word of them is carried down.
        {"このｷｬﾌﾟﾃﾝﾊﾞｯﾀ|ｰ", "この|ｷｬﾌﾟﾃﾝﾊﾞｯﾀｰ"},
        {"あと3|年", "あと|3年"},
        // A word that began too far back, or at the line's start, is split where the box ends.
        {"の全国高等学校野球選手権大|会", "の全国高等学校野球選手権大|会"},
        {"変化|球", "変化|球"},
        // A phrase too long to carry down is split between its words: kana after two kanji or more are
        // taken for a particle.
        {"で全国高等学校選手|です", "で全国高等学校選手|です"},
        // A wrap between two words stays, and a space before the word stops the search.
        {"練習内容を|決められます", "練習内容を|決められます"},
        {"Ozora 選|手", "Ozora 選|手"},
        // Kana that open a sentence or a clause make a word of their own.
        {"ﾏﾈｰｼﾞｬｰの清水涼です。よろし|くお願いします", "ﾏﾈｰｼﾞｬｰの清水涼です。|よろしくお願いします"},
        {"ﾏﾈｰｼﾞｬｰの清水涼です。よ|ろしく", "ﾏﾈｰｼﾞｬｰの清水涼です。|よろしく"},
        {"ありがとう、みなさ|ん", "ありがとう、|みなさん"},
        // A kanji with its endings and particles, and a polite prefix with its kanji.
        {"さあ、バスに乗っ|てください！", "さあ、バスに|乗ってください！"},
        {"今日の選手|です", "今日の|選手です"},
        {"清水涼です。よろしくお|願いします", "清水涼です。よろしく|お願いします"},
        {"監督、指示をお願いしま|す", "監督、指示を|お願いします"},
        // A helping verb after a て form.
        {"建てたい場所をタップしてくだ|さい。", "建てたい場所をタップして|ください。"},
        {"記録は自動でセーブしていま|す。", "記録は自動でセーブして|います。"},
        {"ここで見ていてくだ|さい", "ここで見ていて|ください"},
        {"さあ、バスに乗ってく|ださい！", "さあ、バスに乗って|ください！"},
        {"通信に失敗してしまい|ました。", "通信に失敗して|しまいました。"},
        {"タップして|ください", "タップして|ください"},
        {"とてもおいし|い", "とてもおいし|い"},
        // The kana after "を" start a phrase, and a bracket opens one.
        {"確認し時間をおい|て挑戦", "確認し時間を|おいて挑戦"},
        {"本をよみたくな|い", "本を|よみたくない"},
        {"本を読みた|い", "本を|読みたい"},
        {"名前は「清水|涼」", "名前は|「清水涼」"},
        // A wrap between two phrases stays.
        {"時間を|おいて", "時間を|おいて"},
        {"時間をおいて|挑戦", "時間をおいて|挑戦"},
        {"清水涼です。|よろしく", "清水涼です。|よろしく"},
        // The letters that go down with a closing mark are carried as well.
        {"大会に申しこみました|！", "大会に|申しこみました！"},
        // Kana after a closing bracket end the phrase in it rather than open one.
        {"「全国」とい|う", "「全国」とい|う"},
        // A phrase that began more than six letters back, at the line's start or after a space is split
        // where the box ends, or between its words.
        {"それで、ひかりならつかれにく|いです", "それで、ひかりならつかれにく|いです"},
        {"大会に申しこみましたよ|！", "大会に申しこみました|よ！"},
        {"お願いしま|す", "お願いしま|す"},
        {"Ozora 乗って|ください", "Ozora 乗って|ください"},
    };
    for (const auto& [marked, better] : cases) EXPECT_EQ(Rewrapped(marked), better) << marked;
}

TEST(BetterWrap, ByTheDictionaryKeepsEachWordWholeAndItsParticlesWithIt) {
    const std::pair<std::string, std::string> cases[] = {
        // Words of kana that letters alone cannot tell apart.
        {"校内活動やトロフィーでた|まります。", "校内活動やトロフィーで|たまります。"},
        {"並べ方で専門コーナーにな|ります。", "並べ方で専門コーナーに|なります。"},
        {"地元協力がまと|まると部費が", "地元協力が|まとまると部費が"},
        {"ｷｬﾌﾟﾃﾝがくれることがあり|ます。", "ｷｬﾌﾟﾃﾝがくれることが|あります。"},
        {"速いほど、ﾊﾞｯﾀｰはふりお|くれます。", "速いほど、ﾊﾞｯﾀｰは|ふりおくれます。"},
        {"とてもおいし|い", "とても|おいしい"},
        // No line starts with a particle or an ending that belongs to the word before.
        {"バットに当てるうまさで|す。", "バットに当てる|うまさです。"},
        {"球の曲がりのするどさで|す。", "球の曲がりの|するどさです。"},
        {"回復します。若いっていいです|ね。", "回復します。若いって|いいですね。"},
        {"驚いた部員は整列|のしかたを", "驚いた部員は|整列のしかたを"},
        {"で全国高等学校選手|です", "で全国高等学校|選手です"},
        {"それで、ひかりならつかれにく|いです", "それで、ひかりなら|つかれにくいです"},
        // A line is filled up to its last phrase start, a clause's or another's; a phrase bound to the one
        // before starts the line only where no other phrase does.
        {"ﾎﾟｲﾝﾄを使いますが、最初の|分は用意", "ﾎﾟｲﾝﾄを使いますが、|最初の分は用意"},
        {"部員は整列を忘れたと|いう。", "部員は整列を|忘れたという。"},
        {"清水涼です。よろしくお|願いします", "清水涼です。よろしく|お願いします"},
        {"監督、ひなた高校に春が来ま|したよ!", "監督、ひなた高校に春が|来ましたよ!"},
        // A break in place of the space after a "!" starts the next sentence.
        {"遠征ですね! 向こうで|も名前を", "遠征ですね!|向こうでも名前を"},
        {"遠征ですね! 向こうでも名前|を", "遠征ですね! 向こうでも|名前を"},
        // A word longer than the most carried goes down whole.
        {"今日はペルシオカラスタンボ|リです", "今日は|ペルシオカラスタンボリです"},
        {"今日はプロフェッショナルベースボ|ールです", "今日はプロフェッショナル|ベースボールです"},
        // A helping verb after a て form starts a phrase, and "の" binds a noun to the next.
        {"建てたい場所をタップしてくだ|さい。", "建てたい場所をタップして|ください。"},
        {"今日の選手|です", "今日の|選手です"},
        // A long noun is split between its words, and a wrap already at a phrase's start stays.
        {"の全国高等学校野球選手権大|会", "の全国高等学校野球選手権|大会"},
        {"練習内容を|決められます", "練習内容を|決められます"},
        {"Ozora 乗って|ください", "Ozora 乗って|ください"},
        // Marks keep their own rules.
        {"申しこみました|！", "申しこみまし|た！"},
        {"名前は「清水|涼」", "名前は|「清水涼」"},
        // A word of half-width letters is carried as far as one of kanji half its length.
        {"^夏の頂点に立った。初代ｷｬﾌﾟﾃ|ﾝの", "夏の頂点に立った。|初代ｷｬﾌﾟﾃﾝの"},
    };
    for (const auto& [marked, better] : cases) EXPECT_EQ(Rewrapped(marked, true), better) << marked;
}

TEST(BetterWrap, OffersTheNextFitPlacesForALineThatWouldNotFitTheBox) {
    // The last phrase start, then the last start of a phrase after "の", then of a word.
    const std::string text = "部員は今日の全国大会";
    const std::optional<PhraseStarts> phrases = PhraseStarts::Of(text);
    ASSERT_TRUE(phrases);
    std::vector<std::string> offered;
    for (const LineBreak& better : BetterWraps(text, 0, text.find("会"), &*phrases))
        offered.push_back(std::string(text).replace(better.at, better.replaced, "|"));
    EXPECT_EQ(offered, (std::vector<std::string>{"部員は|今日の全国大会", "部員は今日の|全国大会",
                                                 "部員は今日の全国|大会"}));
    // The space after a "!" is the fittest place of all, and the break takes its place.
    const std::string spaced = "遠征ですね! 向こうの全国大会";
    const std::optional<PhraseStarts> spacedPhrases = PhraseStarts::Of(spaced);
    ASSERT_TRUE(spacedPhrases);
    const std::vector<LineBreak> afterSpace = BetterWraps(spaced, 0, spaced.find("こう"), &*spacedPhrases);
    ASSERT_EQ(afterSpace.size(), 1u);
    EXPECT_EQ(afterSpace[0].at, spaced.find(' '));
    EXPECT_EQ(afterSpace[0].replaced, 1u);
}

/// Each letter of `letters` on its own.
Vector<std::string> EachLetter(std::string_view letters) {
    Vector<std::string> each;
    while (!letters.empty()) {
        const std::string_view rest = letters;
        TakeCodePoint(letters);
        each.Add(std::string(rest.substr(0, rest.size() - letters.size())));
    }
    return each;
}

TEST(BetterWrap, KeepsEveryClosingMarkSmallKanaAndLengtheningMarkOffTheStartOfALine) {
    const struct {
        const char* kind;
        std::string_view letters;
    } neverFirst[] = {
        {"closing brackets and quotes", ")]}）］｝」』】〕〉》〙〗〛〟｠”’｣"},
        {"stops", ",.:;!?%、。，．・：；！？…‥｡､･"},
        {"small hiragana", "ぁぃぅぇぉっゃゅょゎゕゖ"},
        {"small katakana", "ァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"},
        {"small half-width katakana and sound marks", "ｧｨｩｪｫｬｭｮｯﾞﾟ"},
        {"long-vowel and wave marks", "ーｰ～〜"},
        {"repeat marks", "ゝゞヽヾ々"},
    };
    for (const auto& [kind, letters] : neverFirst) {
        for (const std::string& mark : EachLetter(letters))
            EXPECT_EQ(Rewrapped("あいう|" + mark + "え"), "あい|う" + mark + "え") << kind << " " << mark;
    }
    for (const std::string& opening : EachLetter("([{（［｛「『【〔〈《〘〖〚〝｟“‘｢"))
        EXPECT_EQ(Rewrapped("あいう" + opening + "|え"), "あいう|" + opening + "え") << opening;
}

TEST(BetterWrap, StaysOnItsOwnLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"前の行です^まし|た。", "前の行です^まし|た。"},
        {"前の行です^た|。", "前の行です^た|。"},
        {"の^UsamiMamo|ru", "の^UsamiMamo|ru"},
    };
    for (const auto& [marked, better] : cases) {
        std::string expected = better;
        expected.erase(expected.find('^'), 1);
        EXPECT_EQ(Rewrapped(marked), expected) << marked;
    }
}

class CleanBreaks : public testing::Test {
protected:
    const test::ValueScope<std::atomic<int>> language_{Language::language_, Language::JAPANESE};
    /// Kana that make no words go by the kinds of letters alone, as a language laid out alike without a
    /// dictionary does.
    using WithoutDictionary = test::ValueScope<std::string>;
    static constexpr const char* CHINESE = "zh-TW";

    /// Lines of `text` in a box `letters` kana wide and `lines` lines high, joined by "|".
    /// A layout says whether it breaks cleanly only when `clean` is given.
    static std::string Lines(const std::string& text, int letters, int lines,
                             std::optional<bool> clean = true) {
        return LinesIn(text, Kana(letters) + 1, lines, 0, clean);
    }

    /// Lines of `text` in a box `width` wide with `lineSpace` between its `lines` lines, joined by "|".
    static std::string LinesIn(const std::string& text, float width, int lines, int lineSpace,
                               std::optional<bool> clean = true) {
        TextLayout layout(false, true);
        const int line = Font().GetHeight();
        layout.SetSize(width, line * lines + lineSpace * (lines - 1));
        layout.SetLineSpace(lineSpace);
        if (clean) layout.cleanBreaks_ = *clean;
        layout.SetText(text);
        EXPECT_EQ(layout.GetText(), text);
        std::map<float, std::string> shown;
        for (const auto& block : layout.textBlocks_) shown[block.y_] += block.text_;
        std::string joined;
        for (const auto& [y, text] : shown) joined += (joined.empty() ? "" : "|") + text;
        return joined;
    }

    static float Kana(int count) {
        std::string kana;
        for (int i = 0; i < count; ++i) kana += "あ";
        return Font().StringWidthF(kana);
    }
};

TEST_F(CleanBreaks, MoveAWrapToAFitLetterAndTypeTheSameLetters) {
    const WithoutDictionary chinese(Language::langPackCode_, CHINESE);
    EXPECT_EQ(Lines("あいうえおかきくけこ。", 10, 3, false), "あいうえおかきくけこ|。");
    EXPECT_EQ(Lines("あいうえおかきくけこ。", 10, 3), "あいうえおかきくけ|こ。");
    EXPECT_EQ(Lines("今日は<co=3264C8>Usami</co>選手です。", 5, 3), "今日は|Usami選手|です。");
    EXPECT_EQ(Lines("あいうえおかきくけ。<br>さしすせそたちつてと！", 10, 3),
              "あいうえおかきくけ。|さしすせそたちつて|と！");
    EXPECT_EQ(Lines("通信できませんでした。<br>設定を確認し時間をおいて挑戦して下さい。", 11, 3),
              "通信できませんでした。|設定を確認し時間を|おいて挑戦して下さい。");

    TextLayout plain(false, true), clean(false, true);
    plain.cleanBreaks_ = false;
    for (TextLayout* layout : {&plain, &clean}) {
        layout->SetSize(Kana(10) + 1, 99);
        layout->SetText("あいうえおかきくけこ。さしすせそたちつてと！");
    }
    EXPECT_EQ(clean.length_, plain.length_);
}

TEST_F(CleanBreaks, AreHowEveryLayoutWrapsUnlessItIsToldOtherwise) {
    const WithoutDictionary chinese(Language::langPackCode_, CHINESE);
    EXPECT_EQ(Lines("あいうえおかきくけこ。", 10, 3, std::nullopt), "あいうえおかきくけ|こ。");
}

TEST_F(CleanBreaks, LeaveAWrapWhereMovingItWouldPushTheTextOutOfItsBox) {
    const WithoutDictionary chinese(Language::langPackCode_, CHINESE);
    const std::string text = "あいうえおかきくけしょうさしすせそたちつ";
    EXPECT_EQ(Lines(text, 10, 2), "あいうえおかきくけし|ょうさしすせそたちつ");
    EXPECT_EQ(Lines(text, 10, 3), "あいうえおかきくけ|しょうさしすせそたち|つ");
}

TEST_F(CleanBreaks, NeverMoveAWrapSoThatALaterLineMustStartWithAClosingMark) {
    const WithoutDictionary chinese(Language::langPackCode_, CHINESE);
    // Carrying "変化" down would end the second line before "、", and with no room left for a fourth line
    // "、" would have to start the third; the word is split instead.
    const std::string text = "あいうえおかきく変化球さしすせそたち、つなにぬねのはひふ";
    EXPECT_EQ(Lines(text, 10, 3), "あいうえおかきく変化|球さしすせそたち、|つなにぬねのはひふ");
    // With a fourth line the word goes down whole, and "ち" goes with "、".
    EXPECT_EQ(Lines(text, 10, 4), "あいうえおかきく|変化球さしすせそた|ち、つなにぬねのはひ|ふ");
    // A line that the text itself starts with "、" is the text's own, and weighs on no break after it.
    EXPECT_EQ(Lines("あ<br>、あいうえおかきく変化球", 10, 4), "あ|、あいうえおかきく|変化球");
    // So by the dictionary's words: "食事" would go down whole but for the "、" that would start the third
    // line.
    const WithoutDictionary japanese(Language::langPackCode_, "ja-JP");
    EXPECT_EQ(Lines("一棟に四人が住めます。食事とグッズで能力がのび、つかれも早くとれます。", 12, 3),
              "一棟に四人が住めます。食|事とグッズで能力がのび、|つかれも早くとれます。");
    Language::langPackCode_ = CHINESE;
    // A wrap before a closing mark goes back to the nearest fit letter when the fitter places would push the
    // text out.
    EXPECT_EQ(Lines("さしすせそ変化球です。たちつてとなにぬ", 10, 2),
              "さしすせそ変化球で|す。たちつてとなにぬ");
}

TEST_F(CleanBreaks, TakeTheWrapOnToTheNextPageOfAPagedText) {
    const WithoutDictionary chinese(Language::langPackCode_, CHINESE);
    TextLayout layout(false, true);
    layout.SetSize(Kana(10) + 1, Font().GetHeight() * 2);
    layout.SetLineSpace(0);
    layout.paged_ = true;
    layout.SetText("あいうえおかきくけしょうさしすせそたちつ");
    std::map<float, std::string> shown;
    for (const auto& block : layout.textBlocks_) shown[block.y_] += block.text_;
    std::vector<std::string> lines;
    for (const auto& [y, text] : shown) lines.push_back(text);
    EXPECT_EQ(lines, (std::vector<std::string>{"あいうえおかきくけ", "しょうさしすせそたち", "つ"}));
}

TEST_F(CleanBreaks, KeepJapaneseWordsWholeAndTheirParticlesWithThem) {
    EXPECT_EQ(Lines("校内活動やトロフィーでたまります。", 12, 3), "校内活動やトロフィーで|たまります。");
    EXPECT_EQ(Lines("今日は<co=3264C8>Usami</co>選手です。", 5, 3), "今日は|Usami|選手です。");
    // One break for one wrap, though the next fit places were offered too.
    EXPECT_EQ(Lines("部員は今日の全国大会です", 9, 3), "部員は|今日の全国大会です");
    // Each line is filled up to the last phrase start that fits, whether or not the box has more lines.
    const std::string text = "回復します。若いっていいですね。また明日。";
    EXPECT_EQ(Lines(text, 12, 3), "回復します。若いって|いいですね。また明日。");
    EXPECT_EQ(Lines(text, 12, 2), "回復します。若いって|いいですね。また明日。");
}

TEST_F(CleanBreaks, FillEachLineUpToTheLastPhraseStartThatFitsWithTheLineSpacesInUse) {
    // The talk window's page is 172 pixels wide with 4 between its lines, the manual's 146 with 6; in other
    // windows 8 is met.
    const struct {
        const char* text;
        float width;
        int lines, lineSpace;
        const char* shown;
    } cases[] = {
        {"監督、ひなた高校に春が来ましたよ!", 172, 4, 4, "監督、ひなた高校に春が|来ましたよ!"},
        {"監督、長谷川一郎高校に春が来ましたよ!", 172, 4, 4, "監督、長谷川一郎高校に春が|来ましたよ!"},
        {"監督、全国選手権大会高校に春が来ましたよ!", 172, 4, 4,
         "監督、全国選手権大会高校に|春が来ましたよ!"},
        {"ｷｬﾌﾟﾃﾝの<co=0064FF>大空球児</co>です。夢は全国制覇です!", 172, 4, 4,
         "ｷｬﾌﾟﾃﾝの大空球児です。夢は|全国制覇です!"},
        {"ｷｬﾌﾟﾃﾝの<co=0064FF>大空球児</co>です。", 172, 4, 4, "ｷｬﾌﾟﾃﾝの大空球児です。"},
        {"回復します。若いっていいですね。また明日。", 146, 7, 6,
         "回復します。若いって|いいですね。また明日。"},
        {"回復します。若いっていいですね。また明日。", 146, 7, 8,
         "回復します。若いって|いいですね。また明日。"},
        // A line space that leaves the box no room for the line a fitter break adds keeps the wrap where it
        // was.
        {"あいうえおかきくけしょうさしすせそたちつ", Kana(10) + 1, 2, 4,
         "あいうえおかきくけし|ょうさしすせそたちつ"},
        {"あいうえおかきくけしょうさしすせそたちつ", Kana(10) + 1, 3, 4,
         "あいうえおかきくけ|しょうさしすせそたち|つ"},
    };
    for (const auto& c : cases) {
        const WithoutDictionary byLetters(Language::langPackCode_,
                                          std::string_view(c.text).starts_with("あいう") ? CHINESE : "ja-JP");
        EXPECT_EQ(LinesIn(c.text, c.width, c.lines, c.lineSpace), c.shown) << c.text << " " << c.lineSpace;
    }
}

TEST_F(CleanBreaks, AreLeftToTheLayoutsOwnBreaksInEnglish) {
    Language::language_ = Language::ENGLISH;
    // Without a space English wraps at any letter, and the wrap stays where the box ends.
    EXPECT_EQ(Lines("あいうえおかきくけこ。", 10, 3), "あいうえおかきくけこ|。");
}

TEST_F(CleanBreaks, EndForAnyBytesInAnyBoxAndDrawEachStrayByteAsOneLetter) {
    // Bytes that are no part of a whole sequence, in boxes narrower than a letter, once hung the layout: the
    // wraps and the letters disagreed on where a letter starts, and a break was put before one letter again
    // and again.
    const struct {
        std::string text, shown;
        int letters;
    } cases[] = {{"2\x8c%", "2\x8c%", 3},
                 {"\x8c\x8c\x8c", "\x8c\x8c\x8c", 3},
                 {"あ\x81\x82い。", "あ\x81\x82い。", 5},
                 {"あい\xe3\x81", "あい\xe3\x81", 3},
                 {"\xff%\xc0\x80!", "\xff%\xc0\x80!", 5},
                 {"<co=1>\x8c</co>%\x8c、", "\x8c%\x8c、", 4},
                 {"です\x8c。\x8cよ", "です\x8c。\x8cよ", 6},
                 {"Ozora\x8cKyuji", "Ozora\x8cKyuji", 11}};
    const WithoutDictionary chinese(Language::langPackCode_, "");
    for (const char* pack : {"ja-JP", CHINESE}) {
        Language::langPackCode_ = pack;
        for (const auto& [text, shown, letters] : cases) {
            for (const float width : {1.0f, 10.0f, Kana(1) + 1, Kana(2) + 1}) {
                TextLayout layout(false, true);
                layout.SetSize(width, TextLayout::UNBOUNDED);
                layout.SetText(text);
                std::string drawn;
                for (const auto& block : layout.textBlocks_) drawn += block.text_;
                EXPECT_EQ(drawn, shown) << pack << " " << width;
                EXPECT_EQ(layout.length_, letters) << pack << " " << width << " " << shown;
            }
        }
    }
}

}  // namespace
}  // namespace framework
