#pragma once

// The application's colours and spacings, named by what they are for. Pages take their looks
// from here (and from the theme built on it) so that a new control matches the old ones and a
// change of look is made in one place. scripts/check-ui-literals keeps literals out of the pages.

#include <QColor>
#include <QMargins>
#include <QSize>
#include <QString>

namespace quillbox::palette {

// Brand and actions.
inline constexpr QColor primary{0x19, 0x76, 0xD2};
inline constexpr QColor primaryHover{0x1E, 0x88, 0xE5};
inline constexpr QColor primaryPressed{0x15, 0x65, 0xC0};
inline constexpr QColor primaryDisabled{0xB0, 0xBE, 0xC5};
inline constexpr QColor primaryContainer{0xD3, 0xE4, 0xFD};
inline constexpr QColor onPrimary{0xFF, 0xFF, 0xFF};
inline constexpr QColor destructive{0xD3, 0x2F, 0x2F};
inline constexpr QColor destructiveHover{0xE5, 0x39, 0x35};
// Opacity of the primary (or on-primary) colour laid over a flat control when hovered/pressed.
inline constexpr double hoverOpacity = 0.08;
inline constexpr double pressedOpacity = 0.16;
inline constexpr double onPrimaryHoverOpacity = 0.16;
inline constexpr double onPrimaryPressedOpacity = 0.28;

// Surfaces.
inline constexpr QColor window{0xFA, 0xFA, 0xFC};
inline constexpr QColor surface{0xFF, 0xFF, 0xFF};
inline constexpr QColor alternateSurface{0xF2, 0xF4, 0xF8};
inline constexpr QColor button{0xF4, 0xF6, 0xFA};
inline constexpr QColor selection{0xE3, 0xF0, 0xFC};    // menu item under the pointer, focused chip
inline constexpr QColor pageBackdrop{0xE9, 0xED, 0xF2}; // around a docket page or an image
inline constexpr QColor disabledField{0xF2, 0xF2, 0xF2};

// Text.
inline constexpr QColor text{0x1C, 0x1B, 0x1F};
inline constexpr QColor secondaryText{0x6B, 0x72, 0x80};
inline constexpr QColor placeholderText{0x79, 0x74, 0x7E};
inline constexpr QColor mediumEmphasisText{0x00, 0x00, 0x00, 138};
inline constexpr QColor disabledAction{0x9E, 0x9E, 0x9E};
inline constexpr QColor errorText{0xC6, 0x28, 0x28};
inline constexpr QColor successText{0x2E, 0x7D, 0x32};
inline constexpr QColor warningText{0xB4, 0x53, 0x09};

// Lines and frames.
inline constexpr QColor cardBorder{0xDD, 0xE3, 0xEA};
inline constexpr QColor divider{0xD9, 0xDC, 0xE1};
inline constexpr QColor chipOutline{0xB6, 0xC2, 0xD1};
inline constexpr QColor fieldBorder{0x00, 0x00, 0x00};
inline constexpr QColor signatureFrame{0x00, 0x00, 0x00, 138};

// Menu buttons of the home pages and the pop-up menus.
inline constexpr QColor menuButtonText = primaryPressed;
inline constexpr QColor menuButtonBorder{0xD6, 0xDE, 0xEA};
inline constexpr QColor menuButtonHover{0xF0, 0xF6, 0xFD};
inline constexpr QColor menuButtonHoverBorder{0x90, 0xBD, 0xEB};
inline constexpr QColor menuButtonPressed{0xDC, 0xEB, 0xFA};
inline constexpr QColor menuButtonDisabledText{0x9A, 0xA5, 0xB1};
inline constexpr QColor menuButtonDisabled{0xF3, 0xF5, 0xF8};
inline constexpr QColor menuButtonDisabledBorder{0xE3, 0xE7, 0xED};

// Shades laid over content: list rows under the pointer or pressed, and the dim behind a drawer
// or a tip.
inline constexpr QColor hoverShade{0x00, 0x00, 0x00, 13};
inline constexpr QColor pressedShade{0x00, 0x00, 0x00, 26};
inline constexpr QColor scrim{0x00, 0x00, 0x00, 138};

// Snack bar, tool tips and the tip overlay.
inline constexpr QColor snackBar{0x32, 0x32, 0x32};
inline constexpr QColor snackBarText{0xFF, 0xFF, 0xFF};
inline constexpr QColor snackBarAction{0x90, 0xCA, 0xF9};
inline constexpr QColor snackBarActionHover{0x42, 0x42, 0x42};
inline constexpr QColor toolTip = snackBar;
inline constexpr QColor toolTipText{0xFF, 0xFF, 0xFF};
inline constexpr QColor tipCard{0xFF, 0xFF, 0xFF};
inline constexpr QColor tipCardBorder{0x3A, 0x3A, 0x3A};

// Help pages.
inline constexpr QColor helpPrimary = primary;
inline constexpr QColor helpSecondaryText{0x49, 0x45, 0x4F};
inline constexpr QColor helpOutline = placeholderText;

// The designer: the canvas around the page, the page itself, its grid and centre cross, the
// frame of the widget in resize mode, and its menus and dialogs.
inline constexpr QColor canvasBackdrop{0xEE, 0xEE, 0xEE};
inline constexpr QColor designerPage{0xFF, 0xFF, 0xFF};
inline constexpr QColor designerPageBorder{0xBD, 0xBD, 0xBD};
inline constexpr QColor designerGrid{0x9E, 0x9E, 0x9E};
inline constexpr double designerGridOpacity = 0.15;
inline constexpr QColor designerCentreCross{0xF4, 0x43, 0x36};
inline constexpr double designerCentreCrossOpacity = 0.55;
inline constexpr QColor selectionHandle{0x44, 0x8A, 0xFF};
inline constexpr QColor designerMenuItem{0x42, 0x42, 0x42};
inline constexpr QColor designerMenuDivider{0xE0, 0xE0, 0xE0};
inline constexpr QColor designerPromptDivider{0xDD, 0xDD, 0xDD};
inline constexpr QColor swatchBorder{0xBD, 0xBD, 0xBD};
inline constexpr QColor swatchChosenBorder{0x00, 0x00, 0x00};
inline constexpr QColor swatchCurrentBorder{0x42, 0x42, 0x42};
// The designer's smart guides, equal-gap marks and rulers.
inline constexpr QColor designerGuide{0xE9, 0x1E, 0x63};
inline constexpr QColor designerGapMark{0x00, 0x89, 0x7B};
inline constexpr QColor rulerBackground{0xF5, 0xF5, 0xF5};
inline constexpr QColor rulerInk{0x61, 0x61, 0x61};
inline constexpr QColor rulerPointer = designerGuide;

// A colour as style sheets write it: "#rrggbb" when opaque, else "rgba(r, g, b, a)" with the
// alpha from 0 to 255.
inline QString css(const QColor &colour)
{
    if (colour.alpha() == 255)
        return colour.name();
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

// A colour at a fractional opacity, for hover and pressed layers in style sheets.
inline QString css(const QColor &colour, double opacity)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(opacity);
}

} // namespace quillbox::palette

