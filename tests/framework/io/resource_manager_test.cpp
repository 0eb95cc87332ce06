#include "framework/io/resource_manager.h"

#include <gtest/gtest.h>

#include "framework/graphics/seb.h"
#include "framework/io/resource_entry.h"
#include "framework/io/sound_base.h"
#include "framework/text/language.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/framework/resource_files.h"
#include "tests/support/platform/value_scope.h"

namespace framework {
namespace {

using test::PackFile;
using test::PngFile;

Bytes Pack(const std::string& images, const std::string& animations = "") {
    return PackFile({{"img.inf", Ascii(images)},
                     {"seb.inf", Ascii(animations)},
                     {"a.png", PngFile(1, 1)},
                     {"b.png", PngFile(2, 2)},
                     {"b.opt", {2, 2, 1, 1, 0}},
                     {"c.png", PngFile(3, 3)},
                     {"walk.seb", test::SebFile(1, {{{.x = 3, .w = 2}}})}});
}

std::string Names(const ResourceManager& manager) {
    std::string names;
    for (const auto& image : manager.img) names += image ? image->GetName().front() : '-';
    return names;
}

TEST(ResourceManager, PutsEachEntryAtItsNumber) {
    const std::pair<std::string, std::string> cases[] = {{"3\ta.png\nb.png\n0\tc.png", "cb-a"},
                                                         {"a.png\r\n\r\nb.png", "a-b"},
                                                         {"0\ta.png\n0\tb.png", "b-"},
                                                         {"2000\ta.png", std::string(2000, '-').append("a")}};
    for (const auto& [list, names] : cases) {
        ResourceManager manager;
        manager.Load(Pack(list));
        EXPECT_EQ(Names(manager), names);
    }
    EXPECT_TRUE(platform::ReportedFaults().empty());
}

TEST(ResourceManager, AppliesOptionsOptionFilesAndAtlases) {
    ResourceManager manager;
    manager.Load(Pack("a.png,BIN,q-2,4x5\nb.png\nc.png,@1", "walk.seb,c2\nwalk.seb,u"));
    EXPECT_FALSE(manager.img[0]->GetImage());
    EXPECT_EQ(manager.img[0]->renderQueue_, -2);
    EXPECT_EQ(manager.img[0]->standardHeight_, 5);
    EXPECT_EQ(manager.img[1]->optimizePass_, 1);
    EXPECT_TRUE(manager.img[2]->IsInAtlas());
    EXPECT_EQ(manager.seb[0]->GetBoundingRect().x, 3);
    EXPECT_EQ(manager.seb[1]->GetBoundingRect().x, -5);

    const auto image = manager.img[2];
    const auto animation = manager.seb[1];
    manager.Dispose();
    EXPECT_TRUE(image->IsDisposed());
    EXPECT_FALSE(animation->GetManager());
}

TEST(ResourceManager, AnEnglishSizeAppliesOnlyInEnglish) {
    const test::ValueScope language(Language::language_);
    for (const auto& [language, width] :
         {std::pair(Language::JAPANESE, 4), std::pair(Language::ENGLISH, 6)}) {
        Language::language_ = language;
        EXPECT_EQ(ImageEntry::Parse("a.png,4x5,e6x7").standardSize.width, width);
    }
}

TEST(ResourceManager, ASecondLoadAddsTheEntriesOfAnotherPack) {
    ResourceManager manager;
    manager.Load(Pack("a.png\n../other/d.png"));
    EXPECT_EQ(Names(manager), "a-");
    manager.Load(PackFile({{"d.png", PngFile(1, 1)}}));
    EXPECT_EQ(Names(manager), "ad");
}

TEST(ResourceManager, WhatIsMissingIsAFaultAndTheRestStillLoads) {
    ResourceManager manager;
    manager.Load(Pack("gone.png\nwalk.seb\na.png", "gone.seb"));
    EXPECT_EQ(Names(manager), "--a");
    EXPECT_EQ(platform::ReportedFaults().size(), 3u);

    platform::ClearFaults();
    EXPECT_FALSE(manager.GetImage(0) || manager.GetSeb(99) || manager.GetSound(-1));
    EXPECT_EQ(platform::ReportedFaults().size(), 3u);
    platform::ClearFaults();
}

TEST(ResourceManager, EveryReportNamesThePackTheEntryAndTheCause) {
    const Bytes pack = PackFile({{"img.inf", Ascii("gone.png\nbad.png\nodd\x1B[2J.png\nlate.png,bin")},
                                 {"seb.inf", Ascii("walk.seb")},
                                 {"bad.png", Ascii("no picture")},
                                 {"late.png", Ascii("no picture either")},
                                 {"walk.seb", test::SebFile(1, {{{.tex = 1, .w = 2}}})}});
    const struct {
        const char* pack;
        std::string named;
    } cases[] = {{"art.dat", "art.dat"}, {"", "the pack with gone.png"}};
    for (const auto& c : cases) {
        ResourceManager manager;
        manager.packName_ = c.pack;
        manager.Load(pack);
        const Seb& walk = *manager.GetSeb(0);
        EXPECT_EQ(walk.GetSpriteImage(manager.img, *walk.GetSprite(0, 0)), nullptr);
        EXPECT_EQ(manager.GetSound(4), nullptr);
        // A "bin" picture is decoded only when it is first drawn.
        manager.GetImage(3)->CheckUse();
        const std::vector<std::string> expected = {
            "cannot load gone.png in " + c.named + ": not in the pack",
            "cannot load bad.png in " + c.named + ": cannot decode a picture",
            "cannot load odd\\x1B[2J.png in " + c.named + ": not in the pack",
            "missing picture 1 (bad.png) in " + c.named + " for animation 0 (walk.seb) in " + c.named,
            "missing sound 4 in " + c.named,
            "unreadable picture late.png in " + c.named + ": cannot decode a picture",
        };
        const std::vector<std::string> faults = platform::ReportedFaults();
        ASSERT_EQ(faults.size(), expected.size()) << c.pack;
        for (size_t i = 0; i < faults.size(); ++i)
            EXPECT_TRUE(faults[i].starts_with(expected[i])) << faults[i];
        platform::ClearFaults();
    }
}

TEST(ResourceManager, ABadNumberEndsTheLoad) {
    for (const char* list : {"x\ta.png", "-1\ta.png", "2000000000\ta.png", "a.png,q+x"}) {
        EXPECT_ANY_THROW(ResourceManager().Load(Pack(list))) << list;
    }
}

TEST(ResourceManager, SlowWorkGoesOnWhereItsSliceEnded) {
    platform::Clock::UseVirtual(1);
    std::vector<int> calls;
    ResourceManager::StartAsyncTask(150, [&](int index) {
        calls.push_back(index);
        platform::Clock::Advance(100);
        return index < 3;
    });
    EXPECT_EQ(calls, (std::vector{0, 1, 2, 3}));
}

TEST(ResourceManager, LoadsEveryShippedSound) {
    ResourceManager manager;
    manager.Load("sound");
    EXPECT_TRUE(std::any_of(manager.sound.begin(), manager.sound.end(),
                            [](auto& sound) { return sound != nullptr; }));
    EXPECT_EQ(platform::ReportedFaults(), std::vector<std::string>());
}

}  // namespace
}  // namespace framework
