#include "platform/WorldText.h"
#include <QByteArrayView>
#include <QStringDecoder>

namespace platform {

QString decodeWorldText(const std::string& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // Worlds from older programs carry 8-bit texts that are not UTF-8.
    if (utf8.hasError())
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return text;
}

std::string encodeWorldText(const QString& text) {
    return text.toUtf8().toStdString();
}

} // namespace platform
