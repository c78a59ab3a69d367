// The property panel's sections for text and image widgets and for every widget's box.

#include "core/docket/docket_model.h"
#include "core/storage/picked_image.h"
#include "render/image_cache.h"
#include "ui/designer/editors/content_editors.h"
#include "ui/designer/editors/editor_controls.h"
#include "ui/designer/editors/style_editor.h"
#include "ui/designer/panels/property_panel.h"
#include "ui/designer/panels/property_sections.h"
#include "ui/shell/app_context.h"
#include "ui/shell/palette.h"
#include "ui/shell/platform_services.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quillbox {
namespace {

// Slider steps per unit of border width: with widestBorder at 10 the slider runs 0 to 100, and a
// slider value of 25 means a width of 2.5.
constexpr int borderStepsPerUnit = 10;
// Upper end of the border slider. showValues clamps a stored width to it only for the slider's
// position, not for the label.
constexpr double widestBorder = 10;
// Fixed height of the thumbnail label in logical pixels. Together with the panel width, it also
// bounds how far a thumbnail is scaled.
constexpr int thumbnailHeight = 96;

// Returns the widget's text properties, first giving it default ones when it has none, so an edit
// can set one field on a widget that had no text properties.
FormTextProps &textOf(FormWidgetModel &widget)
{
    if (!widget.text)
        widget.text = FormTextProps{};
    return *widget.text;
}

// Returns the widget's image properties, first giving it default ones when it has none, so an edit
// can set one field on a widget that had no image properties.
FormImageProps &imageOf(FormWidgetModel &widget)
{
    if (!widget.image)
        widget.image = FormImageProps{};
    return *widget.image;
}

// Lays a section out top to bottom with no margins of its own, leaving the framing to the panel.
QVBoxLayout *sectionColumn(QWidget *section)
{
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(metrics::spacingSmall);
    return column;
}

// A slider and its value beside it; `released` ends the slider's edit.
QSlider *sliderRow(QVBoxLayout *column, const QString &name, int maximum, QLabel *value)
{
    auto *row = new QHBoxLayout;
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(name);
    // The slider works in whole steps from 0 up to `maximum`. Each caller divides the value back
    // into its own unit.
    slider->setRange(0, maximum);
    // Reserves room for the widest text the label shows, so the slider's length does not shift as
    // the value text grows or shrinks.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("100%")));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(slider, 1);
    row->addWidget(value);
    column->addLayout(row);
    return slider;
}

// Edits the content, font size, bold, italic, underline, alignment and colour of text widgets.
// Content and size changes are continuing, so a run of keystrokes or a slider drag becomes one
// undo step. Style, alignment and colour changes each push a step of their own.
class TextSection : public PropertySection
{
public:
    explicit TextSection(PropertyPanel &panel)
        : PropertySection(panel)
    {
        setObjectName(QStringLiteral("textProperties"));
        // The texts are read once, here. A change of language only shows once the sections are
        // built again.
        const AppLocalizations texts = panel.env().texts();
        QVBoxLayout *column = sectionColumn(this);
        column->addWidget(editorSectionLabel(texts.content()));
        m_content = contentField(QStringLiteral("panelContentField"));
        column->addWidget(m_content);
        // textChanged fires on every keystroke. Passing `continuing` merges the typing into one
        // step until endEdit. The lambda reads `content` by reference, so it relies on change()
        // applying the edit before this handler returns.
        connect(m_content, &QPlainTextEdit::textChanged, this, [this] {
            const QString content = m_content->toPlainText();
            m_panel.change(
                QStringLiteral("text.content"),
                [&content](FormWidgetModel &widget) { textOf(widget).content = content; }, true);
        });

        m_size = new FontSizeControl(texts.fontSize(), 14, QStringLiteral("panelFontSize"));
        column->addWidget(m_size);
        connect(m_size, &FontSizeControl::valueChanged, this, [this](double size) {
            m_panel.change(
                QStringLiteral("text.fontSize"),
                [size](FormWidgetModel &widget) { textOf(widget).fontSize = size; }, true);
        });
        // Letting go of the size slider ends its edit, so the next drag is a new undo step.
        connect(m_size->slider(), &QSlider::sliderReleased, this, [this] { m_panel.endEdit(); });

        m_style = new TextStyleButtons(false, false, false, QStringLiteral("panelStyle"));
        column->addWidget(m_style);
        // Index 0 is bold, 1 is italic and any other index is underline. The change is not
        // continuing, so each toggle is its own undo step.
        connect(m_style, &TextStyleButtons::toggled, this, [this](int index, bool on) {
            m_panel.change(QStringLiteral("text.style"), [index, on](FormWidgetModel &widget) {
                FormTextProps &text = textOf(widget);
                (index == 0 ? text.bold : index == 1 ? text.italic : text.underline) = on;
            });
        });

        m_align = new AlignmentDropdown(texts, texts.labelAlignment(), TextAlignment::left,
                                        QStringLiteral("panelAlignment"));
        column->addWidget(m_align);
        connect(m_align, &AlignmentDropdown::valueChanged, this, [this](TextAlignment align) {
            m_panel.change(QStringLiteral("text.align"),
                           [align](FormWidgetModel &widget) { textOf(widget).align = align; });
        });

        m_colour =
            new ColourPalette(texts.textColour(), textPaletteColours(), opaqueBlack,
                              QStringLiteral("panelTextColour"), nullptr, metrics::swatchSize);
        column->addWidget(m_colour);
        connect(m_colour, &ColourPalette::valueChanged, this, [this](std::uint32_t colour) {
            m_panel.change(QStringLiteral("text.color"),
                           [colour](FormWidgetModel &widget) { textOf(widget).color = colour; });
        });
    }

