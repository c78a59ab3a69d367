/*
 * Holds every quillbox-cli command in one static table of CliCommand entries. Each entry gives the
 * command's name, the synopsis and summary texts, the option names that take a value, the ones
 * that must be present, the flags that stand without a value, the allowed count of positional
 * arguments, and the function that runs the command. The valueOptions and flagOptions sets have
 * the same types as the two option sets that parseCliArgs takes. Each run function receives the
 * parsed CliArgs and returns an integer exit code.
 */
#include "cli_commands.h"

#include "cli/completed_command.h"
#include "cli/exchange_commands.h"
#include "cli/locale_commands.h"
#include "cli/render_commands.h"
#include "cli/submit_command.h"
#include "cli/template_commands.h"

namespace quillbox::cli {

// The span views a function-local static array, so the table is built once, on the first call, and
// the span stays valid for the rest of the program; every call returns the same storage.
std::span<const CliCommand> cliCommands()
{
    // The entries use designated initializers in the order of CliCommand's members, as C++20
    // requires. flagOptions, the last member, is given only for submit (--pdf, --overwrite) and
    // completed (--long); every other entry gets an empty set. In each entry, requiredOptions is a
    // subset of valueOptions. minPositional and maxPositional bound the count of positionals: for
    // example 1 and 1 for export-template's NAME, 0 and 1 for format's optional FILE, and 0 and 0
    // for init and completed, which take only options.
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
         .summary = "Finish imports cut off by a crash, remove loose images that no template "
                    "uses and no running designer holds, then list the valid templates, one a "
                    "line.",
         .valueOptions = {"--documents"},
         .requiredOptions = {"--documents"},
         .minPositional = 0,
         .maxPositional = 0,
         .run = runTemplates},
        {.name = "export-template",
         .synopsis = "NAME --documents DIR --out ZIP",
         .summary = "Pack the template NAME of DIR/quillbox into a ZIP archive; \".zip\" is "
                    "appended to ZIP unless it ends so in any letter case.",
         .valueOptions = {"--documents", "--out"},
         .requiredOptions = {"--documents", "--out"},
         .minPositional = 1,
         .maxPositional = 1,
         .run = runExportTemplate},
        {.name = "import-template",
         .synopsis = "ZIP --documents DIR",
         .summary = "Unpack a template archive into DIR/quillbox/templates, merging into an "
                    "existing template of the same name.",
         .valueOptions = {"--documents"},
         .requiredOptions = {"--documents"},
         .minPositional = 1,
         .maxPositional = 1,
         .run = runImportTemplate},
        {.name = "export-draft",
         .synopsis = "NAME --documents DIR --out ZIP",
         .summary = "Pack the draft docket NAME of DIR/quillbox, with the images it shows, into a "
                    "ZIP archive; \".zip\" is appended as for export-template.",
         .valueOptions = {"--documents", "--out"},
         .requiredOptions = {"--documents", "--out"},
         .minPositional = 1,
         .maxPositional = 1,
         .run = runExportDraft},
        {.name = "import-draft",
         .synopsis = "ZIP --documents DIR",
         .summary = "Unpack a draft docket archive into DIR/quillbox/inuseforms, merging into an "
                    "existing draft of the same name.",
         .valueOptions = {"--documents"},
         .requiredOptions = {"--documents"},
         .minPositional = 1,
         .maxPositional = 1,
         .run = runImportDraft},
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
        {.name = "render",
         .synopsis =
             "FILE --out OUT.png|OUT.pdf [--documents DIR] [--draft NAME] "
             "[--locale LOCALE] [--scale S] [--signature WIDGET_ID=PNG]... [--value NAME=TEXT]...",
         .summary = "Render a docket (template or draft JSON) to PNG as the submission stores "
                    "it, or to a vector PDF when OUT ends in .pdf; images come from the draft "
                    "folder NAME, then the template's folder under DIR; S (PNG only) defaults "
                    "to 2. --value sets the input named NAME before the calculated inputs are "
                    "computed.",
         .valueOptions = {"--out", "--documents", "--draft", "--locale", "--scale", "--signature",
                          "--value"},
         .requiredOptions = {"--out"},
         .minPositional = 1,
         .maxPositional = 1,
         .run = runRender},
        {.name = "render-template",
         .synopsis = "FILE --out OUT.png|OUT.pdf [--documents DIR] [--locale LOCALE] "
                     "[--scale S]",
         .summary = "Render the template preview of a template JSON to PNG, or to a vector PDF "
                    "when OUT ends in .pdf, with sample values; S (PNG only) defaults to 2.",
         .valueOptions = {"--out", "--documents", "--locale", "--scale"},
         .requiredOptions = {"--out"},
         .minPositional = 1,
         .maxPositional = 1,
         .run = runRenderTemplate},
        {.name = "submit",
         .synopsis = "TEMPLATE --documents DIR [--value NAME=TEXT]... "
                     "[--signature WIDGET_ID=PNG]... [--name NAME] [--pdf] [--overwrite] "
                     "[--locale LOCALE] [--series S]",
         .summary = "Submit a docket of the template TEMPLATE of DIR/quillbox (or of the template "
                    "JSON file TEMPLATE) as the Submit button does: defaults, values, the "
                    "required inputs' check, formulas and the next numbers, then the PNG in the "
                    "completed dockets, with its PDF when --pdf is given or the application "
                    "keeps PDFs. Prints the docket's name. An existing docket is replaced only "
                    "with --overwrite. --series gives the series that {series} in numbering "
                    "patterns stands for (1 to 8 letters A-Z or digits); without it, the "
                    "application's setting, else the first letters of the computer's name.",
         .valueOptions = {"--documents", "--value", "--signature", "--name", "--locale",
                          "--series"},
         .requiredOptions = {"--documents"},
         .minPositional = 1,
         .maxPositional = 1,
         .run = runSubmit,
         .flagOptions = {"--pdf", "--overwrite"}},
        {.name = "completed",
         .synopsis = "--documents DIR [--search TEXT] [--template NAME] [--long]",
         .summary = "List the completed dockets of DIR/quillbox newest first, one a line: name, "
                    "template and submission time (ISO 8601, UTC) separated by tabs. A docket "
                    "without a record has an empty template and its file time. --search keeps "
                    "those whose name or typed values hold every word of TEXT, in any letter "
                    "case and without regard to accents or widths; --template keeps those of "
                    "the template NAME. --long adds the number, the computer it was submitted on "
                    "and \"shared\" when another docket of the template has the same number.",
         .valueOptions = {"--documents", "--search", "--template"},
         .requiredOptions = {"--documents"},
         .minPositional = 0,
         .maxPositional = 0,
         .run = runCompleted,
         .flagOptions = {"--long"}},
    };
    // The array converts to a span covering its full length, thirteen commands, in the order they
    // are written above.
    return commands;
}

} // namespace quillbox::cli
