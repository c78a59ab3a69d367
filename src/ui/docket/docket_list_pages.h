#pragma once

#include "core/docket/drafts.h"
#include "core/result.h"
#include "core/storage/definition_conflicts.h"
#include "ui/shell/page.h"

#include <QHash>
#include <QStringList>

#include <functional>

class QLabel;
class QStackedLayout;
class QVBoxLayout;

namespace quillbox {

struct Question;

// What a list made on a worker thread hands to its page, so that building the cards reads
// nothing from the disk.
struct ListedItems
{
    QStringList names;
    // The items changed on two computers, by name.
    QHash<QString, DefinitionConflict> conflicts;
    // The draft list's templates and saved times, by name; empty for other lists.
    QHash<QString, DraftSummary> drafts;
};

// `names` with the conflicts of those items of `parentDir`. Reads one folder per item: for a
// worker thread.
ListedItems listedWithConflicts(QStringList names, const QString &parentDir);

// A page listing names as cards, with a progress indicator while loading and a text when
// the list is empty. The template picker and the draft list build on it.
class NamedListPage : public Page
{
    Q_OBJECT

public:
    explicit NamedListPage(AppContext &context, QWidget *parent = nullptr);
    // The docket lists open help at filling in; other lists override it.
    std::optional<QString> helpTopicId() const override;
    void retranslate() override { showNames(m_names); }
    // True while a list made on a worker thread is still on its way.
    bool isLoading() const { return m_pendingLoads > 0; }

protected:
    virtual QString emptyText() const = 0;
    virtual QWidget *buildCard(const QString &name) = 0;
    void showNames(const QStringList &names);
    const QStringList &names() const { return m_names; }
    // Loads now and again whenever the page comes back on top: the pages above it may have
    // saved, renamed or deleted what it lists.
    void loadNowAndOnReturn(std::function<void()> load);
    // Runs `list` on a worker thread (it may read every definition in a folder) and shows its
    // names when done; an error goes to `onError` first. A newer load supersedes one still
    // running, whose result is dropped. `list` must own copies of all it uses.
    void loadInBackground(std::function<Result<QStringList>()> list,
                          std::function<void(const QString &)> onError);
    // The same for a list that also says what each card shows besides its name.
    void loadItemsInBackground(std::function<Result<ListedItems>()> list,
                               std::function<void(const QString &)> onError);
    // The draft summaries of the last list loaded in the background.
    const QHash<QString, DraftSummary> &listedDrafts() const { return m_listed.drafts; }
    // Asks `question`; when confirmed, runs `remove` and lists again. A failure is shown under
    // the question's title.
    void confirmAndDelete(const Question &question, const std::function<Result<void>()> &remove);
    // `details` (may be null), with a note and the three ways to end it when the last list
    // loaded in the background found the item NAME of `parentDir` changed on two computers;
    // see resolveDefinitionConflict.
    QWidget *withConflict(QWidget *details, const QString &parentDir, const QString &name,
                          bool definitionNamesFolder);

private:
    std::function<void()> m_load;
    QStringList m_names;
    // The conflicts and draft summaries of the last background list; its names are in m_names.
    ListedItems m_listed;
    int m_loadGeneration = 0;
    int m_pendingLoads = 0;
    bool m_leftTop = false;
    QStackedLayout *m_states;
    QWidget *m_list;
    QVBoxLayout *m_listLayout;
    QLabel *m_empty;
};

// "Choose Template": every saved template, each with "Preview" and "Use".
class CreateNewDocketPage : public NamedListPage
{
    Q_OBJECT

public:
    explicit CreateNewDocketPage(AppContext &context, QWidget *parent = nullptr);
    QString title() const override;

protected:
    QString emptyText() const override;
    QWidget *buildCard(const QString &name) override;

private:
    void loadTemplates();
    void useTemplate(const QString &name);
    // The template as its dockets will look; it prints as a blank form from there.
    void previewTemplate(const QString &name);
};

// "Draft Dockets": every saved draft, newest first, each with its template, when it was saved,
// "Open" and "Delete".
class EditDraftDocketPage : public NamedListPage
{
    Q_OBJECT

public:
    explicit EditDraftDocketPage(AppContext &context, QWidget *parent = nullptr);
    QString title() const override;

protected:
    QString emptyText() const override;
    QWidget *buildCard(const QString &name) override;

private:
    void loadDrafts();
    void openDraft(const QString &name);
    void newDocketLike(const QString &name);
    void deleteDraft(const QString &name);
};

} // namespace quillbox
