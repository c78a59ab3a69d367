/*
 * Turns a fill page's recovery state into one JSON document and back, keeps it on disk through
 * RecoveryKeeper, and collects copies left by ended sessions. Encoding writes a version, the page
 * mode, the names, the model, the signature PNGs in base64 and the pad points flattened, with hash
 * keys sorted. Decoding checks the file size, each member's type, the counts of signatures and
 * points, and each signature's declared pixel size before the copy is returned.
 * pendingDocketRecoveries deletes every copy that fails and reports those refused for their
 * signatures.
 */
#include "recovery.h"

#include "core/docket/signature_limits.h"
#include "core/format/json_text.h"
#include "core/storage/folder_names.h"
#include "core/storage/recovery_keeper.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace quillbox {
namespace {

// Written as quillboxRecovery; decodeCopy refuses any other value, so a changed layout needs a new
// number.
constexpr int formatVersion = 1;
constexpr char filePrefix[] = "docket-";
// Far more than a docket has; they bound what a planted file can make us allocate.
constexpr size_t maxSignatures = 1000;
// Counted over all pads of one copy together; each point takes two JSON numbers.
constexpr size_t maxPoints = 2'000'000;

const char *modeName(FillDocketMode mode)
{
    // Every mode other than editDraft is written as newFromTemplate, which is also the default
    // decodeCopy keeps.
    return mode == FillDocketMode::editDraft ? "editDraft" : "newFromTemplate";
}

template<typename Value>
QStringList sortedKeys(const QHash<QString, Value> &hash)
{
    QStringList keys = hash.keys();
    // Sorting replaces QHash's unspecified order, so the same state gives the same key order in
    // the JSON.
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

QString fromUtf8(const nlohmann::json &value)
{
    return QString::fromStdString(value.get<std::string>());
}

Error damaged(const char *what)
{
    return fail(QStringLiteral("damaged recovery copy: ") + QString::fromLatin1(what));
}

} // namespace

QByteArray encodeDocketRecoveryCopy(const DocketRecoveryCopy &copy)
{
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root["quillboxRecovery"] = formatVersion;
    root["mode"] = modeName(copy.mode);
    root["displayName"] = utf8(copy.displayName);
    root["draftName"] = copy.draftName ? nlohmann::ordered_json(utf8(*copy.draftName))
                                       : nlohmann::ordered_json(nullptr);
    root["inputsLocked"] = copy.inputsLocked;
    FormModel2 model = copy.model; // writing renumbers the buttons
    root["model"] = model.toJson();
    nlohmann::ordered_json signatures = nlohmann::ordered_json::object();
    for (const QString &id : sortedKeys(copy.signaturePngs))
        signatures[utf8(id)] = copy.signaturePngs.value(id).toBase64().toStdString();
    root["signatures"] = std::move(signatures);
    nlohmann::ordered_json pads = nlohmann::ordered_json::object();
    for (const QString &id : sortedKeys(copy.padStrokes)) {
        nlohmann::ordered_json strokes = nlohmann::ordered_json::array();
        for (const QList<QPointF> &stroke : copy.padStrokes.value(id)) {
            nlohmann::ordered_json points = nlohmann::ordered_json::array();
            for (const QPointF &point : stroke) {
                // Points are flattened as x, y, x, y; a stroke of three points becomes six
                // numbers, and decodeCopy refuses an odd count.
                points.push_back(point.x());
                points.push_back(point.y());
            }
            strokes.push_back(std::move(points));
        }
        pads[utf8(id)] = std::move(strokes);
    }
    root["padStrokes"] = std::move(pads);
    return QByteArray::fromStdString(writeJsonText(root));
}

namespace {

// `overLimits` gets the docket's name when its signatures are what breaks the limits: the user
// is told of such a copy, which may be their own work, not of a merely damaged one.
Result<DocketRecoveryCopy> decodeCopy(const QByteArray &bytes, QString *overLimits)
{
    // The size is tested before parsing, so an oversized file is never parsed.
    if (bytes.size() > maxRecoveryFileBytes)
        return damaged("too large");
    // Without exceptions, bad JSON parses to a discarded value, which fails the object test below.
    const nlohmann::json root = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!root.is_object())
        return damaged("not a JSON object");
    const auto member = [&root](const char *key) -> const nlohmann::json & {
        // A missing key reads as this null value, so each type test below refuses it without an
        // end iterator being dereferenced.
        static const nlohmann::json missing;
        const auto found = root.find(key);
        return found == root.end() ? missing : *found;
    };
    // A missing version reads as null, compares unequal and is refused as unknown.
    if (member("quillboxRecovery") != formatVersion)
        return damaged("unknown version");

