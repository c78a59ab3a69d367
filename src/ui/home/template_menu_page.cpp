#include "template_menu_page.h"

namespace quillbox {

TemplateMenuPage::TemplateMenuPage(AppContext &context, QWidget *parent)
    : MenuPage(context, parent)
{
    setObjectName(QStringLiteral("templateMenuPage"));
    addGap(12);
    // The designer, template list and exchange pages are not part of the build yet.
    m_create = addMenuButton(QStringLiteral("createTemplateButton"), 72, 18, nullptr);
    m_edit = addMenuButton(QStringLiteral("editTemplateButton"), 72, 18, nullptr);
    m_export = addMenuButton(QStringLiteral("exportTemplateButton"), 72, 18, nullptr);
    m_import = addMenuButton(QStringLiteral("importTemplateButton"), 72, 18, nullptr);
    retranslate();
}

QString TemplateMenuPage::title() const
{
    return texts().templates();
}

void TemplateMenuPage::retranslate()
{
    const AppLocalizations texts = this->texts();
    m_create->setLabel(texts.createTemplate());
    m_edit->setLabel(texts.editTemplate());
    m_export->setLabel(texts.exportTemplate());
    m_import->setLabel(texts.importTemplate());
}

} // namespace quillbox
