/*
 * Declares the submit command, which returns the process exit code.
 */
#pragma once

#include "cli/cli_args.h"

namespace quillbox::cli {

int runSubmit(const CliArgs &args);

} // namespace quillbox::cli