    bool accepts(const std::vector<const FormWidgetModel *> &widgets) const override
    {
        return allOfType(widgets, FormWidgetType::text);
    }

    // The content is replaced only when it differs, so text the user is typing, and the cursor in
    // it, stay as they are. The blocker stops textChanged from pushing the shown value back as a
    // new change.
    void showValues(const FormWidgetModel &widget) override
    {
        // A widget without text properties is shown with the defaults.
        const FormTextProps text = widget.text.value_or(FormTextProps{});
        if (m_content->toPlainText() != text.content) {
            const QSignalBlocker blocker(m_content);
            m_content->setPlainText(text.content);
        }
        m_size->setValue(text.fontSize);
        m_style->setValues(text.bold, text.italic, text.underline);
        m_align->setValue(text.align);
        m_colour->setValue(text.color);
    }

private:
    QPlainTextEdit *m_content;
    FontSizeControl *m_size;
    TextStyleButtons *m_style;
    AlignmentDropdown *m_align;
    ColourPalette *m_colour;
};

// Shows the chosen picture as a thumbnail, a button to pick another one, and an opacity slider
// whose drag is a single undo step.
class ImageSection : public PropertySection
{
public:
    explicit ImageSection(PropertyPanel &panel)
        : PropertySection(panel)
        , m_thumbnail(new QLabel)
        , m_choose(new QPushButton)
        , m_percent(new QLabel)
    {
        setObjectName(QStringLiteral("imageProperties"));
        const AppLocalizations texts = panel.env().texts();
        QVBoxLayout *column = sectionColumn(this);
        column->addWidget(editorSectionLabel(texts.currentImage()));
        m_thumbnail->setObjectName(QStringLiteral("panelThumbnail"));
        m_thumbnail->setFixedHeight(thumbnailHeight);
        m_thumbnail->setAlignment(Qt::AlignCenter);
        m_thumbnail->setWordWrap(true);
        m_thumbnail->setAutoFillBackground(true);
        // Auto-fill together with the Window colour paints the page backdrop behind the thumbnail,
        // including the empty margins around a picture that does not fill the label.
        QPalette backdrop = m_thumbnail->palette();
        backdrop.setColor(QPalette::Window, palette::pageBackdrop);
        m_thumbnail->setPalette(backdrop);
        column->addWidget(m_thumbnail);
        m_choose->setObjectName(QStringLiteral("panelChooseImage"));
        m_choose->setText(texts.chooseImage());
        // Keeps the button from becoming the default button, so pressing Return does not open the
        // file dialog.
        m_choose->setAutoDefault(false);
        column->addWidget(m_choose, 0, Qt::AlignLeading);
        connect(m_choose, &QPushButton::clicked, this, &ImageSection::choose);

        column->addWidget(editorSectionLabel(texts.opacity()));
        m_opacity =
            sliderRow(column, QStringLiteral("panelOpacitySlider"), opacitySteps, m_percent);
        m_percent->setObjectName(QStringLiteral("panelOpacityValue"));
        connect(m_opacity, &QSlider::valueChanged, this, [this](int value) {
            // The slider's step becomes an opacity from 0 to 1. For example, a value equal to
            // opacitySteps gives 1.0. The label shows the raw step count followed by a percent
            // sign.
            const double opacity = double(value) / opacitySteps;
            m_percent->setText(QString::number(value) + QLatin1Char('%'));
            m_panel.change(
                QStringLiteral("image.opacity"),
                [opacity](FormWidgetModel &widget) { imageOf(widget).opacity = opacity; }, true);
        });
        // Letting go of the slider ends its edit, so the next drag is a new undo step.
        connect(m_opacity, &QSlider::sliderReleased, this, [this] { m_panel.endEdit(); });
    }

