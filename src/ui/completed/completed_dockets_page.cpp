/*
 * Lists the completed dockets in the completed-forms folder, narrowed by a search text and a
 * template choice and sorted in a chosen order, with view, share, rename and delete for each; a
 * second page shows one docket's image with print, open-PDF and new-docket-like-this actions.
 * reload() lists the folder on the background pool into m_all, which is sorted in place;
 * fillTemplateFilter() then rebuilds the template choices, and showItems() copies the matching
 * entries into m_items, which the list view is given by address. The stacked layout switches
 * between loading (0), empty (1) and list (2). Rows reported by the list view index m_items, so
 * m_items is refilled whenever m_all, the order or a filter changes.
 */
#include "completed_dockets_page.h"

#include "core/docket/completed_record.h"
#include "core/docket/docket_model.h"
#include "render/print_page.h"
#include "ui/completed/completed_list_view.h"
#include "ui/completed/completed_thumbnails.h"
#include "ui/completed/docket_share.h"
#include "ui/completed/image_viewer.h"
#include "ui/docket/docket_like.h"
#include "ui/shell/background_work.h"
#include "ui/shell/cards.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/platform_services.h"
#include "ui/shell/print_sheet.h"
#include "ui/shell/snack_bar.h"
#include "ui/shell/text_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace quillbox {
namespace {

// A new name is checked as the file name it becomes, without the extension typed with it.
std::function<QString(const QString &)> completedNameCheck(const AppLocalizations &texts)
{
    // Only a dot after the first character starts an extension, and only the last one:
    // "report.png" is checked as "report", "a.b.c" as "a.b", and ".notes" whole.
    return [check = folderNameCheck(texts)](const QString &typed) {
        const qsizetype dot = typed.lastIndexOf(QLatin1Char('.'));
        return check(dot > 0 ? typed.left(dot) : typed);
    };
}

} // namespace

// Builds the filter row over the stacked states, wires the sort, refresh and row actions, then
// sets the texts and starts the first load.
CompletedDocketsPage::CompletedDocketsPage(AppContext &context, QWidget *parent)
    : Page(context, parent)
    , m_search(new QLineEdit)
    , m_templateFilter(new QComboBox)
    , m_thumbnails(
          new CompletedThumbnails(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                                      QStringLiteral("/completed-thumbnails"),
                                  this))
    , m_states(new QStackedLayout)
    , m_empty(new QLabel)
    , m_list(new CompletedListView)
    , m_sortAction(new QAction(this))
    , m_refreshAction(new QAction(this))
{
    setObjectName(QStringLiteral("completedDocketsPage"));
    m_empty->setObjectName(QStringLiteral("emptyLabel"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_list->setThumbnails(m_thumbnails);

    m_search->setObjectName(QStringLiteral("searchField"));
    m_search->setClearButtonEnabled(true);
    // Typing or choosing a template only re-filters m_all; neither lists the folder again.
    connect(m_search, &QLineEdit::textChanged, this, &CompletedDocketsPage::showItems);
    m_templateFilter->setObjectName(QStringLiteral("templateFilter"));
    m_templateFilter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_templateFilter, &QComboBox::currentIndexChanged, this,
            &CompletedDocketsPage::showItems);
    auto *filters = new QHBoxLayout;
    filters->setContentsMargins(metrics::pageMargin, metrics::spacing, metrics::pageMargin, 0);
    filters->setSpacing(metrics::spacing);
    filters->addWidget(m_search, 1);
    filters->addWidget(m_templateFilter);

    // Added in this order so the indexes used by reload() and showItems() hold: 0 loading, 1
    // empty, 2 list.
    m_states->addWidget(makeLoadingIndicator());
    m_states->addWidget(m_empty);
    m_states->addWidget(m_list);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(filters);
    column->addLayout(m_states, 1);

    m_sortAction->setObjectName(QStringLiteral("sortAction"));
    auto *sortMenu = new QMenu(this);
    sortMenu->setObjectName(QStringLiteral("sortMenu"));
    m_sortAction->setMenu(sortMenu);
    // Rebuilt on each opening, so the check mark follows m_order and the labels follow the current
    // language.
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
                // The row indexes m_items, the filtered list, not m_all; a row outside it does
                // nothing.
                if (row < 0 || row >= int(m_items.size()))
                    return;
                // A copy: deleteFile() refills m_items through showItems() and reads item.name
                // after that.
                const CompletedEntry item = m_items[std::size_t(row)];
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
    // Reached only for a value outside the four named orders.
    return {};
}

void CompletedDocketsPage::retranslate()
{
    const AppLocalizations texts = this->texts();
    // The button names the current order, so it is set again after each sort choice as well as on
    // a language change.
    m_sortAction->setText(sortLabel(m_order) + QStringLiteral("  ⇅"));
    m_sortAction->setToolTip(texts.sort());
    m_refreshAction->setToolTip(texts.refresh());
    m_search->setPlaceholderText(texts.searchCompletedDockets());
    m_search->setToolTip(texts.searchCompletedDockets());
    m_templateFilter->setToolTip(texts.templateFilter());
    // Item 0 is the all-templates entry: only its label changes and its empty data stays; before
    // the first load finishes there is no item to relabel.
    if (m_templateFilter->count() > 0)
        m_templateFilter->setItemText(0, texts.allTemplates());
    // The saved and submitted texts carry a literal %1, left open for a value per row.
    m_list->setTexts(texts.savedOn(QStringLiteral("%1")), texts.submittedOn(QStringLiteral("%1")),
                     {texts.view(), texts.share(), texts.rename(), texts.deleteAction()},
                     texts.numberOnTwoDockets());
    // showItems() puts the empty message in the new language; chromeChanged() has the title bar
    // read the new title and action texts.
    showItems();
    emit chromeChanged();
}

void CompletedDocketsPage::setSortOrder(CompletedSort order)
{
    // Sorting m_all in place keeps later filters in the new order; retranslate() then renames the
    // sort button and, through showItems(), reorders the shown rows.
    m_order = order;
    sortCompletedEntries(m_all, m_order);
    retranslate();
}

void CompletedDocketsPage::reload()
{
    m_states->setCurrentIndex(0);
    using Listed = Result<std::vector<CompletedEntry>>;
    // Each call takes a new generation; with loads 1 and 2 started, load 1 finishing first sees 1
    // != 2 and is dropped, so an older listing never overwrites a newer one.
    const int generation = ++m_loadGeneration;
    ++m_pendingLoads;
    auto *watcher = new QFutureWatcher<Listed>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        // deleteLater(), not delete: the watcher is still inside its finished signal.
        watcher->deleteLater();
        --m_pendingLoads;
        // A newer load is on its way: this one may have missed a change.
        if (generation != m_loadGeneration)
            return;
        Listed items = watcher->future().takeResult();
        // A failed listing empties the list and shows the error after the page title.
        if (!items) {
            m_all.clear();
            SnackBar::show(this,
                           texts().completedDocketsTitle() + QStringLiteral(": ") + items.error());
        } else {
            m_all = std::move(items).value();
            sortCompletedEntries(m_all, m_order);
            m_thumbnails->keepOnly(m_all);
        }
        // The template choices are rebuilt first, so showItems() filters by a template that is
        // still offered.
        fillTemplateFilter();
        showItems();
    });
    watcher->setFuture(
        QtConcurrent::run(backgroundWorkPool(), [folder = context().storage.completeFormsDir] {
            return listCompletedEntries(folder);
        }));
}

