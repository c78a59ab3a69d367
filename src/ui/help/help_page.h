#pragma once

#include "core/help/help_model.h"
#include "ui/shell/page.h"

#include <QHash>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QVariantAnimation;
class QVBoxLayout;

namespace quillbox {

class HelpDrawer;
class HelpIndexRail;

// The built-in help: one topic at a time beside an index of all sections (a rail on wide
// windows, a drawer on narrow ones), a search of titles and texts, the link to the online
// documentation and the way out of help.
class HelpPage : public Page
{
    Q_OBJECT

public:
    // From this page width on the index stands beside the topic instead of in a drawer.
    static constexpr int wideLayoutMinWidth = 900;
    static constexpr int maxColumnWidth = 900;

    // Opens at `initialTopicId`, or at the first topic when it names none.
    HelpPage(AppContext &context, const std::optional<QString> &initialTopicId,
             QWidget *parent = nullptr);

    QString title() const override;
    QList<QAction *> appBarActions() const override;
    void retranslate() override;

    QString selectedTopicId() const { return m_selectedTopicId; }
    // Shows another topic and scrolls back to its top; the shown topic again changes nothing.
    void selectTopic(const QString &topicId, bool closeDrawer = false);
    // What the Help entry of the overflow menu does while help is open.
    void showTopicOrStart(const std::optional<QString> &topicId);

    bool isWideLayout() const { return m_wide; }
    bool closeOverlay() override;
    bool isDrawerOpen() const;
    // Whether the section's group is open in the drawer (the next time it is shown).
    bool isSectionExpanded(const QString &sectionId) const;
    void openDrawer();
    void openSearch();
    void exitHelp();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyLayout();
    void showSelectedTopic();
    void fitColumn();
    void scrollContentToTop();
    void openDocumentationPage();
    void rebuildOpenDrawer();
    QWidget *buildDrawerIndex();

    QList<HelpSection> m_sections;
    QString m_selectedTopicId;
    QHash<QString, bool> m_expandedSections;
    bool m_wide = false;

    QAction *m_searchAction;
    QScrollArea *m_contentScroll;
    QWidget *m_column;
    QVBoxLayout *m_columnLayout;
    QWidget *m_indexButtonRow;
    QPushButton *m_indexButton;
    QLabel *m_topicTitle;
    QWidget *m_subtitleRow;
    QLabel *m_topicSubtitle;
    QWidget *m_topicContent = nullptr;
    QLabel *m_footer;
    QFrame *m_railDivider;
    HelpIndexRail *m_rail;
    HelpDrawer *m_drawer;
    QVariantAnimation *m_scrollToTop;
};

} // namespace quillbox
