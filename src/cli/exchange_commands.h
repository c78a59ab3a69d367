/*
 * Template and draft export and import commands, each returning the process exit code.
 */
#pragma once

#include "cli/cli_args.h"

namespace quillbox::cli {

int runExportTemplate(const CliArgs &args);
int runImportTemplate(const CliArgs &args);
int runExportDraft(const CliArgs &args);
int runImportDraft(const CliArgs &args);

} // namespace quillbox::cli
