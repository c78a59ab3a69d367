#include "text_block.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillbox {
namespace {

// Lines that end a little below the box because of rounding still count as fitting.
constexpr qreal fitTolerance = 0.01;

// No script needs more than a few marks on one base character; a cluster of millions took
// half a minute to shape. Longer clusters keep their first code points.
constexpr int maxClusterCodePoints = 32;

// The text that is shaped for one box: at most maxShapedCharacters UTF-16 units, ending at a
// cluster boundary, each cluster cut to maxClusterCodePoints. Sets `shortened` when characters
// past the limit were left out (cut clusters still show their character).
QString shapeableText(const QString &text, bool &shortened)
{
    shortened = false;
    if (text.size() <= maxClusterCodePoints)
        return text;
    QString bounded;
    bounded.reserve(std::min<qsizetype>(text.size(), TextBlock::maxShapedCharacters));
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = clusters.toNextBoundary();
        if (end <= start)
            end = text.size();
        qsizetype stop = start;
        for (int points = 0; stop < end && points < maxClusterCodePoints; ++points)
            stop += text.at(stop).isHighSurrogate() && stop + 1 < end ? 2 : 1;
        if (bounded.size() + (stop - start) > TextBlock::maxShapedCharacters) {
            shortened = true;
            break;
        }
        bounded.append(QStringView(text).mid(start, stop - start));
        start = end;
    }
    return bounded;
}

QString withLineSeparators(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

QString withoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && (text.back().isSpace() || text.back() == QChar::LineSeparator))
        text.chop(1);
    return text;
}

} // namespace

Qt::Alignment horizontalAlignment(TextAlignment align)
{
    switch (align) {
    case TextAlignment::right:
    case TextAlignment::end:
        return Qt::AlignRight;
    case TextAlignment::center:
        return Qt::AlignHCenter;
    case TextAlignment::justify:
        return Qt::AlignJustify;
    case TextAlignment::left:
    case TextAlignment::start:
        break;
    }
    return Qt::AlignLeft;
}

TextStyle textStyleFrom(const FormTextProps &props)
{
    return {props.fontSize,
            props.bold,
            props.italic,
            props.underline,
            QColor::fromRgba(props.color),
            horizontalAlignment(props.align)};
}

const QStringList &pageFontFamilies()
{
    // Noto Sans first: the face English pages have always used, so their output stays as it
    // was. Then one fixed face per script it lacks, in a fixed order, so a glyph never comes
    // from whatever the machine or the interface language would pick; DejaVu last for symbols.
    static const QStringList families{
        QStringLiteral("Noto Sans"),
        QStringLiteral("Noto Naskh Arabic"),
        QStringLiteral("Noto Sans Devanagari"),
        QStringLiteral("Noto Sans Thai"),
        QStringLiteral("Noto Sans CJK JP"),
        QStringLiteral("DejaVu Sans"),
    };
    return families;
}

