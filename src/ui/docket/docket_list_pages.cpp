/*
 * Lists names as cards on a page that switches among a loading indicator, a text for an empty list
 * and a scrolling column of cards. NamedListPage holds the shared flow: a subclass lists its
 * names, either directly or through a function run on a worker thread. When a background list
 * finishes and is still the newest, its names go to showNames, which rebuilds every card through
 * the subclass's buildCard. CreateNewDocketPage lists templates once, when it is built.
 * EditDraftDocketPage lists drafts, with their conflicts and summaries, in the background each
 * time it comes back on top. Deletes go through confirmAndDelete, which lists again afterwards.
 */
#include "docket_list_pages.h"

#include "core/docket/completed_dockets.h"
#include "core/docket/docket_model.h"
#include "core/docket/drafts.h"
#include "ui/docket/docket_like.h"
#include "ui/docket/docket_preview_page.h"
#include "ui/docket/fill_docket_page.h"
#include "ui/shell/background_work.h"
#include "ui/shell/cards.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/palette.h"
#include "ui/shell/snack_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <utility>

namespace quillbox {

NamedListPage::NamedListPage(AppContext &context, QWidget *parent)
    : Page(context, parent)
    , m_states(new QStackedLayout)
    , m_list(new QWidget)
    , m_listLayout(new QVBoxLayout(m_list))
    , m_empty(new QLabel)
{
    m_empty->setObjectName(QStringLiteral("emptyLabel"));
    m_empty->setAlignment(Qt::AlignCenter);

    m_listLayout->setContentsMargins(metrics::pageMargins);
    m_listLayout->setSpacing(metrics::spacing);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_list);

    // The order of these three widgets fixes the indices showNames switches between: 0 is the
    // loading indicator, shown first as the stack's first widget; 1 is the empty text; 2 is the
    // scrolling list.
    m_states->addWidget(makeLoadingIndicator());
    m_states->addWidget(m_empty);
    m_states->addWidget(scroll);
    setLayout(m_states);
}

std::optional<QString> NamedListPage::helpTopicId() const
{
    return QStringLiteral("dockets.filling_inputs");
}

void NamedListPage::showNames(const QStringList &names)
{
    m_names = names;
    // The empty text is set on every call, so retranslate, which calls this with the kept names,
    // also updates its language.
    m_empty->setText(emptyText());
    // Takes out every card and the stretch left by the previous call; the stretch item has no
    // widget, so its delete is of a null pointer and does nothing.
    while (QLayoutItem *item = m_listLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString &name : names)
        m_listLayout->addWidget(buildCard(name));
    // The stretch after the cards keeps them packed at the top when they do not fill the scroll
    // area.
    m_listLayout->addStretch(1);
    // For example, no names shows the empty text at index 1, and three names show three cards at
    // index 2.
    m_states->setCurrentIndex(names.isEmpty() ? 1 : 2);
}

CreateNewDocketPage::CreateNewDocketPage(AppContext &context, QWidget *parent)
    : NamedListPage(context, parent)
{
    setObjectName(QStringLiteral("createNewDocketPage"));
    // Listed once, synchronously, on the interface thread; unlike the draft list this page does
    // not list again when it comes back on top.
    loadTemplates();
}

QString CreateNewDocketPage::title() const
{
    return texts().chooseTemplate();
}

QString CreateNewDocketPage::emptyText() const
{
    return texts().noTemplatesAvailable();
}

void CreateNewDocketPage::loadTemplates()
{
    const Result<QStringList> names = listNamedFolders(context().storage.formTemplatesDir);
    // On a listing error the message is shown and an empty list is passed on, so the page shows
    // its empty text.
    if (!names)
        SnackBar::show(this, texts().chooseTemplate() + QStringLiteral(": ") + names.error());
    showNames(names ? *names : QStringList());
}

QWidget *CreateNewDocketPage::buildCard(const QString &name)
{
    QFrame *card = makeCard(QStringLiteral("card_") + name);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(metrics::listRowMargins);
    row->addWidget(makeNameLabel(name), 1);
    auto *preview = new QPushButton(texts().preview());
    preview->setObjectName(QStringLiteral("previewButton"));
    preview->setFlat(true);
    // The name is captured by value, so each card's buttons act on their own template; with `this`
    // as context the connection ends when the page is destroyed.
    connect(preview, &QPushButton::clicked, this, [this, name] { previewTemplate(name); });
    row->addWidget(preview);
    auto *use = new QPushButton(texts().use());
    use->setObjectName(QStringLiteral("useButton"));
    use->setProperty("role", "primary");
    connect(use, &QPushButton::clicked, this, [this, name] { useTemplate(name); });
    row->addWidget(use);
    return card;
}

