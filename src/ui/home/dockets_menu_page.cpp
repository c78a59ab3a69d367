#include "dockets_menu_page.h"

namespace quillbox {

DocketsMenuPage::DocketsMenuPage(AppContext &context, QWidget *parent)
    : MenuPage(context, parent)
{
    setObjectName(QStringLiteral("docketsMenuPage"));
    addGap(12);
    // The docket, exchange and completed-docket pages are not part of the build yet.
    m_create = addMenuButton(QStringLiteral("createNewDocketButton"), 72, 18, nullptr);
    m_editDraft = addMenuButton(QStringLiteral("editDraftDocketButton"), 72, 18, nullptr);
    m_export = addMenuButton(QStringLiteral("exportDraftDocketButton"), 72, 18, nullptr);
    m_import = addMenuButton(QStringLiteral("importDraftDocketButton"), 72, 18, nullptr);
    m_completed = addMenuButton(QStringLiteral("viewCompletedDocketsButton"), 72, 18, nullptr);
    retranslate();
}

QString DocketsMenuPage::title() const
{
    return texts().dockets();
}

void DocketsMenuPage::retranslate()
{
    const AppLocalizations texts = this->texts();
    m_create->setLabel(texts.createNewDocket());
    m_editDraft->setLabel(texts.editDraftDocket());
    m_export->setLabel(texts.exportDraftDocket());
    m_import->setLabel(texts.importDraftDocket());
    m_completed->setLabel(texts.viewCompletedDockets());
}

} // namespace quillbox
