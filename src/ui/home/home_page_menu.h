#pragma once

#include "ui/home/menu_page.h"

#include <QPointer>

namespace quillbox {

class TipOverlay;

// The home page: the template menu and the docket menu, with a first-use tip until the
// user ticks "Do not show again".
class HomePageMenu : public MenuPage
{
    Q_OBJECT

public:
    inline static const QString tipDismissedKey = QStringLiteral("home_menu_tip_dismissed");

    explicit HomePageMenu(AppContext &context, QWidget *parent = nullptr);

    QString title() const override;
    void retranslate() override;

private:
    void closeTip(bool dontShowAgain);

    MenuButton *m_templates;
    MenuButton *m_dockets;
    QPointer<TipOverlay> m_tip;
};

} // namespace quillbox
