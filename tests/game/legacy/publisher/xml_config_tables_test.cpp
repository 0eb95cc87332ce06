/*
 * Loads four configuration tables from small XML texts and checks which rows they keep and what
 * their lookups return. Load takes the root element and reports false for the wrong root or an
 * empty one in the error table. The rows are built to separate a missing attribute, an unreadable
 * one and a repeated key, since the tables treat these differently.
 */
#include "game/legacy/publisher/xml_config_tables.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "framework/base/exceptions.h"

namespace legacy::publisher {
namespace {

// The document is destroyed on return, so a table has to hold its own copies of the texts it is
// asked for later.
template <typename T>
bool LoadFrom(T& table, const char* xml) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml));
    return table.Load(document.document_element());
}

TEST(ErrorCodeTable, StoresItemsByCodeAndGivesTextsByLanguage) {
    ErrorCodeConfig table;
    ASSERT_TRUE(LoadFrom(table, R"(<Items>
        <Item ID="5" CN="c" EN="e"/><Item CN="no id"/><Item ID="x" CN="bad id"/><Other ID="7"/>
        <Item ID="5" CN="later"/></Items>)"));
    EXPECT_EQ(table.GetWordByID(5, LANGUAGE_CN), "later");
    // The later row with ID 5 replaces the earlier one whole; its missing EN is not filled from
    // the first.
    EXPECT_EQ(table.GetWordByID(5, LANGUAGE_EN), std::nullopt);
    // A missing ID is stored as 0 and an unreadable one as -1, so such rows can still be found
    // under those numbers.
    EXPECT_EQ(table.GetWordByID(0, LANGUAGE_CN), "no id");
    EXPECT_EQ(table.GetWordByID(-1, LANGUAGE_CN), "bad id");
    // An unknown language or code gives empty text, in contrast to the absent value for a known
    // row without that language.
    EXPECT_EQ(table.GetWordByID(0, 4), "");
    EXPECT_EQ(table.GetWordByID(7, LANGUAGE_CN), "");

    ErrorCodeConfig wrong;
    EXPECT_FALSE(LoadFrom(wrong, "<Configs><Item ID='1'/></Configs>"));
    EXPECT_FALSE(LoadFrom(wrong, "<Items/>"));
    EXPECT_TRUE(wrong._mWordElementList.empty());
}

TEST(HelpTable, ListsEntriesByTheFirstDigitOfTheirSecondId) {
    HelpConfig table;
    ASSERT_TRUE(LoadFrom(table, R"(<Items>
        <A ID_main="1" Main_Name="m"/><B ID_second="1"/><C ID_second="15"/><D ID_second="12345"/>
        <E ID_second="2"/><F ID_main="x" ID_second="150" Description="d"/></Items>)"));
    EXPECT_EQ(table._helpList.size(), 6u);
    // One entry has a readable main id. The "x" of the last entry becomes -1 and does not make it
    // a main entry.
    EXPECT_EQ(table.GetMainHelpObjList().size(), 1u);
    const auto ids = [](const std::vector<HelpConfig::HelpObject>& list) {
        std::vector<int> out;
        for (const auto& help : list) out.push_back(help.SecondID);
        return out;
    };
    EXPECT_EQ(ids(table.GetSecondHelpObjList(1)), (std::vector<int>{1, 15, 12345, 150}));
    // The argument is cut to its first digit as well, so 12 asks for the same group as 1.
    EXPECT_EQ(ids(table.GetSecondHelpObjList(12)), ids(table.GetSecondHelpObjList(1)));
    // The entry without ID_second holds -1. It is found by -3 because both begin with the minus
    // sign.
    EXPECT_EQ(ids(table.GetSecondHelpObjList(-3)), (std::vector<int>{-1}));
    ASSERT_TRUE(table.GetHelpObjByID(150));
    EXPECT_EQ(table.GetHelpObjByID(150)->Description, "d");
    EXPECT_EQ(table.GetHelpObjByID(150)->MainID, -1);
    EXPECT_FALSE(table.GetHelpObjByID(99));
}

TEST(GameSettingTable, ReadsTheConvoyRowsStrictly) {
    GameSettingConfig table;
    ASSERT_TRUE(LoadFrom(table, R"(<Configs>
        <Row ID="10000031" Value1="1" Value2=" 2" Value3="+3" Value4="-4" Value5="5" Desc="coins"/>
        <Row ID="10000032" Value1="1" Value2="2" Value3="x" Value4="4" Value5="5"/>
        <Row Value9="nine"/></Configs>)"));
    // Spaces and a plus sign are accepted in a value.
    EXPECT_EQ(table.GetConvoyCoinList(), (std::vector<int>{1, 2, 3, -4, 5}));
    // The bad "x" passed unnoticed while loading; values are kept as text and converted when the
    // list is asked for.
    EXPECT_THROW(table.GetConvoyHonorList(), framework::FormatException);
    ASSERT_TRUE(table.GetSettingConfig(0));
    // The row without an ID sits under 0, and Value9 is at index 8 because the values count from
    // zero.
    EXPECT_EQ(table.GetSettingConfig(0)->_values[8], "nine");
    EXPECT_FALSE(table.GetSettingConfig(1));

    GameSettingConfig empty;
    ASSERT_TRUE(LoadFrom(empty, "<Configs><Row ID='1'/></Configs>"));
    // A table without the convoy row gives an empty list and does not throw.
    EXPECT_TRUE(empty.GetConvoyCoinList().empty());
}

TEST(SoundTable, KeepsTheListsOfEachSceneAndRefusesATwiceNamedOne) {
    SoundConfig table;
    ASSERT_TRUE(LoadFrom(table, R"(<Sounds>
        <SceneMusic Name="Main"><Music Name="m" StartDelayTime="1.5" Volume="x"/><Other/>
        <SoundEffect Name="s" DelayTime="2"/><Music/></SceneMusic><Skip Name="z"/></Sounds>)"));
    const auto* main = table.GetSceneMusicElement("Main");
    ASSERT_TRUE(main);
    ASSERT_EQ(main->usableMusicList.size(), 2u);
    EXPECT_EQ(main->usableMusicList[0].startDelay, 1.5f);
    // An unreadable volume becomes 100, whereas a missing one, as in the bare Music element,
    // becomes 0.
    EXPECT_EQ(main->usableMusicList[0].volume, 100.0f);
    EXPECT_EQ(main->usableMusicList[1].volume, 0.0f);
    EXPECT_EQ(main->usableMusicList[1].name, std::nullopt);
    EXPECT_EQ(main->usableSoundEffectList.at(0).delay, 2.0f);
    EXPECT_FALSE(table.GetSceneMusicElement("z"));

    SoundConfig twice;
    EXPECT_THROW(
        LoadFrom(twice, R"(<Sounds><LoadingMusic Name="Title"/><SceneMusic Name="Title"/></Sounds>)"),
        framework::ArgumentException);
    // The exception comes at the second "Title", and the first stays stored: a failed load leaves
    // the table partly filled.
    EXPECT_TRUE(twice.GetSceneMusicElement("Title"));
}

}  // namespace
}  // namespace legacy::publisher
