/*
 * Lists the saved form templates as cards and lets the user open one in the designer or delete it.
 * The list comes from a worker run through NamedListPage's background loader, registered through
 * loadNowAndOnReturn. Load errors appear in a snack bar only while the page is visible. buildCard
 * gives each card its buttons and routes them by name to openTemplate and deleteTemplate.
 */
#include "edit_existing_form_page.h"

#include "core/docket/docket_model.h"
#include "core/storage/folder_names.h"
#include "core/storage/storage_layout.h"
#include "core/storage/template_listing.h"
#include "core/storage/template_removal.h"
#include "ui/designer/designer_entry.h"
#include "ui/shell/cards.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/snack_bar.h"

#include <QFrame>

#include <QFileInfo>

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
    // The orphan clean-up reads every definition, and each template's folder is looked through
    // for another computer's version: not on the interface thread.
    loadItemsInBackground(
        [folder = context().storage.formTemplatesDir]() -> Result<ListedItems> {
            // The folder path is copied into the lambda, so the worker reads no page state while
            // it runs.
            QStringList names;
            QB_TRY_ASSIGN(names, listValidTemplateNames(folder));
            return listedWithConflicts(std::move(names), folder);
        },
        [this](const QString &error) {
            // The error can arrive after the user has left the page; in that case nothing is
            // shown.
            if (isVisible())
                SnackBar::show(this, texts().formTemplatesTitle() + QStringLiteral(": ") + error);
        });
}

QWidget *EditExistingFormPage::buildCard(const QString &name)
{
    // Each button captures the template name by value, so a card keeps acting on its own template.
    // The last flag of the Delete entry is false for precedent template names.
    return makeListCard(
        name, withConflict(nullptr, context().storage.formTemplatesDir, name, true),
        {{texts().open(), QStringLiteral("openButton"), [this, name] { openTemplate(name); }},
         {texts().deleteAction(), QStringLiteral("deleteButton"),
          [this, name] { deleteTemplate(name); }, true, !isPrecedentTemplateName(name)}});
}

void EditExistingFormPage::openTemplate(const QString &name)
{
    // Templates are stored as a folder holding a JSON file of the same name: a template named
    // Invoice is read from formTemplatesDir/Invoice/Invoice.json.
    const QString file = context().storage.formTemplatesDir + QLatin1Char('/') + name +
                         QLatin1Char('/') + name + QStringLiteral(".json");
    // A missing file stops here and shows the path in a snack bar instead of opening the designer.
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
    Question question{texts.deleteTemplateTitle(), texts.deleteTemplateMessage(name),
                      texts.cancel(), texts.deleteAction(), true};
    // Cancel is made the default answer, so a confirmation made in haste keeps the template.
    question.cancelIsDefault = true;
    // The deletion runs only after the user confirms. The qualified call reaches the storage-level
    // deleteTemplate, not this member.
    confirmAndDelete(question,
                     [this, name] { return quillbox::deleteTemplate(context().storage, name); });
}

} // namespace quillbox
