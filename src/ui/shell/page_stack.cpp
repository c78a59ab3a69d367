/*
 * Keeps pages in a QStackedLayout that shows the last one, and mirrors them in a list of QPointers
 * so a page deleted elsewhere reads as null. Popping removes and hides the page at once but
 * deletes it later.
 */
#include "page_stack.h"

#include "ui/shell/page.h"

#include <QStackedLayout>

namespace quillbox {

PageStack::PageStack(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("pageStack"));
}

void PageStack::push(Page *page)
{
    m_pages.append(page);
    m_layout->addWidget(page);
    m_layout->setCurrentWidget(page);
    page->setFocus();
    emit currentPageChanged(page);
}

bool PageStack::requestPop()
{
    Page *top = currentPage();
    // The bottom page is never popped, and the top page may refuse.
    if (!top || m_pages.size() < 2 || !top->canLeave())
        return false;
    pop();
    return true;
}

void PageStack::pop()
{
    if (m_pages.size() < 2)
        return;
    removeTop();
    m_layout->setCurrentWidget(currentPage());
    emit currentPageChanged(currentPage());
}

void PageStack::popToFirst()
{
    if (m_pages.size() < 2)
        return;
    while (m_pages.size() > 1)
        removeTop();
    m_layout->setCurrentWidget(currentPage());
    emit currentPageChanged(currentPage());
}

void PageStack::resetTo(Page *page)
{
    // Unlike popToFirst, this removes the bottom page too, so the stack holds only the new page.
    while (!m_pages.isEmpty())
        removeTop();
    push(page);
}

Page *PageStack::currentPage() const
{
    return m_pages.isEmpty() ? nullptr : m_pages.last().data();
}

QList<Page *> PageStack::pages() const
{
    QList<Page *> result;
    // Skips entries whose page was already destroyed.
    for (const QPointer<Page> &page : m_pages) {
        if (page)
            result.append(page);
    }
    return result;
}

void PageStack::removeTop()
{
    QPointer<Page> top = m_pages.takeLast();
    if (top) {
        m_layout->removeWidget(top);
        top->hide();
        // Later: the page may still be finishing the slot that popped it.
        top->deleteLater();
    }
}

} // namespace quillbox