void CreateNewDocketPage::useTemplate(const QString &name)
{
    // The template is read again when clicked, not taken from the listing, so a change or deletion
    // since the list was built is seen here, and a failed read keeps the user on this page.
    Result<FormModel2> templ = readNamedFolderModel(context().storage.formTemplatesDir, name);
    if (!templ) {
        SnackBar::show(this, QStringLiteral("Error opening template: ") + templ.error());
        return;
    }
    FormModel2 docket = createDraftFromTemplate(*templ);
    // The last argument is the draft name: a docket made from a template has none yet.
    context().pages->push(new FillDocketPage(context(), FillDocketMode::newFromTemplate, name,
                                             std::move(docket), std::nullopt));
}

void CreateNewDocketPage::previewTemplate(const QString &name)
{
    const Result<FormModel2> templ = readNamedFolderModel(context().storage.formTemplatesDir, name);
    if (!templ) {
        SnackBar::show(this, QStringLiteral("Error opening template: ") + templ.error());
        return;
    }
    context().pages->push(new FormPreviewPage(context(), *templ));
}

void NamedListPage::loadNowAndOnReturn(std::function<void()> load)
{
    m_load = std::move(load);
    // The first load runs at once; the connection below handles only later returns.
    m_load();
    // Only a return reloads: the push that first shows the page also reports it as current,
    // and listing twice would read every definition twice.
    connect(context().pages, &PageStack::currentPageChanged, this, [this](Page *page) {
        // m_leftTop records whether another page was on top at the previous change. For example,
        // the push of this page gives page == this with m_leftTop false, so no reload. A fill page
        // pushed above sets it true, and popping back to this page reloads and sets it false
        // again.
        if (page == this && m_leftTop)
            m_load();
        m_leftTop = page != this;
    });
}

void NamedListPage::confirmAndDelete(const Question &question,
                                     const std::function<Result<void>()> &remove)
{
    // The question runs a modal loop during which the page may be destroyed; the guard is then
    // null and nothing below runs.
    QPointer<NamedListPage> guard(this);
    if (!askQuestion(this, question) || !guard)
        return;
    if (const Result<void> deleted = remove(); !deleted)
        SnackBar::show(this, question.title + QStringLiteral(": ") + deleted.error());
    // Also after a failure: part of it may be gone.
    if (m_load)
        m_load();
}

void NamedListPage::loadInBackground(std::function<Result<QStringList>()> list,
                                     std::function<void(const QString &)> onError)
{
    // Wraps a names-only list into ListedItems with no conflicts or drafts, so both kinds of load
    // share the generation and pending-count handling below.
    loadItemsInBackground(
        [list = std::move(list)]() -> Result<ListedItems> {
            Result<QStringList> names = list();
            if (!names)
                return fail(names.error());
            return ListedItems{std::move(names).value(), {}, {}};
        },
        std::move(onError));
}

void NamedListPage::loadItemsInBackground(std::function<Result<ListedItems>()> list,
                                          std::function<void(const QString &)> onError)
{
    // Each call takes a new generation number, and only the watcher whose number still equals
    // m_loadGeneration shows its result. For example, with loads 1 and 2 started, load 1 finishing
    // first is dropped, since 1 != 2.
    const int generation = ++m_loadGeneration;
    ++m_pendingLoads;
    // Parented to the page, so the watcher goes with the page; deleteLater frees it once its
    // result has been handled.
    auto *watcher = new QFutureWatcher<Result<ListedItems>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, generation, onError = std::move(onError)] {
                watcher->deleteLater();
                // Counted down before the generation check, so a dropped load also stops counting
                // as pending. With loads 1 and 2 running, isLoading stays true until load 2 ends.
                --m_pendingLoads;
                if (generation != m_loadGeneration)
                    return;
                Result<ListedItems> items = watcher->future().takeResult();
                // On an error, onError runs first and a default ListedItems follows, so the page
                // shows its empty text and keeps no old conflicts or drafts.
                if (!items)
                    onError(items.error());
                m_listed = items ? std::move(items).value() : ListedItems();
                // The page keeps the names once, as every list shows them.
                showNames(std::exchange(m_listed.names, {}));
            });
    // The list function runs on the pool returned by backgroundWorkPool, away from the page; only
    // the finished handler, queued to the page's thread, touches page members.
    watcher->setFuture(QtConcurrent::run(backgroundWorkPool(), std::move(list)));
}

ListedItems listedWithConflicts(QStringList names, const QString &parentDir)
{
    ListedItems items{std::move(names), {}, {}};
    // std::as_const keeps the range-for from detaching the implicitly shared list. Only names for
    // which definitionConflict returns a value get an entry.
    for (const QString &name : std::as_const(items.names)) {
        if (std::optional<DefinitionConflict> conflict = definitionConflict(parentDir, name))
            items.conflicts.insert(name, std::move(*conflict));
    }
    return items;
}

