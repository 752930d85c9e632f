#pragma once
#include <QString>
#include <QWidget>
#include <utility>

class QLineEdit;
class QPlainTextEdit;
class TGrytCanvas;

/// The note a world carries: its title and its text, in a small window beside the main
/// window. An example world opens with it (it explains itself there), and World › About this
/// world... shows it for any world. Both are edited in place: what is typed goes into the
/// world at once and is saved with it.
///
/// The text is the world's extra text after its first line, which holds the grain kinds the
/// gryt setting window chose; that line is never shown and stays as it is (a world without
/// one gets the setting window's default, "03", once a text is typed).
class WorldInfoPanel : public QWidget {
    Q_OBJECT
  public:
    WorldInfoPanel(QWidget* mainWindow, TGrytCanvas* canvas);

    /// Reads the world's note and shows the panel beside the main window, or brings it forward.
    /// Without takeFocus the main window keeps the keys (an example opening: what is typed
    /// next is meant for the world, not for its note).
    void showBeside(bool takeFocus = true);
    /// Reads the world's note again (another world was opened); nothing while hidden.
    void refresh();

    QLineEdit* titleEdit = nullptr;
    QPlainTextEdit* textEdit = nullptr;

    /// The extra text split into its first line (the grain kinds) and the text after it.
    static std::pair<QString, QString> splitExtra(const QString& extra);
    /// The extra text of a kinds line and a text.
    static QString joinExtra(const QString& kinds, const QString& text);

  private:
    void titleEdited(const QString& title);
    void textChanged();

    QWidget* mainWindow;
    TGrytCanvas* canvas;
    bool reading = false; // the fields are being filled from the world
};
