/*
 * Installs the application-wide look: the Fusion style, a QPalette built from the palette colours,
 * and one style sheet whose {name} placeholders are filled from palette and metrics values.
 * styleSheet builds the sheet text and substitutes each placeholder in turn; applyTheme sets
 * style, palette and sheet on the application. Widgets pick up rules through their object names
 * (#appBar, #tipCard) and the dynamic properties role and flat, so those names must match what the
 * widgets set.
 */
#include "theme.h"

#include "palette.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include <utility>

namespace quillbox {

namespace {

// The application's style sheet; {name} stands for the palette colour (or metric) of that
// name. Rules of widgets on the home page live here rather than in a sheet of the widget's
// own: each widget sheet is parsed and polished anew at start-up.
QString styleSheet()
{
    // The rule braces are left alone because replacement matches only whole tokens such as
    // {primary}, never a brace followed by a space; a {name} missing from the table below stays in
    // the sheet verbatim.
    QString sheet = QStringLiteral(R"(
#appBar { background: {primary}; }
#appBar QLabel#appBarTitle { color: {onPrimary}; font-size: 20px; font-weight: 500; }
#appBar QToolButton { color: {onPrimary}; border: none; border-radius: 20px; padding: 8px;
                      font-size: 18px; min-width: 24px; min-height: 24px; }
#appBar QToolButton { qproperty-iconSize: 24px 24px; }
#appBar QToolButton:hover { background: {onPrimaryHover}; }
#appBar QToolButton:pressed { background: {onPrimaryPressed}; }
#appBar QToolButton::menu-indicator { image: none; width: 0; }
#appBar QToolButton#appTopMenuButton { font-size: 24px; font-weight: 700; }
#appBar QToolButton#sortActionButton { font-size: 12px; border-radius: 6px; }
QPushButton[role="primary"] { background: {primary}; color: {onPrimary}; border: none;
                              border-radius: 6px; padding: 8px 18px; font-weight: 600; }
QPushButton[role="primary"]:hover { background: {primaryHover}; }
QPushButton[role="primary"]:pressed { background: {primaryPressed}; }
QPushButton[role="primary"]:disabled { background: {primaryDisabled}; }
QPushButton[role="destructive"] { background: {destructive}; color: {onPrimary}; border: none;
                                  border-radius: 6px; padding: 8px 18px; font-weight: 600; }
QPushButton[role="destructive"]:hover { background: {destructiveHover}; }
QPushButton[flat="true"] { color: {primary}; border: none; padding: 8px 14px; font-weight: 600; }
QPushButton[flat="true"]:hover { background: {primaryHoverLayer}; border-radius: 6px; }
QPushButton.MenuButton { background: {surface}; color: {menuButtonText}; border: 1px solid {menuButtonBorder};
                         border-radius: 12px; font-weight: 600; }
QPushButton.MenuButton:hover { background: {menuButtonHover}; border-color: {menuButtonHoverBorder}; }
QPushButton.MenuButton:pressed { background: {menuButtonPressed}; }
QPushButton.MenuButton:focus { border: 2px solid {primary}; }
QPushButton.MenuButton:disabled { color: {menuButtonDisabledText}; background: {menuButtonDisabled}; border-color: {menuButtonDisabledBorder}; }
QMenu { background: {surface}; border: 1px solid {menuButtonBorder}; padding: 6px 0; }
QMenu::item { padding: 14px 32px 14px 20px; }
QMenu::item:selected { background: {selection}; color: {text}; }
#tipCard { background: {tipCard}; border-radius: {cardRadius}px; border: 1px solid {tipCardBorder}; }
#tipScroll, #tipHolder { background: transparent; }
)");
    using namespace palette;
    // Maps each placeholder to its CSS text; css with a second argument gives the colour at that
    // opacity, used for the hover and pressed layers on the app bar and flat buttons. cardRadius
    // is a bare number, which the sheet follows with px.
    const std::pair<const char *, QString> colours[] = {
        {"primary", css(primary)},
        {"primaryHover", css(primaryHover)},
        {"primaryPressed", css(primaryPressed)},
        {"primaryDisabled", css(primaryDisabled)},
        {"primaryHoverLayer", css(primary, hoverOpacity)},
        {"onPrimary", css(onPrimary)},
        {"onPrimaryHover", css(onPrimary, onPrimaryHoverOpacity)},
        {"onPrimaryPressed", css(onPrimary, onPrimaryPressedOpacity)},
        {"destructive", css(destructive)},
        {"destructiveHover", css(destructiveHover)},
        {"surface", css(surface)},
        {"text", css(text)},
        {"selection", css(selection)},
        {"menuButtonText", css(menuButtonText)},
        {"menuButtonBorder", css(menuButtonBorder)},
        {"menuButtonHover", css(menuButtonHover)},
        {"menuButtonHoverBorder", css(menuButtonHoverBorder)},
        {"menuButtonPressed", css(menuButtonPressed)},
        {"menuButtonDisabledText", css(menuButtonDisabledText)},
        {"menuButtonDisabled", css(menuButtonDisabled)},
        {"menuButtonDisabledBorder", css(menuButtonDisabledBorder)},
        {"tipCard", css(tipCard)},
        {"tipCardBorder", css(tipCardBorder)},
        {"cardRadius", QString::number(metrics::cardRadius)},
    };
    // QString::replace swaps every occurrence, so one entry serves all rules that use it;
    // {primary} cannot match inside {primaryHover} because the closing brace is part of the token,
    // so the order of entries does not matter.
    for (const auto &[name, value] : colours)
        sheet.replace(QLatin1Char('{') + QLatin1String(name) + QLatin1Char('}'), value);
    return sheet;
}

} // namespace

void applyTheme()
{
    // Fusion takes its colours from the palette set below, giving the same look on every platform.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    using namespace palette;
    // Roles not set here keep the default palette's colours.
    QPalette colours;
    colours.setColor(QPalette::Window, window);
    colours.setColor(QPalette::WindowText, text);
    colours.setColor(QPalette::Base, surface);
    colours.setColor(QPalette::AlternateBase, alternateSurface);
    colours.setColor(QPalette::Text, text);
    colours.setColor(QPalette::Button, button);
    colours.setColor(QPalette::ButtonText, text);
    colours.setColor(QPalette::Highlight, primary);
    colours.setColor(QPalette::HighlightedText, onPrimary);
    colours.setColor(QPalette::Link, primary);
    colours.setColor(QPalette::ToolTipBase, toolTip);
    colours.setColor(QPalette::ToolTipText, toolTipText);
    colours.setColor(QPalette::PlaceholderText, placeholderText);
    // The palette goes in before the sheet; sheet rules override it where they match, while
    // widgets no rule selects keep the palette colours.
    QApplication::setPalette(colours);

    // The sheet is built and applied once, so changed palette or metrics values take effect only
    // after another applyTheme call.
    qApp->setStyleSheet(styleSheet());
}

} // namespace quillbox