namespace quillbox::metrics {

// Gaps between the items of a layout, from packed to loose.
inline constexpr int spacingPacked = 2;
inline constexpr int spacingTight = 4;
inline constexpr int spacingSmall = 6;
inline constexpr int spacing = 8;
inline constexpr int spacingMedium = 10;
inline constexpr int spacingLarge = 12;
inline constexpr int spacingSection = 16;

// Margins.
inline constexpr int pageMargin = 16; // between the window's edge and a page's content
inline constexpr QMargins pageMargins{pageMargin, pageMargin, pageMargin, pageMargin};
inline constexpr QMargins dialogMargins{24, 20, 24, 16};
inline constexpr QMargins progressDialogMargins{24, 20, 24, 20};
inline constexpr QMargins cardMargins{14, 12, 14, 12};
inline constexpr QMargins listRowMargins{16, 10, 12, 10};
inline constexpr QMargins listCardMargins{16, 10, 12, 8};
inline constexpr QMargins snackBarMargins{16, 14, 16, 14};
inline constexpr QMargins exportRowMargins{12, 8, 12, 8};
inline constexpr QMargins valueFieldMargins{8, 6, 8, 6};
inline constexpr QMargins tipCardMargins{20, 18, 20, 14};

// Corner radii.
inline constexpr int cardRadius = 8;
inline constexpr int fieldRadius = 4;
inline constexpr int snackBarRadius = 4;
inline constexpr int signatureFrameRadius = 6;
inline constexpr int buttonRadius = 6;

// Controls.
inline constexpr int hairline = 1; // the thickness of a divider
inline constexpr int appBarHeight = 56;
inline constexpr int appBarInset = 8; // between the app bar's edges, its buttons and its title
inline constexpr int appBarActionSpacing = 4;
inline constexpr int snackBarMaxWidth = 640;
inline constexpr int snackBarWindowMargin = 12;
inline constexpr int snackBarTextMinWidth = 40;
inline constexpr int snackBarFontPx = 14;
inline constexpr int localeFieldWidth = 320;
// The big buttons of the home page and of the menus under it, and the room their label leaves.
inline constexpr int homeMenuButtonHeight = 84;
inline constexpr int homeMenuButtonFontPx = 20;
inline constexpr int menuButtonHeight = 72;
inline constexpr int menuButtonFontPx = 18;
inline constexpr int menuButtonTextInset = 32;
inline constexpr int iconSize = 24;
inline constexpr int touchTarget = 40; // the least height of a button or field
inline constexpr int menuItemHeight = 44;
inline constexpr int actionButtonHeight = 48;
inline constexpr int progressBarWidth = 240;
inline constexpr int cardProgressWidth = 200;
inline constexpr int signaturePadHeight = 140;
inline constexpr int signatureFrameWidth = 1;
inline constexpr int contentMaxWidth = 760; // docket form and completed-docket cards
inline constexpr int menuColumnMaxWidth = 520;
inline constexpr int tipCardMaxWidth = 720;
inline constexpr int pagePreviewMargin = 24;    // around a docket page or the designer's page
inline constexpr int floatingButtonMargin = 16; // of a button floating over a page's corner
inline constexpr int selectionFrameWidth = 2;   // the frame of the widget in resize mode
inline constexpr QMargins widgetMenuMargins{16, 16, 16, 12};
inline constexpr QMargins typePickerMargins{16, 20, 16, 16};
inline constexpr int swatchSize = 20;
inline constexpr int swatchRadius = 4;
inline constexpr int currentSwatchSize = 24;
inline constexpr int swatchBorderWidth = 1;
inline constexpr int swatchChosenBorderWidth = 2;
inline constexpr int numberValueMinWidth = 36; // a short number beside a slider

// Dialog widths.
inline constexpr int dialogWideMinWidth = 440;
inline constexpr int dialogMinWidth = 420;
inline constexpr int dialogMediumMinWidth = 380;
inline constexpr int dialogNarrowMinWidth = 360;
inline constexpr int dialogCompactMinWidth = 320;
inline constexpr int searchDialogWidth = 520;

// Text sizes: scales of the default font, or pixel sizes.
inline constexpr double dialogTitleScale = 1.3;
inline constexpr double sheetTitleScale = 1.2;
inline constexpr double tipTitleScale = 1.55;
inline constexpr double tipBodyScale = 1.1;
inline constexpr int nameFontPx = 16; // the name on a card
inline constexpr int smallFontPx = 12;
inline constexpr int headingFontPx = 18; // a heading inside a page
inline constexpr int timePickerFontPx = 28;

} // namespace quillbox::metrics

