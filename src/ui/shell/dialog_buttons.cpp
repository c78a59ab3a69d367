#include "dialog_buttons.h"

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
    confirm->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch();
    row->addWidget(cancel);
    row->addWidget(confirm);
    return {row, cancel, confirm};
}

} // namespace quillbox
