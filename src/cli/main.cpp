// quillbox-cli: the core and the renderer on the command line.

#include "cli/cli_commands.h"
#include "cli/cli_io.h"
#include "cli/render_commands.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

using namespace quillbox::cli;

namespace {

// Exit code for misuse: no command, an unknown command, bad options or a wrong argument count.
constexpr int usageExitCode = 2;

// The chosen command's usage line followed by its indented summary, e.g. "usage: quillbox-cli NAME
// SYNOPSIS" then "  SUMMARY".
QString commandUsage(const CliCommand &command)
{
    return QStringLiteral("usage: quillbox-cli %1 %2\n  %3")
        .arg(QString::fromLatin1(command.name), QString::fromLatin1(command.synopsis),
             QString::fromUtf8(command.summary));
}

QString generalUsage()
{
    QString text = QStringLiteral("usage: quillbox-cli COMMAND [ARGS]\n\ncommands:\n");
    for (const CliCommand &command : cliCommands())
        text += QStringLiteral("  %1 %2\n")
                    .arg(QString::fromLatin1(command.name), QString::fromLatin1(command.synopsis));
    text += QStringLiteral("\nRun quillbox-cli COMMAND --help for details.");
    return text;
}

int usageError(const CliCommand &command, const QString &reason)
{
    writeErrLine(reason);
    writeErrLine(commandUsage(command));
    return usageExitCode;
}

} // namespace

int main(int argc, char *argv[])
{
    installCliMessageHandler();
    // Created before QCoreApplication::arguments is read, which needs an application object; its
    // kind depends on argv[1].
    const auto app = makeCliApplication(argc, argv);
    // Drops the program name, so first() is the command.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        writeErrLine(generalUsage());
        return usageExitCode;
    }
    // Only recognised as the first argument here; after a command name, --help is parsed as that
    // command's own option.
    if (arguments.first() == QStringLiteral("--help") ||
        arguments.first() == QStringLiteral("-h")) {
        writeOutLine(generalUsage());
        return 0;
    }

    const auto commands = cliCommands();
    const auto command = std::find_if(commands.begin(), commands.end(), [&](const CliCommand &c) {
        return arguments.first() == QLatin1StringView(c.name);
    });
    if (command == commands.end()) {
        writeErrLine(QStringLiteral("unknown command: ") + arguments.first());
        writeErrLine(generalUsage());
        return usageExitCode;
    }

    // Only the options the chosen command declares are accepted; a parse error is shown with that
    // command's usage.
    const auto parsed = parseCliArgs(arguments.mid(1), command->valueOptions, command->flagOptions);
    if (!parsed)
        return usageError(*command, parsed.error());
    if (parsed->help) {
        writeOutLine(commandUsage(*command));
        return 0;
    }
    // A required option given with an empty value is treated the same as one left out.
    for (const QString &option : command->requiredOptions) {
        if (parsed->option(option).isEmpty())
            return usageError(*command, QStringLiteral("missing option ") + option);
    }
    const auto count = parsed->positional.size();
    // Both bounds are inclusive; e.g. with minimum 1 and maximum 1, zero or two positional
    // arguments are refused.
    if (count < command->minPositional || count > command->maxPositional)
        return usageError(*command, QStringLiteral("wrong number of arguments"));
    return command->run(*parsed);
}
