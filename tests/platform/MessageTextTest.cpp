/*
 * WithFullStop adds a full stop only when the last character sorts after '.'. The characters '!',
 * ')' and '.' come at or before it, so such text is returned as it is.
 */
#include "MessageText.h"

#include <gtest/gtest.h>

TEST(MessageText, AddsAFullStopOnlyAfterCharactersThatSortAfterIt) {
    EXPECT_EQ(WithFullStop("Stream write error"), "Stream write error.");
    EXPECT_EQ(WithFullStop("Invalid dependency ID!"), "Invalid dependency ID!");
    EXPECT_EQ(WithFullStop("List index out of bounds (4)"), "List index out of bounds (4)");
    EXPECT_EQ(WithFullStop("Done."), "Done.");
    EXPECT_EQ(WithFullStop("Unable to write to /x/Options.ini"), "Unable to write to /x/Options.ini.");
    EXPECT_EQ(WithFullStop("'' is not a valid integer value"), "'' is not a valid integer value.");
    // Empty text has no last character and stays empty.
    EXPECT_EQ(WithFullStop(""), "");
}
