#pragma once

#include "core/docket/completed_dockets.h"
#include "ui/shell/page.h"

#include <QImage>

class QLabel;
class QStackedLayout;
class QToolButton;
class QListView;
class QStandardItemModel;

namespace quillbox {

class CompletedListView;

// The submitted docket images: sorted four ways, each viewable, shareable, renamable and
// deletable. Cards are painted by a delegate so thousands of dockets open at once.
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
    void reload();
    const std::vector<CompletedItem> &items() const { return m_items; }

    // The card actions, reachable from the keyboard and tests as well as the buttons.
    void openPreview(const CompletedItem &item);
    void shareFile(const CompletedItem &item);
    void renameFile(const CompletedItem &item);
    void deleteFile(const CompletedItem &item);

private:
    void showItems();
    QString sortLabel(CompletedSort order) const;

    std::vector<CompletedItem> m_items;
    CompletedSort m_order = CompletedSort::newestFirst;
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

    QString m_file;
    QImage m_image;
    QAction *m_printAction;
    QAction *m_openPdfAction;
};

} // namespace quillbox
