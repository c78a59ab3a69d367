/*
 * Builds the shared controls of the content editors and the dialog that frames them. Each control
 * keeps its value in a member and shows it in child widgets. User actions update the member and
 * emit valueChanged or toggled, while setValue and setValues only show a value and emit nothing,
 * so callers can mirror the model without an echo. ContentEditorDialog gathers controls into a
 * scrolling column through add and must be sized by fitToContent once all of them are in. It
 * routes both Save and Ctrl+Enter through its accept, which setSaveAllowed can block.
 */
#include "editor_controls.h"

#include "core/l10n/app_localizations.h"
#include "ui/shell/dialog_buttons.h"
#include "ui/shell/palette.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quillbox {
namespace {

// The on and off colours of the bold, italic and underline icons.
constexpr QRgb styleOnColour = 0xFF2196F3;
constexpr QRgb styleOffColour = 0xFF000000;
// The square size of each style button; its icon is 24 units inside it.
constexpr int styleButtonSize = 36;
constexpr int chipRadius = 14;
// The right margin of the column, kept free for the vertical scroll bar.
constexpr int scrollBarGap = metrics::spacingLarge;
// The ceiling of a content editor's height. fitToContent lowers it to fit the window, but the
// window-based limit never goes below the next value.
constexpr int dialogMaximumHeight = 680;
constexpr int dialogMinimumHeight = 320;

// Choice chips: a chosen chip is filled with the selection tint and framed in the primary blue.
QString chipStyle()
{
    // Set on each dialog, so every QPushButton inside it whose role property is "chip" picks this
    // up; the checked state swaps the outline, fill and text colours. The last arg call fills %6
    // to %10 in order.
    return QStringLiteral(
               "QPushButton[role=\"chip\"] { border: %1px solid %2; border-radius: %3px; "
               "padding: %4px %5px; background: %6; color: %7; }"
               "QPushButton[role=\"chip\"]:checked { border-color: %8; background: %9; "
               "color: %10; }")
        .arg(metrics::hairline)
        .arg(palette::css(palette::chipOutline))
        .arg(chipRadius)
        .arg(metrics::spacingTight)
        .arg(metrics::spacingLarge)
        .arg(palette::css(palette::surface), palette::css(palette::text),
             palette::css(palette::primary), palette::css(palette::selection),
             palette::css(palette::primaryPressed));
}

// "B", "I" or "U" in the style the button switches, drawn as an icon in `colour`.
QIcon styleGlyph(int which, QColor colour)
{
    // The same 48-pixel canvas at ratio 2 as the other icons: 24 logical units, matching the
    // buttons' icon size.
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(2);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(17);
    // Only the style that the button switches is set, so each glyph previews its own effect.
    font.setBold(which == 0);
    font.setItalic(which == 1);
    font.setUnderline(which == 2);
    font.setFamily(QStringLiteral("serif"));
    painter.setFont(font);
    painter.setPen(colour);
    const char *glyphs[] = {"B", "I", "U"};
    // which picks the letter the same way it picked the style: 0 gives B, 1 gives I, 2 gives U.
    painter.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QString::fromLatin1(glyphs[which]));
    painter.end();
    return QIcon(pixmap);
}

// Both the minimum and maximum of each side are set to size less both borders, so the whole swatch
// is exactly size wide and high: size 28 with border 2 gives a 24-unit inside.
QString swatchStyle(std::uint32_t colour, int size, int borderWidth, const QColor &borderColour)
{
    return QStringLiteral("QToolButton, QLabel { background: %1; border: %2px solid %3; "
                          "border-radius: %4px; min-width: %5px; max-width: %5px; "
                          "min-height: %5px; max-height: %5px; padding: 0; }")
        .arg(QColor::fromRgba(colour).name(QColor::HexArgb))
        .arg(borderWidth)
        .arg(palette::css(borderColour))
        .arg(metrics::swatchRadius)
        .arg(size - 2 * borderWidth);
}

QString hexName(std::uint32_t colour)
{
    // Eight lower-case hex digits, padded with zeros, alpha first: 0xFF2196F3 becomes ff2196f3.
    return QStringLiteral("%1").arg(colour, 8, 16, QLatin1Char('0'));
}

} // namespace

const std::vector<std::uint32_t> &textPaletteColours()
{
    // Built once; the order here is the order of the swatches.
    static const std::vector<std::uint32_t> colours = {0xFF000000, 0xFFFFFFFF, 0xFFF44336,
                                                       0xFF4CAF50, 0xFF2196F3, 0xFFFF9800,
                                                       0xFF9C27B0, 0xFF795548};
    return colours;
}

