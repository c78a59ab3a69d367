#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QStackedLayout;

namespace quillbox {

class Page;

// All pages form one stack: opening a page pushes it, going back pops it. The stack owns
// its pages and deletes a page once it is popped.
class PageStack : public QWidget
{
    Q_OBJECT

public:
    explicit PageStack(QWidget *parent = nullptr);

    void push(Page *page);
    // Asks the top page whether it may be left; returns whether it was popped.
    bool requestPop();
    // Pops without asking (after a page finished its own work).
    void pop();
    void popToFirst();
    // Replaces the whole stack with one page (the start-up gate hands over to the home page).
    void resetTo(Page *page);

    Page *currentPage() const;
    int depth() const { return int(m_pages.size()); }
    QList<Page *> pages() const;

signals:
    void currentPageChanged(quillbox::Page *page);

private:
    void removeTop();

    QStackedLayout *m_layout;
    QList<QPointer<Page>> m_pages;
};

} // namespace quillbox
