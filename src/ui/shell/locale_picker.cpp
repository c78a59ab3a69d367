#include "locale_picker.h"

#include "ui/shell/app_context.h"
#include "ui/shell/dialog_buttons.h"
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
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto *fieldLabel = new QLabel(texts.localeDialogFieldLabel(), &dialog);
    auto *field = new QComboBox(&dialog);
    field->setObjectName(QStringLiteral("localeComboBox"));
    fieldLabel->setBuddy(field);
    int selected = -1;
    const auto &options = appLocaleOptions();
    for (std::size_t i = 0; i < options.size(); ++i) {
        field->addItem(options[i].label);
        if (localeMatches(options[i].locale, context.settings->locale()))
            selected = int(i);
    }
    field->setCurrentIndex(selected);
    const QScreen *screen = page ? page->screen() : nullptr;
    const int screenWidth = screen ? screen->availableGeometry().width() : 1280;
    field->setFixedWidth(screenWidth >= 360 ? 320 : screenWidth * 9 / 10);

    const DialogButtons buttons = makeDialogButtons(&dialog, texts.cancel(), texts.save(),
                                                    "primary", QStringLiteral("saveButton"));
    QObject::connect(buttons.confirm, &QPushButton::clicked, &dialog, [&] {
        const int index = field->currentIndex();
        if (index < 0) {
            dialog.accept();
            return;
        }
        QPointer<QDialog> guard(&dialog);
        const Result<void> saved = context.settings->setLocale(options[std::size_t(index)].locale);
        if (!guard)
            return;
        if (saved.ok())
            dialog.accept();
        else
            SnackBar::show(page, saved.error());
    });

    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(12);
    layout->addWidget(title);
    layout->addWidget(fieldLabel);
    layout->addWidget(field);
    layout->addSpacing(8);
    layout->addLayout(buttons.row);
    dialog.exec();
}

} // namespace quillbox
