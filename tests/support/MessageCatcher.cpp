/*
 * Hooks the program's message boxes while alive, recording each caption and text in messages and
 * its detail in messageDetails at the same index; destruction unhooks them.
 */
#include "tests/support/MessageCatcher.h"
#include "platform/MessageBox.h"

MessageCatcher::MessageCatcher() {
    platform::setMessageHookForTests(
        [this](const QString& caption, const QString& text, const QString& detail) {
            messages.emplace_back(caption, text);
            messageDetails.append(detail);
        });
}

MessageCatcher::~MessageCatcher() {
    platform::setMessageHookForTests(nullptr);
}
