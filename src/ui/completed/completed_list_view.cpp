/*
 * Shows the completed dockets as fixed-height cards in a scroll area, with no child widgets: every
 * card, thumbnail, text and button rectangle is computed from its row index and the scroll bar's
 * value. setItems keeps only a pointer to a vector owned elsewhere. The scroll range is recomputed
 * only in setItems, on resize and on font change, so a changed vector needs setItems again.
 * paintEvent draws just the rows that meet the viewport, and hit maps a point back to a row and
 * button. Mouse clicks and Return, Enter or Space on the keyboard focus both end in
 * actionTriggered.
 */
#include "completed_list_view.h"

#include "ui/completed/completed_thumbnails.h"
#include "ui/shell/palette.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

namespace quillbox {
namespace {

constexpr int sideMargin = metrics::pageMargin;
constexpr int maxCardWidth = metrics::contentMaxWidth;
constexpr int buttonHeight = metrics::touchTarget;
// Vertical offset of the name inside a card; it is also part of the card height sum in cardHeight.
constexpr int textTop = 10;
// Padding between the card edge and the thumbnail, on its sides and above and below it.
constexpr int cardInset = 10;
// Narrower than the cached thumbnails, which paintThumbnail scales down keeping their aspect
// ratio.
constexpr int thumbnailWidth = 72;

// Keeps a time such as "2025-01-31 14:05:09.000" in its own order inside right-to-left text.
QString isolatedLeftToRight(const QString &text)
{
    // U+2066 and U+2069 are the Unicode left-to-right isolate and pop-directional-isolate marks.
    return QChar(0x2066) + text + QChar(0x2069);
}

} // namespace

CompletedListView::CompletedListView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("completedList"));
    setFrameShape(QFrame::NoFrame);
    // Tracking on the viewport as well, so mouseMoveEvent fires without a button held and hover
    // highlighting works.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(24);
}

void CompletedListView::setItems(const std::vector<CompletedEntry> *items)
{
    // Only the pointer is stored, so the vector must outlive the view. Focus returns to the first
    // card and the list scrolls to the top.
    m_items = items;
    m_focusRow = 0;
    verticalScrollBar()->setValue(0);
    updateScrollRange();
    viewport()->update();
}

void CompletedListView::setThumbnails(CompletedThumbnails *thumbnails)
{
    m_thumbnails = thumbnails;
    // Each finished thumbnail repaints the viewport, and the repaint asks the cache again and now
    // gets the image.
    connect(thumbnails, &CompletedThumbnails::ready, viewport(), qOverload<>(&QWidget::update));
}

void CompletedListView::setTexts(const QString &savedOnPattern, const QString &submittedOnPattern,
                                 const QStringList &actionLabels, const QString &numberShared)
{
    m_savedOnPattern = savedOnPattern;
    m_submittedOnPattern = submittedOnPattern;
    m_numberShared = numberShared;
    m_actionLabels = actionLabels;
    viewport()->update();
}

QFont CompletedListView::nameFont() const
{
    QFont name = font();
    name.setPixelSize(metrics::nameFontPx);
    name.setWeight(QFont::DemiBold);
    return name;
}

int CompletedListView::nameHeight() const
{
    // At least 22 px, so tiny fonts keep the card layout steady.
    return std::max(22, QFontMetrics(nameFont()).height());
}

int CompletedListView::lineHeight() const
{
    return std::max(18, fontMetrics().height());
}

int CompletedListView::cardHeight() const
{
    // Without the buttons the parts add up to 10 + 22 + 4 + 2×18 + 2 + 8 + 12 = 94 at the floor
    // heights. The 132 floor therefore wins while buttonHeight is below 38.
    return std::max(132, textTop + nameHeight() + 4 + 2 * lineHeight() + 2 + 8 + buttonHeight + 12);
}

void CompletedListView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // cardHeight depends on the font, so the total content height changes with it.
    if (event->type() == QEvent::FontChange)
        updateScrollRange();
}

