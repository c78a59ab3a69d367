#include "render_commands.h"

#include "cli/cli_io.h"
#include "core/docket/signature_limits.h"
#include "core/formula/docket_formulas.h"
#include "core/locale/app_locale.h"
#include "core/storage/atomic_file.h"
#include "core/storage/storage_layout.h"
#include "render/page_capture.h"
#include "render/page_pdf.h"
#include "render/page_renderer.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cmath>
#include <cstring>
#include <optional>

namespace quillbox::cli {
namespace {

constexpr int usageExitCode = 2;

int usageError(const QString &reason)
{
    writeErrLine(QStringLiteral("error: ") + reason);
    return usageExitCode;
}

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

bool wantsPdf(const CliArgs &args)
{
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
    const qreal scale = args.option("--scale", QStringLiteral("2")).toDouble(&ok);
    if (!ok || !std::isfinite(scale) || scale <= 0)
        return fail(QStringLiteral("--scale needs a positive number"));
    return scale;
}

// The document's title: the form's own name, else the file's name without its extension.
QString titleFor(const FormModel2 &model, const QString &path)
{
    if (model.name && !model.name->trimmed().isEmpty())
        return model.name->trimmed();
    return path == QStringLiteral("-") ? QString() : QFileInfo(path).completeBaseName();
}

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
    if (out == QStringLiteral("-")) {
        writeOut(*bytes);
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
    const Result<qreal> scale = scaleOption(args);
    if (!scale)
        return usageError(scale.error());
    Result<FormModel2> model = readModel(args.positional.value(0));
    if (!model)
        return reportError(model.error());
    if (const Result<void> values = applyValueOptions(args, *model); !values)
        return usageError(values.error());
    const AppLocale locale = localeOption(args);
    // A calculated input without a value would print as empty: not a success.
    if (const std::vector<FormulaOutcome> failed = applyFormulas(*model, locale); !failed.empty()) {
        QStringList reasons;
        for (const FormulaOutcome &outcome : failed)
            reasons.append(
                FormulaIssue{outcome.widgetId, outcome.inputName, *outcome.value.error}.message());
        return reportError(reasons.join(QStringLiteral("; ")));
    }

    SignaturePngs signatures;
    for (const QString &entry : args.options.value(QStringLiteral("--signature"))) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return usageError(QStringLiteral("--signature needs WIDGET_ID=PNG, not ") + entry);
        const QString id = entry.left(equals);
        const FormWidgetModel *widget = model->findWidget(id);
        if (!widget || widget->type != FormWidgetType::signature)
            return usageError(QStringLiteral("no signature widget with id ") + id);
        const Result<QByteArray> png = readWholeFile(entry.mid(equals + 1));
        if (!png)
            return reportError(png.error());
        signatures.insert(id, *png);
    }
    // A signature file is decoded to whatever size it claims: refused past its box's size.
    if (const Result<void> fits = checkSignatureLimits(signatures, *model); !fits)
        return reportError(fits.error());

    std::optional<QString> draftName;
    if (args.has(QStringLiteral("--draft")))
        draftName = args.option("--draft");
    RenderOptions options;
    options.locale = locale;
    options.draftName = draftName;
    options.signatures = decodeSignatures(signatures, *model);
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
    options.look = PageLook::TemplatePreview;
    options.locale = localeOption(args);
    const PageRenderer renderer(layoutOption(args), *model, std::move(options));
    return writePage(renderer, *scale, titleFor(*model, args.positional.value(0)), args);
}

std::unique_ptr<QCoreApplication> makeCliApplication(int &argc, char **argv)
{
    const bool paints = argc > 1 && (std::strcmp(argv[1], "render") == 0 ||
                                     std::strcmp(argv[1], "render-template") == 0);
    if (!paints)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace quillbox::cli
