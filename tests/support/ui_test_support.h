#pragma once

#include "support/qt_printers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Runs `answer` on the next modal dialog once it is shown; use before the action that
// opens it. The dialog is found the way a user sees it: the active modal window.
inline void whenDialogShows(std::function<void(QDialog *)> answer)
{
    auto *poll = new QTimer(qApp);
    poll->setObjectName(QStringLiteral("dialogAnswer"));
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, answer = std::move(answer)] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // The answer may start a nested event loop (a question after this dialog) in which the
        // timer, and with it this lambda, is deleted: run a copy.
        const std::function<void(QDialog *)> run = answer;
        poll->stop();
        poll->deleteLater();
        run(dialog);
    });
    poll->start();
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

// Saves a picture of `widget` when QUILLBOX_SCREENSHOT_DIR is set, so people can look at
// the pages a test drove.
inline void saveScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("QUILLBOX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QTest::qWait(30); // let pending layouts settle, as they would before a person looks
    widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