    bool accepts(const std::vector<const FormWidgetModel *> &widgets) const override
    {
        return allOfType(widgets, FormWidgetType::image);
    }

    // An opacity that is NaN or infinite is shown as 1.0. Others are clamped to the range 0 to 1,
    // so 1.7 shows as full and -0.2 as none, and the result is rounded to the nearest step.
    void showValues(const FormWidgetModel &widget) override
    {
        const FormImageProps image = widget.image.value_or(FormImageProps{});
        const double opacity =
            std::isfinite(image.opacity) ? std::clamp(image.opacity, 0.0, 1.0) : 1.0;
        const int steps = int(std::lround(opacity * opacitySteps));
        {
            // Blocked so that showing a value does not push a change. For the same reason, the
            // label is set by hand just below.
            const QSignalBlocker blocker(m_opacity);
            m_opacity->setValue(steps);
        }
        m_percent->setText(QString::number(steps) + QLatin1Char('%'));
        showThumbnail(image.assetPath);
    }

private:
    // Resolves the asset path to a file, takes its decoded image from the cache, and scales it to
    // fit the panel's width and the thumbnail height in device pixels. At a device pixel ratio of
    // 2, the room is 504 by 192, so a 4000 by 1000 picture becomes 504 by 126. It then appears at
    // its logical size of 252 by 63.
    void showThumbnail(const QString &assetPath)
    {
        const AppLocalizations texts = m_panel.env().texts();
        QImage shown;
        // A thumbnail is tried only when there is both a path and an image cache. Otherwise the
        // label shows text instead.
        if (!assetPath.isEmpty() && m_panel.images()) {
            // Through the designer's cache: decoded once, within its budget, like the canvas.
            const QString path = resolveDocketImageFile(
                m_panel.env().storage(), assetPath, std::nullopt, m_panel.env().document->model());
            const ImageCache::Entry entry =
                path.isEmpty() ? ImageCache::Entry{} : m_panel.images()->image(path);
            if (entry.status == ImageCache::Status::Loaded && !entry.image.isNull()) {
                const qreal ratio = devicePixelRatioF();
                const QSize room = QSize(PropertyPanel::panelWidth, thumbnailHeight) * ratio;
                const QSize size = entry.image.size().scaled(room, Qt::KeepAspectRatio);
                shown = m_panel.images()->shrunk(path, entry.image, entry.image.rect(),
                                                 size.expandedTo(QSize(1, 1)));
                shown.setDevicePixelRatio(ratio);
            }
        }
        // The tooltip always holds the stored path, even when the picture cannot be shown.
        m_thumbnail->setToolTip(assetPath);
        if (shown.isNull()) {
            m_thumbnail->setPixmap({});
            // A file that cannot be shown is named, as the canvas marks it missing.
            m_thumbnail->setText(assetPath.isEmpty() ? texts.noImageChosen() : assetPath);
        } else {
            m_thumbnail->setPixmap(QPixmap::fromImage(shown));
        }
    }

    // Picks an image file through the platform's dialog and copies it into the asset folder,
    // passing the current time in microseconds and env.claim to the copy. It then points every
    // selected widget at the copy in one step. It does nothing without a platform, when the dialog
    // is cancelled or returns an empty choice, or when no page is shown. A failed copy is reported
    // in a snack bar and changes nothing.
    void choose()
    {
        DesignerEnv &env = m_panel.env();
        if (!env.context || !env.context->platform)
            return;
        // Files arrive only through the platform's dialog; the copy is the core's work.
        const std::optional<QString> chosen =
            env.context->platform->openFile(this, m_choose->text(), imageFileFilters(), {});
        if (!chosen || chosen->isEmpty() || !env.pageShown())
            return;
        const Result<QString> copied =
            copyPickedImage(env.assetFolder(), *chosen, currentMicroseconds(), env.claim);
        if (!copied) {
            env.showSnack(QStringLiteral("Error picking image: ") + copied.error());
            return;
        }
        const QString assetPath = *copied;
        // The path is captured by reference, so this relies on change() applying the edit before
        // choose() returns.
        m_panel.change(QStringLiteral("image.asset"), [&assetPath](FormWidgetModel &widget) {
            imageOf(widget).assetPath = assetPath;
        });
    }

