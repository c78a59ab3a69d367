#pragma once

#include "core/help/help_model.h"
#include "ui/shell/palette.h"

#include <QAbstractButton>
#include <QHash>
#include <QMargins>
#include <QScrollArea>

#include <optional>

class QLabel;

namespace quillbox {

// One entry of the help index: a topic, a drawer group's header or the exit entry. The
// text wraps; the selected entry is filled and bold.
class HelpIndexButton : public QAbstractButton
{
    Q_OBJECT

public:
    HelpIndexButton(int weight, const QMargins &padding, QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // A group header shows a chevron at its end: down while collapsed, up while expanded.
    void setChevron(std::optional<bool> expanded);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont textFont() const;
    int textWidth(int width) const;

    int m_weight;
    QMargins m_padding;
    bool m_selected = false;
    std::optional<bool> m_chevron;
};

// The index beside the topic on wide windows: every section with its topics and the exit
// entry, 320 pixels wide, scrolling when taller than the window.
class HelpIndexRail : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int railWidth = metrics::help::railWidth;

    HelpIndexRail(const QList<HelpSection> &sections, QWidget *parent = nullptr);

    void refresh(const AppLocalizations &texts, const QString &selectedTopicId);

signals:
    void topicChosen(const QString &topicId);
    void exitChosen();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Scrolls the selected entry into view once the rail has its layout.
    void revealSelected();

    QList<HelpSection> m_sections;
    QString m_selectedTopicId;
    QLabel *m_heading;
    QHash<QString, QLabel *> m_sectionTitles;
    QHash<QString, HelpIndexButton *> m_topics;
    HelpIndexButton *m_exit = nullptr;
};

// The index inside the drawer of narrow windows: a header, then one collapsible group per
// section. It is built afresh each time the drawer opens, from the remembered group states.
class HelpIndexDrawerList : public QWidget
{
    Q_OBJECT

public:
    HelpIndexDrawerList(const QList<HelpSection> &sections, const AppLocalizations &texts,
                        const QString &selectedTopicId, const QHash<QString, bool> &expanded,
                        QWidget *parent = nullptr);

signals:
    void topicChosen(const QString &topicId);
    void exitChosen();
    void sectionToggled(const QString &sectionId, bool expanded);
};

} // namespace quillbox