QRect CompletedListView::cardRect(int row) const
{
    // Cards are centred and never wider than maxCardWidth. Row r starts at sideMargin + r ×
    // (cardHeight + gap), less the scroll value, so rows past the visible ones get off-screen
    // rectangles.
    const int width = std::min(maxCardWidth, viewport()->width() - 2 * sideMargin);
    const int left = (viewport()->width() - width) / 2;
    const int top = sideMargin + row * (cardHeight() + gap) - verticalScrollBar()->value();
    return QRect(left, top, width, cardHeight());
}

QRect CompletedListView::thumbnailRect(int row) const
{
    const QRect card = cardRect(row);
    // Mirrored in right-to-left layouts. The +1 is needed because QRect::right() is left + width −
    // 1.
    const int left = layoutDirection() == Qt::RightToLeft
                         ? card.right() - cardInset - thumbnailWidth + 1
                         : card.left() + cardInset;
    return QRect(left, card.top() + cardInset, thumbnailWidth, card.height() - 2 * cardInset);
}

QRect CompletedListView::contentRect(int row) const
{
    // 10 + 72 + 12 = 94 px are reserved on the thumbnail side, and 14 px on the other side.
    const int start = cardInset + thumbnailWidth + 12;
    const QRect card = cardRect(row);
    return layoutDirection() == Qt::RightToLeft ? card.adjusted(14, 0, -start, 0)
                                                : card.adjusted(start, 0, -14, 0);
}

QRect CompletedListView::buttonRect(int row, Action action) const
{
    const QRect card = contentRect(row);
    const int spacing = metrics::spacing;
    // Four equal buttons share the width left after three spacings. With a width of 400 and a
    // spacing of 8, each is (400 − 24) / 4 = 94, and the rename button (index 2) starts at left +
    // 204 in a left-to-right layout.
    const int width = (card.width() - 3 * spacing) / 4;
    const int index = int(action);
    const int x = layoutDirection() == Qt::RightToLeft
                      ? card.right() - (index + 1) * width - index * spacing + 1
                      : card.left() + index * (width + spacing);
    // Buttons sit 12 px above the card's bottom edge, because contentRect keeps the card's full
    // height.
    return QRect(x, card.bottom() - 12 - buttonHeight + 1, width, buttonHeight);
}

void CompletedListView::updateScrollRange()
{
    const int count = m_items ? int(m_items->size()) : 0;
    // Margins above and below, every card, and the gaps between cards, with no gap when the list
    // is empty or has one card.
    const int total = 2 * sideMargin + count * cardHeight() + std::max(0, count - 1) * gap;
    verticalScrollBar()->setPageStep(viewport()->height());
    // The maximum is zero when everything fits, so the list cannot scroll.
    verticalScrollBar()->setRange(0, std::max(0, total - viewport()->height()));
}

void CompletedListView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

std::optional<std::pair<int, CompletedListView::Action>>
CompletedListView::hit(const QPoint &position) const
{
    if (!m_items)
        return std::nullopt;
    // A point above the first card gives a small negative numerator, which truncates to row 0.
    // Such points, and points in gaps, fall through because only button rectangles count as hits.
    const int row =
        (position.y() + verticalScrollBar()->value() - sideMargin) / (cardHeight() + gap);
    if (row < 0 || row >= int(m_items->size()))
        return std::nullopt;
    for (Action action : {Action::view, Action::share, Action::rename, Action::remove}) {
        if (buttonRect(row, action).contains(position))
            return std::pair{row, action};
    }
    return std::nullopt;
}

