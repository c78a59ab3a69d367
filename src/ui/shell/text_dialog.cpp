/*
 * Builds and runs a modal one-field dialog that returns a trimmed answer, and supplies a check
 * that turns folder-name problems into messages in the interface language. askText lays out a
 * title, a label, the field, a hidden error line and a button row. The confirm button's handler
 * runs the question's validate on the trimmed text and either accepts or shows the reason and
 * keeps the dialog open. Editing the field hides the error again. folderNameCheck returns a
 * closure that holds its own copy of the texts.
 */
#include "text_dialog.h"

#include "core/storage/folder_names.h"
#include "ui/shell/dialog_buttons.h"
#include "ui/shell/palette.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillbox {

std::optional<QString> askText(QWidget *parent, const TextQuestion &question)
{
    // The dialog lives on the stack and every widget is created with it as parent, so all go when
    // askText returns; the reference-capturing lambda below relies on exec() returning before
    // then.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("textDialog"));
    dialog.setWindowTitle(question.title);
    dialog.setMinimumWidth(metrics::dialogWideMinWidth);

    auto *title = new QLabel(question.title, &dialog);
    title->setObjectName(QStringLiteral("textDialogTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * metrics::dialogTitleScale);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto *label = new QLabel(question.fieldLabel, &dialog);
    auto *field = new QLineEdit(question.initialText, &dialog);
    field->setObjectName(QStringLiteral("textField"));
    label->setBuddy(field);
    // Selecting the initial text lets typing replace a suggested name at once.
    field->selectAll();
    auto *error = new QLabel(&dialog);
    error->setObjectName(QStringLiteral("textDialogError"));
    error->setStyleSheet(QStringLiteral("color: %1;").arg(palette::css(palette::errorText)));
    error->setWordWrap(true);
    error->hide();

    const DialogButtons buttons = makeDialogButtons(&dialog, question.cancelLabel, question.okLabel,
                                                    "primary", QStringLiteral("okButton"));
    QObject::connect(buttons.confirm, &QPushButton::clicked, &dialog, [&] {
        const QString answer = field->text().trimmed();
        // An empty answer skips validate and is accepted, e.g. a field of three spaces trims to ""
        // and the dialog returns an empty string, so callers must handle that.
        const QString problem =
            question.validate && !answer.isEmpty() ? question.validate(answer) : QString();
        if (problem.isEmpty()) {
            dialog.accept();
            return;
        }
        error->setText(problem);
        error->show();
        field->setFocus();
    });
    // textEdited fires only on the user's edits, so the reason stays up until the user changes the
    // text.
    QObject::connect(field, &QLineEdit::textEdited, error, &QWidget::hide);

    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(metrics::dialogMargins);
    layout->setSpacing(metrics::spacingMedium);
    layout->addWidget(title);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(error);
    layout->addSpacing(metrics::spacingSmall);
    layout->addLayout(buttons.row);
    field->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Trims the field again; it is the same text the confirm handler checked, since that click
    // closed the dialog.
    return field->text().trimmed();
}

std::function<QString(const QString &)> folderNameCheck(const AppLocalizations &texts)
{
    // Captures texts by value so the returned check does not depend on the lifetime of the
    // caller's AppLocalizations.
    return [texts](const QString &name) -> QString {
        const std::optional<FolderNameProblem> problem = folderNameProblem(name);
        if (!problem)
            return {};
        switch (*problem) {
        case FolderNameProblem::empty:
            return texts.nameEmpty();
        case FolderNameProblem::dotOrDotDot:
            return texts.nameDotOrDotDot();
        case FolderNameProblem::tooLong:
            return texts.nameTooLong();
        case FolderNameProblem::controlCharacter:
            return texts.nameControlCharacters();
        case FolderNameProblem::directionCharacter:
            return texts.nameDirectionCharacters();
        case FolderNameProblem::forbiddenCharacter:
            return texts.nameForbiddenCharacters();
        case FolderNameProblem::trailingDotOrSpace:
            return texts.nameTrailingDotOrSpace();
        case FolderNameProblem::reservedByWindows:
            // The only message here that takes the name itself as an argument.
            return texts.nameReservedByWindows(name);
        }
        // Reached only for a problem value outside the listed enumerators; it falls back to the
        // empty-name message.
        return texts.nameEmpty();
    };
}

} // namespace quillbox
