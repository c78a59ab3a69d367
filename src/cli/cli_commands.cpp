#include "cli_commands.h"

#include "cli/locale_commands.h"
#include "cli/template_commands.h"

namespace quillbox::cli {

std::span<const CliCommand> cliCommands()
{
    static const CliCommand commands[] = {
        {.name = "format",
         .synopsis = "[FILE]",
         .summary = "Read a template or draft JSON (standard input for - or none) and print "
                    "its canonical text.",
         .valueOptions = {},
         .requiredOptions = {},
         .minPositional = 0,
         .maxPositional = 1,
         .run = runFormat},
        {.name = "init",
         .synopsis = "--documents DIR",
         .summary = "Create DIR/quillbox with its folders and seed the built-in templates.",
         .valueOptions = {"--documents"},
         .requiredOptions = {"--documents"},
         .minPositional = 0,
         .maxPositional = 0,
         .run = runInit},
        {.name = "templates",
         .synopsis = "--documents DIR",
         .summary = "Remove loose unused images, then list the valid templates, one a line.",
         .valueOptions = {"--documents"},
         .requiredOptions = {"--documents"},
         .minPositional = 0,
         .maxPositional = 0,
         .run = runTemplates},
        {.name = "text",
         .synopsis = "KEY [--locale LOCALE] [--arg VALUE]",
         .summary = "Print the interface text of KEY in LOCALE (language[_Script][_REGION], "
                    "default en_US); --arg fills a message's argument.",
         .valueOptions = {"--locale", "--arg"},
         .requiredOptions = {},
         .minPositional = 1,
         .maxPositional = 1,
         .run = runText},
        {.name = "currency",
         .synopsis = "TEXT --locale LOCALE",
         .summary = "Print the currency symbol shown for the currency choice TEXT "
                    "(\"__locale__\", an ISO code or a symbol) in LOCALE; an empty line for none.",
         .valueOptions = {"--locale"},
         .requiredOptions = {"--locale"},
         .minPositional = 1,
         .maxPositional = 1,
         .run = runCurrency},
    };
    return commands;
}

} // namespace quillbox::cli
