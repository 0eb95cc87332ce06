/*
 * Checks the rules by which a save travels to and from the support service: record and label of
 * each kind, the cutting of uploads, the planning of downloads, the parsing of replies and the
 * encoding of a code. The functions take and return plain values, so the tests need no server and
 * concentrate on the edges of each range.
 */
#include "online/social/save_transfer.h"

#include <gtest/gtest.h>

#include "tests/support/framework/byte_literals.h"

namespace online::social {

using framework::Ascii;
using framework::Hex;

TEST(SaveKind, NamesItsRecordAndItsLabel) {
    const struct {
        int kind, record;
        const char* label;
    } cases[] = {{SaveKind::MANUAL1, 1, "save1"},
                 {SaveKind::MANUAL2, 2, "save2"},
                 {SaveKind::AUTO1, 3, "auto1"},
                 {SaveKind::AUTO2, 4, "auto2"}};
    for (const auto& c : cases) {
        EXPECT_EQ(SaveKind::Record(c.kind), c.record) << c.kind;
        EXPECT_EQ(SaveKind::Label(c.kind), c.label) << c.kind;
    }
    EXPECT_EQ(SaveKind::Label(SaveKind::ALL), "system");
    EXPECT_EQ(SaveKind::Label(SaveKind::SCRATCH), "all");
}

TEST(CutUpload, SendsTheReportFirstThenPiecesOfAtMostTheLimit) {
    // Exactly one full piece of data must not bring an empty second piece after it.
    const auto one = CutUpload("err=save1", Bytes(SaveTransfer::PIECE_SIZE, 7));
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].file, "info");
    EXPECT_EQ(one[0].index, "0");
    EXPECT_EQ(one[0].body, Ascii("err=save1"));
    EXPECT_EQ(one[1].file, "save");
    EXPECT_EQ(one[1].body.size(), size_t{SaveTransfer::PIECE_SIZE});

    // One byte over the limit starts a new piece. An empty report is still sent, so the save
    // pieces begin at position 1 of the list.
    const auto two = CutUpload("", Bytes(SaveTransfer::PIECE_SIZE + 1, 7));
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(two[2].index, "1");
    EXPECT_EQ(two[2].body.size(), 1u);
}

TEST(PlanDownload, AsksForEveryByteOnceInPieces) {
    const auto pieces = PlanDownload(2 * SaveTransfer::PIECE_SIZE + 5);
    ASSERT_EQ(pieces.size(), 3u);
    // The positions run 0, PIECE_SIZE, 2 * PIECE_SIZE, and the last piece asks for just the 5
    // bytes that remain.
    EXPECT_EQ(pieces[1].position, SaveTransfer::PIECE_SIZE);
    EXPECT_EQ(pieces[2].position, 2 * SaveTransfer::PIECE_SIZE);
    EXPECT_EQ(pieces[2].length, 5);
    EXPECT_TRUE(PlanDownload(0).empty());
}

TEST(ParseDownloadSize, TakesOnlyASizeWithinTheLimit) {
    EXPECT_EQ(ParseDownloadSize(Ascii("0")), 0);
    EXPECT_EQ(ParseDownloadSize(Ascii("51201")), 51201);
    // The limit itself is still accepted.
    EXPECT_EQ(ParseDownloadSize(Ascii(std::to_string(SaveTransfer::MAX_DOWNLOAD_SIZE))),
              SaveTransfer::MAX_DOWNLOAD_SIZE);
    for (const char* reply : {"-1", "16777217", "99999999999", "", "12 ", "abc", "NG", "NGfile"}) {
        EXPECT_THROW(ParseDownloadSize(Ascii(reply)), std::exception) << reply;
    }
}

TEST(CheckRefusal, TakesTwoOrMoreBytesBeginningNgForARefusal) {
    EXPECT_THROW(CheckRefusal(Ascii("NG")), std::exception);
    EXPECT_THROW(CheckRefusal(Ascii("NGxx")), std::exception);
    // A lone N is too short to count as a refusal.
    EXPECT_NO_THROW(CheckRefusal(Ascii("N")));
    EXPECT_NO_THROW(CheckRefusal(Ascii("OK")));
}

TEST(LoadQuery, KeepsOnlyLettersAndDigitsOfACodeAsTheyAre) {
    // The string "/:@[`{" holds the ASCII neighbours just outside 0-9, A-Z and a-z, so a range
    // that is off by one shows. Encoding works on bytes: é is two in UTF-8 and gives %C3%A9. An
    // empty code asks for "save", and the dot of the added ".bin" stays as it is.
    const struct {
        const char* code;
        const char* query;
    } cases[] = {{"", "&load=save.bin"},
                 {"Ab12", "&load=Ab12.bin"},
                 {"09AZaz", "&load=09AZaz.bin"},
                 {"/:@[`{", "&load=%2F%3A%40%5B%60%7B.bin"},
                 {"x&size=1", "&load=x%26size%3D1.bin"},
                 {"../a", "&load=%2E%2E%2Fa.bin"},
                 {"é", "&load=%C3%A9.bin"}};
    for (const auto& c : cases) EXPECT_EQ(LoadQuery(c.code), c.query) << c.code;
}

}  // namespace online::social