void CompletedDocketsPage::fillTemplateFilter()
{
    // The choice stays when its template is still among the dockets.
    const QString chosen = m_templateFilter->currentData().toString();
    // Blocked so clear() and addItem() do not run showItems() over half-built choices; callers
    // show the items once afterwards.
    const QSignalBlocker quiet(m_templateFilter);
    m_templateFilter->clear();
    m_templateFilter->addItem(texts().allTemplates(), QString());
    for (const QString &name : completedTemplateNames(m_all))
        m_templateFilter->addItem(name, name);
    // findData() gives -1 for a template no longer present, which max() turns into 0, all
    // templates; an earlier all-templates choice, with empty data, finds item 0 again.
    m_templateFilter->setCurrentIndex(std::max(0, m_templateFilter->findData(chosen)));
}

void CompletedDocketsPage::showItems()
{
    const CompletedFilter filter{m_templateFilter->currentData().toString(), m_search->text()};
    m_items.clear();
    // The filter gives positions in m_all; m_items holds copies of those entries.
    for (const std::size_t index : filterCompletedEntries(m_all, filter))
        m_items.push_back(m_all[index]);
    m_list->setItems(&m_items);
    // "No match" only when a filter is set and there are dockets to hide; with an empty folder the
    // page says none are available, filters or not.
    const bool filtered = !filter.templateName.isEmpty() || !filter.search.trimmed().isEmpty();
    m_empty->setText(filtered && !m_all.empty() ? texts().noMatchingCompletedDockets()
                                                : texts().noCompletedDocketsAvailable());
    if (!isLoading())
        m_states->setCurrentIndex(m_items.empty() ? 1 : 2);
}

void CompletedDocketsPage::openPreview(const CompletedItem &item)
{
    context().pages->push(new CompletedDocketPreviewPage(context(), item.path));
}

void CompletedDocketsPage::shareFile(const CompletedItem &item)
{
    // Checked after share() returns, before a failure is shown on the page.
    QPointer<CompletedDocketsPage> guard(this);
    PlatformServices *platform = context().platform;
    const Result<ShareRequest> request =
        completedDocketShare(item.path, QStringLiteral("Quillbox docket"), platform->cacheDir());
    // A request that cannot be built becomes a failed share, so both failures end in the same
    // message.
    const Result<void> shared =
        request ? platform->share(this, *request) : Result<void>(fail(request.error()));
    if (!shared && guard)
        SnackBar::show(this, texts().share() + QStringLiteral(": ") + shared.error());
}

