/*
 * Declares the completed command, which takes parsed arguments and returns an exit code.
 */
#pragma once

#include "cli/cli_args.h"

namespace quillbox::cli {

int runCompleted(const CliArgs &args);

} // namespace quillbox::cli
