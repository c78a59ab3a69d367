#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A FIFO at `path`. Whatever still waits to open it for reading after a few seconds is let go
// (the guard opens it for writing, so the reader sees an empty file): a test of code that must
// never wait for a FIFO then fails on rescued() instead of hanging until the time-out.
class FifoGuard
{
public:
    explicit FifoGuard(const QString &path)
        : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        m_thread = std::thread([this] { watch(); });
    }
    ~FifoGuard()
    {
        m_stop = true;
        m_thread.join();
    }
    FifoGuard(const FifoGuard &) = delete;
    FifoGuard &operator=(const FifoGuard &) = delete;

    bool made() const { return m_made; }
    // True when something had opened the FIFO for reading and was waiting on it.
    bool rescued() const { return m_rescued; }

private:
    void watch()
    {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!m_stop) {
            std::this_thread::sleep_for(20ms);
            if (std::chrono::steady_clock::now() < deadline)
                continue;
            // Succeeds only while a reader has the FIFO open (or is opening it).
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_rescued = true;
                ::close(fd);
            }
        }
    }

    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_rescued{false};
    std::thread m_thread;
};
