// A second process for the claim tests: claims one loose picture of a templates folder, says
// "held" and keeps the claim until its standard input closes or it is killed.

#include "core/storage/picture_claims.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString templates = QString::fromLocal8Bit(argv[1]);
    quillbox::PictureClaim claim(templates);
    if (!claim.hold(templates, QString::fromLocal8Bit(argv[2])))
        return 1;
    std::puts("held");
    std::fflush(stdout);
    char c;
    while (std::fread(&c, 1, 1, stdin) == 1) {
    }
    return 0;
}
