/*
 * Builds and runs a modal dialog with a combo box of the offered locales, preselecting the one the
 * settings hold. Save writes the chosen locale through the settings and closes the dialog only
 * when that succeeded; Cancel closes it with nothing stored. The click handler captures the
 * function's locals by reference, which holds because exec() blocks until the dialog closes.
 */
#include "locale_picker.h"

#include "ui/shell/app_context.h"
#include "ui/shell/dialog_buttons.h"
#include "ui/shell/palette.h"
#include "ui/shell/snack_bar.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace quillbox {

void showLocalePickerDialog(AppContext &context, QWidget *page)
{
    const AppLocalizations texts = context.texts();
    QDialog dialog(page);
    dialog.setObjectName(QStringLiteral("localePickerDialog"));
    dialog.setWindowTitle(texts.localeDialogTitle());

    auto *title = new QLabel(texts.localeDialogTitle(), &dialog);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * metrics::dialogTitleScale);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto *fieldLabel = new QLabel(texts.localeDialogFieldLabel(), &dialog);
    auto *field = new QComboBox(&dialog);
    field->setObjectName(QStringLiteral("localeComboBox"));
    fieldLabel->setBuddy(field);
    // Stays -1 when no option matches the saved locale, so the combo shows no choice.
    int selected = -1;
    const auto &options = appLocaleOptions();
    for (std::size_t i = 0; i < options.size(); ++i) {
        field->addItem(options[i].label);
        if (localeMatches(options[i].locale, context.settings->locale()))
            selected = int(i);
    }
    field->setCurrentIndex(selected);
    const QScreen *screen = page ? page->screen() : nullptr;
    // Without a page or screen the width is taken as 1280. E.g. a 340-pixel screen, which is under
    // 360, gives the field 306 pixels; a wider one gives the fixed 320.
    const int screenWidth = screen ? screen->availableGeometry().width() : 1280;
    // On a narrow screen the field takes nine tenths of it.
    field->setFixedWidth(screenWidth >= metrics::dialogNarrowMinWidth ? metrics::localeFieldWidth
                                                                      : screenWidth * 9 / 10);

    const DialogButtons buttons = makeDialogButtons(&dialog, texts.cancel(), texts.save(),
                                                    "primary", QStringLiteral("saveButton"));
    QObject::connect(buttons.confirm, &QPushButton::clicked, &dialog, [&] {
        const int index = field->currentIndex();
        // No choice was made, so closing is enough and nothing is saved.
        if (index < 0) {
            dialog.accept();
            return;
        }
        QPointer<QDialog> guard(&dialog);
        // Storing the locale may re-translate open pages; the guard tells whether the dialog
        // survived that before it is touched.
        const Result<void> saved = context.settings->setLocale(options[std::size_t(index)].locale);
        if (!guard)
            return;
        if (saved.ok())
            dialog.accept();
        else
            SnackBar::show(page, saved.error());
    });

    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(metrics::dialogMargins);
    layout->setSpacing(metrics::spacingLarge);
    layout->addWidget(title);
    layout->addWidget(fieldLabel);
    layout->addWidget(field);
    layout->addSpacing(metrics::spacing);
    layout->addLayout(buttons.row);
    dialog.exec();
}

} // namespace quillbox
