/*
 * Looks up words and error texts in the game's data tables, and checks that the shipped list of
 * forbidden words can be loaded. The table tests need the global objects that the fixture builds,
 * while the word list is a static cache of its own.
 */
#include "game/legacy/publisher/text_lookups.h"

#include <gtest/gtest.h>

#include "game/legacy/publisher/forbidden_words.h"
#include "tests/support/online/publisher_fixture.h"

namespace legacy::publisher {
namespace {

class TableLookupsTest : public online::publisher::PublisherTest {
protected:
    TableLookupsTest() {
        CreateGlobalScript();
        // Tables dereferences the global table manager, so the script is created and one frame run
        // before a test asks for it.
        Frame();
    }
    const online::publisher::DataTableManager& Tables() const {
        return *online::publisher::Globals::Instance().MDataTableManager;
    }
};

TEST_F(TableLookupsTest, ReadsTheWordIdFromItsText) {
    EXPECT_EQ(TableLookups::GetWordText(Tables(), "20300015"), Tables().GetWordText(20300015));
    EXPECT_FALSE(TableLookups::GetWordText(Tables(), " 20300015 ").empty());
    // Text that is no number is looked up as id -1, so the answer is whatever the table gives for
    // that id.
    EXPECT_EQ(TableLookups::GetWordText(Tables(), "twelve"), Tables().GetWordText(-1));
}

TEST_F(TableLookupsTest, AnErrorCodeTableThatIsNotShippedFindsNothing) {
    EXPECT_EQ(TableLookups::GetErrorCodeText(Tables(), 1), "");
}

TEST(ShippedForbiddenWords, AreFoundWhereTheContentBuildPutsThem) {
    // Dropped first so that the list is really read here, and again at the end so that no later
    // test inherits it.
    ForbiddenWords::Forget();
    ForbiddenWords::EnsureLoaded();
    ASSERT_TRUE(ForbiddenWords::smForbiddenWords);
    EXPECT_FALSE(ForbiddenWords::smForbiddenWords->empty());
    ForbiddenWords::Forget();
}

}  // namespace
}  // namespace legacy::publisher