void CompletedDocketsPage::renameFile(const CompletedItem &item)
{
    const AppLocalizations texts = this->texts();
    QPointer<CompletedDocketsPage> guard(this);
    // The dialog starts with the file's current name without its extension and checks each typed
    // name with completedNameCheck().
    const std::optional<QString> typed = askText(
        this, {texts.rename(), texts.filenameFieldLabel(), QFileInfo(item.path).completeBaseName(),
               texts.cancel(), texts.save(), completedNameCheck(texts)});
    // Stops if the page went away during the dialog, or on cancel or an empty name.
    if (!guard || !typed || typed->isEmpty())
        return;
    const std::optional<QString> target = completedRenameTarget(item.path, *typed);
    // The page is checked again after the overwrite question, another dialog.
    if (!target || !confirmOverwriteFileIfExists(this, *target) || !guard)
        return;
    if (const Result<void> renamed = renameCompletedDocket(item.path, *target); !renamed) {
        SnackBar::show(this, texts.rename() + QStringLiteral(": ") + renamed.error());
        return;
    }
    // The folder is listed again, as the renamed file changes path and name.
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
    if (const Result<void> deleted = deleteCompletedDocket(item.path); !deleted) {
        SnackBar::show(this, texts.deleteAction() + QStringLiteral(": ") + deleted.error());
        return;
    }
    // No reload here: the entry is erased from m_all by path, and the template choices and rows
    // are rebuilt from what remains.
    std::erase_if(m_all, [&](const CompletedItem &other) { return other.path == item.path; });
    fillTemplateFilter();
    showItems();
    SnackBar::show(this, texts.deleteAction() + QStringLiteral(": ") + item.name);
}

// Reads the image once; m_image feeds both the viewer and print().
CompletedDocketPreviewPage::CompletedDocketPreviewPage(AppContext &context, const QString &file,
                                                       QWidget *parent)
    : Page(context, parent)
    , m_file(file)
    , m_printAction(new QAction(this))
    , m_openPdfAction(new QAction(this))
    , m_newLikeAction(new QAction(this))
{
    setObjectName(QStringLiteral("completedDocketPreviewPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QImageReader reader(file);
    // A file that cannot be read gives a null image, which the viewer gets as it is.
    m_image = reader.read();
    auto *viewer = new ImageViewer(m_image, this);
    layout->addWidget(viewer);
    // The zoom keys work at once: the page hands its focus to the viewer.
    setFocusProxy(viewer);
    m_printAction->setObjectName(QStringLiteral("printAction"));
    connect(m_printAction, &QAction::triggered, this, &CompletedDocketPreviewPage::print);
    m_openPdfAction->setObjectName(QStringLiteral("openPdfAction"));
    connect(m_openPdfAction, &QAction::triggered, this, &CompletedDocketPreviewPage::openPdf);
    m_newLikeAction->setObjectName(QStringLiteral("newLikeThisAction"));
    connect(m_newLikeAction, &QAction::triggered, this, &CompletedDocketPreviewPage::newDocketLike);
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
    // Asked each time the bar is built, so a PDF kept or removed meanwhile shows at once; a
    // docket without a record has no values to start a new one from.
    QList<QAction *> actions;
    if (QFileInfo(completedRecordPath(m_file)).isFile())
        actions.append(m_newLikeAction);
    if (QFileInfo(completedPdfPath(m_file)).isFile())
        actions.append(m_openPdfAction);
    actions.append(m_printAction);
    return actions;
}

void CompletedDocketPreviewPage::retranslate()
{
    const AppLocalizations texts = this->texts();
    m_printAction->setText(texts.print());
    m_printAction->setToolTip(texts.print());
    m_openPdfAction->setText(texts.openPdf());
    m_openPdfAction->setToolTip(texts.openPdf());
    m_newLikeAction->setText(texts.newDocketLikeThis());
    m_newLikeAction->setToolTip(texts.newDocketLikeThis());
    emit chromeChanged();
}

void CompletedDocketPreviewPage::print()
{
    // printOneSheet() gets the file's name without its extension and a callback that draws m_image
    // on the printer it supplies.
    printOneSheet(this, QFileInfo(m_file).completeBaseName(),
                  [this](QPagedPaintDevice &printer) { return printImage(printer, m_image); });
}

void CompletedDocketPreviewPage::newDocketLike()
{
    const Result<CompletedRecord> record = readCompletedRecord(m_file);
    // A missing record shows its read error; a record without a template name shows the file's
    // name instead.
    if (!record || record->templateName.isEmpty()) {
        SnackBar::show(this, QStringLiteral("Error opening template: ") +
                                 (record ? QFileInfo(m_file).fileName() : record.error()));
        return;
    }
    openDocketLike(this, record->templateName, record->values);
}

void CompletedDocketPreviewPage::openPdf()
{
    const QString pdf = completedPdfPath(m_file);
    // A missing PDF and a platform that cannot open it end in the same message.
    if (!QFileInfo(pdf).isFile() || !context().platform->openUrl(QUrl::fromLocalFile(pdf)))
        SnackBar::show(this, texts().noProgramToOpenFile());
}

} // namespace quillbox
