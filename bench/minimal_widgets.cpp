// The yardstick for start-up time: the least a Qt Widgets program does to show a window,
// started and ended the same way as Quillbox in bench/startup.sh.

#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Hello"));
    window.setGeometry(10, 10, 1280, 720);
    window.show();
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}
