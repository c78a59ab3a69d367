#pragma once

#include "cli/cli_args.h"

#include <QSet>
#include <QString>

#include <span>

namespace quillbox::cli {

// One command of quillbox-cli. Every command is listed in the one table of cli_commands.cpp.
struct CliCommand
{
    const char *name;
    const char *synopsis; // arguments after the command name, for the usage text
    const char *summary;
    QSet<QString> valueOptions;
    QSet<QString> requiredOptions;
    int minPositional;
    int maxPositional;
    int (*run)(const CliArgs &args);
    QSet<QString> flagOptions = {}; // options without a value
};

std::span<const CliCommand> cliCommands();

} // namespace quillbox::cli
