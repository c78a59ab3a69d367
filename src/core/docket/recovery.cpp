#include "recovery.h"

#include "core/docket/signature_limits.h"
#include "core/format/json_text.h"
#include "core/storage/atomic_file.h"
#include "core/storage/folder_names.h"
#include "core/storage/recovery_keeper.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace quillbox {
namespace {

constexpr int formatVersion = 1;
constexpr char filePrefix[] = "docket-";
constexpr char copySuffix[] = ".json";
constexpr char lockSuffix[] = ".lock";
// Far more than a docket has; they bound what a planted file can make us allocate.
constexpr size_t maxSignatures = 1000;
constexpr size_t maxPoints = 2'000'000;

const char *modeName(FillDocketMode mode)
{
    return mode == FillDocketMode::editDraft ? "editDraft" : "newFromTemplate";
}

template<typename Value>
QStringList sortedKeys(const QHash<QString, Value> &hash)
{
    QStringList keys = hash.keys();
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

// The session a file belongs to: "docket-ID.json", "docket-ID.lock" or a temporary file
// "docket-ID.json.XXXXXX" left by a write that was cut off.
QString sessionOf(const QString &fileName)
{
    if (!fileName.startsWith(QLatin1String(filePrefix)))
        return {};
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.left(dot);
}

QString lockPathFor(const QString &folder, const QString &session)
{
    return folder + QLatin1Char('/') + session + QLatin1String(lockSuffix);
}

// True when the session that wrote a copy is still running (in this or another process).
bool sessionIsRunning(const QString &folder, const QString &session)
{
    QLockFile lock(lockPathFor(folder, session));
    // Only a running owner counts, however old its lock: a docket may stay open for hours.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        return true; // held, or not ours to take: not offered
    lock.unlock();
    return false;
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
    if (bytes.size() > maxRecoveryFileBytes)
        return damaged("too large");
    const nlohmann::json root = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!root.is_object())
        return damaged("not a JSON object");
    const auto member = [&root](const char *key) -> const nlohmann::json & {
        static const nlohmann::json missing;
        const auto found = root.find(key);
        return found == root.end() ? missing : *found;
    };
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
    Result<FormModel2> model = FormModel2::fromJson(member("model"));
    if (!model)
        return fail(QStringLiteral("damaged recovery copy: ") + model.error());
    copy.model = std::move(model).value();

    const nlohmann::json &signatures = member("signatures");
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
    return decodeCopy(bytes, nullptr);
}

DocketRecovery::DocketRecovery(const QString &folder, Snapshot snapshot, QObject *parent)
    : QObject(parent)
    , m_snapshot(std::move(snapshot))
    , m_folder(folder)
{
    const QString session =
        QLatin1String(filePrefix) + QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_filePath = folder + QLatin1Char('/') + session + QLatin1String(copySuffix);
    m_lock = std::make_unique<QLockFile>(lockPathFor(folder, session));
    if (!QDir().mkpath(folder) || !m_lock->tryLock(0))
        qDebug().noquote() << "Recovery copies cannot be locked in" << folder;
    m_safe = encodeDocketRecoveryCopy(m_snapshot());
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(debounceMs);
    connect(&m_debounce, &QTimer::timeout, this, [this] {
        if (const Result<void> written = writeNow(); !written)
            qDebug().noquote() << "Recovery copy not written:" << written.error();
    });
}

DocketRecovery::~DocketRecovery()
{
    if (!m_keep)
        remove();
}

void DocketRecovery::changed()
{
    m_debounce.start();
}

Result<void> DocketRecovery::writeNow(bool evenIfSafe)
{
    m_debounce.stop();
    const QByteArray bytes = encodeDocketRecoveryCopy(m_snapshot());
    if (!evenIfSafe && bytes == m_safe) {
        // Back to the safe state (typed and then undone): nothing to recover.
        remove();
        return {};
    }
    if (!QDir().mkpath(m_folder))
        return fail(QStringLiteral("Cannot create folder ") + m_folder);
    QB_TRY(writeFileAtomically(m_filePath, bytes));
    m_written = true;
    return {};
}

void DocketRecovery::saved()
{
    m_debounce.stop();
    remove();
    m_safe = encodeDocketRecoveryCopy(m_snapshot());
}

void DocketRecovery::remove()
{
    if (m_written || QFileInfo::exists(m_filePath))
        QFile::remove(m_filePath);
    m_written = false;
}

std::vector<PendingDocketRecovery> pendingDocketRecoveries(const QString &folder,
                                                           QStringList *discardedOverLimits)
{
    std::vector<PendingDocketRecovery> pending;
    const QDir dir(folder);
    const QFileInfoList files =
        dir.entryInfoList({QLatin1String(filePrefix) + QLatin1Char('*')}, QDir::Files, QDir::Name);
    QStringList ended;
    for (const QFileInfo &file : files) {
        const QString session = sessionOf(file.fileName());
        if (session.isEmpty() || ended.contains(session))
            continue;
        if (!sessionIsRunning(folder, session))
            ended.append(session);
    }
    for (const QFileInfo &file : files) {
        const QString session = sessionOf(file.fileName());
        if (!ended.contains(session))
            continue;
        if (file.fileName() != session + QLatin1String(copySuffix)) {
            QFile::remove(file.filePath()); // its lock, or a write cut off half-way
            continue;
        }
        Result<DocketRecoveryCopy> copy = damaged("too large");
        QString overLimits;
        if (file.size() <= maxRecoveryFileBytes) {
            const Result<QByteArray> bytes = readWholeFile(file.filePath());
            copy = bytes ? decodeCopy(*bytes, &overLimits) : damaged("unreadable");
        }
        if (!copy) {
            qDebug().noquote() << "Removing recovery copy" << file.filePath() << copy.error();
            QFile::remove(file.filePath());
            if (discardedOverLimits && !overLimits.isNull())
                discardedOverLimits->append(overLimits);
            continue;
        }
        pending.push_back({file.filePath(), std::move(copy).value(), file.lastModified()});
    }
    std::stable_sort(pending.begin(), pending.end(),
                     [](const auto &a, const auto &b) { return a.writtenAt > b.writtenAt; });
    return pending;
}

void discardDocketRecovery(const QString &filePath)
{
    discardRecoveryFile(filePath);
}

} // namespace quillbox
