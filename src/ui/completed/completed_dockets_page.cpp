#include "completed_dockets_page.h"

#include "core/docket/docket_model.h"
#include "render/print_page.h"
#include "ui/completed/completed_list_view.h"
#include "ui/completed/image_viewer.h"
#include "ui/shell/cards.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/platform_services.h"
#include "ui/shell/print_sheet.h"
#include "ui/shell/snack_bar.h"
#include "ui/shell/text_dialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStackedLayout>
#include <QUrl>
#include <QVBoxLayout>

namespace quillbox {
namespace {

// A new name is checked as the file name it becomes, without the extension typed with it.
std::function<QString(const QString &)> completedNameCheck(const AppLocalizations &texts)
{
    return [check = folderNameCheck(texts)](const QString &typed) {
        const qsizetype dot = typed.lastIndexOf(QLatin1Char('.'));
        return check(dot > 0 ? typed.left(dot) : typed);
    };
}

} // namespace

CompletedDocketsPage::CompletedDocketsPage(AppContext &context, QWidget *parent)
    : Page(context, parent)
    , m_states(new QStackedLayout)
    , m_empty(new QLabel)
    , m_list(new CompletedListView)
    , m_sortAction(new QAction(this))
    , m_refreshAction(new QAction(this))
{
    setObjectName(QStringLiteral("completedDocketsPage"));
    m_empty->setObjectName(QStringLiteral("emptyLabel"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_states->addWidget(makeLoadingIndicator());
    m_states->addWidget(m_empty);
    m_states->addWidget(m_list);
    setLayout(m_states);

    m_sortAction->setObjectName(QStringLiteral("sortAction"));
    auto *sortMenu = new QMenu(this);
    sortMenu->setObjectName(QStringLiteral("sortMenu"));
    m_sortAction->setMenu(sortMenu);
    connect(sortMenu, &QMenu::aboutToShow, this, [this, sortMenu] {
        sortMenu->clear();
        for (CompletedSort order : {CompletedSort::newestFirst, CompletedSort::oldestFirst,
                                    CompletedSort::aToZ, CompletedSort::zToA}) {
            QAction *choice = sortMenu->addAction(sortLabel(order));
            choice->setCheckable(true);
            choice->setChecked(order == m_order);
            connect(choice, &QAction::triggered, this, [this, order] { setSortOrder(order); });
        }
    });
    m_refreshAction->setObjectName(QStringLiteral("refreshAction"));
    m_refreshAction->setText(QStringLiteral("⟳"));
    connect(m_refreshAction, &QAction::triggered, this, &CompletedDocketsPage::reload);

    connect(m_list, &CompletedListView::actionTriggered, this,
            [this](int row, CompletedListView::Action action) {
                if (row < 0 || row >= int(m_items.size()))
                    return;
                const CompletedItem item = m_items[std::size_t(row)];
                switch (action) {
                case CompletedListView::Action::view:
                    openPreview(item);
                    break;
                case CompletedListView::Action::share:
                    shareFile(item);
                    break;
                case CompletedListView::Action::rename:
                    renameFile(item);
                    break;
                case CompletedListView::Action::remove:
                    deleteFile(item);
                    break;
                }
            });
    retranslate();
    reload();
}

QString CompletedDocketsPage::title() const
{
    return texts().completedDocketsTitle();
}

std::optional<QString> CompletedDocketsPage::helpTopicId() const
{
    return QStringLiteral("dockets.submitting_sharing");
}

QList<QAction *> CompletedDocketsPage::appBarActions() const
{
    return {m_sortAction, m_refreshAction};
}

QString CompletedDocketsPage::sortLabel(CompletedSort order) const
{
    const AppLocalizations texts = this->texts();
    switch (order) {
    case CompletedSort::newestFirst:
        return texts.sortNewest();
    case CompletedSort::oldestFirst:
        return texts.sortOldest();
    case CompletedSort::aToZ:
        return texts.sortAToZ();
    case CompletedSort::zToA:
        return texts.sortZToA();
    }
    return {};
}

void CompletedDocketsPage::retranslate()
{
    const AppLocalizations texts = this->texts();
    m_sortAction->setText(sortLabel(m_order) + QStringLiteral("  ⇅"));
    m_sortAction->setToolTip(texts.sort());
    m_refreshAction->setToolTip(texts.refresh());
    m_empty->setText(texts.noCompletedDocketsAvailable());
    m_list->setTexts(texts.savedOn(QStringLiteral("%1")),
                     {texts.view(), texts.share(), texts.rename(), texts.deleteAction()});
    emit chromeChanged();
}

void CompletedDocketsPage::setSortOrder(CompletedSort order)
{
    m_order = order;
    sortCompletedDockets(m_items, m_order);
    retranslate();
    showItems();
}

void CompletedDocketsPage::reload()
{
    m_states->setCurrentIndex(0);
    Result<std::vector<CompletedItem>> items =
        listCompletedDockets(context().storage.completeFormsDir);
    if (!items) {
        m_items.clear();
        SnackBar::show(this,
                       texts().completedDocketsTitle() + QStringLiteral(": ") + items.error());
    } else {
        m_items = std::move(items).value();
        sortCompletedDockets(m_items, m_order);
    }
    showItems();
}

void CompletedDocketsPage::showItems()
{
    m_list->setItems(&m_items);
    m_states->setCurrentIndex(m_items.empty() ? 1 : 2);
}

void CompletedDocketsPage::openPreview(const CompletedItem &item)
{
    context().pages->push(new CompletedDocketPreviewPage(context(), item.path));
}

void CompletedDocketsPage::shareFile(const CompletedItem &item)
{
    QPointer<CompletedDocketsPage> guard(this);
    QList<SharedFile> files{
        {QDir::toNativeSeparators(QDir::cleanPath(item.path)), QStringLiteral("image/png")}};
    if (const QString pdf = completedPdfPath(item.path); QFileInfo(pdf).isFile())
        files.append(
            {QDir::toNativeSeparators(QDir::cleanPath(pdf)), QStringLiteral("application/pdf")});
    const Result<void> shared =
        context().platform->share(this, files, QStringLiteral("Quillbox docket"));
    if (!shared && guard)
        SnackBar::show(this, texts().share() + QStringLiteral(": ") + shared.error());
}

void CompletedDocketsPage::renameFile(const CompletedItem &item)
{
    const AppLocalizations texts = this->texts();
    QPointer<CompletedDocketsPage> guard(this);
    const std::optional<QString> typed = askText(
        this, {texts.rename(), texts.filenameFieldLabel(), QFileInfo(item.path).completeBaseName(),
               texts.cancel(), texts.save(), completedNameCheck(texts)});
    if (!guard || !typed || typed->isEmpty())
        return;
    const std::optional<QString> target = completedRenameTarget(item.path, *typed);
    if (!target || !confirmOverwriteFileIfExists(this, *target) || !guard)
        return;
    if (const Result<void> renamed = renameCompletedDocket(item.path, *target); !renamed) {
        SnackBar::show(this, texts.rename() + QStringLiteral(": ") + renamed.error());
        return;
    }
    reload();
    SnackBar::show(this, texts.savedOn(*target));
}

void CompletedDocketsPage::deleteFile(const CompletedItem &item)
{
    const AppLocalizations texts = this->texts();
    QPointer<CompletedDocketsPage> guard(this);
    if (!askQuestion(this, {texts.deleteCompletedDocketTitle(),
                            texts.deleteCompletedDocketMessage(item.name), texts.cancel(),
                            texts.deleteAction(), true}) ||
        !guard)
        return;
    QFile file(item.path);
    if (!file.remove()) {
        SnackBar::show(this, texts.deleteAction() + QStringLiteral(": ") + file.errorString());
        return;
    }
    std::erase_if(m_items, [&](const CompletedItem &other) { return other.path == item.path; });
    showItems();
    SnackBar::show(this, texts.deleteAction() + QStringLiteral(": ") + item.name);
}

CompletedDocketPreviewPage::CompletedDocketPreviewPage(AppContext &context, const QString &file,
                                                       QWidget *parent)
    : Page(context, parent)
    , m_file(file)
    , m_printAction(new QAction(this))
    , m_openPdfAction(new QAction(this))
{
    setObjectName(QStringLiteral("completedDocketPreviewPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QImageReader reader(file);
    m_image = reader.read();
    auto *viewer = new ImageViewer(m_image, this);
    layout->addWidget(viewer);
    // The zoom keys work at once: the page hands its focus to the viewer.
    setFocusProxy(viewer);
    m_printAction->setObjectName(QStringLiteral("printAction"));
    connect(m_printAction, &QAction::triggered, this, &CompletedDocketPreviewPage::print);
    m_openPdfAction->setObjectName(QStringLiteral("openPdfAction"));
    connect(m_openPdfAction, &QAction::triggered, this, &CompletedDocketPreviewPage::openPdf);
    retranslate();
}

QString CompletedDocketPreviewPage::title() const
{
    return QFileInfo(m_file).fileName();
}

std::optional<QString> CompletedDocketPreviewPage::helpTopicId() const
{
    return QStringLiteral("dockets.submitting_sharing");
}

QList<QAction *> CompletedDocketPreviewPage::appBarActions() const
{
    // Asked each time the bar is built, so a PDF kept or removed meanwhile shows at once.
    if (QFileInfo(completedPdfPath(m_file)).isFile())
        return {m_openPdfAction, m_printAction};
    return {m_printAction};
}

void CompletedDocketPreviewPage::retranslate()
{
    const AppLocalizations texts = this->texts();
    m_printAction->setText(texts.print());
    m_printAction->setToolTip(texts.print());
    m_openPdfAction->setText(texts.openPdf());
    m_openPdfAction->setToolTip(texts.openPdf());
    emit chromeChanged();
}

void CompletedDocketPreviewPage::print()
{
    printOneSheet(this, QFileInfo(m_file).completeBaseName(),
                  [this](QPagedPaintDevice &printer) { return printImage(printer, m_image); });
}

void CompletedDocketPreviewPage::openPdf()
{
    const QString pdf = completedPdfPath(m_file);
    if (!QFileInfo(pdf).isFile() || !context().platform->openUrl(QUrl::fromLocalFile(pdf)))
        SnackBar::show(this, texts().noProgramToOpenFile());
}

} // namespace quillbox
