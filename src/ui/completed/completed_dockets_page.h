#pragma once

#include "core/docket/completed_index.h"
#include "ui/shell/page.h"

#include <QImage>

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedLayout;
class QToolButton;
class QListView;
class QStandardItemModel;

namespace quillbox {

class CompletedListView;
class CompletedThumbnails;

// The submitted dockets, newest first: sorted four ways, filtered by template, searched by
// name and typed values, each viewable, shareable, renamable and deletable. Cards are painted
// by a delegate so thousands of dockets open at once.
class CompletedDocketsPage : public Page
{
    Q_OBJECT

public:
    explicit CompletedDocketsPage(AppContext &context, QWidget *parent = nullptr);

    QString title() const override;
    std::optional<QString> helpTopicId() const override;
    QList<QAction *> appBarActions() const override;
    void retranslate() override;

    void setSortOrder(CompletedSort order);
    // Lists the folder again on a worker thread (thousands of records are read); the list shows
    // a progress indicator meanwhile.
    void reload();
    // True while a list is on its way.
    bool isLoading() const { return m_pendingLoads > 0; }
    // The dockets shown: those that pass the template filter and the search, in sort order.
    const std::vector<CompletedEntry> &items() const { return m_items; }
    CompletedThumbnails *thumbnails() const { return m_thumbnails; }

    // The card actions, reachable from the keyboard and tests as well as the buttons.
    void openPreview(const CompletedItem &item);
    void shareFile(const CompletedItem &item);
    void renameFile(const CompletedItem &item);
    void deleteFile(const CompletedItem &item);

private:
    void showItems();
    void fillTemplateFilter();
    QString sortLabel(CompletedSort order) const;

    std::vector<CompletedEntry> m_all; // every docket listed, in sort order
    std::vector<CompletedEntry> m_items;
    CompletedSort m_order = CompletedSort::newestFirst;
    int m_loadGeneration = 0;
    int m_pendingLoads = 0;
    QLineEdit *m_search;
    QComboBox *m_templateFilter;
    CompletedThumbnails *m_thumbnails;
    QStackedLayout *m_states;
    QLabel *m_empty;
    CompletedListView *m_list;
    QAction *m_sortAction;
    QAction *m_refreshAction;
};

// One completed docket image, zoomable from 0.2 to 6 times and movable with the mouse. It
// prints the image fitted to the paper, and opens the docket's PDF when one was kept.
class CompletedDocketPreviewPage : public Page
{
    Q_OBJECT

public:
    CompletedDocketPreviewPage(AppContext &context, const QString &file, QWidget *parent = nullptr);
    QString title() const override;
    std::optional<QString> helpTopicId() const override;
    QList<QAction *> appBarActions() const override;
    void retranslate() override;

private:
    void print();
    void openPdf();
    void newDocketLike();

    QString m_file;
    QImage m_image;
    QAction *m_printAction;
    QAction *m_openPdfAction;
    QAction *m_newLikeAction;
};

} // namespace quillbox