EditDraftDocketPage::EditDraftDocketPage(AppContext &context, QWidget *parent)
    : NamedListPage(context, parent)
{
    setObjectName(QStringLiteral("editDraftDocketPage"));
    // The lambda only forwards to loadDrafts, so each reload starts a new background load with a
    // new generation.
    loadNowAndOnReturn([this] { loadDrafts(); });
}

QString EditDraftDocketPage::title() const
{
    return texts().draftDocketsTitle();
}

QString EditDraftDocketPage::emptyText() const
{
    return texts().noDraftDocketsAvailable();
}

void EditDraftDocketPage::loadDrafts()
{
    // Each draft's definition and folder are read: not on the interface thread.
    loadItemsInBackground(
        [folder = context().storage.usedFormsDir]() -> Result<ListedItems> {
            std::vector<DraftSummary> drafts;
            QB_TRY_ASSIGN(drafts, listDraftSummaries(folder));
            // The names keep the order of the summaries, and the cards follow that order.
            QStringList names;
            for (const DraftSummary &draft : drafts)
                names.append(draft.name);
            ListedItems items = listedWithConflicts(std::move(names), folder);
            for (const DraftSummary &draft : drafts)
                items.drafts.insert(draft.name, draft);
            return items;
        },
        [this](const QString &error) {
            SnackBar::show(this, texts().draftDocketsTitle() + QStringLiteral(": ") + error);
        });
}

QWidget *EditDraftDocketPage::buildCard(const QString &name)
{
    QLabel *label = nullptr;
    // A name with no summary in the last background list gets no details label, and withConflict
    // receives null.
    if (const auto draft = listedDrafts().constFind(name); draft != listedDrafts().constEnd()) {
        // The time keeps its own order inside right-to-left text.
        QString details =
            texts().savedOn(QChar(0x2066) + formatSavedTime(draft->saved) + QChar(0x2069));
        // With a template name the details read the template name, a middle dot, then the saved
        // text; with an empty template name, only the saved text.
        if (!draft->templateName.isEmpty())
            details = QChar(0x2068) + draft->templateName + QChar(0x2069) + QStringLiteral(" · ") +
                      details;
        label = new QLabel(details);
        label->setObjectName(QStringLiteral("draftDetails"));
        label->setStyleSheet(
            QStringLiteral("color: %1;").arg(palette::css(palette::secondaryText)));
    }
    return makeListCard(
        name, withConflict(label, context().storage.usedFormsDir, name, false),
        {{texts().open(), QStringLiteral("openButton"), [this, name] { openDraft(name); }},
         {texts().newDocketLikeThis(), QStringLiteral("newLikeThisButton"),
          [this, name] { newDocketLike(name); }},
         {texts().deleteAction(), QStringLiteral("deleteButton"),
          [this, name] { deleteDraft(name); }, true}});
}

void EditDraftDocketPage::openDraft(const QString &name)
{
    Result<FormModel2> draft = readNamedFolderModel(context().storage.usedFormsDir, name);
    if (!draft) {
        SnackBar::show(this, QStringLiteral("Error opening draft: ") + draft.error());
        return;
    }
    // The draft's own name is passed both as the display name and as the draft name, so the fill
    // page edits this draft rather than starting a new docket.
    applyDateTimeDefaults(*draft);
    context().pages->push(new FillDocketPage(context(), FillDocketMode::editDraft, name,
                                             std::move(draft).value(), name));
}

void EditDraftDocketPage::newDocketLike(const QString &name)
{
    const Result<FormModel2> draft = readNamedFolderModel(context().storage.usedFormsDir, name);
    if (!draft) {
        SnackBar::show(this, QStringLiteral("Error opening draft: ") + draft.error());
        return;
    }
    // The new docket is opened from the template the draft names, an empty name when it has none,
    // carrying the values recorded from the draft at the current UTC time; it is not linked to
    // this draft.
    openDocketLike(this, draft->name.value_or(QString()),
                   recordOfDocket(*draft, QDateTime::currentDateTimeUtc()).values);
}

void EditDraftDocketPage::deleteDraft(const QString &name)
{
    const AppLocalizations texts = this->texts();
    confirmAndDelete(
        {texts.deleteDraftDocketTitle(), texts.deleteDraftDocketMessage(name), texts.cancel(),
         texts.deleteAction(), true},
        [this, name] { return deleteFilesThenFolder(draftFolderPath(context().storage, name)); });
}

} // namespace quillbox
