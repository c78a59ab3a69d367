/*
 * Commands that print one localized text by its key, or the currency symbol for a given symbol or
 * code, read through the locale named by --locale (en_US when absent), each as one line on
 * standard output.
 */
#include "locale_commands.h"

#include "cli/cli_io.h"
#include "core/l10n/app_localizations.h"
#include "core/locale/app_locale.h"

namespace quillbox::cli {
namespace {

AppLocale localeOption(const CliArgs &args)
{
    return parseLocaleName(args.option("--locale", QStringLiteral("en_US")));
}

} // namespace

int runText(const CliArgs &args)
{
    const QString key = args.positional.value(0);
    // An unknown key is refused before any localization table is loaded.
    if (!AppLocalizations::kindOf(key))
        return reportError(QStringLiteral("unknown key ") + key);
    const Result<AppLocalizations> table = lookupAppLocalizations(localeOption(args));
    if (!table)
        return reportError(table.error());
    writeOutLine(table->byKey(key, args.option("--arg")));
    return 0;
}

int runCurrency(const CliArgs &args)
{
    writeOutLine(resolveCurrencySymbol(args.positional.value(0), localeOption(args)));
    return 0;
}

} // namespace quillbox::cli