QFont pageFont(const TextStyle &style, const QPaintDevice *device)
{
    // Never the application's font: it follows the interface language and the machine.
    QFont font;
    font.setFamilies(pageFontFamilies());
    font.setStyleHint(QFont::SansSerif);
    // Point sizes are the only fractional size QFont takes; convert with the device's own
    // resolution so the glyphs come out at exactly `fontSize` logical pixels.
    const int dpi = device ? device->logicalDpiY() : 96;
    font.setPointSizeF(std::max(style.fontSize, 0.1) * 72.0 / (dpi > 0 ? dpi : 96));
    font.setWeight(style.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Grey-scale edges only: colour fringes would end up in the stored image.
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

TextBlock::TextBlock(const QString &text, const TextStyle &style, qreal width, int maxLines,
                     qreal maxHeight, const QPaintDevice *device)
    : m_style(style)
    , m_font(pageFont(style, device))
    , m_device(device)
    , m_width(std::isfinite(width) ? std::max(width, 0.0) : 0.0)
{
    const QFontMetricsF metrics(m_font, const_cast<QPaintDevice *>(device));
    if (m_width < metrics.horizontalAdvance(ellipsis)) {
        // Not even an ellipsis fits: breaking after every glyph would only stack the text
        // up, one character per line.
        layOut(QString(), 0, 0);
        m_complete = text.isEmpty();
        return;
    }
    bool shortened = false;
    const QString laidOut = withLineSeparators(shapeableText(text, shortened));
    const bool whole = layOut(laidOut, maxLines, maxHeight) && !shortened;
    const int total = m_layout->lineCount();
    int keep = maxLines > 0 ? std::min(total, maxLines) : total;
    int fitting = 0;
    while (fitting < keep) {
        const QTextLine line = m_layout->lineAt(fitting);
        if (line.y() + line.height() > maxHeight + fitTolerance)
            break;
        ++fitting;
    }
    keep = std::max(1, fitting);
    m_complete = whole && keep >= total;
    if (!m_complete) {
        // Rebuild the text from the kept lines with explicit breaks, so that the shortened
        // last line cannot flow back onto the line before it.
        QStringList kept;
        for (int i = 0; i < keep; ++i) {
            const QTextLine line = m_layout->lineAt(i);
            kept.append(withoutTrailingBlanks(laidOut.mid(line.textStart(), line.textLength())));
        }
        kept.back() = metrics.elidedText(kept.back() + ellipsis, Qt::ElideRight, m_width);
        layOut(kept.join(QChar::LineSeparator), keep, std::numeric_limits<qreal>::infinity());
    }
    m_shown = std::min(keep, m_layout->lineCount());
    if (m_shown > 0) {
        const QTextLine last = m_layout->lineAt(m_shown - 1);
        m_height = last.y() + last.height();
    }
}

TextBlock::~TextBlock() = default;

bool TextBlock::layOut(const QString &text, int maxLines, qreal maxHeight)
{
    m_layout = std::make_unique<QTextLayout>(text, m_font, const_cast<QPaintDevice *>(m_device));
    QTextOption option(m_style.alignment);
    // A page looks the same in every interface language (the option otherwise takes the
    // application's direction, which mirrors alignment and punctuation).
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    m_layout->setTextOption(option);
    const int lineLimit = maxLines > 0 ? std::min(maxLines, maxLaidOutLines) : maxLaidOutLines;
    m_layout->beginLayout();
    qreal y = 0;
    int lines = 0;
    int end = 0;
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(m_width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        end = line.textStart() + line.textLength();
        // The first line past the box is laid out too: it tells that the text goes on.
        if (++lines >= lineLimit || y > maxHeight + fitTolerance)
            break;
    }
    m_layout->endLayout();
    return end >= text.size();
}

qreal TextBlock::naturalWidth() const
{
    qreal widest = 0;
    for (int i = 0; i < m_shown; ++i)
        widest = std::max(widest, m_layout->lineAt(i).naturalTextWidth());
    return widest;
}

QStringList TextBlock::lines() const
{
    QStringList lines;
    const QString text = m_layout->text();
    for (int i = 0; i < m_shown; ++i) {
        const QTextLine line = m_layout->lineAt(i);
        lines.append(withoutTrailingBlanks(text.mid(line.textStart(), line.textLength())));
    }
    return lines;
}

void TextBlock::draw(QPainter &painter, const QPointF &topLeft) const
{
    painter.save();
    painter.setPen(m_style.color);
    for (int i = 0; i < m_shown; ++i)
        m_layout->lineAt(i).draw(&painter, topLeft);
    painter.restore();
}

void drawCentredText(QPainter &painter, const QRectF &rect, const QString &text,
                     const TextStyle &style, int maxLines)
{
    const TextBlock block(text, style, rect.width(), maxLines, rect.height(), painter.device());
    block.draw(painter, QPointF(rect.left(), rect.top() + (rect.height() - block.height()) / 2));
}

} // namespace quillbox