const std::vector<std::uint32_t> &penPaletteColours()
{
    static const std::vector<std::uint32_t> colours = {0xFF000000, 0xFF2196F3, 0xFFF44336,
                                                       0xFF4CAF50, 0xFF9C27B0, 0xFF795548};
    return colours;
}

QLabel *editorSectionLabel(const QString &text)
{
    auto *label = new QLabel(text);
    // Long captions wrap instead of widening the dialog.
    label->setWordWrap(true);
    QFont font = label->font();
    font.setWeight(QFont::Medium);
    label->setFont(font);
    return label;
}

QPlainTextEdit *contentField(const QString &objectName, const QString &content)
{
    constexpr int contentLines = 3;
    auto *field = new QPlainTextEdit(content);
    field->setObjectName(objectName);
    // Tab leaves the field instead of typing a tab character.
    field->setTabChangesFocus(true);
    const QFontMetrics metrics(field->font());
    // Three line spacings plus the document margin and the frame on both sides: a spacing of 17,
    // margin of 4 and frame of 1 give 51 + 8 + 2 = 61.
    field->setFixedHeight(metrics.lineSpacing() * contentLines +
                          2 * int(field->document()->documentMargin()) + 2 * field->frameWidth());
    return field;
}

AlignmentDropdown::AlignmentDropdown(const AppLocalizations &texts, const QString &label,
                                     TextAlignment value, const QString &name, QWidget *parent)
    : QWidget(parent)
    , m_value(value)
    , m_combo(new QComboBox)
{
    setObjectName(name);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(metrics::spacingSmall);
    QLabel *caption = editorSectionLabel(label);
    // The caption's mnemonic, if it has one, focuses the combo.
    caption->setBuddy(m_combo);
    column->addWidget(caption);
    m_combo->setObjectName(name + QStringLiteral("Combo"));
    m_combo->addItem(texts.alignmentLeft(), int(TextAlignment::left));
    m_combo->addItem(texts.alignmentCenter(), int(TextAlignment::center));
    m_combo->addItem(texts.alignmentRight(), int(TextAlignment::right));
    m_combo->setCurrentIndex(m_combo->findData(int(value)));
    column->addWidget(m_combo);
    // activated fires only for a user choice, not for setCurrentIndex, which is what keeps
    // setValue silent.
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        m_value = TextAlignment(m_combo->itemData(index).toInt());
        emit valueChanged(m_value);
    });
}

void AlignmentDropdown::setValue(TextAlignment value)
{
    m_value = value;
    m_combo->setCurrentIndex(m_combo->findData(int(value)));
}

TextStyleButtons::TextStyleButtons(bool bold, bool italic, bool underline, const QString &name,
                                   QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(metrics::spacingSmall);
    const bool values[] = {bold, italic, underline};
    const char *suffixes[] = {"Bold", "Italic", "Underline"};
    // Index i fixes each button's meaning everywhere: its name suffix, its glyph, the getters and
    // the toggled signal.
    for (int i = 0; i < 3; ++i) {
        auto *button = new QToolButton;
        button->setObjectName(name + QLatin1String(suffixes[i]));
        button->setCheckable(true);
        button->setChecked(values[i]);
        button->setAutoRaise(true);
        button->setFixedSize(styleButtonSize, styleButtonSize);
        button->setIconSize(QSize(24, 24));
        button->setCursor(Qt::PointingHandCursor);
        // toggled follows every change of check state, including ones from setValues, so the icon
        // colour always matches. clicked fires only for the user, so only a user click is
        // announced.
        connect(button, &QToolButton::toggled, this, &TextStyleButtons::refresh);
        connect(button, &QToolButton::clicked, this, [this, i](bool on) { emit toggled(i, on); });
        row->addWidget(button);
        m_buttons.push_back(button);
    }
    row->addStretch();
    // The buttons were checked before toggled was connected, so the first icons need this explicit
    // call.
    refresh();
}

bool TextStyleButtons::bold() const
{
    return m_buttons[0]->isChecked();
}

bool TextStyleButtons::italic() const
{
    return m_buttons[1]->isChecked();
}

bool TextStyleButtons::underline() const
{
    return m_buttons[2]->isChecked();
}

// setChecked repaints through toggled but does not click, so nothing is announced.
void TextStyleButtons::setValues(bool bold, bool italic, bool underline)
{
    const bool values[] = {bold, italic, underline};
    for (int i = 0; i < 3; ++i)
        m_buttons[std::size_t(i)]->setChecked(values[i]);
}

