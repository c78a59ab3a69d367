/*
 * Declares the format, init and templates commands, each returning an exit code.
 */
#pragma once

#include "cli/cli_args.h"

namespace quillbox::cli {

int runFormat(const CliArgs &args);
int runInit(const CliArgs &args);
int runTemplates(const CliArgs &args);

} // namespace quillbox::cli
