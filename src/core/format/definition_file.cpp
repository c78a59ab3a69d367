/*
 * Reads template and draft definition files and applies maxDefinitionFileBytes before any bytes
 * reach the JSON parser. readDefinitionFile is the one read path: checkDefinitionLimits and
 * readFormModelFile both call it, so both get the size check first. checkDefinitionLimits then
 * counts widgets without building a model, while readFormModelFile hands the bytes to
 * FormModel2::fromJsonBytes for the full parse.
 */
#include "definition_file.h"

#include "core/storage/regular_file.h"

#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

namespace quillbox {

bool isDefinitionSizeAllowed(const QFileInfo &file)
{
    // Uses the size QFileInfo reports, so the file is neither opened nor read here.
    return file.size() <= maxDefinitionFileBytes;
}

Result<QByteArray> readDefinitionFile(const QString &path)
{
    QFile file;
    QB_TRY(openRegularFile(file, path));
    // Measured on the open file, and nothing past the limit is read even if the file grows.
    if (file.size() > maxDefinitionFileBytes)
        return fail(QStringLiteral("%1 is larger than %2 MiB, the limit for a template or draft "
                                   "file.")
                        .arg(path)
                        .arg(maxDefinitionFileBytes / (1024 * 1024)));
    // Asking for one byte past the limit tells a file exactly at the limit apart from one that
    // grew after the size check: 4 MiB comes back whole, 4 MiB + 1 byte means growth.
    QByteArray bytes = file.read(maxDefinitionFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    if (bytes.size() > maxDefinitionFileBytes)
        return fail(QStringLiteral("%1 grew while it was read.").arg(path));
    return bytes;
}

Result<void> checkDefinitionLimits(const QString &path)
{
    QByteArray bytes;
    QB_TRY_ASSIGN(bytes, readDefinitionFile(path));
    const nlohmann::json document =
        nlohmann::json::parse(bytes.cbegin(), bytes.cend(), nullptr, /*allow_exceptions=*/false);
    if (!document.is_object())
        return {};
    const auto widgets = document.find("widgets");
    if (widgets != document.end() && widgets->is_array() && widgets->size() > maxFormWidgets)
        return fail(QStringLiteral("it holds more than %1 widgets, the limit for a template or "
                                   "draft file.")
                        .arg(maxFormWidgets));
    return {};
}

Result<FormModel2> readFormModelFile(const QString &path)
{
    QByteArray bytes;
    QB_TRY_ASSIGN(bytes, readDefinitionFile(path));
    return FormModel2::fromJsonBytes(bytes);
}

} // namespace quillbox