void TextStyleButtons::refresh()
{
    for (int i = 0; i < 3; ++i) {
        const bool on = m_buttons[std::size_t(i)]->isChecked();
        m_buttons[std::size_t(i)]->setIcon(
            styleGlyph(i, QColor::fromRgba(on ? styleOnColour : styleOffColour)));
    }
}

FontSizeControl::FontSizeControl(const QString &label, double value, const QString &name,
                                 QWidget *parent)
    : QWidget(parent)
    , m_value(value)
    , m_slider(new QSlider(Qt::Horizontal))
    , m_shown(new QLabel)
{
    setObjectName(name);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(metrics::spacingSmall);
    QLabel *caption = editorSectionLabel(label);
    caption->setBuddy(m_slider);
    column->addWidget(caption);
    auto *row = new QHBoxLayout;
    m_slider->setObjectName(name + QStringLiteral("Slider"));
    // Whole steps of 1 for both the arrow and the page keys.
    m_slider->setRange(minimumSize, maximumSize);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    // The slider shows the clamped, rounded size: 100 sits at 72 and 13.5 at 14. Meanwhile m_value
    // keeps the stored number, and the label shows it rounded (100, 14).
    m_slider->setValue(
        int(std::lround(std::clamp(value, double(minimumSize), double(maximumSize)))));
    m_shown->setObjectName(name + QStringLiteral("Value"));
    // Wide enough for three digits, so the slider does not move as the size changes.
    m_shown->setMinimumWidth(m_shown->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    m_shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_shown->setText(QString::number(std::lround(value)));
    // Connected after the first setValue, so building the control neither replaces m_value with
    // the rounded slider value nor announces anything.
    connect(m_slider, &QSlider::valueChanged, this, [this](int size) {
        m_value = size;
        m_shown->setText(QString::number(size));
        emit valueChanged(m_value);
    });
    row->addWidget(m_slider, 1);
    row->addWidget(m_shown);
    column->addLayout(row);
}

void FontSizeControl::setValue(double value)
{
    m_value = value;
    // Blocks the lambda above, which would otherwise overwrite m_value with the rounded slider
    // position and emit.
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(
        int(std::lround(std::clamp(value, double(minimumSize), double(maximumSize)))));
    m_shown->setText(QString::number(std::lround(value)));
}

ColourPalette::ColourPalette(const QString &label, const std::vector<std::uint32_t> &colours,
                             std::uint32_t value, const QString &name, QWidget *parent,
                             int swatchSize, bool showsCurrent)
    : QWidget(parent)
    , m_colours(colours)
    , m_value(value)
    , m_swatchSize(swatchSize)
{
    setObjectName(name);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(metrics::spacingSmall);
    if (showsCurrent) {
        auto *top = new QHBoxLayout;
        top->addWidget(editorSectionLabel(label), 1);
        m_current = new QLabel;
        m_current->setObjectName(QStringLiteral("currentSwatch"));
        top->addWidget(m_current);
        column->addLayout(top);
    } else {
        column->addWidget(editorSectionLabel(label));
    }
    auto *row = new QHBoxLayout;
    row->setSpacing(metrics::spacingSmall);
    // One tool button for each palette colour, in the palette's order; each click lambda carries
    // its own colour.
    for (std::uint32_t colour : m_colours) {
        auto *swatch = new QToolButton;
        swatch->setObjectName(name + QLatin1Char('_') + hexName(colour));
        swatch->setCursor(Qt::PointingHandCursor);
        // Assistive tools read the colour's #rrggbb name.
        swatch->setAccessibleName(QColor::fromRgba(colour).name());
        connect(swatch, &QToolButton::clicked, this, [this, colour] {
            m_value = colour;
            refresh();
            emit valueChanged(colour);
        });
        row->addWidget(swatch);
        m_swatches.push_back(swatch);
    }
    row->addStretch();
    column->addLayout(row);
    refresh();
}

void ColourPalette::setValue(std::uint32_t value)
{
    // An unchanged value skips restyling every swatch.
    if (value == m_value)
        return;
    m_value = value;
    refresh();
}

void ColourPalette::refresh()
{
    // Exists only when built with showsCurrent. It shows the working colour even when that colour
    // is outside the palette.
    if (m_current)
        m_current->setStyleSheet(swatchStyle(m_value, metrics::currentSwatchSize,
                                             metrics::swatchBorderWidth,
                                             palette::swatchCurrentBorder));
    for (std::size_t i = 0; i < m_swatches.size(); ++i) {
        // An exact match, including alpha; a colour outside the palette frames no swatch.
        const bool selected = m_colours[i] == m_value;
        m_swatches[i]->setStyleSheet(
            swatchStyle(m_colours[i], m_swatchSize,
                        selected ? metrics::swatchChosenBorderWidth : metrics::swatchBorderWidth,
                        selected ? palette::swatchChosenBorder : palette::swatchBorder));
        // The same state, also set as a dynamic property named selected.
        m_swatches[i]->setProperty("selected", selected);
    }
}

ContentEditorDialog::ContentEditorDialog(QWidget *parent, const QString &objectName,
                                         const QString &title, const AppLocalizations &texts)
    : QDialog(parent)
    , m_column(nullptr)
    , m_scroll(new QScrollArea)
{
    setObjectName(objectName);
    setWindowTitle(title);
    setMinimumWidth(metrics::dialogMinWidth);
    setStyleSheet(chipStyle());
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(metrics::dialogMargins);
    outer->setSpacing(metrics::spacingLarge);
    auto *heading = new QLabel(title);
    heading->setObjectName(QStringLiteral("editorTitle"));
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * metrics::dialogTitleScale);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    outer->addWidget(heading);

    // The column sits in a scrolled widget, so a long editor scrolls between the fixed title and
    // the buttons.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("editorContent"));
    m_column = new QVBoxLayout(content);
    // Room on the trailing side for the scroll bar of a long editor.
    m_column->setContentsMargins(0, 0, scrollBarGap, 0);
    m_column->setSpacing(metrics::spacingLarge);
    m_scroll->setObjectName(QStringLiteral("editorScroll"));
    // Resizable, so the column takes the scroll area's width; with the horizontal bar off, wide
    // content is squeezed rather than scrolled sideways.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(content);
    outer->addWidget(m_scroll, 1);

    const DialogButtons buttons = makeDialogButtons(this, texts.cancel(), texts.save(), "primary",
                                                    QStringLiteral("saveButton"));
    m_save = buttons.confirm;
    // Save goes through the overridden accept, so setSaveAllowed(false) stops it too.
    connect(buttons.confirm, &QPushButton::clicked, this, &ContentEditorDialog::accept);
    outer->addLayout(buttons.row);

    auto *save = new QShortcut(this);
    save->setObjectName(QStringLiteral("saveShortcut"));
    // Ctrl with either the main Return key or the keypad Enter.
    save->setKeys(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    // The window context lets the shortcut fire whichever child has focus.
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, this, &ContentEditorDialog::accept);
    // An ambiguous match, such as another shortcut with the same keys in the window, still saves
    // instead of doing nothing.
    connect(save, &QShortcut::activatedAmbiguously, this, &ContentEditorDialog::accept);
}

