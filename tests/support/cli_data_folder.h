#pragma once

#include "core/storage/stored_pictures.h"

#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>

// Where quillbox-cli, started with `environment`, keeps this computer's record of the pictures
// it stored.
struct CliDataFolder
{
    QProcessEnvironment environment;
    QString storedPictures;
};

// On Linux the folder `dataHome` stands in for the user's data folder. Windows has no setting
// for it: there the command line uses the user's own, where the record goes by the test's
// templates folder and leaves with its last picture.
inline CliDataFolder cliDataFolder(const QString &dataHome)
{
    CliDataFolder folder{QProcessEnvironment::systemEnvironment(), {}};
#ifdef Q_OS_WIN
    const bool testMode = QStandardPaths::isTestModeEnabled();
    QStandardPaths::setTestModeEnabled(false);
    folder.storedPictures = quillbox::storedPicturesFolder();
    QStandardPaths::setTestModeEnabled(testMode);
#else
    folder.environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    folder.storedPictures = dataHome + QStringLiteral("/quillbox/stored-pictures");
#endif
    return folder;
}
