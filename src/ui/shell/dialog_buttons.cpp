#include "dialog_buttons.h"

#include "ui/shell/palette.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace quillbox {

DialogButtons makeDialogButtons(QDialog *dialog, const QString &cancelLabel,
                                const QString &confirmLabel, const char *role,
                                const QString &confirmObjectName)
{
    auto *cancel = new QPushButton(cancelLabel, dialog);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setFlat(true);
    cancel->setAutoDefault(false);
    // Set before the first polish, so the style sheet draws the role.
    auto *confirm = new QPushButton(dialog);
    confirm->setProperty("role", role);
    confirm->setText(confirmLabel);
    confirm->setObjectName(confirmObjectName);
    // Enter must never delete, overwrite or discard: there the safe answer is the default.
    const bool destructive = qstrcmp(role, "destructive") == 0;
    QPushButton *safe = destructive ? cancel : confirm;
    confirm->setAutoDefault(false);
    safe->setAutoDefault(true);
    safe->setDefault(true);
    if (destructive)
        cancel->setFocus();
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->setSpacing(metrics::spacing);
    row->addStretch();
    row->addWidget(cancel);
    row->addWidget(confirm);
    return {row, cancel, confirm};
}

} // namespace quillbox
