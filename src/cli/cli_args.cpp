/*
 * Splits one command's arguments into positionals, repeatable options with values, and flags,
 * checking each option name against the sets the caller passes in.
 */
#include "cli_args.h"

namespace quillbox::cli {

QString CliArgs::option(const QString &name, const QString &fallback) const
{
    const auto found = options.find(name);
    // When an option is given several times, its last value wins; a name that was never given
    // returns fallback.
    return found == options.end() || found->isEmpty() ? fallback : found->last();
}

Result<CliArgs> parseCliArgs(const QStringList &arguments, const QSet<QString> &valueOptions,
                             const QSet<QString> &flagOptions)
{
    CliArgs parsed;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            parsed.help = true;
        } else if (argument.startsWith(QStringLiteral("--"))) {
            QString name = argument;
            QString value;
            bool hasValue = false;
            // Only an '=' that follows the name splits the argument: "--out=a.png" gives the name
            // "--out" and the value "a.png".
            if (const qsizetype equals = argument.indexOf(QLatin1Char('=')); equals > 0) {
                name = argument.left(equals);
                value = argument.mid(equals + 1);
                hasValue = true;
            }
            // A flag given as "--pdf=x" is not taken here and is rejected below, unless the same
            // name is also a value option.
            if (flagOptions.contains(name) && !hasValue) {
                parsed.options[name].append(QString());
                continue;
            }
            if (!valueOptions.contains(name))
                return fail(QStringLiteral("unknown option ") + name);
            if (!hasValue) {
                if (i + 1 >= arguments.size())
                    return fail(QStringLiteral("option %1 needs a value").arg(name));
                // The next argument becomes the value even when it starts with a dash, and the
                // loop then skips past it.
                value = arguments[++i];
            }
            parsed.options[name].append(value);
        } else if (argument.startsWith(QLatin1Char('-')) && argument != QStringLiteral("-")) {
            return fail(QStringLiteral("unknown option ") + argument);
        } else {
            parsed.positional.append(argument);
        }
    }
    return parsed;
}

} // namespace quillbox::cli
