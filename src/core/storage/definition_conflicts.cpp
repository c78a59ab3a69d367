/*
 * Finds and ends replication conflicts of an item's definition file NAME/NAME.json.
 * definitionConflict scans the item's folder for conflict copies of that file and picks the one
 * with the smallest date and time stamp. resolveDefinitionConflict keeps the version in place,
 * copies the other over it, or has keepBoth build a new sibling item, and it removes the conflict
 * copy last. keepBoth assembles the new item in an ImportStaging folder and moves it in at once.
 */
#include "definition_conflicts.h"

#include "core/exchange/import_staging.h"
#include "core/format/definition_file.h"
#include "core/model/form_model.h"
#include "core/storage/atomic_file.h"
#include "core/storage/link_free_path.h"
#include "core/storage/replica_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillbox {
namespace {

// Sibling names are tried from "NAME (2)" up to "NAME (9999)"; when all of them exist, keepBoth
// fails before anything is written.
constexpr int maxSiblingNumber = 10'000;

Result<QString> freeSiblingName(const QString &parentDir, const QString &name)
{
    for (int number = 2; number < maxSiblingNumber; ++number) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(name).arg(number);
        if (!QFileInfo::exists(parentDir + QLatin1Char('/') + candidate))
            return candidate;
    }
    return fail(QStringLiteral("no free name for ") + name);
}

// The other version as an item of its own beside this one, with the item's pictures.
Result<QString> keepBoth(const QString &parentDir, const QString &name,
                         const DefinitionConflict &conflict, bool definitionNamesFolder)
{
    QString newName;
    QB_TRY_ASSIGN(newName, freeSiblingName(parentDir, name));
    Result<QByteArray> other = readDefinitionFile(conflict.otherVersion);
    if (!other)
        return fail(other.error());
    QByteArray definition = *other;
    // For example, a template "Invoice" kept as "Invoice (2)" gets that name inside its definition
    // too, so the folder and the definition agree.
    if (definitionNamesFolder) {
        Result<FormModel2> model = FormModel2::fromJsonBytes(definition);
        if (!model)
            return fail(model.error());
        model->name = newName;
        definition = model->toJsonString().toUtf8();
    }
    Result<ImportStaging> staging = ImportStaging::create(parentDir);
    if (!staging)
        return fail(staging.error());
    const QString root = staging->unpackedRoot();
    const QString folder = parentDir + QLatin1Char('/') + name;
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    // The files come from the original item's folder, since the conflict copy is only a
    // definition. Every .json file there is skipped, so the only definition in the new item is the
    // one written below.
    for (const QFileInfo &file : files) {
        // The pictures, not the item's definitions, nor anything of the replicating tool.
        if (isLinkOrJunction(file) ||
            file.suffix().compare(QStringLiteral("json"), Qt::CaseInsensitive) == 0 ||
            isReplicaArtifact(file.fileName()))
            continue;
        QB_TRY(
            copyFileAtomically(file.absoluteFilePath(), root + QLatin1Char('/') + file.fileName()));
    }
    // The definition is named after the new folder, matching the NAME/NAME.json shape that
    // definitionConflict looks for.
    QB_TRY(writeFileAtomically(root + QLatin1Char('/') + newName + QStringLiteral(".json"),
                               definition));
    QB_TRY(staging->moveInto(parentDir + QLatin1Char('/') + newName));
    return newName;
}

} // namespace

std::optional<DefinitionConflict> definitionConflict(const QString &parentDir, const QString &name)
{
    const QString folder = parentDir + QLatin1Char('/') + name;
    const QString definitionName = name + QStringLiteral(".json");
    std::optional<DefinitionConflict> oldest;
    QString oldestStamp;
    const QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &file : files) {
        const std::optional<SyncConflictName> parsed = parseSyncConflictName(file.fileName());
        if (!parsed || parsed->original != definitionName || isLinkOrJunction(file))
            continue;
        // Stamps compare as text. Entries come sorted by name and an equal stamp is skipped, so
        // the first name wins a tie.
        const QString stamp = parsed->date + parsed->time;
        if (oldest && stamp >= oldestStamp)
            continue;
        oldest = DefinitionConflict{folder + QLatin1Char('/') + definitionName,
                                    file.absoluteFilePath(), parsed->device};
        oldestStamp = stamp;
    }
    return oldest;
}

Result<QString> resolveDefinitionConflict(const QString &parentDir, const QString &name,
                                          const DefinitionConflict &conflict, ConflictChoice choice,
                                          bool definitionNamesFolder)
{
    // Both files must still be the ones shown: another computer may have ended it meanwhile.
    if (!QFileInfo(conflict.otherVersion).isFile())
        return fail(QStringLiteral("The other version is gone already."));
    QString kept = name;
    switch (choice) {
    case ConflictChoice::keepThis:
        break;
    case ConflictChoice::keepOther:
        // The copy goes through a save file, so the definition in place is whole at every moment.
        QB_TRY(copyFileAtomically(conflict.otherVersion, conflict.definition));
        break;
    case ConflictChoice::keepBoth:
        QB_TRY_ASSIGN(kept, keepBoth(parentDir, name, conflict, definitionNamesFolder));
        break;
    }
    // Every choice ends here. When this removal fails, what the choice already did (the copied
    // definition or the new item) stays.
    if (!QFile::remove(conflict.otherVersion))
        return fail(QStringLiteral("Cannot remove ") + conflict.otherVersion);
    return kept;
}

} // namespace quillbox
