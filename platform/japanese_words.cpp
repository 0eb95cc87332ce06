#include "platform/japanese_words.h"

#include <mecab.h>

#include <mutex>
#include <string>

#include "platform/fault.h"

namespace platform {
namespace {

/// The UTF-8 edition of the dictionary that Debian installs; named outright, since the system's default
/// dictionary may be another encoding's.
constexpr const char* TAGGER_ARGUMENTS = "-r /dev/null -d /var/lib/mecab/dic/ipadic-utf8";

/// One tagger for the process, made at first need and never destroyed; it tags one sentence at a time.
class Tagger {
public:
    static Tagger& Shared() {
        static auto* tagger = new Tagger;
        return *tagger;
    }

    std::optional<std::vector<JapaneseWord>> Split(std::string_view sentence) {
        const std::lock_guard lock(mutex_);
        if (!tagger_) return std::nullopt;
        std::vector<JapaneseWord> words;
        const std::string text(sentence);
        for (const mecab_node_t* node = mecab_sparse_tonode2(tagger_, text.data(), text.size()); node;
             node = node->next) {
            if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE || node->length == 0) continue;
            words.push_back({static_cast<size_t>(node->surface - text.data()), node->length, PartOf(node)});
        }
        return words;
    }

private:
    Tagger() : tagger_(mecab_new2(TAGGER_ARGUMENTS)) {
        if (!tagger_)
            ReportFault(
                std::string("Japanese lines wrap by rule alone, since the dictionary would not open (") +
                mecab_strerror(nullptr) + "): install mecab-ipadic-utf8");
    }

    /// The dictionary's features begin with the part of speech, its kind, two finer kinds, the conjugation,
    /// its form and the word's dictionary form, comma-separated.
    static PartOfSpeech PartOf(const mecab_node_t* node) {
        const std::string_view feature(node->feature);
        const auto field = [&](size_t index) {
            size_t start = 0;
            for (size_t i = 0; i < index && start != std::string_view::npos; ++i) {
                start = feature.find(',', start);
                if (start != std::string_view::npos) ++start;
            }
            if (start == std::string_view::npos) return std::string_view();
            return feature.substr(start, feature.find(',', start) - start);
        };
        // The dictionary's own names, which no player reads: untranslated
        const std::string_view part = field(0), kind = field(1), base = field(6);
        const bool dependent = kind == "非自立", suffix = kind == "接尾";  // untranslated
        if (part == "名詞") {                                              // untranslated
            if (suffix) return PartOfSpeech::Suffix;
            if (dependent) return PartOfSpeech::DependentNoun;
            // The stem of an ending, as "そう" of "そうです".
            if (kind == "特殊") return PartOfSpeech::Suffix;                                // untranslated
            return kind == "サ変接続" ? PartOfSpeech::NounTakingSuru : PartOfSpeech::Noun;  // untranslated
        }
        if (part == "動詞") {  // untranslated
            if (suffix) return PartOfSpeech::Suffix;
            if (dependent) return PartOfSpeech::DependentVerb;
            return base == "する" ? PartOfSpeech::Suru : PartOfSpeech::Verb;  // untranslated
        }
        if (part == "形容詞") {  // untranslated
            if (suffix) return PartOfSpeech::Suffix;
            return dependent ? PartOfSpeech::DependentAdjective : PartOfSpeech::Adjective;
        }
        if (part == "助詞")  // untranslated
            return kind == "連体化" ? PartOfSpeech::GenitiveParticle
                                    : PartOfSpeech::Particle;  // untranslated
        if (part == "助動詞") return PartOfSpeech::Auxiliary;  // untranslated
        if (part == "接頭詞") return PartOfSpeech::Prefix;     // untranslated
        if (part == "記号") return PartOfSpeech::Mark;         // untranslated
        return PartOfSpeech::Other;
    }

    std::mutex mutex_;
    mecab_t* tagger_;
};

}  // namespace

std::optional<std::vector<JapaneseWord>> SplitJapaneseWords(std::string_view sentence) {
    return Tagger::Shared().Split(sentence);
}

}  // namespace platform
