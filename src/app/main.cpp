// Start-up of the desktop program: folder tree, then the main window.

#include "core/storage/storage_layout.h"
#include "core/storage/template_listing.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>

using namespace quillbox;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillbox"));

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const Result<StorageLayout> layout = initAppDirectories(documents);
    if (!layout) {
        QMessageBox::critical(nullptr, QStringLiteral("Quillbox"),
                              QStringLiteral("Quillbox could not start.\n\n") + layout.error());
        return 1;
    }

    const Result<QStringList> templates = listValidTemplateNames(layout->formTemplatesDir);
    QLabel window(QStringLiteral("Templates:\n") +
                  (templates ? templates->join(QLatin1Char('\n')) : templates.error()));
    window.setWindowTitle(QStringLiteral("Quillbox"));
    window.setAlignment(Qt::AlignCenter);
    window.setGeometry(10, 10, 1280, 720);
    window.show();
    return app.exec();
}
