/*
 * Checks the byte layout of a save package and the small rules around moving one: cutting an
 * upload, planning a download, parsing its announced size, spotting a refusal and putting a code
 * into a query. Packages are compared with literal bytes as well as read back, so a change made
 * alike to writer and reader still shows. The tests work on data in memory and share no state, so
 * their order does not matter.
 */
#include "online/social/save_package.h"

#include <gtest/gtest.h>

#include "tests/support/framework/byte_literals.h"

namespace online::social {

using framework::Ascii;
using framework::Hex;

TEST(SavePackage, BeginsWithItsMarkTypeAndKindThenLengthPrefixedBlobs) {
    SavePackage package{2, SaveKind::MANUAL2, {Ascii("ab"), std::nullopt}};
    const Bytes bytes = package.ToBytes();
    // After the five bytes of "save0" come one byte of type, one of kind, then for each blob a
    // four-byte length, high byte first, and its data. The absent blob is the bare length
    // ffffffff.
    EXPECT_EQ(bytes, Hex("73 61 76 65 30 02 01 00000002 6162 ffffffff"));

    const SavePackage read = SavePackage::Read(bytes);
    EXPECT_EQ(read.appliType, 2);
    EXPECT_EQ(read.kind, SaveKind::MANUAL2);
    EXPECT_EQ(read.blobs, package.blobs);
    // The kind takes a single byte and must be read back as signed: -1 is stored as ff and would
    // otherwise return as 255.
    EXPECT_EQ(SavePackage::Read(SavePackage{3, SaveKind::ALL, {}}.ToBytes()).kind, -1);
}

TEST(SavePackage, RefusesATruncatedPackageOrOneThatIsNone) {
    const Bytes whole = SavePackage{2, SaveKind::ALL, {Ascii("system"), Ascii("save1")}}.ToBytes();
    // The last blob holds five bytes, so each of these cuts leaves its length prefix announcing
    // more data than follows.
    for (size_t cut = 1; cut <= 5; ++cut) {
        EXPECT_THROW(SavePackage::Read(ByteView(whole).first(whole.size() - cut)), std::exception) << cut;
    }
    // The mark alone is not enough, since the type and kind bytes are missing after it.
    EXPECT_FALSE(SavePackage::IsPackage(Ascii("save0")));
    EXPECT_FALSE(SavePackage::IsPackage(Ascii("<html>error</html>")));
    EXPECT_THROW(SavePackage::Read(Ascii("<html>error</html>")), std::exception);
}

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
    const auto one = CutUpload("err=save1", Bytes(SavePackage::PIECE_SIZE, 7));
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].file, "info");
    EXPECT_EQ(one[0].index, "0");
    EXPECT_EQ(one[0].body, Ascii("err=save1"));
    EXPECT_EQ(one[1].file, "save");
    EXPECT_EQ(one[1].body.size(), size_t{SavePackage::PIECE_SIZE});

    const auto two = CutUpload("", Bytes(SavePackage::PIECE_SIZE + 1, 7));
    ASSERT_EQ(two.size(), 3u);
    // Pieces of the save are numbered from 0 on their own; the report, also index 0, does not
    // count among them.
    EXPECT_EQ(two[2].index, "1");
    EXPECT_EQ(two[2].body.size(), 1u);
}

TEST(PlanDownload, AsksForEveryByteOnceInPieces) {
    const auto pieces = PlanDownload(2 * SavePackage::PIECE_SIZE + 5);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].position, SavePackage::PIECE_SIZE);
    EXPECT_EQ(pieces[2].position, 2 * SavePackage::PIECE_SIZE);
    EXPECT_EQ(pieces[2].length, 5);
    EXPECT_TRUE(PlanDownload(0).empty());
}

TEST(ParseDownloadSize, TakesOnlyASizeWithinTheLimit) {
    EXPECT_EQ(ParseDownloadSize(Ascii("0")), 0);
    EXPECT_EQ(ParseDownloadSize(Ascii("51201")), 51201);
    EXPECT_EQ(ParseDownloadSize(Ascii(std::to_string(SavePackage::MAX_DOWNLOAD_SIZE))),
              SavePackage::MAX_DOWNLOAD_SIZE);
    // 99999999999 does not fit in 32 bits, and "12 " shows that anything after the digits is
    // refused too.
    for (const char* reply : {"-1", "16777217", "99999999999", "", "12 ", "abc", "NG", "NGfile"}) {
        EXPECT_THROW(ParseDownloadSize(Ascii(reply)), std::exception) << reply;
    }
}

TEST(CheckRefusal, TakesTwoOrMoreBytesBeginningNgForARefusal) {
    EXPECT_THROW(CheckRefusal(Ascii("NG")), std::exception);
    EXPECT_THROW(CheckRefusal(Ascii("NGxx")), std::exception);
    EXPECT_NO_THROW(CheckRefusal(Ascii("N")));
    EXPECT_NO_THROW(CheckRefusal(Ascii("OK")));
}

TEST(LoadQuery, KeepsOnlyLettersAndDigitsOfACodeAsTheyAre) {
    const struct {
        const char* code;
        const char* query;
    } cases[] = {{"", "&load=save.bin"},
                 {"Ab12", "&load=Ab12.bin"},
                 {"x&size=1", "&load=x%26size%3D1.bin"},
                 {"../a", "&load=%2E%2E%2Fa.bin"},
                 {"é", "&load=%C3%A9.bin"}};
    for (const auto& c : cases) EXPECT_EQ(LoadQuery(c.code), c.query) << c.code;
}

}  // namespace online::social
