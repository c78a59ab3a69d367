#pragma once

#include "ui/shell/page.h"

#include <QPushButton>

#include <functional>

class QVBoxLayout;

namespace quillbox {

// A full-width raised button of a fixed height with its label centred on one line and
// cut with an ellipsis when the window is too narrow.
class MenuButton : public QPushButton
{
    Q_OBJECT

public:
    MenuButton(int height, int fontSize, QWidget *parent = nullptr);
    void setLabel(const QString &label);
    QString label() const { return m_label; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();
    QString m_label;
};

// The layout every menu page shares: a centred column at most 520 wide, padded by 16,
// that scrolls when the window is too small.
class MenuPage : public Page
{
    Q_OBJECT

public:
    explicit MenuPage(AppContext &context, QWidget *parent = nullptr);

protected:
    MenuButton *addMenuButton(const QString &objectName, int height, int fontSize,
                              std::function<void()> onPressed);
    void addGap(int height);
    // Centres the column vertically (the home page does; the menus start at the top).
    void centreVertically();
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_column;
    QVBoxLayout *m_columnLayout;
    QVBoxLayout *m_outerLayout;
};

} // namespace quillbox
