// Loads arbitrary language packs over a small game of two items and a few texts, then looks up its texts
// and converts its tables through the pack.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "framework/text/language_pack.h"
#include "tests/fuzz/fuzz_seeds.h"
#include "tests/support/framework/language_game.h"
#include "tests/support/framework/resource_files.h"
#include "tests/support/framework/test_app.h"

namespace {

using fuzz::BytesOf;

const std::string HEADER = "@appli,107 - Do not change\n@scale,100\n";

/// Started once: the language lives for the process.
void StartGame() {
    static framework::TestApp* const app = [] {
        auto* started = new framework::TestApp();
        test::AddLanguageGame(started->folders);
        started->folders.AddAsset("language.dat", test::PackFile({}));
        started->Start();
        framework::Config::PID = 107;
        framework::Config::OUTPUT_CSV_NAME = "Persio";
        framework::Language::Init();
        return started;
    }();
    (void)app;
}

fuzz::Seeds Packs() {
    return {{"french", BytesOf("@language,fr\n" + HEADER + "#2,chien\n\n#3,Mot")},
            {"items", BytesOf(HEADER + "@author,Someone\n#0,Batte\n#1,=MID(#0,1,-2)&'+1'\n,second\n#4,=#0")},
            {"scaled", BytesOf("@appli,107\n@scale,250\n@code,pt-BR\n#0,\"a,b\"\n#9999,x")}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using framework::Language;
    StartGame();
    fuzz::WriteSeedsOnce(Packs);
    try {
        Language::LoadLanguagePack(framework::Bytes(data, data + size), {});
    } catch (const std::exception&) {
        return 0;
    }
    Language::LT("犬");
    Language::LT("メッセージ");
    Language::LT("了解");
    Language::ConvertLanguagePack("English.lproj/Item.txt", BytesOf("0\tBat\t5\n1\tBat+1\t7\n"));
    Language::ConvertLanguagePack("English.lproj/text.txt", BytesOf("犬\t<po=c>dog\n"));
    return 0;
}
