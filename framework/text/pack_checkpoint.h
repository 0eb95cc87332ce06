// Makes a change of language all or nothing.
#pragma once

#include <tuple>

#include "framework/text/language_pack.h"

namespace framework {

/// Puts the language, its pack and all text tables back as they were, unless it is committed.
class Language::Checkpoint {
public:
    Checkpoint() = default;
    Checkpoint(const Checkpoint&) = delete;

    // Without a Commit, leaving the scope by return or exception undoes the change, under the same
    // lock that guards the tables.
    ~Checkpoint() {
        if (committed_) return;
        const auto lock = Lock();
        // State() is a tuple of references, so this assignment moves each saved value into the
        // static member itself.
        State() = std::move(saved_);
        priorityLanguage_ = priority_;
        langPackLoaded_ = loaded_;
        ForgetTranslations();
        ApplyFontScale();
    }

    void Commit() { committed_ = true; }

private:
    using Text = std::string;
    // One list of types serves both as references and as values; its order has to match that of
    // State().
    template <template <class> class Hold>
    using Fields = std::tuple<Hold<Records>, Hold<std::map<Text, LineIndex>>, Hold<Text>, Hold<Text>,
                              Hold<Text>, Hold<int>, Hold<Vector<Text>>, Hold<std::optional<Text>>,
                              Hold<TextTable>, Hold<TextTable>, Hold<TextTable>, Hold<Rows>, Hold<Rows>>;

    static Fields<std::add_lvalue_reference_t> State() {
        return {langPackRecords_,         langPackLines_, langPackCode_,     langPackTitle_,
                langPackAuthor_,          langPackScale_, langPackFolders_,  langPackFile_,
                softlabelTable_,          textTable_,     builtInTextTable_, BUILTIN_TRANSLATE_TABLE(),
                BUILTIN_SOFTLABEL_TABLE()};
    }

    static Fields<std::type_identity_t> CopyState() {
        const auto lock = Lock();
        return State();
    }

    // The copies are taken during construction, so a Checkpoint must exist before the first
    // change. Copying under the lock keeps the tables consistent with each other.
    Fields<std::type_identity_t> saved_ = CopyState();
    int priority_ = priorityLanguage_;
    bool loaded_ = langPackLoaded_;
    bool committed_ = false;
};

}  // namespace framework