// The help page: its type scale, the column of a topic, the index rail and the drawer.
namespace quillbox::metrics::help {

inline constexpr int headlinePx = 30;
inline constexpr int titlePx = 20;
inline constexpr int bodyLargePx = 16;
inline constexpr int bodySmallPx = 12;
inline constexpr int labelPx = 14;

inline constexpr QMargins contentMargins{20, 18, 20, 24};
inline constexpr int indexButtonGap = 12; // under the index button
inline constexpr int subtitleGap = 14;    // under a topic's subtitle
inline constexpr int titleGap = 10;       // under a topic's title
inline constexpr int footerGap = 28;      // above the footer tip
inline constexpr int topicDividerHeight = 24;
inline constexpr int bulletIndent = 22;
inline constexpr int listEndGap = 10;
inline constexpr int indentedListEndGap = 14;
inline constexpr int numberMinWidth = 26; // "9." and a gap

inline constexpr int railWidth = 320;
inline constexpr QMargins railMargins{12, 4, 12, 12};
inline constexpr QMargins sectionTitleMargins{10, 6, 10, 4};
inline constexpr QMargins railExitPadding{10, 8, 10, 8};
inline constexpr QMargins railTopicPadding{12, 8, 12, 8};
inline constexpr int entryRadius = 10;
inline constexpr int chevronSpace = 24;

inline constexpr int drawerWidth = 304;
inline constexpr int drawerUncovered = 56; // of the page beside an open drawer, at the least
inline constexpr QMargins drawerHeaderMargins{16, 16, 16, 12};
inline constexpr QMargins drawerGroupMargins{8, 8, 8, 12};
inline constexpr QMargins drawerTopicsMargins{12, 0, 0, 4};
inline constexpr QMargins drawerExitPadding{12, 12, 12, 12};
inline constexpr QMargins drawerSectionPadding{12, 12, 8, 12};
inline constexpr QMargins drawerTopicPadding{12, 6, 12, 6};

inline constexpr QMargins searchResultPadding{16, 10, 16, 10};
inline constexpr int searchResultsMinHeight = 320;

} // namespace quillbox::metrics::help
