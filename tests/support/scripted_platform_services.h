#pragma once

#include "ui/shell/platform_services.h"

#include <QList>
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
        return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.dequeue();
    }
    std::optional<QString> saveFile(QWidget *, const QString &title, const QString &suggested,
                                    const QStringList &) override
    {
        dialogTitles.append(title);
        suggestedPaths.append(suggested);
        return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.dequeue();
    }
    quillbox::Result<void> share(QWidget *, const QList<quillbox::SharedFile> &files,
                                 const QString &text) override
    {
        shared.append({files, text});
        if (shareError)
            return quillbox::fail(*shareError);
        return {};
    }
    bool openUrl(const QUrl &url) override
    {
        openedUrls.append(url);
        return openUrlSucceeds;
    }
    quillbox::PreferencesStore &preferences() override { return store; }
    QString appDataDir() const override { return dataDir.path(); }

    quillbox::InMemoryPreferencesStore store;
    QTemporaryDir dataDir;
    QQueue<std::optional<QString>> fileAnswers;
    QStringList dialogTitles;
    QStringList suggestedPaths;
    QStringList startFolders;
    QList<std::pair<QList<quillbox::SharedFile>, QString>> shared;
    QList<QUrl> openedUrls;
    bool openUrlSucceeds = true;
    std::optional<QString> shareError; // the share sheet's failure, when set
};
