/*
 * Submits a docket from the command line: a template, read by name or from a JSON file, becomes a
 * draft that is filled from --value and --signature options, checked for empty required inputs and
 * missing signatures, given its computed formulas, and stored as a completed docket, with a PDF
 * when asked for. Option mistakes exit through usageError, other failures through reportError, and
 * the missing-parts check exits 1 after listing every part on its own line. On success the
 * docket's name is printed on standard output.
 */
#include "submit_command.h"

#include "cli/cli_io.h"
#include "cli/docket_options.h"
#include "core/docket/docket_model.h"
#include "core/docket/docket_names.h"
#include "core/docket/docket_store.h"
#include "core/locale/app_settings.h"
#include "core/locale/settings_preferences_store.h"
#include "render/docket_files.h"

#include <QDateTime>
#include <QFileInfo>

namespace quillbox::cli {
namespace {

// TEMPLATE is a template's name in the documents tree, or a template JSON file.
Result<FormModel2> readTemplate(const QString &argument, const StorageLayout &layout)
{
    // Taken as a file only when it ends in .json in any case and is an existing regular file;
    // otherwise, e.g. "Invoice" or a missing "x.json", it is looked up as a template name.
    if (argument.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) &&
        QFileInfo(argument).isFile())
        return readModel(argument);
    Result<FormModel2> model = readNamedFolderModel(layout.formTemplatesDir, argument);
    if (!model)
        return fail(QStringLiteral("no template %1 in %2: %3")
                        .arg(argument, layout.formTemplatesDir, model.error()));
    // A named template is checked here for a drawable page, as readModel does for a file.
    if (const Result<QSize> size = renderablePageSize(*model); !size)
        return fail(QStringLiteral("cannot render %1: %2").arg(argument, size.error()));
    return model;
}

QString inputTitle(const FormWidgetModel &widget)
{
    // Only called for input widgets whose input is set, which missingParts checks before calling.
    const FormInputProps &input = *widget.input;
    // E.g. name "qty" with label "Quantity" gives "qty (Quantity)"; with no name the label is
    // used, or the widget id when the label is empty too.
    if (input.inputName.isEmpty())
        return input.label.isEmpty() ? widget.id : input.label;
    return input.label.isEmpty() || input.label == input.inputName
               ? input.inputName
               : QStringLiteral("%1 (%2)").arg(input.inputName, input.label);
}

// What Submit refuses on the page: an empty required input, a signature not given. One line
// each, so a script sees them all at once.
QStringList missingParts(const FormModel2 &docket, const SignatureFiles &signatures)
{
    QStringList missing;
    for (const FormWidgetModel &widget : docket.widgets) {
        // An input with numbering is never reported, and whitespace alone counts as empty.
        if (widget.type == FormWidgetType::input && widget.input && widget.input->required &&
            widget.input->numbering.isEmpty() && widget.input->editableValue.trimmed().isEmpty())
            missing.append(QStringLiteral("required input %1 is empty").arg(inputTitle(widget)));
        // Only whether a --signature option names the widget is checked here; the PNG itself is
        // read later by readSignatures.
        if (widget.type == FormWidgetType::signature && !signatures.contains(widget.id))
            missing.append(
                QStringLiteral("signature %1 is empty: give --signature %1=PNG").arg(widget.id));
    }
    return missing;
}

bool keepsPdf(const CliArgs &args)
{
    // --pdf can only turn the PDF on; without it the stored setting decides, and an unset setting
    // means no PDF.
    if (args.has(QStringLiteral("--pdf")))
        return true;
    // The application's own setting, as the Submit button follows it.
    return QSettingsPreferencesStore().boolean(AppSettings::keepDocketPdfKey).value_or(false);
}

// The series "{series}" stands for: the option, else the application's setting.
Result<DocketOrigin> originOption(const CliArgs &args)
{
    // The stored series is used as it is; only a series given with --series is validated here.
    if (!args.has(QStringLiteral("--series")))
        return thisComputer(docketSeriesSetting(QSettingsPreferencesStore()));
    const QString series = args.option("--series");
    if (!isValidSeries(series))
        return fail(
            QStringLiteral("--series %1: a series is 1 to 8 letters A-Z or digits").arg(series));
    return thisComputer(series);
}

} // namespace

int runSubmit(const CliArgs &args)
{
    const StorageLayout layout = layoutOption(args);
    const Result<DocketOrigin> origin = originOption(args);
    if (!origin)
        return usageError(origin.error());
    const Result<FormModel2> templateModel = readTemplate(args.positional.value(0), layout);
    if (!templateModel)
        return reportError(templateModel.error());
    // Values, signatures and the missing-parts check below all work on this draft, so option names
    // refer to its widgets.
    FormModel2 docket = createDraftFromTemplate(*templateModel);
    if (const Result<void> values = applyValueOptions(args, docket); !values)
        return usageError(values.error());
    const Result<SignatureFiles> signatureFiles = signatureOptions(args, docket);
    if (!signatureFiles)
        return usageError(signatureFiles.error());
    // Checked before any signature file is read or formula computed, so one run reports every
    // missing part.
    if (const QStringList missing = missingParts(docket, *signatureFiles); !missing.isEmpty()) {
        for (const QString &line : missing)
            writeErrLine(QStringLiteral("error: ") + line);
        return 1;
    }
    const Result<SignaturePngs> signatures = readSignatures(*signatureFiles, docket);
    if (!signatures)
        return reportError(signatures.error());
    const AppLocale locale = localeOption(args);
    // Formulas run after the values are applied, so calculated inputs use the given values.
    if (const Result<void> computed = computeFormulas(docket, locale); !computed)
        return reportError(computed.error());

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // One reading of the clock is passed to whichever naming function runs.
    const QString name = args.has(QStringLiteral("--name"))
                             ? sanitizeDocketName(args.option("--name"), now)
                             : timestampedName(QStringLiteral("docket_"), now);
    RenderOptions options;
    options.locale = locale;
    options.signatures = decodeSignatures(*signatures, docket);
    const bool withPdf = keepsPdf(args);
    // Handed to storeCompletedDocket, which supplies the model to paint and whether to make a PDF;
    // the renderer's problems are checked first and its image cache is reused for the painting.
    const auto paint = [&](const FormModel2 &numbered, bool pdf) {
        const PageRenderer checker(layout, numbered, options);
        // A page that silently lacks a picture is not a success.
        if (const QStringList problems = checker.problems(); !problems.isEmpty())
            return Result<CompletedDocketFiles>(fail(problems.join(QStringLiteral("; "))));
        return paintCompletedDocket(layout, numbered, options, checker.imageCache(), pdf, name);
    };
    // Without --overwrite an existing docket of the same name is refused rather than replaced.
    const ExistingDocket existing =
        args.has(QStringLiteral("--overwrite")) ? ExistingDocket::replace : ExistingDocket::refuse;
    const Result<StoredDocket> stored =
        storeCompletedDocket(layout, std::move(docket), name, existing, withPdf, paint, *origin);
    if (!stored)
        return reportError(stored.error());
    // The name printed is the one chosen before storing, so a script can find the docket by it.
    writeOutLine(name);
    return 0;
}

} // namespace quillbox::cli
