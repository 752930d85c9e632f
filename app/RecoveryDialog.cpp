/*
 * Shows the recovery copies left by ended processes and lets the user restore one, discard some,
 * or leave them for later. offer() builds the dialog only when the folder has left-over copies,
 * and returns what restoreClicked stored. copies and the list rows share one order, so
 * selectedRows' indexes address copies directly. fillList rebuilds the rows from copies and
 * selects the newest readable one; selectionChanged then keeps the buttons' enabled state in line
 * with the selection. discardClicked removes the selected copies through the folder, keeps any
 * that failed, and either refills the list or closes the dialog once no copy remains.
 */
#include "app/RecoveryDialog.h"
#include "platform/MessageBox.h"
#include "platform/ReasonText.h"
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

// folder is held by reference, so it must outlive the dialog.
RecoveryDialog::RecoveryDialog(RecoveryFolder& folder, std::vector<RecoveryCopy> copies,
                               QWidget* parent)
    : QDialog(parent), folder(folder), copies(std::move(copies)) {
    setWindowTitle(QStringLiteral("Gryt"));
    textLabel =
        new QLabel(tr("Gryt ended without saving these worlds, and kept copies of them.\n"
                      "Restore one to go on with it, discard the copies you no longer need, "
                      "or keep them for later."),
                   this);
    textLabel->setWordWrap(true);

    list = new QTreeWidget(this);
    list->setColumnCount(4);
    list->setHeaderLabels({tr("World"), tr("Copied"), tr("Size"), tr("File")});
    list->setRootIsDecorated(false);
    // Extended selection lets Discard take several rows, while Restore needs exactly one.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(this);
    restoreButton = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    discardButton = buttons->addButton(tr("&Discard"), QDialogButtonBox::DestructiveRole);
    laterButton = buttons->addButton(tr("&Later"), QDialogButtonBox::RejectRole);
    restoreButton->setDefault(true);
    // The buttons act on their own; the box's accepted and rejected would end the dialog first.
    connect(restoreButton, &QPushButton::clicked, this, &RecoveryDialog::restoreClicked);
    connect(discardButton, &QPushButton::clicked, this, &RecoveryDialog::discardClicked);
    connect(laterButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(list, &QTreeWidget::itemSelectionChanged, this, &RecoveryDialog::selectionChanged);
    connect(list, &QTreeWidget::itemDoubleClicked, this, &RecoveryDialog::restoreClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel);
    layout->addWidget(list);
    layout->addWidget(buttons);
    resize(560, 300);
    // fillList comes last because it calls selectionChanged, which uses the buttons created above.
    fillList();
}

std::optional<RecoveryCopy> RecoveryDialog::offer(RecoveryFolder& folder, QWidget* parent) {
    std::vector<RecoveryCopy> copies = folder.leftOver();
    // No copies means no dialog at all, and an empty result.
    if (copies.empty()) return std::nullopt;
    RecoveryDialog dialog(folder, std::move(copies), parent);
    dialog.exec();
    return dialog.chosen();
}

void RecoveryDialog::fillList() {
    list->clear();
    for (const RecoveryCopy& copy : copies) {
        // The Size column reads like "200 x 100" for a readable copy, or "damaged: " followed by
        // the reason it could not be read.
        const QString size =
            //: Shown in the Size column, before the reason the copy cannot be read.
            copy.damaged ? tr("damaged: ") + reasonText(copy.reason)
                         : QStringLiteral("%1 x %2").arg(copy.size.width()).arg(copy.size.height());
        // The whole path: a name alone ("passwd") hides where a restored world came from.
        const QString file = RecoveryFolder::shownPath(copy.originalPath);
        auto* row = new QTreeWidgetItem(
            list,
            {copy.name, copy.time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), size, file});
        row->setToolTip(0, copy.originalPath.isEmpty() ? tr("A world without a file name") : file);
        row->setToolTip(1, QDir::toNativeSeparators(copy.path));
    }
    // The newest copy that can be read, else the newest: what Enter acts on.
    const auto readable = std::find_if(copies.begin(), copies.end(),
                                       [](const RecoveryCopy& c) { return !c.damaged; });
    const int first = readable == copies.end() ? 0 : static_cast<int>(readable - copies.begin());
    if (QTreeWidgetItem* row = list->topLevelItem(first)) {
        list->setCurrentItem(row);
        row->setSelected(true);
    }
    // Called once more so the buttons fit the rebuilt list even if no selection signal fired.
    selectionChanged();
}

