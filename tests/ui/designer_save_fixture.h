#pragma once

// The designer opened on the real application, with the save dialog answered by a test.

#include "core/format/definition_file.h"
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

class DesignerSaveTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(platform.store.setBoolean(DesignerPage::controlsDismissedKey, true).ok());
        ResizeModeMarker::instance().clear();
    }

    void TearDown() override
    {
        ResizeModeMarker::instance().clear();
        AppTest::TearDown();
    }

    DesignerPage *open(std::optional<FormModel2> model)
    {
        const bool isNew = !model;
        if (isNew)
            whenDialogShows([](QDialog *dialog) { pressButton(dialog, "cancelButton"); });
        const std::optional<QString> name = model ? model->name : std::nullopt;
        auto *designer = new DesignerPage(app->context(), std::move(model), name);
        QSignalSpy done(designer, &DesignerPage::openingPromptsDone);
        app->pages()->push(designer);
        EXPECT_TRUE(done.count() > 0 || done.wait(5000));
        return designer;
    }

    DesignerPage *designer() const { return page<DesignerPage>(); }
    const FormModel2 &model() const { return designer()->document().model(); }
    QUndoStack &undo() const { return designer()->undoStack(); }

    void key(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The offscreen platform does not hand activation back after a dialog; a desktop does.
        if (QApplication::activeWindow() != app.get()) {
            app->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(app.get()));
        }
        QTest::keyClick(target, Qt::Key(key), modifiers);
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
