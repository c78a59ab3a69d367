#include "edit_existing_form_page.h"

#include "core/docket/docket_model.h"
#include "core/storage/folder_names.h"
#include "core/storage/storage_layout.h"
#include "core/storage/template_listing.h"
#include "core/storage/template_removal.h"
#include "ui/designer/designer_entry.h"
#include "ui/shell/cards.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/palette.h"
#include "ui/shell/snack_bar.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillbox {

EditExistingFormPage::EditExistingFormPage(AppContext &context, QWidget *parent)
    : NamedListPage(context, parent)
{
    setObjectName(QStringLiteral("editExistingFormPage"));
    loadNowAndOnReturn([this] { loadTemplates(); });
}

QString EditExistingFormPage::title() const
{
    return texts().formTemplatesTitle();
}

QString EditExistingFormPage::emptyText() const
{
    return texts().noTemplatesYet();
}

void EditExistingFormPage::loadTemplates()
{
    // The orphan clean-up reads every definition: not on the interface thread.
    loadInBackground(
        [folder = context().storage.formTemplatesDir] { return listValidTemplateNames(folder); },
        [this](const QString &error) {
            if (isVisible())
                SnackBar::show(this, texts().formTemplatesTitle() + QStringLiteral(": ") + error);
        });
}

QWidget *EditExistingFormPage::buildCard(const QString &name)
{
    QFrame *card = makeCard(QStringLiteral("card_") + name);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(metrics::listCardMargins);
    column->addWidget(makeNameLabel(name));
    auto *row = new QHBoxLayout;
    row->setSpacing(metrics::spacing);
    auto *open = new QPushButton(texts().open());
    open->setObjectName(QStringLiteral("openButton"));
    open->setFlat(true);
    connect(open, &QPushButton::clicked, this, [this, name] { openTemplate(name); });
    auto *remove = new QPushButton(texts().deleteAction());
    remove->setObjectName(QStringLiteral("deleteButton"));
    remove->setFlat(true);
    const bool builtIn = isPrecedentTemplateName(name);
    remove->setEnabled(!builtIn);
    remove->setStyleSheet(
        QStringLiteral("color: %1;")
            .arg(palette::css(builtIn ? palette::disabledAction : palette::destructive)));
    connect(remove, &QPushButton::clicked, this, [this, name] { deleteTemplate(name); });
    row->addWidget(open);
    row->addWidget(remove);
    row->addStretch();
    column->addLayout(row);
    return card;
}

void EditExistingFormPage::openTemplate(const QString &name)
{
    const QString file = context().storage.formTemplatesDir + QLatin1Char('/') + name +
                         QLatin1Char('/') + name + QStringLiteral(".json");
    if (!QFileInfo(file).isFile()) {
        SnackBar::show(this, texts().formTemplatesTitle() + QStringLiteral(": ") + file);
        return;
    }
    openTemplateDesigner(context(), name);
}

void EditExistingFormPage::deleteTemplate(const QString &name)
{
    // The card's button is disabled for these; a name that is not one folder never gets here.
    if (isPrecedentTemplateName(name) || !validateFolderName(name))
        return;
    const AppLocalizations texts = this->texts();
    QPointer<EditExistingFormPage> guard(this);
    Question question{texts.deleteTemplateTitle(), texts.deleteTemplateMessage(name),
                      texts.cancel(), texts.deleteAction(), true};
    question.cancelIsDefault = true;
    if (!askQuestion(this, question) || !guard)
        return;
    if (const Result<void> deleted = quillbox::deleteTemplate(context().storage, name); !deleted)
        SnackBar::show(this, texts.deleteTemplateTitle() + QStringLiteral(": ") + deleted.error());
    loadTemplates();
}

} // namespace quillbox
