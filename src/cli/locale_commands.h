/*
 * Declares the localized-text and currency-symbol commands, each returning an exit code.
 */
#pragma once

#include "cli/cli_args.h"

namespace quillbox::cli {

int runText(const CliArgs &args);
int runCurrency(const CliArgs &args);

} // namespace quillbox::cli
