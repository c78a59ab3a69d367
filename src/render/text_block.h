#pragma once

#include "core/model/form_model.h"
#include "render/page_layout.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>

class QPaintDevice;
class QPainter;
class QPointF;
class QRectF;
class QTextLayout;

namespace quillbox {

inline const QString ellipsis = QStringLiteral("\u2026");

// How one text of the page looks; sizes are in logical pixels of the page.
struct TextStyle
{
    qreal fontSize = 14;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = QColor::fromRgba(defaultTextColor);
    Qt::Alignment alignment = Qt::AlignLeft;
};

Qt::Alignment horizontalAlignment(TextAlignment align);
TextStyle textStyleFrom(const FormTextProps &props);
// The families a page's text is drawn with, the first for Latin and the rest as fallbacks for
// the scripts it lacks. Installed with the program's packages.
const QStringList &pageFontFamilies();
// The page's own font at `style`'s size for `device`, the same whatever the interface
// language or the machine's default font. Glyphs are not hinted, so lines break at the same
// places at every pixel ratio: the screen and the file agree.
QFont pageFont(const TextStyle &style, const QPaintDevice *device);

// Text laid out for one box: wrapped at `width`, cut to `maxLines` lines (0: no limit) and to
// the lines that fit into `maxHeight` (at least one line is kept). A cut text ends in an
// ellipsis. Lines are aligned within `width` by the style's alignment. Layout stops at the
// limits, so its cost follows what is shown, not the length of the text; a box narrower than
// an ellipsis shows nothing. A grapheme cluster longer than any script needs (more than 32 code
// points) is shaped with its first 32 only.
class TextBlock
{
public:
    TextBlock(const QString &text, const TextStyle &style, qreal width, int maxLines,
              qreal maxHeight, const QPaintDevice *device);
    ~TextBlock();
    TextBlock(const TextBlock &) = delete;
    TextBlock &operator=(const TextBlock &) = delete;

    // At most this many lines are laid out, whatever the limits say.
    static constexpr int maxLaidOutLines = 1000;
    // At most this many characters (UTF-16 units) of a text are shaped; the rest counts as
    // cut. The lines and height above bound what is shown, this what shaping costs: a box
    // holds far fewer characters than this, and shaping is what a long text costs.
    static constexpr qsizetype maxShapedCharacters = 20000;

    qreal width() const { return m_width; }
    qreal height() const { return m_height; }
    // True when all of the text is shown (nothing was cut).
    bool complete() const { return m_complete; }
    // The widest shown line, without trailing blanks.
    qreal naturalWidth() const;
    // The shown lines as text (for checks and tools).
    QStringList lines() const;
    void draw(QPainter &painter, const QPointF &topLeft) const;

private:
    // Lays out lines until the text, `maxLines` (0: no limit) or `maxHeight` ends; true when
    // the whole text was laid out.
    bool layOut(const QString &text, int maxLines, qreal maxHeight);

    TextStyle m_style;
    QFont m_font;
    const QPaintDevice *m_device;
    qreal m_width;
    std::unique_ptr<QTextLayout> m_layout;
    int m_shown = 0;
    qreal m_height = 0;
    bool m_complete = true;
};

// Draws `text` centred vertically in `rect` (a block taller than `rect` keeps its first lines
// and is cut with an ellipsis).
void drawCentredText(QPainter &painter, const QRectF &rect, const QString &text,
                     const TextStyle &style, int maxLines);

} // namespace quillbox
