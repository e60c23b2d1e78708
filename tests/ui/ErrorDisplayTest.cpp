/*
 * Guarded returns true only when the callable finishes. SilentAbort fails without a message, while
 * AppError and std::logic_error messages are shown as errors ending in a period.
 */
#include "ErrorDisplay.h"
#include "Errors.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

TEST(ErrorDisplay, ShowsErrorsAndSwallowsTheSilentAbort) {
    TScriptedDialogs dialogs;
    EXPECT_TRUE(Guarded([] {}));
    EXPECT_FALSE(Guarded([] { throw SilentAbort(); }));
    EXPECT_FALSE(Guarded([] { throw AppError("Stream write error"); }));
    EXPECT_FALSE(Guarded([] { throw std::logic_error("task name"); }));
    EXPECT_EQ(dialogs.Shown, (std::vector<std::string>{"error: Stream write error.", "error: task name."}));
}