void ContentEditorDialog::setSaveAllowed(bool allowed)
{
    m_saveAllowed = allowed;
    // The button is disabled as well, so the blocked state is visible; accept checks the flag for
    // the keyboard path.
    m_save->setEnabled(allowed);
}

void ContentEditorDialog::accept()
{
    // While blocked, accept leaves the dialog open; reject is not overridden and still closes it.
    if (m_saveAllowed)
        QDialog::accept();
}

void ContentEditorDialog::add(QWidget *widget, Qt::Alignment alignment)
{
    // Stretch 0, so spare height goes to the stretch that fitToContent appends.
    m_column->addWidget(widget, 0, alignment);
}

void ContentEditorDialog::fitToContent()
{
    // Appended here, so this is meant to run once, after the last add: each further call would add
    // another stretch.
    m_column->addStretch();
    const QSize content = m_scroll->widget()->sizeHint();
    const QSize whole = sizeHint();
    // Without a parent the cap is 680. With one, the cap is the window height less a margin on
    // each side, but never under 320: a window 300 high still allows 320.
    int limit = dialogMaximumHeight;
    if (QWidget *window = parentWidget() ? parentWidget()->window() : nullptr)
        limit = std::min(limit, std::max(window->height() - 2 * metrics::pagePreviewMargin,
                                         dialogMinimumHeight));
    // The scroll area hides its content's height from the dialog's size hint: add it back.
    const int wanted = whole.height() - m_scroll->sizeHint().height() + content.height();
    // The width is the larger of the dialog's hint and the content plus the dialog margins. The
    // height is what the content needs unscrolled, cut to the limit so that the rest scrolls.
    resize(std::max(whole.width(), content.width() + metrics::dialogMargins.left() +
                                       metrics::dialogMargins.right()),
           std::min(wanted, limit));
}

} // namespace quillbox
