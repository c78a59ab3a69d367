#pragma once

#include "render/signature_export.h"

#include <QColor>
#include <QWidget>

#include <optional>
#include <vector>

namespace quillbox {

// A pad to sign on with the mouse, a pen or a finger. On screen the strokes are drawn
// smoothly; the saved image is made from the recorded points. It stays usable while the
// docket's inputs are locked.
class SignaturePad : public QWidget
{
    Q_OBJECT

public:
    explicit SignaturePad(const QColor &penColor, QWidget *parent = nullptr);

    bool isEmpty() const;
    const std::vector<SignatureStroke> &strokes() const { return m_strokes; }
    void clear();
    // Puts back strokes taken from strokes() earlier (undoing a clear, a recovered docket).
    void setStrokes(std::vector<SignatureStroke> strokes);
    // The signature as PNG bytes; nothing when the pad holds no points.
    std::optional<QByteArray> exportPng() const;

signals:
    void strokeFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void tabletEvent(QTabletEvent *event) override;
    bool event(QEvent *event) override;

private:
    void beginStroke(const QPointF &point);
    void extendStroke(const QPointF &point);
    void endStroke();

    QColor m_penColor;
    std::vector<SignatureStroke> m_strokes;
    bool m_drawing = false;
};

} // namespace quillbox
