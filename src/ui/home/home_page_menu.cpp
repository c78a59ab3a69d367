/*
 * Builds the home page: two large buttons, centred vertically, that push the template menu and the
 * dockets menu. A first-use tip overlay appears unless a stored preference marks it as dismissed.
 * closeTip may store that preference, then removes the overlay and returns focus to the first
 * button.
 */
#include "home_page_menu.h"

#include "ui/home/dockets_menu_page.h"
#include "ui/home/template_menu_page.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/palette.h"
#include "ui/shell/platform_services.h"
#include "ui/shell/snack_bar.h"
#include "ui/shell/tip_overlay.h"

namespace quillbox {

HomePageMenu::HomePageMenu(AppContext &context, QWidget *parent)
    : MenuPage(context, parent)
{
    setObjectName(QStringLiteral("homePageMenu"));
    centreVertically();
    addGap(metrics::spacingLarge);
    m_templates =
        addMenuButton(QStringLiteral("templateMenuButton"), metrics::homeMenuButtonHeight,
                      metrics::homeMenuButtonFontPx, [this] {
                          this->context().pages->push(new TemplateMenuPage(this->context()));
                      });
    addGap(metrics::spacingSection);
    m_dockets = addMenuButton(QStringLiteral("docketsMenuButton"), metrics::homeMenuButtonHeight,
                              metrics::homeMenuButtonFontPx, [this] {
                                  this->context().pages->push(new DocketsMenuPage(this->context()));
                              });

    // A missing preference value counts as not dismissed, so the tip shows.
    if (!context.platform->preferences().boolean(tipDismissedKey).value_or(false)) {
        const AppLocalizations texts = this->texts();
        m_tip = new TipOverlay(this,
                               {texts.homeMenuTipTitle(), texts.homeMenuTipBody(),
                                texts.dontShowAgain(), texts.gotIt()},
                               true);
        // The tip reports its closing together with the tick state, and the page decides what to
        // store.
        connect(m_tip, &TipOverlay::closed, this, &HomePageMenu::closeTip);
    }
    retranslate();
}

QString HomePageMenu::title() const
{
    return texts().appTitle();
}

void HomePageMenu::retranslate()
{
    const AppLocalizations texts = this->texts();
    m_templates->setLabel(texts.templateMenu());
    m_dockets->setLabel(texts.docketsMenu());
    // m_tip is a QPointer, so once the tip is gone this check is false and only the buttons get
    // new labels.
    if (m_tip)
        m_tip->setTexts({texts.homeMenuTipTitle(), texts.homeMenuTipBody(), texts.dontShowAgain(),
                         texts.gotIt()});
}

void HomePageMenu::closeTip(bool dontShowAgain)
{
    if (dontShowAgain) {
        const Result<void> stored =
            context().platform->preferences().setBoolean(tipDismissedKey, true);
        // A failed write is reported, but the tip still closes for this session.
        if (!stored)
            SnackBar::show(this, stored.error());
    }
    if (m_tip)
        m_tip->deleteLater();
    // Focus goes back to the first menu button once the overlay is dismissed.
    m_templates->setFocus();
}

} // namespace quillbox