QStringList CompletedListView::cardLines(int row) const
{
    if (!m_items || row < 0 || row >= int(m_items->size()))
        return {};
    const CompletedEntry &item = (*m_items)[std::size_t(row)];
    const int width = contentRect(row).width();
    const QFontMetrics metrics = fontMetrics();
    // U+2068 is the first-strong isolate mark, so the number takes its direction from its own
    // characters.
    const auto isolated = [](const QString &text) { return QChar(0x2068) + text + QChar(0x2069); };
    // The template and number when the record says them, then when it was submitted (or
    // saved, for a docket without a record).
    QStringList lines;
    if (!item.templateName.isEmpty()) {
        QString tail;
        if (!item.number.isEmpty())
            tail += QStringLiteral(" · ") + isolated(item.number);
        // Two computers numbered offline from one counter: both dockets say so.
        if (item.numberShared && !m_numberShared.isEmpty())
            tail += QStringLiteral(" · ⚠ ") + m_numberShared;
        // The template's name gives way first: the number and the mark tell dockets apart.
        const int room = width - metrics.horizontalAdvance(tail);
        // The template name needs room for at least "MMM…". Otherwise it is dropped, and mid(3)
        // strips the leading " · " from the tail. With an empty tail the name gets the whole
        // width.
        if (tail.isEmpty() || room >= metrics.horizontalAdvance(QStringLiteral("MMM…")))
            lines.append(isolated(metrics.elidedText(item.templateName, Qt::ElideRight, room)) +
                         tail);
        else
            lines.append(metrics.elidedText(tail.mid(3), Qt::ElideRight, width));
    }
    // The submitted pattern is used when a submission time is known, and the saved pattern
    // otherwise. %1 is replaced by the time, held left-to-right.
    lines.append(metrics.elidedText(
        QString(item.submitted.isValid() ? m_submittedOnPattern : m_savedOnPattern)
            .replace(QStringLiteral("%1"), isolatedLeftToRight(formatSavedTime(item.when()))),
        Qt::ElideRight, width));
    return lines;
}

void CompletedListView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().window());
    if (!m_items || m_items->empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const int scroll = verticalScrollBar()->value();
    // First and last rows that can meet the viewport. The +1 covers a partly visible card at the
    // bottom, and the clamp keeps last inside the vector.
    const int first = std::max(0, (scroll - sideMargin) / (cardHeight() + gap));
    const int last = std::min(int(m_items->size()) - 1,
                              (scroll + viewport()->height()) / (cardHeight() + gap) + 1);
    const QFont nameFont = this->nameFont();
    QFont buttonFont = font();
    buttonFont.setPixelSize(metrics::smallFontPx);
    buttonFont.setWeight(QFont::DemiBold);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Absolute: the painter takes the viewport's direction and would mirror it back.
    const Qt::Alignment textAlign =
        Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;

    for (int row = first; row <= last; ++row) {
        const CompletedEntry &item = (*m_items)[std::size_t(row)];
        const QRect card = cardRect(row);
        QPainterPath outline;
        outline.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), metrics::cardRadius,
                               metrics::cardRadius);
        painter.fillPath(outline, palette::surface);
        painter.setPen(palette::cardBorder);
        painter.drawPath(outline);

        paintThumbnail(painter, row, item);
        const QRect text = contentRect(row).adjusted(0, textTop, 0, 0);
        painter.setFont(nameFont);
        painter.setPen(palette::text);
        const QRect nameRect(text.left(), text.top(), text.width(), nameHeight());
        painter.drawText(
            nameRect, textAlign,
            // Isolated: a name keeps its own direction inside text of the other direction.
            QChar(0x2068) +
                QFontMetrics(nameFont).elidedText(item.name, Qt::ElideRight, nameRect.width()) +
                QChar(0x2069));
        painter.setFont(font());
        painter.setPen(palette::secondaryText);
        int top = nameRect.bottom() + 4;
        for (const QString &line : cardLines(row)) {
            const QRect lineRect(text.left(), top, text.width(), lineHeight());
            painter.drawText(lineRect, textAlign, line);
            top += lineHeight() + 2;
        }

        for (Action action : {Action::view, Action::share, Action::rename, Action::remove}) {
            const QRect button = buttonRect(row, action);
            const bool hovered = m_hover && m_hover->first == row && m_hover->second == action;
            // The focus ring is drawn only while the widget has keyboard focus.
            const bool focused = hasFocus() && m_focusRow == row && m_focusAction == int(action);
            QPainterPath shape;
            shape.addRoundedRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5),
                                 metrics::buttonRadius, metrics::buttonRadius);
            if (hovered)
                painter.fillPath(shape, palette::selection);
            painter.setPen(
                QPen(focused ? palette::primary : palette::chipOutline, focused ? 2 : 1));
            painter.drawPath(shape);
            const QColor colour =
                action == Action::remove ? palette::destructive : palette::primary;
            painter.setPen(colour);
            // The label shrinks to fit its button.
            QFont labelFont = buttonFont;
            const QString label = m_actionLabels.value(int(action));
            // Shrinks one pixel at a time until the label fits with 4 px on each side, but never
            // below 7 px. Past that the label is clipped.
            while (QFontMetrics(labelFont).horizontalAdvance(label) > button.width() - 8 &&
                   labelFont.pixelSize() > 7)
                labelFont.setPixelSize(labelFont.pixelSize() - 1);
            painter.setFont(labelFont);
            painter.drawText(button, Qt::AlignCenter, label);
        }
    }
}

