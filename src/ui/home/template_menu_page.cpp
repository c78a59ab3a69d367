/*
 * Builds the templates menu page: a gap, then four menu buttons that each start their own flow
 * (the new-template designer, a page of existing forms to edit, the template export page, or an
 * import from a zip file). The constructor keeps the four buttons as members so that retranslate()
 * can relabel them, and it calls retranslate() once at the end so the buttons start out labelled.
 * Both title() and retranslate() read the page's current texts each time they run.
 */
#include "template_menu_page.h"

#include "ui/designer/designer_entry.h"
#include "ui/exchange/exchange_actions.h"
#include "ui/exchange/export_pages.h"
#include "ui/home/edit_existing_form_page.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/palette.h"

namespace quillbox {

TemplateMenuPage::TemplateMenuPage(AppContext &context, QWidget *parent)
    : MenuPage(context, parent)
{
    setObjectName(QStringLiteral("templateMenuPage"));
    addGap(12);
    m_create = addMenuButton(QStringLiteral("createTemplateButton"), metrics::menuButtonHeight,
                             metrics::menuButtonFontPx,
                             [this] { openNewTemplateDesigner(this->context()); });
    m_edit = addMenuButton(
        QStringLiteral("editTemplateButton"), metrics::menuButtonHeight, metrics::menuButtonFontPx,
        [this] { this->context().pages->push(new EditExistingFormPage(this->context())); });
    m_export =
        addMenuButton(QStringLiteral("exportTemplateButton"), metrics::menuButtonHeight,
                      metrics::menuButtonFontPx, [this] {
                          this->context().pages->push(new ExportTemplatesPage(this->context()));
                      });
    m_import = addMenuButton(QStringLiteral("importTemplateButton"), metrics::menuButtonHeight,
                             metrics::menuButtonFontPx,
                             [this] { importTemplateFromZipFile(this->context(), this); });
    // This must run after all four buttons exist, because retranslate() dereferences every one of
    // them; until this call the buttons have no labels.
    retranslate();
}

QString TemplateMenuPage::title() const
{
    return texts().templates();
}

void TemplateMenuPage::retranslate()
{
    // One copy of the current locale's texts supplies all four labels.
    const AppLocalizations texts = this->texts();
    m_create->setLabel(texts.createTemplate());
    m_edit->setLabel(texts.editTemplate());
    m_export->setLabel(texts.exportTemplate());
    m_import->setLabel(texts.importTemplate());
}

} // namespace quillbox
