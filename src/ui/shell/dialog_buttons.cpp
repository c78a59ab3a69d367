/*
 * Builds the answer row shared by all questions, and lays the question out above it.
 * makeDialogButtons() creates Cancel, which is wired to reject, and the confirm button, which is
 * left unconnected for the caller. It makes whichever button is the safe answer the default.
 * layOutQuestion() then stacks a large bold title, the message and that row in the dialog.
 */
#include "dialog_buttons.h"

#include "ui/shell/palette.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillbox {

DialogButtons makeDialogButtons(QDialog *dialog, const QString &cancelLabel,
                                const QString &confirmLabel, const char *role,
                                const QString &confirmObjectName)
{
    auto *cancel = new QPushButton(cancelLabel, dialog);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setFlat(true);
    // Only the button chosen below may react to Enter.
    cancel->setAutoDefault(false);
    // Set before the first polish, so the style sheet draws the role.
    auto *confirm = new QPushButton(dialog);
    confirm->setProperty("role", role);
    confirm->setText(confirmLabel);
    confirm->setObjectName(confirmObjectName);
    // Enter must never delete, overwrite or discard: there the safe answer is the default.
    const bool destructive = qstrcmp(role, "destructive") == 0;
    QPushButton *safe = destructive ? cancel : confirm;
    // This is cleared before `safe` is set, so when `safe` is the confirm button the later calls
    // turn it back on.
    confirm->setAutoDefault(false);
    safe->setAutoDefault(true);
    safe->setDefault(true);
    // With focus starting on Cancel, even Space on the first key press does not confirm.
    if (destructive)
        cancel->setFocus();
    // Only Cancel is wired here; the caller decides what confirm does.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->setSpacing(metrics::spacing);
    row->addStretch();
    row->addWidget(cancel);
    row->addWidget(confirm);
    return {row, cancel, confirm};
}

void layOutQuestion(QDialog *dialog, const QString &title, const QString &message,
                    QHBoxLayout *answers, bool plainMessage)
{
    dialog->setWindowTitle(title);
    dialog->setMinimumWidth(metrics::dialogMinWidth);
    auto *heading = new QLabel(title, dialog);
    heading->setObjectName(QStringLiteral("questionTitle"));
    heading->setWordWrap(true);
    QFont headingFont = heading->font();
    // The title is scaled from the label's current font size rather than set to a fixed size.
    headingFont.setPointSizeF(headingFont.pointSizeF() * metrics::dialogTitleScale);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    auto *text = new QLabel(message, dialog);
    text->setObjectName(QStringLiteral("questionMessage"));
    text->setWordWrap(true);
    // Otherwise Qt chooses the format by itself, so a message that looks like markup is rendered
    // as rich text.
    if (plainMessage)
        text->setTextFormat(Qt::PlainText);

    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(metrics::dialogMargins);
    layout->setSpacing(metrics::spacingSection);
    layout->addWidget(heading);
    layout->addWidget(text);
    layout->addLayout(answers);
}

} // namespace quillbox
