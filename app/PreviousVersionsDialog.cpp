/*
 * Builds a modal list of the kept versions of one world file, or of every world file while
 * untitled, and records which one the user opens. The rows are made in the order of the vector
 * handed in, so row i always stands for versions[i], and openClicked relies on that to turn the
 * current row back into a version. choose() is the one-call path: it asks the store for
 * worldFile's versions, runs the dialog with exec(), and returns whatever openClicked stored,
 * which stays empty when the dialog was closed or there was nothing to open.
 */
#include "app/PreviousVersionsDialog.h"
#include "app/RecoveryFolder.h"
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The parameter shadows the member, so once it is moved into the member the body must read
// this->versions; the plain name would be the moved-from parameter.
PreviousVersionsDialog::PreviousVersionsDialog(std::vector<PreviousVersion> versions,
                                               const QString& worldFile, QWidget* parent)
    : QDialog(parent), versions(std::move(versions)) {
    setWindowTitle(tr("Previous versions"));
    const QString name = QFileInfo(worldFile).fileName();
    QString text;
    // An empty worldFile means an untitled world and picks the wording about all world files;
    // otherwise only the file name is shown, so "/w/glider.txt" appears as "glider.txt".
    if (worldFile.isEmpty())
        text = this->versions.empty() ? tr("No previous versions of world files are kept.")
                                      : tr("The versions kept of world files, each taken before a "
                                           "save replaced it. One opens as an untitled world.");
    else
        text = this->versions.empty() ? tr("No previous versions of %1 are kept.").arg(name)
                                      : tr("The versions kept of %1, each taken before a save "
                                           "replaced it. One opens as an untitled world.")
                                            .arg(name);
    textLabel = new QLabel(text, this);
    textLabel->setWordWrap(true);
    textLabel->setTextFormat(Qt::PlainText); // a file name is not markup

    list = new QTreeWidget(this);
    list->setColumnCount(3);
    list->setHeaderLabels({tr("Saved"), tr("Size"), tr("World file")});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(true);
    const QLocale locale;
    // Sizes use base 1024 with one decimal, so 1536 bytes reads "1.5 KB"; the tooltips give the
    // world's original path on the name column and the kept file's own path on the time column.
    for (const PreviousVersion& version : this->versions) {
        auto* row = new QTreeWidgetItem(
            list, {version.time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                   locale.formattedDataSize(version.bytes, 1, QLocale::DataSizeTraditionalFormat),
                   version.name});
        row->setToolTip(2, RecoveryFolder::shownPath(version.originalPath));
        row->setToolTip(0, QDir::toNativeSeparators(version.path));
    }
    // With no versions, topLevelItem(0) is null, so nothing is selected and Open is disabled just
    // below.
    if (QTreeWidgetItem* newest = list->topLevelItem(0)) {
        list->setCurrentItem(newest);
        newest->setSelected(true);
    }

    auto* buttons = new QDialogButtonBox(this);
    openButton = buttons->addButton(tr("&Open"), QDialogButtonBox::AcceptRole);
    closeButton = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    openButton->setDefault(true);
    openButton->setEnabled(!this->versions.empty());
    connect(openButton, &QPushButton::clicked, this, &PreviousVersionsDialog::openClicked);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // A double click goes through openClicked, so it passes the same checks as the button.
    connect(list, &QTreeWidget::itemDoubleClicked, this, &PreviousVersionsDialog::openClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel);
    layout->addWidget(list);
    layout->addWidget(buttons);
    resize(480, 260);
}

std::optional<PreviousVersion> PreviousVersionsDialog::choose(const PreviousVersions& store,
                                                              const QString& worldFile,
                                                              QWidget* parent) {
    PreviousVersionsDialog dialog(store.list(worldFile), worldFile, parent);
    dialog.exec();
    return dialog.chosen();
}

void PreviousVersionsDialog::openClicked() {
    const int row = list->indexOfTopLevelItem(list->currentItem());
    // The row is -1 when there is no current item, and a current item can also be deselected, so
    // both are checked; only then is the version at that row copied into choice and accept() ends
    // exec().
    if (row < 0 || !list->currentItem()->isSelected()) return;
    choice = versions[static_cast<size_t>(row)];
    accept();
}
