#pragma once

// The designer opened on the real application, with the save dialog answered by a test.

#include "core/format/definition_file.h"
#include "designer_canvas_fixture.h"
#include "edit/widget_commands.h"
#include "support/app_test.h"
#include "ui/designer/canvas/designer_canvas.h"
#include "ui/designer/canvas/resize_mode.h"
#include "ui/designer/designer_page.h"
#include "ui/designer/menus/order_inputs_page.h"
#include "ui/docket/docket_preview_page.h"
#include "ui/docket/page_view.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace designer_save {

using namespace quillbox;

inline FormWidgetModel field(const QString &id, FormWidgetType type, double centerY)
{
    FormWidgetModel widget = FormWidgetModel::textWidget(id, 320, centerY);
    widget.type = type;
    widget.text.reset();
    if (type == FormWidgetType::signature)
        widget.signature = FormSignatureProps{};
    else
        widget.input = FormInputProps{};
    return widget;
}

inline FormWidgetModel picture(const QString &id, const QString &assetPath, double centerY)
{
    FormWidgetModel widget = FormWidgetModel::textWidget(id, 320, centerY);
    widget.type = FormWidgetType::image;
    widget.image = FormImageProps{};
    widget.image->assetPath = assetPath;
    return widget;
}

inline std::optional<std::int64_t> orderOf(const FormWidgetModel &widget)
{
    if (widget.input)
        return widget.input->order;
    if (widget.signature)
        return widget.signature->order;
    return std::nullopt;
}

// The canvas tests' fixture, with the new-template prompt and the save questions at hand.
class DesignerSaveTest : public designer_canvas::DesignerPrecisionTest
{
protected:
    using DesignerPrecisionTest::open;

    // A template to edit, or a new one (its size prompt cancelled: the default size).
    DesignerPage *open(std::optional<FormModel2> model)
    {
        if (!model)
            whenDialogShows([](QDialog *dialog) { pressButton(dialog, "cancelButton"); });
        const std::optional<QString> name = model ? model->name : std::nullopt;
        return open(new DesignerPage(app->context(), std::move(model), name));
    }

    // Ctrl+S on the canvas, with `answer` for the name dialog.
    void saveWith(std::function<void(QDialog *)> answer)
    {
        whenDialogShows(std::move(answer));
        key(designer()->canvas(), Qt::Key_S, Qt::ControlModifier);
    }

    // Types `name` into the name dialog and presses Save.
    static void answerName(QDialog *dialog, const QString &name)
    {
        dialog->findChild<QLineEdit *>("textField")->setText(name);
        pressButton(dialog, "okButton");
    }

    // The dialog that is up once a test's answer ran, if any.
    static QDialog *openDialog()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }

    QString templateFile(const QString &relative) const
    {
        return storage.formTemplatesDir + "/" + relative;
    }

    OrderInputsPage *openOrderPage()
    {
        menuAction("menuOrderInputs")->trigger();
        return page<OrderInputsPage>();
    }

    static QStringList rowTexts(OrderInputsPage *order)
    {
        QStringList texts;
        for (const QString &id : order->orderedIds()) {
            for (QFrame *card : order->findChildren<QFrame *>("orderInputRow")) {
                if (card->property("widgetId").toString() == id)
                    texts.append(card->findChild<QLabel *>("rowText")->text());
            }
        }
        return texts;
    }

    static QFrame *rowCard(OrderInputsPage *order, int row)
    {
        const QString id = order->orderedIds().at(size_t(row));
        for (QFrame *card : order->findChildren<QFrame *>("orderInputRow")) {
            if (card->property("widgetId").toString() == id)
                return card;
        }
        return nullptr;
    }

    // Drags a row by its handle, as a hand does, to `listY` of the row list.
    static void dragHandle(QFrame *card, QWidget *list, int listY)
    {
        QWidget *handle = card->findChild<QWidget *>("dragHandle");
        const auto send = [handle](QEvent::Type type, QPoint at, Qt::MouseButton button,
                                   Qt::MouseButtons held) {
            QMouseEvent event(type, QPointF(at), handle->mapToGlobal(QPointF(at)), button, held,
                              Qt::NoModifier);
            QApplication::sendEvent(handle, &event);
        };
        const QPoint start = handle->rect().center();
        const QPoint end = handle->mapFrom(list, QPoint(handle->mapTo(list, start).x(), listY));
        send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 6; ++i)
            send(QEvent::MouseMove, start + (end - start) * i / 6, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, end, Qt::LeftButton, {});
    }
};

} // namespace designer_save

using designer_save::DesignerSaveTest;
