/*
 * Builds the two export list pages on NamedListPage: each shows names as cards with an Export
 * button that starts the matching zip export. Template names are loaded in the background through
 * listValidTemplateNames, with a load error shown as a snack bar. Draft names are read from the
 * used-forms folder on the interface thread when the page is built and again on each refresh
 * action. A failed draft listing reports the error and still shows an empty list.
 */
#include "export_pages.h"

#include "core/docket/docket_model.h"
#include "core/storage/template_listing.h"
#include "ui/exchange/exchange_actions.h"
#include "ui/shell/cards.h"
#include "ui/shell/palette.h"
#include "ui/shell/snack_bar.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillbox {
namespace {

QWidget *exportCard(QWidget *page, const QString &name, const QString &exportLabel,
                    std::function<void()> onExport)
{
    QFrame *card = makeCard(QStringLiteral("card_") + name);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(metrics::exportRowMargins);
    column->setSpacing(metrics::spacing);
    column->addWidget(makeNameLabel(name));
    auto *button = new QPushButton(exportLabel);
    button->setObjectName(QStringLiteral("exportButton"));
    button->setFlat(true);
    // The page is the connection's context, so the handler is dropped together with the page.
    QObject::connect(button, &QPushButton::clicked, page, std::move(onExport));
    // AlignLeading keeps the button on the starting side in right-to-left layouts too.
    column->addWidget(button, 0, Qt::AlignLeading);
    return card;
}

} // namespace

ExportTemplatesPage::ExportTemplatesPage(AppContext &context, QWidget *parent)
    : NamedListPage(context, parent)
{
    setObjectName(QStringLiteral("exportTemplatesPage"));
    // The orphan clean-up reads every definition: not on the interface thread.
    loadInBackground(
        [folder = context.storage.formTemplatesDir] { return listValidTemplateNames(folder); },
        [this](const QString &error) {
            SnackBar::show(this, texts().exportTemplatesTitle() + QStringLiteral(": ") + error);
        });
}

QString ExportTemplatesPage::title() const
{
    return texts().exportTemplatesTitle();
}

QString ExportTemplatesPage::emptyText() const
{
    return texts().noTemplatesToExport();
}

QWidget *ExportTemplatesPage::buildCard(const QString &name)
{
    return exportCard(this, name, texts().exportAction(),
                      [this, name] { exportTemplateToZip(context(), this, name); });
}

ExportDraftDocketsPage::ExportDraftDocketsPage(AppContext &context, QWidget *parent)
    : NamedListPage(context, parent)
    , m_refresh(new QAction(this))
{
    setObjectName(QStringLiteral("exportDraftDocketsPage"));
    m_refresh->setObjectName(QStringLiteral("refreshAction"));
    m_refresh->setText(QStringLiteral("⟳"));
    connect(m_refresh, &QAction::triggered, this, &ExportDraftDocketsPage::loadDrafts);
    // Set here and again in retranslate, so the tooltip follows a language change.
    m_refresh->setToolTip(texts().refresh());
    loadDrafts();
}

void ExportDraftDocketsPage::retranslate()
{
    m_refresh->setToolTip(texts().refresh());
    NamedListPage::retranslate();
}

QString ExportDraftDocketsPage::title() const
{
    return texts().exportDraftDocketsTitle();
}

QString ExportDraftDocketsPage::emptyText() const
{
    return texts().noDraftDocketsToExport();
}

void ExportDraftDocketsPage::loadDrafts()
{
    // The listing runs directly on the interface thread, with no background load.
    const Result<QStringList> names = listNamedFolders(context().storage.usedFormsDir);
    if (!names)
        SnackBar::show(this,
                       texts().exportDraftDocketsTitle() + QStringLiteral(": ") + names.error());
    // On failure the list is emptied, so no stale names remain.
    showNames(names ? *names : QStringList());
}

QWidget *ExportDraftDocketsPage::buildCard(const QString &name)
{
    return exportCard(this, name, texts().exportAction(),
                      [this, name] { exportDraftDocketToZip(context(), this, name); });
}

} // namespace quillbox
