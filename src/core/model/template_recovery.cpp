/*
 * Writes the designer's crash-recovery copy as a JSON object holding a version marker, the
 * optional template name and the serialised model, and reads it back under checks. The reader
 * enforces a size cap, requires a JSON object and the exact version, and accepts the name only as
 * a valid folder name or null. The model must pass FormModel2::fromJson. Every refusal goes
 * through damaged, which names the part that failed.
 */
#include "template_recovery.h"

#include "core/format/definition_file.h"
#include "core/format/json_text.h"
#include "core/storage/folder_names.h"

namespace quillbox {
namespace {

// Decoding accepts only this exact value; any other marker reads as an unknown version.
constexpr int formatVersion = 1;

Error damaged(const QString &what)
{
    return fail(QStringLiteral("damaged template recovery copy: ") + what);
}

} // namespace

// The limit for one definition file plus 64 KiB of room for the wrapper.
qint64 maxTemplateRecoveryBytes()
{
    return maxDefinitionFileBytes + 64 * 1024;
}

QByteArray encodeTemplateRecoveryCopy(const TemplateRecoveryCopy &copy)
{
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root["quillboxTemplateRecovery"] = formatVersion;
    root["templateName"] = copy.templateName
                               ? nlohmann::ordered_json(copy.templateName->toStdString())
                               : nlohmann::ordered_json(nullptr);
    FormModel2 model = copy.model; // writing renumbers the buttons
    root["model"] = model.toJson();
    return QByteArray::fromStdString(writeJsonText(root));
}

Result<TemplateRecoveryCopy> decodeTemplateRecoveryCopy(const QByteArray &bytes)
{
    // The size is checked before parsing, so oversized input is never parsed.
    if (bytes.size() > maxTemplateRecoveryBytes())
        return damaged(QStringLiteral("too large"));
    // Parsing with exceptions off turns malformed text into a discarded value, which then fails
    // the is_object check.
    const nlohmann::json root = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!root.is_object())
        return damaged(QStringLiteral("not a JSON object"));
    const auto version = root.find("quillboxTemplateRecovery");
    if (version == root.end() || *version != formatVersion)
        return damaged(QStringLiteral("unknown version"));

    TemplateRecoveryCopy copy;
    const auto name = root.find("templateName");
    // A string must be a valid folder name, and null means a new template; a missing name or any
    // other type counts as damage.
    if (name != root.end() && name->is_string()) {
        // It becomes the folder the template is saved into.
        copy.templateName = QString::fromStdString(name->get<std::string>());
        if (!validateFolderName(*copy.templateName).ok())
            return damaged(QStringLiteral("templateName"));
    } else if (name == root.end() || !name->is_null()) {
        return damaged(QStringLiteral("templateName"));
    }
    const auto model = root.find("model");
    if (model == root.end() || !model->is_object())
        return damaged(QStringLiteral("model"));
    // The model goes through the same reader as a template file, and its error text is kept in the
    // message.
    Result<FormModel2> read = FormModel2::fromJson(*model);
    if (!read)
        return damaged(read.error());
    copy.model = std::move(read).value();
    return copy;
}

} // namespace quillbox