    QLabel *m_thumbnail;
    QPushButton *m_choose;
    QSlider *m_opacity = nullptr;
    QLabel *m_percent;
};

// Edits the border width, border colour and background colour of any widget. It goes through
// changeStyle, so each edit is a style step.
class BoxSection : public PropertySection
{
public:
    explicit BoxSection(PropertyPanel &panel)
        : PropertySection(panel)
        , m_value(new QLabel)
    {
        setObjectName(QStringLiteral("boxProperties"));
        const AppLocalizations texts = panel.env().texts();
        QVBoxLayout *column = sectionColumn(this);
        column->addWidget(editorSectionLabel(texts.borderWidth()));
        m_width = sliderRow(column, QStringLiteral("panelBorderWidthSlider"),
                            int(widestBorder) * borderStepsPerUnit, m_value);
        m_value->setObjectName(QStringLiteral("panelBorderWidthValue"));
        connect(m_width, &QSlider::valueChanged, this, [this](int value) {
            // For example, a slider value of 25 gives a width of 2.5, shown as "2.5".
            const double width = double(value) / borderStepsPerUnit;
            m_value->setText(QString::number(width, 'f', 1));
            m_panel.changeStyle(
                QStringLiteral("style.borderWidth"),
                [width](FormWidgetStyle &style) { style.borderWidth = width; }, true);
        });
        // Letting go of the slider ends its edit, so the next drag is a new undo step.
        connect(m_width, &QSlider::sliderReleased, this, [this] { m_panel.endEdit(); });

        m_border = makeStyleColourPalette(texts.borderColour(), opaqueBlack,
                                          QStringLiteral("panelBorderColour"));
        column->addWidget(m_border);
        connect(m_border, &ColourPalette::valueChanged, this, [this](std::uint32_t colour) {
            m_panel.changeStyle(QStringLiteral("style.borderColor"),
                                [colour](FormWidgetStyle &style) { style.borderColor = colour; });
        });
        m_background = makeStyleColourPalette(texts.backgroundColour(), opaqueWhite,
                                              QStringLiteral("panelBackground"));
        column->addWidget(m_background);
        connect(m_background, &ColourPalette::valueChanged, this, [this](std::uint32_t colour) {
            m_panel.changeStyle(
                QStringLiteral("style.backgroundColor"),
                [colour](FormWidgetStyle &style) { style.backgroundColor = colour; });
        });
    }

    // Accepts every selection, so the box section is always shown.
    bool accepts(const std::vector<const FormWidgetModel *> &) const override { return true; }

    // A stored width above widestBorder pins the slider at its end, while the label still shows
    // the stored width. For example, 12.3 puts the slider at 100 and shows "12.3". A negative
    // width puts the slider at 0.
    void showValues(const FormWidgetModel &widget) override
    {
        const FormWidgetStyle style = widget.style.value_or(FormWidgetStyle{});
        {
            const QSignalBlocker blocker(m_width);
            m_width->setValue(int(std::lround(std::clamp(style.borderWidth, 0.0, widestBorder) *
                                              borderStepsPerUnit)));
        }
        m_value->setText(QString::number(style.borderWidth, 'f', 1));
        // The stored colours are cast to the 32-bit values the palettes take.
        m_border->setValue(std::uint32_t(style.borderColor));
        m_background->setValue(std::uint32_t(style.backgroundColor));
    }

private:
    QLabel *m_value;
    QSlider *m_width = nullptr;
    ColourPalette *m_border = nullptr;
    ColourPalette *m_background = nullptr;
};

} // namespace

// Each factory returns a new section built for `panel`. These functions are how sections defined
// in this file are made elsewhere.
PropertySection *makeTextSection(PropertyPanel &panel)
{
    return new TextSection(panel);
}

PropertySection *makeImageSection(PropertyPanel &panel)
{
    return new ImageSection(panel);
}

PropertySection *makeBoxSection(PropertyPanel &panel)
{
    return new BoxSection(panel);
}

} // namespace quillbox
