#include <gtest/gtest.h>

#include "framework/base/exceptions.h"
#include "framework/io/property.h"
#include "framework/io/secure_byte_array.h"
#include "framework/io/secure_property.h"
#include "tests/support/framework/byte_literals.h"

namespace framework {
namespace {

const char* const TWO_INTS_AND_A_TEXT =
    "00000005 00000000 00000000 00000001 00000002 00000001 00000002 "
    "00000002 00000000 00000003 00000001 00000002 6162 00000004 00000000";

TEST(Property, PlainAndMaskedRecordsShareOneByteForm) {
    EXPECT_EQ(Property({}, {1, 2}, {}, {"ab"}, {}).ToByteArray(), Hex(TWO_INTS_AND_A_TEXT));
    EXPECT_EQ(SecureProperty({}, {1, 2}, {}, {"ab"}, {}).ToByteArray(), Hex(TWO_INTS_AND_A_TEXT));

    SecureProperty masked;
    masked.Load(Hex(TWO_INTS_AND_A_TEXT));
    EXPECT_EQ(masked.ints[1].Get(), 2);
    EXPECT_EQ(masked.strs[0].Get(), "ab");
}

TEST(Property, LoadingKeepsLengthsAndDefaultsAtEveryDepth) {
    const Property inner({}, {7}, {}, {}, {});
    Property stored({inner, inner}, {1, 2, 3}, {INT64_MIN}, {"野球"}, {Hex("01"), Bytes()});
    stored.bins.Add(std::nullopt);

    Property loaded({Property({}, {0, 8}, {}, {}, {})}, {0, 0}, {0, 5}, {}, {});
    loaded.Load(stored.ToByteArray());
    EXPECT_EQ(loaded.pros.Size(), 1);
    EXPECT_EQ(loaded.pros[0].ints, (Vector<int>{7, 8}));
    EXPECT_EQ(loaded.ints, (Vector<int>{1, 2}));
    EXPECT_EQ(loaded.lngs, (Vector<int64_t>{INT64_MIN, 5}));
    EXPECT_EQ(loaded.strs, stored.strs);
    EXPECT_EQ(loaded.bins, stored.bins);

    loaded.DisposeBin();
    EXPECT_EQ(loaded.bins, Vector<Property::Block>::Filled(3, Bytes()));
}

TEST(Property, TakesGroupsInAnyOrderAndSkipsUnknownTypes) {
    Property record;
    record.Load(Hex("00000003 00000004 00000001 ffffffff 00000009 00000005 00000001 00000001 0000002a"));
    EXPECT_EQ(record.bins.Size(), 1);
    EXPECT_EQ(record.ints, Vector<int>{42});
}

TEST(Property, RefusesDamagedData) {
    Property deep;
    for (int i = 0; i < 40; ++i) deep = Property({deep}, {}, {}, {}, {});
    const struct {
        const char* damage;
        Bytes data;
    } cases[] = {
        {"huge count", Hex("00000001 00000000 7fffffff")},
        {"negative count", Hex("00000001 00000001 ffffffff")},
        {"huge block", Hex("00000001 00000004 00000001 7fffffff")},
        {"absent text", Hex("00000001 00000003 00000001 ffffffff")},
        {"absurd nesting", deep.ToByteArray()},
    };
    for (const auto& c : cases) EXPECT_THROW(Property().Load(c.data), IOException) << c.damage;
}

TEST(MaskedNumbers, KeepTheirValueUnderChangingMasks) {
    SecureInt money = -1;
    const int64_t firstMask = money.Generate(0);
    money = money + 100;
    EXPECT_EQ(money.Get(), 99);
    EXPECT_NE(money.Generate(0), firstMask);
    EXPECT_NE(money.Generate(0) & 0xFF, 0);
    EXPECT_TRUE(money.Equals(99));
    EXPECT_EQ(SecureLong(INT64_MAX).Get(), INT64_MAX);
    EXPECT_EQ(SecureInt().Get(), 0);
}

TEST(MaskedTexts, BehaveAsTheirPlainValue) {
    const SecureString name = SecureString("野球") + "部😀";
    EXPECT_EQ(name.Get(), "野球部😀");
    EXPECT_EQ(name.Length(), 5);
    EXPECT_EQ(name.IndexOf(u'部'), 2);
    EXPECT_TRUE(name.Equals(SecureString(name.Get())));
    EXPECT_NE(name.Generate(u'a'), u'a');
    EXPECT_EQ(SecureString::ValueOf(std::nullopt), std::nullopt);
    EXPECT_EQ(SecureByteArray(Hex("00 ff")).Get(), Hex("00 ff"));
}

}  // namespace
}  // namespace framework
