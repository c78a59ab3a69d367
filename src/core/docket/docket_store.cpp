/*
 * Stores a submitted docket in stages. It checks the name, numbers the inputs under a counter
 * session, and paints the files. It then stages the PNG, the optional PDF and the record in a
 * staging folder and commits the numbers. Last, it moves the staging folder into the
 * completed-dockets folder, rolling the counters back when the move fails. The session exists only
 * when some input is numbered, so dockets without numbering never lock or write counter files.
 */
#include "docket_store.h"

#include "core/docket/completed_dockets.h"
#include "core/docket/completed_record.h"
#include "core/docket/docket_numbers.h"
#include "core/exchange/import_staging.h"
#include "core/storage/atomic_file.h"
#include "core/storage/template_images.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace quillbox {
namespace {

Result<void> stage(const ImportStaging &staging, const QString &name,
                   const CompletedDocketFiles &files, const CompletedRecord &record)
{
    // The PDF and record paths are derived from this staged PNG path, so all three files share the
    // docket's stem in the staging root.
    const QString png = staging.unpackedRoot() + QLatin1Char('/') + name + QStringLiteral(".png");
    QB_TRY(writeFileAtomically(png, files.png));
    if (files.pdf)
        QB_TRY(writeFileInNewFolder(completedPdfPath(png), *files.pdf));
    return writeFileInNewFolder(completedRecordPath(png), completedRecordJson(record));
}

} // namespace

bool hasNumberedInputs(const FormModel2 &docket)
{
    // Only input widgets that have input props and a non-empty numbering pattern count; a docket
    // with no widgets gives false.
    return std::any_of(docket.widgets.begin(), docket.widgets.end(), [](const auto &widget) {
        return widget.type == FormWidgetType::input && widget.input &&
               !widget.input->numbering.isEmpty();
    });
}

QString completedDocketPath(const StorageLayout &layout, const QString &name)
{
    return layout.completeFormsDir + QLatin1Char('/') + name + QStringLiteral(".png");
}

bool completedDocketExists(const StorageLayout &layout, const QString &name)
{
    return QFileInfo::exists(completedDocketPath(layout, name));
}

Result<StoredDocket> storeCompletedDocket(const StorageLayout &layout, FormModel2 docket,
                                          const QString &name, ExistingDocket existing,
                                          bool withPdf, const CompletedDocketPainter &paint,
                                          const DocketOrigin &origin)
{
    // The name becomes a file name: nothing in it may lead elsewhere.
    if (name.trimmed().isEmpty() || !isPlainFileName(name + QStringLiteral(".png")))
        return fail(QStringLiteral("Not a docket name: ") + name);
    const QString target = completedDocketPath(layout, name);
    // With ExistingDocket::replace nothing is checked here. The existing docket's PDF still
    // decides below whether a PDF is made.
    if (existing == ExistingDocket::refuse && QFileInfo::exists(target))
        return fail(QStringLiteral("A completed docket named %1 already exists").arg(name));
    if (!QDir().mkpath(layout.completeFormsDir))
        return fail(QStringLiteral("Cannot create folder ") + layout.completeFormsDir);

    // The lock is held from the first number taken to the docket in place.
    std::optional<CounterSession> numbers;
    if (hasNumberedInputs(docket)) {
        Result<CounterSession> session = DocketCounters(layout.quillboxDir).open();
        if (!session)
            return fail(session.error());
        numbers.emplace(std::move(*session));
        QB_TRY(numberDocket(docket, *numbers, origin.series));
    }
    const QString pdfPath = completedPdfPath(target);
    // A PDF is also made when the target already has one. For example, with withPdf false and
    // NAME.pdf present, paint is asked for a PDF, so no old PDF is left beside a new PNG.
    Result<CompletedDocketFiles> files = paint(docket, withPdf || QFileInfo::exists(pdfPath));
    if (!files)
        return fail(files.error());

    // The staging folder is created in the parent of completeFormsDir, next to the folder it is
    // later moved into.
    Result<ImportStaging> staging =
        ImportStaging::create(QFileInfo(layout.completeFormsDir).path());
    if (!staging)
        return fail(staging.error());
    QB_TRY(stage(*staging, name, *files,
                 recordOfDocket(docket, QDateTime::currentDateTimeUtc(), origin.computer)));
    // Numbers are written before the docket moves in and put back when it cannot: a number
    // handed out twice would be worse than one skipped after a failed write-back.
    if (numbers)
        QB_TRY(numbers->commit());
    // The move comes after commit, so a rollback is needed only on this path. Its own result is
    // ignored so that the move's error is the one reported.
    if (const Result<void> moved = staging->moveInto(layout.completeFormsDir); !moved) {
        if (numbers)
            (void)numbers->rollBack();
        return fail(moved.error());
    }

    // The returned model is the numbered one, carrying the same values that went into the record.
    return StoredDocket{target, files->pdf ? std::optional<QString>(pdfPath) : std::nullopt,
                        std::move(docket)};
}

} // namespace quillbox
