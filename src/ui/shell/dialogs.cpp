/*
 * Asks modal questions and runs overwrite checks. askQuestion() runs its own dialog, built from
 * the shared answer row, with an optional third answer, and maps how the dialog ended to an
 * Answer. The overwrite helpers check the file system first and give up if the page has
 * disappeared or been hidden meanwhile. They ask only when the target is taken, and they treat
 * "nothing there" as permission to go ahead.
 */
#include "dialogs.h"

#include "ui/shell/dialog_buttons.h"
#include "ui/shell/palette.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillbox {

namespace {

// Rejected: 0, accepted: 1; the alternative answer ends the dialog with this code.
constexpr int alternativeCode = 2;

} // namespace

// Removes one trailing ellipsis character, so that "Export…" becomes the title "Export".
QString titleOfMenuEntry(QString entry)
{
    if (entry.endsWith(QChar(0x2026)))
        entry.chop(1);
    return entry;
}

bool askQuestion(QWidget *parent, const Question &question)
{
    // With no alternative label, the only possible answers are confirm and cancel.
    return askQuestion(parent, question, QString()) == Answer::confirm;
}

Answer askQuestion(QWidget *parent, const Question &question, const QString &alternativeLabel)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("questionDialog"));
    const DialogButtons buttons =
        makeDialogButtons(&dialog, question.cancelLabel, question.confirmLabel,
                          question.destructive ? "destructive" : "primary");
    QObject::connect(buttons.confirm, &QPushButton::clicked, &dialog, &QDialog::accept);
    // Overrides the default chosen by makeDialogButtons(), so Enter cancels even when the role is
    // not destructive.
    if (question.cancelIsDefault) {
        buttons.confirm->setDefault(false);
        buttons.confirm->setAutoDefault(false);
        buttons.cancel->setDefault(true);
        buttons.cancel->setFocus();
    }
    if (!alternativeLabel.isEmpty()) {
        auto *alternative = new QPushButton(alternativeLabel, &dialog);
        alternative->setObjectName(QStringLiteral("alternativeButton"));
        alternative->setAutoDefault(false);
        QObject::connect(alternative, &QPushButton::clicked, &dialog,
                         [&dialog] { dialog.done(alternativeCode); });
        // Placed just before the confirm button, so the row reads Cancel, alternative, confirm.
        buttons.row->insertWidget(buttons.row->indexOf(buttons.confirm), alternative);
    }
    layOutQuestion(&dialog, question.title, question.message, buttons.row, false);
    // Closing the window or pressing Esc rejects the dialog, which counts as cancel.
    switch (dialog.exec()) {
    case QDialog::Accepted:
        return Answer::confirm;
    case alternativeCode:
        return Answer::alternative;
    default:
        return Answer::cancel;
    }
}

bool confirmOverwriteIfExists(QWidget *page, bool exists, const QString &message,
                              const QString &title)
{
    // Nothing is there, so saving can go ahead without a dialog.
    if (!exists)
        return true;
    // The fields are, in order: title, message, cancel label, confirm label, and true for a
    // destructive question, which makes Cancel the default.
    return askQuestion(
        page, {title, message, QStringLiteral("Cancel"), QStringLiteral("Overwrite"), true});
}

bool confirmOverwriteDirectoryIfExists(QWidget *page, const QString &folderPath,
                                       const QString &kindLabel)
{
    QPointer<QWidget> guard(page);
    const QFileInfo info(folderPath);
    // A folder that cannot be listed counts as taken: ask rather than replace silently.
    bool taken = false;
    if (info.exists()) {
        const QDir folder(folderPath);
        // The folder counts as taken when the path is not a directory, cannot be read, or holds
        // any entry, hidden and system entries included.
        taken =
            !info.isDir() || !info.isReadable() ||
            !folder.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // If the page was destroyed or hidden while the disk was checked, the answer is no, without
    // asking.
    if (!guard || !guard->isVisible())
        return false;
    return confirmOverwriteIfExists(
        page, taken,
        QStringLiteral("A %1 with this name already exists. Saving will overwrite the existing "
                       "folder contents.")
            .arg(kindLabel),
        QStringLiteral("Overwrite existing %1?").arg(kindLabel));
}

bool confirmOverwriteFileIfExists(QWidget *page, const QString &filePath)
{
    QPointer<QWidget> guard(page);
    const bool exists = QFileInfo::exists(filePath);
    // As for folders, a page that is gone or hidden gets no question and a refusal.
    if (!guard || !guard->isVisible())
        return false;
    return confirmOverwriteIfExists(
        page, exists,
        QStringLiteral("A completed docket with this name already exists. Saving will "
                       "overwrite the existing file."),
        QStringLiteral("Overwrite existing completed docket?"));
}

} // namespace quillbox
