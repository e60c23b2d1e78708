#include "ErrorDisplay.h"
#include "Errors.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

TEST(ErrorDisplay, AddsAFullStopOnlyAfterCharactersThatSortAfterIt) {
    EXPECT_EQ(WithFullStop("Stream write error"), "Stream write error.");
    EXPECT_EQ(WithFullStop("Invalid dependency ID!"), "Invalid dependency ID!");
    EXPECT_EQ(WithFullStop("List index out of bounds (4)"), "List index out of bounds (4)");
    EXPECT_EQ(WithFullStop("Done."), "Done.");
    EXPECT_EQ(WithFullStop("Unable to write to /x/Options.ini"), "Unable to write to /x/Options.ini.");
    EXPECT_EQ(WithFullStop("'' is not a valid integer value"), "'' is not a valid integer value.");
    EXPECT_EQ(WithFullStop(""), "");
}

TEST(ErrorDisplay, ShowsErrorsAndSwallowsTheSilentAbort) {
    TScriptedDialogs dialogs;
    EXPECT_TRUE(Guarded([] {}));
    EXPECT_FALSE(Guarded([] { throw SilentAbort(); }));
    EXPECT_FALSE(Guarded([] { throw AppError("Stream write error"); }));
    EXPECT_FALSE(Guarded([] { throw std::logic_error("task name"); }));
    EXPECT_EQ(dialogs.Shown, (std::vector<std::string>{"error: Stream write error.", "error: task name."}));
}
