#pragma once
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

/// Collects the program's message boxes instead of showing them, while it lives.
class MessageCatcher {
  public:
    MessageCatcher();
    ~MessageCatcher();
    MessageCatcher(const MessageCatcher&) = delete;
    MessageCatcher& operator=(const MessageCatcher&) = delete;

    std::vector<std::pair<QString, QString>> messages; // caption, text
    QStringList messageDetails;                        // the detail text of each message
};
