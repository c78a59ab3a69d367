#pragma once

#include "ui/shell/palette.h"

#include "core/docket/completed_dockets.h"

#include <QAbstractScrollArea>

#include <functional>
#include <vector>

namespace quillbox {

// The completed dockets as a column of cards, each with View, Share, Rename and Delete.
// Only the visible cards are laid out and painted, so a list of thousands stays instant.
class CompletedListView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class Action { view, share, rename, remove };
    static constexpr int gap = metrics::spacing;

    explicit CompletedListView(QWidget *parent = nullptr);

    void setItems(const std::vector<CompletedItem> *items);
    void setTexts(const QString &savedOnPattern, const QStringList &actionLabels);
    // Where the button of `action` on card `row` is, in viewport coordinates.
    QRect buttonRect(int row, Action action) const;
    // Tall enough for the name and the saved line in the current font (scripts with deep
    // descents need more than Latin) above the buttons.
    int cardHeight() const;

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
    int nameHeight() const;
    QRect cardRect(int row) const;
    std::optional<std::pair<int, Action>> hit(const QPoint &position) const;
    void updateScrollRange();

    const std::vector<CompletedItem> *m_items = nullptr;
    QString m_savedOnPattern;
    QStringList m_actionLabels;
    std::optional<std::pair<int, Action>> m_hover;
    int m_focusRow = 0;
    int m_focusAction = 0;
};

} // namespace quillbox
