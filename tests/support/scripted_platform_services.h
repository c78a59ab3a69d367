/*
 * Stands in for the platform's file dialogs, printing, sharing, mail and URL opening in UI tests.
 * Each override records its arguments in a public list, then answers from a queue or flag that the
 * test sets before acting. The three file dialogs draw from one queue, fileAnswers, so answers are
 * used in the order the dialogs open, whatever their kind. Preferences live in memory, and app
 * data lives in a temporary folder that goes away with the object.
 */
#pragma once

#include "ui/shell/platform_services.h"

#include <QList>
#include <QPrinter>
#include <QQueue>
#include <QTemporaryDir>
#include <QUrl>

// Platform services with scripted answers and a record of what the pages asked for.
class ScriptedPlatformServices : public quillbox::PlatformServices
{
public:
    std::optional<QString> openFile(QWidget *, const QString &title, const QStringList &,
                                    const QString &startFolder) override
    {
        dialogTitles.append(title);
        startFolders.append(startFolder);
        // An empty queue and a queued nullopt both cancel. The title is recorded first, so
        // dialogTitles lists every dialog asked for, whether it was answered or cancelled.
        return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.dequeue();
    }
    std::optional<QString> saveFile(QWidget *, const QString &title, const QString &suggested,
                                    const QStringList &) override
    {
        dialogTitles.append(title);
        suggestedPaths.append(suggested);
        return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.dequeue();
    }
    std::optional<QString> chooseFolder(QWidget *, const QString &title,
                                        const QString &startFolder) override
    {
        dialogTitles.append(title);
        startFolders.append(startFolder);
        return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.dequeue();
    }
    quillbox::Result<void> share(QWidget *, const quillbox::ShareRequest &request) override
    {
        // The request is recorded before the failure check, so a test can inspect what was shared
        // even when the share reports an error.
        shared.append(request);
        if (shareError)
            return quillbox::fail(*shareError);
        return {};
    }
    // The next printer answer: a path prints to a PDF file there, an empty path means there
    // is no printer, no answer (or nothing queued) cancels the dialog.
    quillbox::PrinterChoice choosePrinter(QWidget *, const QString &documentName) override
    {
        printedDocuments.append(documentName);
        const std::optional<QString> answer =
            printerAnswers.isEmpty() ? std::nullopt : printerAnswers.dequeue();
        if (!answer)
            return {};
        if (answer->isEmpty())
            return {nullptr, true};
        // For example, a queued "/tmp/x.pdf" yields an A4, high-resolution printer that writes a
        // PDF there, while a queued "" yields {nullptr, true}.
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(*answer);
        printer->setPageSize(QPageSize(QPageSize::A4));
        return {printer, false};
    }
    void sendMail(const quillbox::MailRequest &request, quillbox::MailDone done) override
    {
        mailed.append(request);
        // The callback runs at once, before sendMail returns, so the caller sees the outcome
        // synchronously.
        done(mailStarts);
    }
    bool openUrl(const QUrl &url) override
    {
        openedUrls.append(url);
        return openUrlSucceeds;
    }
    quillbox::PreferencesStore &preferences() override { return store; }
    QString appDataDir() const override { return dataDir.path(); }
    // The cache path is only derived inside the temporary data folder and is not created here.
    QString cacheDir() const override { return dataDir.filePath("cache"); }

    quillbox::InMemoryPreferencesStore store;
    QTemporaryDir dataDir;
    // Answers are consumed front first, one per dialog. Queue more answers than the test's dialogs
    // use and the extras stay for later dialogs.
    QQueue<std::optional<QString>> fileAnswers;
    QQueue<std::optional<QString>> printerAnswers;
    QStringList printedDocuments;
    QStringList dialogTitles;
    QStringList suggestedPaths;
    QStringList startFolders;
    QList<quillbox::ShareRequest> shared;
    QList<quillbox::MailRequest> mailed;
    bool mailStarts = true; // whether a mail program takes the next message
    QList<QUrl> openedUrls;
    bool openUrlSucceeds = true;
    std::optional<QString> shareError; // the share sheet's failure, when set
};
