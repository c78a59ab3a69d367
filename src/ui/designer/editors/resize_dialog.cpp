/*
 * Lets the user resize one form widget through width and height fields, and applies every change
 * at once through the undo stack. Each user edit reads both fields, clamps them to the form's size
 * and pushes a GeometryCommand that carries the dialog's single gesture id. Finishing a field or
 * pressing OK does the same, and also rewrites both fields as whole numbers. The dialog can be
 * dragged by its own background, and showResizeDialog opens it modally only for a widget that
 * exists.
 */
#include "resize_dialog.h"

#include "edit/geometry_command.h"
#include "edit/widget_commands.h"
#include "ui/shell/dialog_buttons.h"
#include "ui/shell/palette.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quillbox {

// Unparsable or non-finite text reads as 0: " 120 " gives 120, and "12px" gives 0.
double readSizeField(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

ResizeDialog::ResizeDialog(QWidget *parent, DesignerEnv &env, const QString &widgetId)
    : QDialog(parent)
    , m_env(env)
    , m_widgetId(widgetId)
    , m_gesture(GeometryCommand::newGesture())
    , m_width(new QLineEdit)
    , m_height(new QLineEdit)
{
    const AppLocalizations texts = env.texts();
    setObjectName(QStringLiteral("resizeDialog"));
    setWindowTitle(texts.resizeWidget());
    setMinimumWidth(metrics::dialogCompactMinWidth);

    const FormWidgetStyle style = env.document->widget(widgetId)->style.value_or(FormWidgetStyle{});
    m_width->setObjectName(QStringLiteral("widthField"));
    m_height->setObjectName(QStringLiteral("heightField"));
    // Shown as whole numbers, so a stored 120.6 appears as "121". A widget without style shows 0.
    m_width->setText(QString::number(style.width, 'f', 0));
    m_height->setText(QString::number(style.height, 'f', 0));
    for (QLineEdit *field : {m_width, m_height}) {
        field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        // textEdited fires only for user typing, so the setText calls made when normalizing do not
        // re-enter this handler. editingFinished also rewrites the text.
        connect(field, &QLineEdit::textEdited, this, [this] { syncFromTextFields(); });
        connect(field, &QLineEdit::editingFinished, this, [this] { syncFromTextFields(true); });
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(metrics::dialogMargins);
    layout->setSpacing(metrics::spacingSection);
    auto *title = new QLabel(texts.resizeWidget());
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * metrics::dialogTitleScale);
    titleFont.setBold(true);
    title->setFont(titleFont);
    layout->addWidget(title);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(metrics::spacingMedium);
    grid->addWidget(new QLabel(texts.widthLabel()), 0, 0);
    grid->addWidget(m_width, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("px")), 0, 2);
    grid->addWidget(new QLabel(texts.heightLabel()), 1, 0);
    grid->addWidget(m_height, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("px")), 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    const DialogButtons buttons =
        makeDialogButtons(this, texts.cancel(), texts.ok(), "primary", QStringLiteral("okButton"));
    // OK commits the typed values with normalized text before closing.
    connect(buttons.confirm, &QPushButton::clicked, this, [this] {
        syncFromTextFields(true);
        accept();
    });
    layout->addLayout(buttons.row);
}

void ResizeDialog::syncFromTextFields(bool normalizeText)
{
    // Guards against the widget being removed while the dialog is open.
    if (!m_env.document || !m_env.document->widget(m_widgetId))
        return;
    const FormModel2 &model = m_env.document->model();
    // Each size is clamped to 0..form size: with formWidth 800, "1000" becomes 800 and "-5"
    // becomes 0.
    const double width = std::clamp(readSizeField(m_width->text()), 0.0, double(model.formWidth));
    const double height =
        std::clamp(readSizeField(m_height->text()), 0.0, double(model.formHeight));
    if (normalizeText) {
        m_width->setText(QString::number(width, 'f', 0));
        m_height->setText(QString::number(height, 'f', 0));
        // Puts the cursor at the end, without selecting, after the text was replaced.
        m_width->end(false);
        m_height->end(false);
    }
    // Starts from the widget's current geometry so that only width and height change. A missing
    // style is created first.
    WidgetGeometry next = m_env.document->geometryOf(m_widgetId);
    if (!next.style)
        next.style = FormWidgetStyle{};
    next.style->width = width;
    next.style->height = height;
    // One gesture for the whole dialog: every keystroke merges into one undo step.
    m_env.undoStack->push(new GeometryCommand(m_env.document, m_widgetId, next, m_gesture,
                                              m_env.texts().resizeWidget()));
}

// A left press that reaches the dialog itself starts a drag. The move handler shifts the dialog by
// the cursor's global delta while the left button is held, and release ends the drag.
void ResizeDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragFrom = event->globalPosition().toPoint();
    QDialog::mousePressEvent(event);
}

void ResizeDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragFrom && (event->buttons() & Qt::LeftButton)) {
        const QPoint now = event->globalPosition().toPoint();
        move(pos() + (now - *m_dragFrom));
        m_dragFrom = now;
    }
    QDialog::mouseMoveEvent(event);
}

void ResizeDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragFrom.reset();
    QDialog::mouseReleaseEvent(event);
}

void showResizeDialog(QWidget *parent, DesignerEnv &env, const QString &widgetId)
{
    if (!env.document->widget(widgetId))
        return;
    ResizeDialog dialog(parent, env, widgetId);
    // The result is not read, so sizes already pushed stay applied whichever way the dialog
    // closes.
    dialog.exec();
}

} // namespace quillbox