    DocketRecoveryCopy copy;
    const nlohmann::json &mode = member("mode");
    if (mode == "editDraft")
        copy.mode = FillDocketMode::editDraft;
    else if (mode != "newFromTemplate")
        return damaged("mode");
    if (!member("displayName").is_string() || !member("inputsLocked").is_boolean())
        return damaged("displayName or inputsLocked");
    copy.displayName = fromUtf8(member("displayName"));
    copy.inputsLocked = member("inputsLocked").get<bool>();
    const nlohmann::json &draftName = member("draftName");
    if (draftName.is_string()) {
        // It becomes a path when the draft's images are looked up.
        copy.draftName = fromUtf8(draftName);
        if (!validateFolderName(*copy.draftName).ok())
            return damaged("draftName");
    } else if (!draftName.is_null()) {
        return damaged("draftName");
    }
    if (!member("model").is_object())
        return damaged("model");
    // Model errors keep their own text after the common prefix.
    Result<FormModel2> model = FormModel2::fromJson(member("model"));
    if (!model)
        return fail(QStringLiteral("damaged recovery copy: ") + model.error());
    copy.model = std::move(model).value();

    const nlohmann::json &signatures = member("signatures");
    // The count is tested before the loop, so a huge object is refused before any image is decoded
    // from base64.
    if (!signatures.is_object() || signatures.size() > maxSignatures)
        return damaged("signatures");
    for (const auto &[id, png] : signatures.items()) {
        if (!png.is_string())
            return damaged("signature image");
        const auto decoded =
            QByteArray::fromBase64Encoding(QByteArray::fromStdString(png.get<std::string>()),
                                           QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return damaged("signature image");
        copy.signaturePngs.insert(QString::fromStdString(id), *decoded);
    }
    // Checked before anything decodes them: a few kilobytes of PNG may claim gigabytes.
    if (const Result<void> fits = checkSignatureLimits(copy.signaturePngs, copy.model); !fits) {
        // Only this failure fills overLimits; every other failure leaves it untouched for the
        // caller.
        if (overLimits)
            *overLimits = copy.displayName;
        return fail(QStringLiteral("damaged recovery copy: ") + fits.error());
    }

    const nlohmann::json &pads = member("padStrokes");
    if (!pads.is_object() || pads.size() > maxSignatures)
        return damaged("padStrokes");
    size_t points = 0;
    for (const auto &[id, strokes] : pads.items()) {
        if (!strokes.is_array())
            return damaged("padStrokes");
        QList<QList<QPointF>> padStrokes;
        for (const nlohmann::json &stroke : strokes) {
            if (!stroke.is_array() || stroke.size() % 2 != 0)
                return damaged("stroke");
            // Points are summed before the stroke is read, so the limit also bounds the reserve
            // below. For example, 1,500,000 points already read plus a stroke of 1,200,000 numbers
            // (600,000 points) is refused.
            points += stroke.size() / 2;
            if (points > maxPoints)
                return damaged("too many points");
            QList<QPointF> line;
            line.reserve(qsizetype(stroke.size() / 2));
            for (size_t i = 0; i < stroke.size(); i += 2) {
                if (!stroke[i].is_number() || !stroke[i + 1].is_number())
                    return damaged("point");
                const double x = stroke[i].get<double>();
                const double y = stroke[i + 1].get<double>();
                // Infinite or NaN coordinates are refused along with non-numbers.
                if (!std::isfinite(x) || !std::isfinite(y))
                    return damaged("point");
                line.append(QPointF(x, y));
            }
            padStrokes.append(std::move(line));
        }
        copy.padStrokes.insert(QString::fromStdString(id), std::move(padStrokes));
    }
    return copy;
}

} // namespace

Result<DocketRecoveryCopy> decodeDocketRecoveryCopy(const QByteArray &bytes)
{
    // Callers of the public decoder are not told which docket broke the limits.
    return decodeCopy(bytes, nullptr);
}

// The snapshot is moved into a lambda that encodes whatever state snapshot returns each time
// RecoveryKeeper calls it.
DocketRecovery::DocketRecovery(const QString &folder, Snapshot snapshot, QObject *parent)
    : RecoveryKeeper(
          folder, QLatin1String(filePrefix),
          [snapshot = std::move(snapshot)] { return encodeDocketRecoveryCopy(snapshot()); }, parent)
{}

std::vector<PendingDocketRecovery> pendingDocketRecoveries(const QString &folder,
                                                           QStringList *discardedOverLimits)
{
    std::vector<PendingDocketRecovery> pending;
    for (PendingRecoveryFile &file :
         pendingRecoveryFiles(folder, QLatin1String(filePrefix), maxRecoveryFileBytes)) {
        QString overLimits;
        Result<DocketRecoveryCopy> copy = decodeCopy(file.bytes, &overLimits);
        if (!copy) {
            qDebug().noquote() << "Removing recovery copy" << file.filePath << copy.error();
            discardRecoveryFile(file.filePath);
            // Only copies refused for their signatures are reported; other damaged copies leave
            // just the debug line.
            if (discardedOverLimits && !overLimits.isNull())
                discardedOverLimits->append(overLimits);
            continue;
        }
        pending.push_back({file.filePath, std::move(copy).value(), file.writtenAt});
    }
    return pending;
}

void discardDocketRecovery(const QString &filePath)
{
    discardRecoveryFile(filePath);
}

} // namespace quillbox
