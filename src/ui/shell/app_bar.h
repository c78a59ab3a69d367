#pragma once

#include "ui/shell/page.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QToolButton;
class QHBoxLayout;

namespace quillbox {

// The overflow (three-dot) button of a page's title bar: the page's leading items, then
// "Language / Locale", "Help" and "Feedback".
QToolButton *buildAppTopMenu(Page *page, const std::optional<QString> &helpTopicId,
                             const QList<AppTopMenuItem> &leadingItems, QWidget *parent);

// The title bar above the page stack: back arrow, centred title, the page's actions and
// its overflow menu. It follows whichever page is on top.
class AppBar : public QWidget
{
    Q_OBJECT

public:
    explicit AppBar(QWidget *parent = nullptr);

    // Shows `page`'s title, actions and menu; `canGoBack` shows the back arrow.
    void showPage(Page *page, bool canGoBack);
    void refresh();

signals:
    void backRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeTitle();

    QPointer<Page> m_page;
    bool m_canGoBack = false;
    QToolButton *m_back;
    QLabel *m_title;
    QWidget *m_trailing;
    QHBoxLayout *m_trailingLayout;
};

} // namespace quillbox