std::vector<int> RecoveryDialog::selectedRows() const {
    std::vector<int> rows;
    // Rows are scanned in ascending order, so the indexes come out sorted.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->isSelected()) rows.push_back(i);
    return rows;
}

void RecoveryDialog::selectionChanged() {
    const std::vector<int> rows = selectedRows();
    // Restore needs one readable copy selected; Discard needs any selection.
    restoreButton->setEnabled(rows.size() == 1 && !copies[rows.front()].damaged);
    discardButton->setEnabled(!rows.empty());
}

void RecoveryDialog::restoreClicked() {
    const std::vector<int> rows = selectedRows();
    // Checked again because a double click reaches this slot without the button's enabled state.
    if (rows.size() != 1 || copies[rows.front()].damaged) return;
    choice = copies[rows.front()];
    accept();
}

bool RecoveryDialog::confirmDiscard(size_t count) {
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Gryt"),
                    tr("Discard %1 recovery copies?").arg(count), QMessageBox::NoButton, this);
    ask.setInformativeText(tr("A discarded copy is deleted and cannot be restored."));
    const QPushButton* discard = ask.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    // With Cancel as the default, Enter, Escape or closing the box all return false, since only
    // the Discard button counts.
    ask.setDefaultButton(ask.addButton(QMessageBox::Cancel)); // Enter keeps them
    ask.exec();
    return ask.clickedButton() == discard;
}

void RecoveryDialog::discardClicked() {
    const std::vector<int> rows = selectedRows();
    // A single copy is discarded without asking.
    if (rows.size() > 1 && !confirmDiscard(rows.size())) return;
    std::vector<RecoveryCopy> chosen;
    // failure.index points into chosen, which follows rows, so rows[failure.index] is the copies
    // index to keep: with rows {1, 4} and a failure at index 1, copy 4 stays.
    std::vector<bool> going(copies.size(), false);
    for (const int row : rows) {
        chosen.push_back(copies[row]);
        going[row] = true;
    }
    const std::vector<RecoveryFolder::Failure> failures = folder.remove(chosen);
    for (const RecoveryFolder::Failure& failure : failures)
        going[rows[failure.index]] = false;
    // One pass: erasing row by row would move the rest of the list for every copy.
    std::vector<RecoveryCopy> kept;
    for (size_t i = 0; i < copies.size(); ++i)
        if (!going[i]) kept.push_back(std::move(copies[i]));
    copies = std::move(kept);
    tellFailures(chosen, failures);
    // Emptying the list closes the dialog with no choice made.
    if (copies.empty()) {
        reject();
        return;
    }
    fillList();
}

void RecoveryDialog::tellFailures(const std::vector<RecoveryCopy>& chosen,
                                  const std::vector<RecoveryFolder::Failure>& failures) {
    if (failures.empty()) return;
    // One failure gets the usual file-problem message; more are listed in one message of up to ten
    // lines, so 13 failures list 10 followed by "and 3 more".
    if (failures.size() == 1) {
        platform::showFileProblem(this, tr("Cannot discard"), chosen[failures.front().index].path,
                                  failures.front().reason);
        return;
    }
    // One message for all: a folder that cannot be written fails every copy alike.
    constexpr size_t kListed = 10;
    QStringList lines;
    for (size_t i = 0; i < std::min(failures.size(), kListed); ++i)
        lines << QDir::toNativeSeparators(chosen[failures[i].index].path) + QStringLiteral(": ") +
                     failures[i].reason;
    if (failures.size() > kListed) lines << tr("and %1 more").arg(failures.size() - kListed);
    platform::showMessage(this, QStringLiteral("Gryt"),
                          tr("Cannot discard %1 copies").arg(failures.size()), lines.join(u'\n'));
}
