#include "cli_commands.h"

#include "cli/template_commands.h"

namespace quillbox::cli {

std::span<const CliCommand> cliCommands()
{
    static const CliCommand commands[] = {
        {"format",
         "[FILE]",
         "Read a template or draft JSON (standard input for - or none) and print its canonical "
         "text.",
         {},
         {},
         0,
         1,
         runFormat},
        {"init",
         "--documents DIR",
         "Create DIR/quillbox with its folders and seed the built-in templates.",
         {"--documents"},
         {"--documents"},
         0,
         0,
         runInit},
        {"templates",
         "--documents DIR",
         "Remove loose unused images, then list the valid templates, one a line.",
         {"--documents"},
         {"--documents"},
         0,
         0,
         runTemplates},
    };
    return commands;
}

} // namespace quillbox::cli
