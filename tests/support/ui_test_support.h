#pragma once

#include "support/qt_printers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

// Runs `answer` on the next modal dialog once it is shown; use before the action that
// opens it. The dialog is found the way a user sees it: the active modal window. The flag it
// returns turns true once `answer` has run; see waitForAnswer.
inline std::shared_ptr<const bool> whenDialogShows(std::function<void(QDialog *)> answer)
{
    auto answered = std::make_shared<bool>(false);
    auto *poll = new QTimer(qApp);
    poll->setObjectName(QStringLiteral("dialogAnswer"));
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, answered, answer = std::move(answer)] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // The answer may start a nested event loop (a question after this dialog) in which the
        // timer, and with it this lambda, is deleted: run copies.
        const std::function<void(QDialog *)> run = answer;
        const std::shared_ptr<bool> done = answered;
        poll->stop();
        poll->deleteLater();
        run(dialog);
        *done = true;
    });
    poll->start();
    return answered;
}

// Waits until a dialog came and was answered (see whenDialogShows), for a dialog that an
// action shows a moment later, such as the questions at start. The answer runs inside the
// dialog's own event loop, so once the wait here sees it, the code that showed the dialog has
// gone on past it. False when no dialog came within `timeout` milliseconds.
inline bool waitForAnswer(const std::shared_ptr<const bool> &answered, int timeout = 5000)
{
    return QTest::qWaitFor([&answered] { return *answered; }, timeout);
}

// Handles the events and zero-time timers already posted, so a check that nothing happened
// also sees what a reaction deferred to the event loop would have done.
inline void handlePostedEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Drops answers whose dialog never came, so they cannot answer a later test's dialog.
inline void cancelDialogAnswers()
{
    const auto polls = qApp->findChildren<QTimer *>(QStringLiteral("dialogAnswer"));
    for (QTimer *poll : polls)
        delete poll;
}

// Presses the button with `objectName` inside `dialog`. A missing button fails the test and
// closes the dialog, so the test goes on instead of waiting for its time-out.
inline void pressButton(QWidget *dialog, const char *objectName)
{
    // Any button: tool buttons (bold, italic) stand in dialogs beside push buttons.
    auto *button = dialog->findChild<QAbstractButton *>(QString::fromLatin1(objectName));
    if (button) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    ADD_FAILURE() << "no button " << objectName << " in " << qPrintable(dialog->objectName());
    if (auto *modal = qobject_cast<QDialog *>(dialog))
        modal->reject();
}

// Draws a wavy stroke across a signature pad with the mouse, as a hand signs.
inline void drawSignature(QWidget *pad)
{
    ASSERT_NE(pad, nullptr);
    const auto send = [pad](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, pad->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(pad, &event);
    };
    send(QEvent::MouseButtonPress, {20, 70}, Qt::LeftButton);
    for (int x = 25; x <= 200; x += 5)
        send(QEvent::MouseMove, {double(x), 70 + 30 * std::sin(x / 15.0)}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {200, 80}, Qt::NoButton);
}

// Saves a picture of `widget` when QUILLBOX_SCREENSHOT_DIR is set, so people can look at
// the pages a test drove.
inline void saveScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("QUILLBOX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    handlePostedEvents(); // pending layouts settle, as they would before a person looks
    widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
