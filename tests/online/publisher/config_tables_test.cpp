/*
 * Checks how the XML tables turn rows into lookups and what they do with wrong roots, missing
 * columns and repeated keys. Most tests feed a short XML text straight to a table's Load through
 * LoadFrom; others go through the global DataTableManager or SystemConfig, which find packaged
 * tables by type or name. The tables differ in their rule for a repeated key, so each rule is
 * pinned separately. Word masking and the money text are covered as well.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "framework/base/exceptions.h"
#include "online/publisher/data_table_manager.h"
#include "online/publisher/help_util.h"
#include "tests/support/online/publisher_fixture.h"

namespace online::publisher {
namespace {

/// A table filled from an XML text, as its document would fill it.
template <class Table>
bool LoadFrom(Table& table, const std::string& xml) {
    pugi::xml_document document;
    document.load_string(xml.c_str());
    const pugi::xml_node root = document.document_element();
    // A text without a root element gives an empty node, which is passed on as a null pointer.
    return table.Load(root ? &root : nullptr);
}

using ConfigTables = PublisherTest;

TEST_F(ConfigTables, TheGamesOwnTablesLoadByTheirTypeName) {
    CreateGlobalScript();
    DataTableManager& tables = *Globals::Instance().MDataTableManager;
    const changegaoji* names = tables.GetConfig<changegaoji>();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->_mTaskObjectDic.at(1).to, "エース");
    EXPECT_EQ(tables.GetConfig<changegaoji>(), names) << "loaded once and kept";
    EXPECT_EQ(tables.GetWordText(400902), "野球部からのお知らせ");
    EXPECT_EQ(tables.GetWordText(1), "");
    const PayConfig* pay = tables.GetConfig<PayConfig>();
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->_mTaskObjectDic.Find("persio.coins.550")->game_num, 550);
    const VIPDescriptionConfig* vip = tables.GetConfig<VIPDescriptionConfig>();
    ASSERT_NE(vip, nullptr);
    ASSERT_NE(vip->GetVIPItemByVIPLevel(1), nullptr);
    EXPECT_EQ(vip->GetVIPItemByVIPLevel(9), nullptr);
}

TEST_F(ConfigTables, WordRowsNeedAnItemsRootAndTheFirstOfAnIdWins) {
    WordConfig wrongRoot;
    // The row itself is well formed; the root name "Item" instead of "Items" is enough to refuse
    // the table.
    EXPECT_FALSE(LoadFrom(wrongRoot, R"(<Item><Row ID="5" CN="x"/></Item>)"));
    WordConfig words;
    // Row element names do not matter. The second row of ID 5 is skipped and logged, and the row
    // without an ID is filed under 0.
    EXPECT_TRUE(LoadFrom(
        words, R"(<Items><A ID="5" CN="first" EN="one" JP="いち" Other="un"/><B ID="5" CN="second"/>)"
               R"(<C CN="no id"/></Items>)"));
    EXPECT_EQ(words.GetWordByID(5, LANGUAGE_CN), "first");
    EXPECT_EQ(words.GetWordByID(5, LANGUAGE_EN), "one");
    EXPECT_EQ(words.GetWordByID(5, LANGUAGE_JP), "いち");
    EXPECT_EQ(words.GetWordByID(5, LANGUAGE_OTHER), "un");
    EXPECT_EQ(words.GetWordByID(5, 4), "");
    EXPECT_EQ(words.GetWordByID(6, LANGUAGE_CN), "");
    EXPECT_EQ(words.GetWordByID(0, LANGUAGE_CN), "no id");
    EXPECT_TRUE(words.HasThisWord("first"));
    // "one" is the English text of ID 5, but this search covers the Chinese column only.
    EXPECT_FALSE(words.HasThisWord("one"));
    EXPECT_TRUE(Logged("----------------------chong fu chong fu wordID = 5"));
}

TEST_F(ConfigTables, AMissingPackagedTableIsDamagedGameData) {
    SystemConfig config;
    try {
        config.AddConfig<WordConfig>("NoSuchTable");
        ADD_FAILURE() << "a missing table loaded";
    } catch (const framework::DamagedFileException& e) {
        EXPECT_EQ(e.GetOwner(), framework::DamagedFileException::Owner::Content);
    }
    // The first call threw after registering its table, so the repeated call returns false instead
    // of throwing again.
    EXPECT_FALSE(config.AddConfig<WordConfig>("NoSuchTable")) << "the empty table stays registered";
}

TEST_F(ConfigTables, PayRowsTakeTheirDefaultsAndARepeatedRegisterIdEndsTheLoad) {
    PayConfig pay;
    // Unlike the word table, this one accepts a root of another name, and blanks around a number
    // are ignored.
    EXPECT_TRUE(LoadFrom(pay, R"(<Any><Row register_id="a" price=" 12 "/></Any>)"));
    const PayObject& a = *pay._mTaskObjectDic.Find("a");
    EXPECT_EQ(a.game_price, 12);
    const struct {
        const char* column;
        int PayObject::*field;
        int fallback;
    } defaults[] = {
        {"num", &PayObject::game_num, -1},
        {"firstPayOtherNum", &PayObject::game_firstPayOtherNum, -1},
        {"generalID", &PayObject::game_general_id, 0},
        {"libaoID", &PayObject::game_FirstLibaoID, 0},
        {"dayGet", &PayObject::game_dayget, 0},
    };
    for (const auto& d : defaults) EXPECT_EQ(a.*d.field, d.fallback) << d.column;
    PayConfig unpriced;
    EXPECT_TRUE(LoadFrom(unpriced, R"(<Any><Row register_id="b" price="x"/></Any>)"));
    EXPECT_EQ(unpriced._mTaskObjectDic.Find("b")->game_price, -1) << "an unreadable price is its default";
    PayConfig twice;
    // The third row repeats "a" and throws; the two rows read before it stay in the table.
    EXPECT_ANY_THROW(
        LoadFrom(twice, R"(<Any><R register_id="a"/><R register_id="b"/><R register_id="a"/></Any>)"));
    EXPECT_EQ(twice._mTaskObjectDic.Size(), 2u);
}

TEST_F(ConfigTables, ReplacementsAreNumberedAndVipLevelsKeepTheLastOfALevel) {
    changegaoji names;
    EXPECT_TRUE(LoadFrom(names, R"(<x><a from="1" to="one"/><b from="2" to="two"/></x>)"));
    EXPECT_EQ(names._mTaskObjectDic.at(2).to, "two");
    VIPDescriptionConfig vip;
    // Two rows share level 3 and the later one replaces the earlier, the reverse of the word
    // table's rule.
    EXPECT_TRUE(
        LoadFrom(vip, R"(<Items><V VIP_Level="3" VIP_Title="a"/><V VIP_Level="3" VIP_Title="b"/></Items>)"));
    EXPECT_EQ(vip.GetVIPItemByVIPLevel(3)->_vipTitle, "b");
    VIPDescriptionConfig unlevelled;
    EXPECT_TRUE(LoadFrom(unlevelled, R"(<Items><V VIP_Title="c"/></Items>)"));
    ASSERT_NE(unlevelled.GetVIPItemByVIPLevel(-1), nullptr) << "a row without a level is level -1";
    EXPECT_EQ(unlevelled.GetVIPItemByVIPLevel(-1)->_vipTitle, "c");
    VIPDescriptionConfig empty;
    EXPECT_FALSE(LoadFrom(empty, "<Items/>"));
}

TEST_F(ConfigTables, ForbiddenWordsAreMaskedEntryByEntry) {
    WordConfig::smForbiddenWords = std::vector<std::string>{"ab", "", "b", "ボール"};
    const WordConfig words;
    // Entry "ab" turns "abcab" into "**c**", which leaves nothing for "b". Stars count characters,
    // not bytes: the three characters of "ボール" and the "b" give four. The empty entry must match
    // nothing.
    EXPECT_EQ(words.ProcessForbiddenWords("abcab"), "**c**");
    EXPECT_EQ(words.ProcessForbiddenWords("ボールb"), "****");
    EXPECT_EQ(words.HasForbiddenWords("xbx"), "b");
    EXPECT_EQ(words.HasForbiddenWords("xyz"), std::nullopt);
    // The list is static, so leaving it filled would affect later tests.
    WordConfig::smForbiddenWords.reset();
}

TEST_F(ConfigTables, MoneyIsShownInTenThousandsFromSixCharactersOn) {
    CreateGlobalScript();
    // The length of the plain text decides, minus sign included: -9999 has five characters and
    // stays, while -12345 has six and becomes -1.23万. Decimals shrink as the number grows: 12.3456
    // shows two, 123.4567 one and 1234.5678 none. 12345000 is exactly 1234.5 and rounds up to
    // 1235.
    const struct {
        int money;
        const char* text;
    } cases[] = {
        {99999, "99999"},    {-9999, "-9999"},     {100000, "10.00万"},  {123456, "12.35万"},
        {-12345, "-1.23万"}, {1234567, "123.5万"}, {12345000, "1235万"}, {12345678, "1235万"},
    };
    for (const auto& c : cases) EXPECT_EQ(HelpUtil::GetMoneyFormattedText(c.money), c.text) << c.money;
}

}  // namespace
}  // namespace online::publisher
