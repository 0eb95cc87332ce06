// A game of two items and a few texts, as its language packs see it.
#pragma once

#include <string>

#include "tests/support/framework/resource_files.h"
#include "tests/support/framework/scratch_folders.h"

namespace test {

/// The pack format, the Japanese and English templates, and the English table of texts.
inline void AddLanguageGame(const framework::ScratchFolders& folders) {
    const auto add = [&](const char* name, const std::string& text) {
        folders.AddAsset(name, framework::Bytes(text.begin(), text.end()));
    };
    add("language_pack_format.txt", "item,10,9\ntext,10,9\n");
    add("language_pack_template_ja.txt",
        "0,item,0-1,バット\n1,item,1-1,バット+1\n2,text,0-1,犬\n3,lib.language,0-0,メッセージ\n"
        "4,lib.language,1-0,了解");
    add("language_pack_template_en.txt",
        "0,item,0-1,Bat\n1,item,1-1,Bat+1\n2,text,0-1,<po=c>dog\n3,lib.language,0-0,Message\n"
        "4,lib.language,1-0,Got it");
    const std::string texts = "犬\t<po=c>dog\n";
    folders.AddAsset("xls.dat",
                     PackFile({{"English.lproj/text.txt", framework::Bytes(texts.begin(), texts.end())}}));
}

}  // namespace test
