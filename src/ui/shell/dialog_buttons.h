#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace quillbox {

// The two answers of every question, in the same order and look everywhere: a plain
// Cancel that rejects the dialog, then the emphasised answer (the caller decides what it
// does). `role` is "primary" (blue, the default answer) or "destructive" (red; then Cancel
// is the default answer, so Enter never confirms).
struct DialogButtons
{
    QHBoxLayout *row;
    QPushButton *cancel;
    QPushButton *confirm;
};

DialogButtons makeDialogButtons(QDialog *dialog, const QString &cancelLabel,
                                const QString &confirmLabel, const char *role = "primary",
                                const QString &confirmObjectName = QStringLiteral("confirmButton"));

// Lays a question out the same way everywhere: the window title, a large bold title
// ("questionTitle"), the wrapped message ("questionMessage", as plain text when asked) and the
// answer row below them.
void layOutQuestion(QDialog *dialog, const QString &title, const QString &message,
                    QHBoxLayout *answers, bool plainMessage = true);

} // namespace quillbox
