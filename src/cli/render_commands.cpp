/*
 * Renders a draft or a template page to a PNG or PDF file, or to standard output when --out is
 * "-". runRender fills the model from --value options, computes its formulas and attaches
 * signatures before drawing; runRenderTemplate draws the model as a template preview without any
 * of these. Both share the scale check, the title choice and writePage, which refuses a page whose
 * renderer reports problems. makeCliApplication gives painting commands a GUI application so fonts
 * can be loaded, and every other command a plain core application.
 */
#include "render_commands.h"

#include "cli/cli_io.h"
#include "cli/docket_options.h"
#include "core/storage/atomic_file.h"
#include "render/bundled_fonts.h"
#include "render/page_capture.h"
#include "render/page_pdf.h"
#include "render/page_renderer.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cmath>
#include <cstring>
#include <optional>

namespace quillbox::cli {
namespace {

bool wantsPdf(const CliArgs &args)
{
    // The format depends only on the --out extension, in any letter case; anything else, including
    // "-", gives a PNG.
    return args.option("--out").endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

// The pixel ratio of a PNG; a PDF has none, so --scale with it is a mistake worth saying.
Result<qreal> scaleOption(const CliArgs &args)
{
    if (wantsPdf(args)) {
        if (args.has(QStringLiteral("--scale")))
            return fail(QStringLiteral("--scale does not apply to a PDF"));
        return 1.0;
    }
    bool ok = false;
    // Defaults to 2; a non-number, an infinite value, "0" or "-1" is refused, while "1.5" is kept.
    const qreal scale = args.option("--scale", QStringLiteral("2")).toDouble(&ok);
    if (!ok || !std::isfinite(scale) || scale <= 0)
        return fail(QStringLiteral("--scale needs a positive number"));
    return scale;
}

// The document's title: the form's own name, else the file's name without its extension.
QString titleFor(const FormModel2 &model, const QString &path)
{
    // A name made only of spaces counts as none; a kept name is trimmed.
    if (model.name && !model.name->trimmed().isEmpty())
        return model.name->trimmed();
    // Standard input has no file name, so the title is empty; e.g. "jobs/site.v2.json" gives
    // "site.v2".
    return path == QStringLiteral("-") ? QString() : QFileInfo(path).completeBaseName();
}

int writePage(const PageRenderer &renderer, qreal scale, const QString &title, const CliArgs &args)
{
    // A page that silently lacks a picture is not a success.
    if (const QStringList problems = renderer.problems(); !problems.isEmpty())
        return reportError(problems.join(QStringLiteral("; ")));
    const Result<QByteArray> bytes =
        wantsPdf(args) ? renderPagePdf(renderer, title) : capturePagePng(renderer, scale);
    if (!bytes)
        return reportError(bytes.error());
    const QString out = args.option("--out");
    // The raw bytes go to standard output and no file is written.
    if (out == QStringLiteral("-")) {
        writeBinaryOut(*bytes);
        return 0;
    }
    const Result<void> written = writeFileAtomically(out, *bytes);
    if (!written)
        return reportError(written.error());
    return 0;
}

} // namespace

int runRender(const CliArgs &args)
{
    // Option mistakes go through usageError (exit code 2); failures of reading, computing or
    // drawing go through reportError.
    const Result<qreal> scale = scaleOption(args);
    if (!scale)
        return usageError(scale.error());
    Result<FormModel2> model = readModel(args.positional.value(0));
    if (!model)
        return reportError(model.error());
    // Values are applied before formulas are computed, so calculated inputs see the typed values.
    if (const Result<void> values = applyValueOptions(args, *model); !values)
        return usageError(values.error());
    const AppLocale locale = localeOption(args);
    // A calculated input without a value would print as empty: not a success.
    if (const Result<void> computed = computeFormulas(*model, locale); !computed)
        return reportError(computed.error());
    const Result<SignatureFiles> signatureFiles = signatureOptions(args, *model);
    if (!signatureFiles)
        return usageError(signatureFiles.error());
    const Result<SignaturePngs> signatures = readSignatures(*signatureFiles, *model);
    if (!signatures)
        return reportError(signatures.error());

    // --draft given with an empty value still sets a draft name, an empty one, unlike leaving the
    // option out.
    std::optional<QString> draftName;
    if (args.has(QStringLiteral("--draft")))
        draftName = args.option("--draft");
    RenderOptions options;
    options.locale = locale;
    options.draftName = draftName;
    options.signatures = decodeSignatures(*signatures, *model);
    const PageRenderer renderer(layoutOption(args), *model, std::move(options));
    return writePage(renderer, *scale, titleFor(*model, args.positional.value(0)), args);
}

int runRenderTemplate(const CliArgs &args)
{
    const Result<qreal> scale = scaleOption(args);
    if (!scale)
        return usageError(scale.error());
    Result<FormModel2> model = readModel(args.positional.value(0));
    if (!model)
        return reportError(model.error());
    RenderOptions options;
    // Drawn as a template preview: --value and --signature options are not read and no formulas
    // are computed.
    options.look = PageLook::TemplatePreview;
    options.locale = localeOption(args);
    const PageRenderer renderer(layoutOption(args), *model, std::move(options));
    return writePage(renderer, *scale, titleFor(*model, args.positional.value(0)), args);
}

std::unique_ptr<QCoreApplication> makeCliApplication(int &argc, char **argv)
{
    // Decided from the raw argv before Qt reads it; argv[1] is the command name, matching the
    // names main looks up.
    const bool paints = argc > 1 && (std::strcmp(argv[1], "render") == 0 ||
                                     std::strcmp(argv[1], "render-template") == 0 ||
                                     std::strcmp(argv[1], "submit") == 0);
    if (!paints)
        return std::make_unique<QCoreApplication>(argc, argv);
    // A platform the caller chose through the environment is kept; otherwise the offscreen one
    // lets painting run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    // Done after the QGuiApplication exists, since font loading needs one.
    loadPageFontsWhereNotInstalled();
    return app;
}

} // namespace quillbox::cli
