#pragma once

#include "ui/shell/palette.h"

#include "core/docket/completed_index.h"

#include <QAbstractScrollArea>

class QPainter;

#include <functional>
#include <vector>

namespace quillbox {

class CompletedThumbnails;

// The completed dockets as a column of cards, each with a small picture of the page, its
// template, number and time, and View, Share, Rename and Delete. Only the visible cards are
// laid out and painted, so a list of thousands stays instant.
class CompletedListView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class Action { view, share, rename, remove };
    static constexpr int gap = metrics::spacing;

    explicit CompletedListView(QWidget *parent = nullptr);

    void setItems(const std::vector<CompletedEntry> *items);
    // Pictures are asked for the cards shown; none are drawn without.
    void setThumbnails(CompletedThumbnails *thumbnails);
    // `numberShared` follows the number of a docket whose number another docket carries too.
    void setTexts(const QString &savedOnPattern, const QString &submittedOnPattern,
                  const QStringList &actionLabels, const QString &numberShared = {});
    // Where the button of `action` on card `row` is, in viewport coordinates.
    QRect buttonRect(int row, Action action) const;
    // Tall enough for the name and the saved line in the current font (scripts with deep
    // descents need more than Latin) above the buttons.
    int cardHeight() const;
    // The lines under the name of card `row` as drawn: the template, number and shared-number
    // mark, then the time; each fitted to the card's width.
    QStringList cardLines(int row) const;

signals:
    void actionTriggered(int row, quillbox::CompletedListView::Action action);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QFont nameFont() const;
    void paintThumbnail(QPainter &painter, int row, const CompletedEntry &item);
    int nameHeight() const;
    QRect cardRect(int row) const;
    QRect thumbnailRect(int row) const;
    // The card less its picture: where the texts and buttons go.
    QRect contentRect(int row) const;
    int lineHeight() const;
    std::optional<std::pair<int, Action>> hit(const QPoint &position) const;
    void updateScrollRange();

    const std::vector<CompletedEntry> *m_items = nullptr;
    CompletedThumbnails *m_thumbnails = nullptr;
    QString m_savedOnPattern;
    QString m_submittedOnPattern;
    QString m_numberShared;
    QStringList m_actionLabels;
    std::optional<std::pair<int, Action>> m_hover;
    int m_focusRow = 0;
    int m_focusAction = 0;
};

} // namespace quillbox