void CompletedListView::paintThumbnail(QPainter &painter, int row, const CompletedEntry &item)
{
    const QRect box = thumbnailRect(row);
    // Asking may start background work. A null image means it is not ready yet or could not be
    // made.
    const QImage image = m_thumbnails ? m_thumbnails->thumbnail(item) : QImage();
    if (image.isNull()) {
        // Until the picture is made: a blank sheet of the page's usual shape.
        const int height = std::min(box.height(), box.width() * 4 / 3);
        const QRect sheet(box.left(), box.top() + (box.height() - height) / 2, box.width(), height);
        painter.fillRect(sheet, palette::window);
        painter.setPen(palette::cardBorder);
        painter.drawRect(sheet.adjusted(0, 0, -1, -1));
        return;
    }
    // Fits inside the box without distortion, then is centred in it.
    const QSize size = image.size().scaled(box.size(), Qt::KeepAspectRatio);
    const QRect target(box.left() + (box.width() - size.width()) / 2,
                       box.top() + (box.height() - size.height()) / 2, size.width(), size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.setPen(palette::cardBorder);
    painter.drawRect(target.adjusted(0, 0, -1, -1));
}

void CompletedListView::mouseMoveEvent(QMouseEvent *event)
{
    const auto over = hit(event->position().toPoint());
    // The optionals are compared so that the viewport is repainted and the cursor changed only
    // when the hovered button changes.
    if (over != m_hover) {
        m_hover = over;
        viewport()->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
        viewport()->update();
    }
}

void CompletedListView::leaveEvent(QEvent *event)
{
    m_hover.reset();
    viewport()->update();
    QAbstractScrollArea::leaveEvent(event);
}

void CompletedListView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A click also moves the keyboard focus to that button, so the arrow keys carry on from there.
    if (const auto target = hit(event->position().toPoint())) {
        m_focusRow = target->first;
        m_focusAction = int(target->second);
        emit actionTriggered(target->first, target->second);
    }
}

void CompletedListView::keyPressEvent(QKeyEvent *event)
{
    const int count = m_items ? int(m_items->size()) : 0;
    // With no cards, every key goes to the scroll area's default handling.
    if (count == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Down:
        m_focusRow = std::min(count - 1, m_focusRow + 1);
        break;
    case Qt::Key_Up:
        m_focusRow = std::max(0, m_focusRow - 1);
        break;
    case Qt::Key_Right:
        // 3 is the index of the last action, remove.
        m_focusAction = std::min(3, m_focusAction + 1);
        break;
    case Qt::Key_Left:
        m_focusAction = std::max(0, m_focusAction - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit actionTriggered(m_focusRow, Action(m_focusAction));
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Keep the focused card in view.
    const QRect card = cardRect(m_focusRow);
    // A card above the viewport is scrolled to sideMargin below the top. A card below it ends
    // sideMargin above the bottom.
    if (card.top() < 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + card.top() - sideMargin);
    else if (card.bottom() > viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + card.bottom() -
                                      viewport()->height() + sideMargin);
    viewport()->update();
}

} // namespace quillbox
