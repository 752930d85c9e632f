#pragma once
#include "core/AtomicFile.h"
#include <QIODevice>
#include <QString>

/// A write-only QIODevice over an AtomicFile, so that Qt's writers (QImageWriter) stream into a
/// file that replaces its target only when the whole content is there, under AtomicFile's
/// rules: a device or a pipe is refused at open, and a failure leaves the old file as it was.
///
/// open() opens the AtomicFile for the path given at construction (WriteOnly, nothing else).
/// A write that fails fails for good: some of Qt's image handlers do not look at what a write
/// returns, so commit() checks for them and then flushes and renames. close() and destruction
/// without a commit drop the content. errorString() tells why, in AtomicFile's words.
class AtomicFileDevice : public QIODevice {
  public:
    explicit AtomicFileDevice(const QString& path);
    ~AtomicFileDevice() override;

    bool open(OpenMode mode) override;
    /// Puts what was written in place of the target; false with a reason when any write
    /// failed or the file cannot be put there. The device is closed afterwards.
    bool commit();
    void close() override;
    /// Whether a write failed since the open (errorString() then tells why).
    bool writeFailed() const { return failed; }
    bool isSequential() const override { return true; }

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

  private:
    bool fail();

    QString path;
    AtomicFile file;
    bool failed = false; // a write failed since the open
};
