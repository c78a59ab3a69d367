/*
 * Helpers that turn command-line options into docket data for the commands: reading and checking a
 * model, choosing the folder layout and the locale, typing input values, computing formulas, and
 * loading signature pictures. Failures come back as Result errors that carry a readable reason.
 * The exception is usageError, which prints its reason and returns exit code 2, where reportError
 * returns 1.
 */
#include "docket_options.h"

#include "cli/cli_io.h"
#include "core/docket/signature_limits.h"
#include "core/formula/docket_formulas.h"
#include "core/storage/atomic_file.h"

#include <QStandardPaths>

namespace quillbox::cli {

int usageError(const QString &reason)
{
    writeErrLine(QStringLiteral("error: ") + reason);
    return 2;
}

// Parsing, then the page-size check, both name the path in their error, so a model that parses but
// cannot be rendered still fails here.
Result<FormModel2> readModel(const QString &path)
{
    QByteArray bytes;
    QString error;
    if (!readInput(path, bytes, error))
        return fail(error);
    Result<FormModel2> model = FormModel2::fromJsonBytes(bytes);
    if (!model)
        return fail(QStringLiteral("cannot read %1: %2").arg(path, model.error()));
    // Refused here, before any painting: a size cut to what fits would render the wrong page.
    if (const Result<QSize> size = renderablePageSize(*model); !size)
        return fail(QStringLiteral("cannot render %1: %2").arg(path, size.error()));
    return model;
}

// Without --documents, the writable documents location is used; if Qt reports none, the empty path
// goes on to forDocumentsDir.
StorageLayout layoutOption(const CliArgs &args)
{
    // Like the application, default to the user's documents folder.
    return StorageLayout::forDocumentsDir(args.option(
        "--documents", QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
}

AppLocale localeOption(const CliArgs &args)
{
    return parseLocaleName(args.option("--locale", QStringLiteral("en_US")));
}

// Sets the typed inputs named by --value NAME=TEXT. A calculated input is never typed, and a
// name that is no input's, or several inputs', would set nothing or a guess.
Result<void> applyValueOptions(const CliArgs &args, FormModel2 &model)
{
    // Entries are applied in the order given, so a later --value for the same input replaces an
    // earlier one. Only the first '=' splits an entry, so "note=a=b" sets note to "a=b". On a
    // failure partway through, the earlier entries have already changed model.
    for (const QString &entry : args.options.value(QStringLiteral("--value"))) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return fail(QStringLiteral("--value needs NAME=TEXT, not ") + entry);
        const QString name = entry.left(equals);
        FormInputProps *target = nullptr;
        for (FormWidgetModel &widget : model.widgets) {
            if (widget.type != FormWidgetType::input || !widget.input ||
                widget.input->inputName != name)
                continue;
            // The scan carries on after a match so that a second input with the same name is
            // caught.
            if (target)
                return fail(QStringLiteral("more than one input is named ") + name);
            target = &*widget.input;
        }
        if (!target)
            return fail(QStringLiteral("no input is named ") + name);
        if (target->isCalculated())
            return fail(
                QStringLiteral("input %1 is calculated: its value cannot be set").arg(name));
        target->editableValue = entry.mid(equals + 1);
    }
    return {};
}

Result<void> computeFormulas(FormModel2 &model, const AppLocale &locale)
{
    // An empty list means every formula was computed; otherwise the reasons are joined with "; "
    // into one error.
    const std::vector<FormulaOutcome> failed = applyFormulas(model, locale);
    if (failed.empty())
        return {};
    QStringList reasons;
    for (const FormulaOutcome &outcome : failed)
        reasons.append(
            FormulaIssue{outcome.widgetId, outcome.inputName, *outcome.value.error}.message());
    return fail(reasons.join(QStringLiteral("; ")));
}

Result<SignatureFiles> signatureOptions(const CliArgs &args, const FormModel2 &model)
{
    SignatureFiles files;
    // Only the widget id and its type are checked here; the file named after '=' is not opened
    // until readSignatures runs.
    for (const QString &entry : args.options.value(QStringLiteral("--signature"))) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return fail(QStringLiteral("--signature needs WIDGET_ID=PNG, not ") + entry);
        const QString id = entry.left(equals);
        const FormWidgetModel *widget = model.findWidget(id);
        if (!widget || widget->type != FormWidgetType::signature)
            return fail(QStringLiteral("no signature widget with id ") + id);
        files.insert(id, entry.mid(equals + 1));
    }
    return files;
}

Result<SignaturePngs> readSignatures(const SignatureFiles &files, const FormModel2 &model)
{
    SignaturePngs signatures;
    for (auto it = files.begin(); it != files.end(); ++it) {
        const Result<QByteArray> png = readWholeFile(it.value());
        if (!png)
            return fail(png.error());
        signatures.insert(it.key(), *png);
    }
    // The limits are checked on all the pictures together, after every file has been read, so an
    // unreadable file is reported before any limit.
    QB_TRY(checkSignatureLimits(signatures, model));
    return signatures;
}

} // namespace quillbox::cli
