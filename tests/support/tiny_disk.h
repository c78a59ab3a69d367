#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

// A file system of a few kilobytes (tmpfs) mounted on a temporary folder, for writes that find
// the disk full. Mounting needs root: where it fails, mounted() is false and tests skip.
class TinyDisk
{
public:
    explicit TinyDisk(int kilobytes = 64)
    {
#ifdef Q_OS_LINUX
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        m_mounted = m_dir.isValid() && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(),
                                               "tmpfs", 0, options.constData()) == 0;
#else
        Q_UNUSED(kilobytes)
#endif
    }
    ~TinyDisk()
    {
#ifdef Q_OS_LINUX
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
#endif
    }
    TinyDisk(const TinyDisk &) = delete;
    TinyDisk &operator=(const TinyDisk &) = delete;

    bool mounted() const
    {
        return m_mounted;
    }
    QString path() const
    {
        return m_dir.path();
    }
    QString filePath(const QString &relative) const
    {
        return m_dir.filePath(relative);
    }

    // Takes every block still free, so that even a write of a few bytes fails.
    void fill() const
    {
        QFile filler(filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
    }

    // Everything on the disk but the filler, by path below it.
    QStringList files() const
    {
        QStringList found;
        QDirIterator it(path(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = QDir(path()).relativeFilePath(it.next());
            if (file != QLatin1String("filler"))
                found.append(file);
        }
        found.sort();
        return found;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

#define QB_SKIP_WITHOUT_TINY_DISK(disk)                                                            \
    if (!(disk).mounted())                                                                         \
    GTEST_SKIP() << "mounting a tmpfs needs root"
