#pragma once

#include "cli/cli_args.h"

#include <QCoreApplication>

#include <memory>

namespace quillbox::cli {

int runRender(const CliArgs &args);
int runRenderTemplate(const CliArgs &args);

// The application object of one run. Commands that paint pages need fonts, hence a
// QGuiApplication, on the offscreen platform unless the caller chose one; every other command
// keeps a QCoreApplication and runs without any display.
std::unique_ptr<QCoreApplication> makeCliApplication(int &argc, char **argv);

} // namespace quillbox::cli
