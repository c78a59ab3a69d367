#pragma once

#include "support/qt_printers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Windows takes "a.png" and "A.png" for one name.
#ifdef Q_OS_WIN
constexpr bool namesIgnoreCase = true;
#else
constexpr bool namesIgnoreCase = false;
#endif

// QFile::link makes a shortcut on Windows, an ordinary ".lnk" file the system does not follow:
// the link tests have nothing to link there.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_FILE_LINKS()                                                                  \
    GTEST_SKIP() << "QFile::link makes a shortcut file on Windows, not a link"
#else
#define SKIP_WITHOUT_FILE_LINKS() static_cast<void>(0)
#endif

// A temporary folder for one test, with small helpers to lay out and inspect files.
class TempDir
{
public:
    TempDir() { EXPECT_TRUE(m_dir.isValid()); }

    QString path() const { return m_dir.path(); }
    // A path inside the folder; an absolute path (somewhere inside it) is taken as it is.
    QString filePath(const QString &relative) const
    {
        return QDir::isAbsolutePath(relative) ? relative : m_dir.filePath(relative);
    }

    QString write(const QString &relative, const QByteArray &bytes) const
    {
        const QString target = filePath(relative);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << target.toStdString();
        file.write(bytes);
        return target;
    }

    QByteArray read(const QString &relative) const
    {
        QFile file(filePath(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool exists(const QString &relative) const { return QFileInfo::exists(filePath(relative)); }

private:
    QTemporaryDir m_dir;
};
