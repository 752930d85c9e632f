/*
 * Checks that test hooks catch platform::showMessage and platform::openDocument and receive their
 * arguments.
 */
#include "platform/MessageBox.h"
#include "platform/OpenDocument.h"
#include <gtest/gtest.h>

namespace {

TEST(Hooks, MessageHookReceivesCaptionAndText) {
    QString caption, text;
    platform::setMessageHookForTests([&](const QString& c, const QString& t, const QString&) {
        caption = c;
        text = t;
    });
    platform::showMessage(nullptr, "Gryt", "Cannot open");
    // The hook captures locals by reference, so it is cleared right after the call and before they
    // go out of scope.
    platform::setMessageHookForTests(nullptr);
    EXPECT_EQ(caption, "Gryt");
    EXPECT_EQ(text, "Cannot open");
}

TEST(Hooks, OpenDocumentHookReceivesThePath) {
    QString opened;
    platform::setOpenDocumentHookForTests([&](const QString& p) { opened = p; });
    EXPECT_TRUE(platform::openDocument("/x/Help/index.html"));
    platform::setOpenDocumentHookForTests(nullptr);
    EXPECT_EQ(opened, "/x/Help/index.html");
}

} // namespace
