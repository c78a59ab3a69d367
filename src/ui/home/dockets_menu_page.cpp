/*
 * Fills the dockets menu with five buttons. Four push a newly made page onto the shared page
 * stack, and import starts the zip import in place. retranslate sets all five labels and runs once
 * at the end of construction, after every button exists.
 */
#include "dockets_menu_page.h"

#include "ui/completed/completed_dockets_page.h"
#include "ui/docket/docket_list_pages.h"
#include "ui/exchange/exchange_actions.h"
#include "ui/exchange/export_pages.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/palette.h"

namespace quillbox {

DocketsMenuPage::DocketsMenuPage(AppContext &context, QWidget *parent)
    : MenuPage(context, parent)
{
    setObjectName(QStringLiteral("docketsMenuPage"));
    addGap(12);
    // open turns a page factory into a click handler, so each page is created only when its button
    // is pressed. It is built from the context current at that moment and pushed on the page
    // stack.
    const auto open = [this](auto makePage) {
        return [this, makePage] { this->context().pages->push(makePage(this->context())); };
    };
    m_create = addMenuButton(QStringLiteral("createNewDocketButton"), metrics::menuButtonHeight,
                             metrics::menuButtonFontPx,
                             open([](AppContext &c) { return new CreateNewDocketPage(c); }));
    m_editDraft = addMenuButton(QStringLiteral("editDraftDocketButton"), metrics::menuButtonHeight,
                                metrics::menuButtonFontPx,
                                open([](AppContext &c) { return new EditDraftDocketPage(c); }));
    m_export = addMenuButton(QStringLiteral("exportDraftDocketButton"), metrics::menuButtonHeight,
                             metrics::menuButtonFontPx,
                             open([](AppContext &c) { return new ExportDraftDocketsPage(c); }));
    // Import pushes no page; it runs the zip import with this page passed as the parent widget.
    m_import = addMenuButton(QStringLiteral("importDraftDocketButton"), metrics::menuButtonHeight,
                             metrics::menuButtonFontPx,
                             [this] { importDraftDocketFromZipFile(this->context(), this); });
    m_completed = addMenuButton(QStringLiteral("viewCompletedDocketsButton"),
                                metrics::menuButtonHeight, metrics::menuButtonFontPx,
                                open([](AppContext &c) { return new CompletedDocketsPage(c); }));
    // Must come last, because the labels need all five buttons to exist.
    retranslate();
}

QString DocketsMenuPage::title() const
{
    return texts().dockets();
}

void DocketsMenuPage::retranslate()
{
    // The texts are fetched once and used for all five labels.
    const AppLocalizations texts = this->texts();
    m_create->setLabel(texts.createNewDocket());
    m_editDraft->setLabel(texts.editDraftDocket());
    m_export->setLabel(texts.exportDraftDocket());
    m_import->setLabel(texts.importDraftDocket());
    m_completed->setLabel(texts.viewCompletedDockets());
}

} // namespace quillbox
